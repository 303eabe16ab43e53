/*
 * Gives a tab its field collection, made empty on first read; setFields may swap in another.
 */
#include "core/clsItemEl.h"

std::shared_ptr<clsFieldCol> clsItemEl::Fields() const
{
    if (!m_fields)
        m_fields = std::make_shared<clsFieldCol>();
    return m_fields;
}

void clsItemEl::setFields(std::shared_ptr<clsFieldCol> fields)
{
    m_fields = std::move(fields);
}
