/*
 * Gives a field its collection of sub-fields, made empty on first read; setFields may swap in
 * another.
 */
#include "core/clsFieldEl.h"

std::shared_ptr<clsFieldCol> clsFieldEl::Fields() const
{
    if (!m_fields)
        m_fields = std::make_shared<clsFieldCol>();
    return m_fields;
}

void clsFieldEl::setFields(std::shared_ptr<clsFieldCol> fields)
{
    m_fields = std::move(fields);
}
