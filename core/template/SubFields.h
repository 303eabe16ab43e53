#pragma once

#include <memory>

class clsFieldCol;

// The Fields member that tab entries and field entries share: a field
// collection, created empty on first read so that it is never null.
class SubFields
{
public:
    std::shared_ptr<clsFieldCol> Fields() const;
    void setFields(std::shared_ptr<clsFieldCol> fields);

protected:
    SubFields() = default;
    ~SubFields() = default;

private:
    mutable std::shared_ptr<clsFieldCol> m_fields;
};
