#include "tools/columns/FactYears.h"

#include "tools/columns/ValueConverter.h"
#include "tools/factbook/HtmlText.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

QList<QPair<int, QString>> FactYears::yearTexts(const FactText &fact, bool newerLayout)
{
    QList<QPair<int, QString>> texts;
    if (!fact.present)
        return texts;
    if (newerLayout) {
        if (fact.year <= 0)
            return texts;
        texts.append({fact.year, fact.text});
        texts.append(fact.earlier);
        return texts;
    }
    // "(2014 est.)", "(July 2015 est.)", "(2012)": every part must name its year.
    static const QRegularExpression yearNote(
            QStringLiteral("\\((?:[A-Za-z]+ )?((?:19|20)\\d\\d)(?: est\\.)?\\)"));
    for (const QString &part : fact.text.split(QStringLiteral("++"))) {
        const QRegularExpressionMatch match = yearNote.match(part);
        if (!match.hasMatch())
            return {};
        texts.append({match.captured(1).toInt(), part.trimmed()});
    }
    return texts;
}

void FactYears::add(qint32 id, const ColumnSpec &column, const FactText &fact, bool newerLayout)
{
    if (!isNumeric(column.kind) || column.edition || !column.yearOf.isEmpty())
        return;
    QSet<int> seen;
    for (const auto &[year, text] : yearTexts(fact, newerLayout)) {
        if (seen.contains(year))
            continue;
        const ConvertedValue converted =
                ValueConverter::convert(column, newerLayout ? HtmlText::toPlain(text) : text, true);
        if (!converted.isNumber())
            continue;
        seen.insert(year);
        m_values.append({id, column.name, year, converted.value.toDouble()});
    }
    int &most = m_mostYears[column.name];
    most = std::max(most, int(seen.size()));
}

void FactYears::settle(const QHash<QString, double> &scaleBefore, const QList<ColumnSpec> &columns)
{
    QHash<QString, double> factors;
    for (const ColumnSpec &column : columns) {
        const double before = scaleBefore.value(column.name, 0.0);
        if (before != 0.0 && m_mostYears.value(column.name) >= 2)
            factors.insert(column.name, column.scale / before);
    }
    QList<StoredYear> kept;
    for (StoredYear &value : m_values) {
        const auto factor = factors.constFind(value.column);
        if (factor == factors.cend())
            continue;
        if (*factor != 1.0)
            value.value = ValueConverter::tidy(value.value / *factor);
        kept.append(std::move(value));
    }
    m_values = std::move(kept);
}
