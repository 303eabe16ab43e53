#pragma once

#include <QString>

struct ImportSummary;

// The texts that the importer prints when it is done.
class ImportReport
{
public:
    static QString summaryText(const ImportSummary &summary, qint64 milliseconds);
    // One line per column: values present, read, "NA", empty.
    static QString columnTable(const ImportSummary &summary);
};
