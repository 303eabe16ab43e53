/*
 * Finds a field by name regardless of case, the first match winning or null when none. It writes a
 * figure through FigureWords using the field's trailer and whether the field is listed as
 * currency.
 */
#include "dialogs/ChartSource.h"

#include "core/numbers/FigureWords.h"
#include "core/template/clsFieldEl.h"

const clsFieldEl *ChartSource::fieldNamed(const QString &name) const
{
    for (const auto &field : fields)
        if (field->Name.compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

QString ChartSource::numberText(double value, const clsFieldEl &field) const
{
    return FigureWords(field.Trailer, currencyFields.contains(field.Name)).text(value, 4, true);
}
