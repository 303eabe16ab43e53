/*
 * Walks the tab's fields in page order, keeping the row number of each one, until it reaches the
 * requested row.
 */
#include "core/template/RowField.h"

#include "core/template/clsFieldCol.h"

std::shared_ptr<clsFieldEl> fieldOfRow(const clsFieldCol &fields, int row)
{
    if (row < 0)
        return nullptr;
    int position = 0;
    const qint16 count = fields.Count();
    for (qint16 i = 1; i <= count; ++i) {
        const auto field = fields.Item(i);
        const auto subFields = field->Fields();
        const qint16 subCount = subFields->Count();
        if (subCount == 0) {
            if (position == row)
                return field;
            ++position;
            continue;
        }
        // The group's own row carries no column.
        if (position == row)
            return nullptr;
        // With A, then group G holding two sub-fields, then B, G sits at position 1, and row 3
        // gives G's Item(3 − 1 = 2).
        if (row <= position + subCount)
            return subFields->Item(row - position);
        position += 1 + subCount;
    }
    return nullptr;
}
