/*
 * Add copies the name, unit text and decimals into a new entry and stores it through the shared
 * base.
 */
#include "core/template/clsFieldCol.h"

std::shared_ptr<clsFieldEl> clsFieldCol::Add(const QString &Name, const QString &Trailer, qint16 Precision)
{
    auto element = std::make_shared<clsFieldEl>();
    element->Name = Name;
    element->Trailer = Trailer;
    element->Precision = Precision;
    return append(std::move(element));
}
