#pragma once

#include <memory>

class clsFieldCol;
class clsFieldEl;

// The field entry behind one row of a tab's page (rows counted from 0, in
// page order: each field, then the sub-fields of a group). Null for a
// group's own row and for a row the tab does not have.
std::shared_ptr<clsFieldEl> fieldOfRow(const clsFieldCol &fields, int row);
