/*
 * Fields fills the mutable member on first read, so a null left by setFields becomes an empty
 * collection.
 */
#include "core/template/SubFields.h"

#include "core/template/clsFieldCol.h"

std::shared_ptr<clsFieldCol> SubFields::Fields() const
{
    if (!m_fields)
        m_fields = std::make_shared<clsFieldCol>();
    return m_fields;
}

void SubFields::setFields(std::shared_ptr<clsFieldCol> fields)
{
    m_fields = std::move(fields);
}
