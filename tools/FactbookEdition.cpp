/*
 * Works out which Factbook edition the entities come from and how to label it. add() is called
 * once per entity and counts the year of its "(July YYYY est.)" population estimate. year() then
 * picks the year counted most often, and text() combines that year with the label that
 * packageLabel() reads from package.json.
 */
#include "tools/FactbookEdition.h"

#include "tools/EntityReader.h"
#include "tools/ImportError.h"
#include "tools/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

void FactbookEdition::add(const QJsonObject &entity)
{
    // Compiled once for all calls; capture 1 holds the four digits of the year.
    static const QRegularExpression estimate(QStringLiteral("\\(July (\\d{4}) est\\.\\)"));
    const QRegularExpressionMatch match =
        estimate.match(EntityReader::textAt(entity, {"People and Society", "Population"}));
    // Entities without such an estimate are not counted at all.
    if (match.hasMatch())
        ++m_years[match.captured(1).toInt()];
}

int FactbookEdition::year() const
{
    int best = 0;
    for (auto it = m_years.cbegin(); it != m_years.cend(); ++it) {
        // The most counted year wins and a tie goes to the later year, so {2015: 3, 2016: 3} gives
        // 2016; with no counts at all the result stays 0.
        if (best == 0 || it.value() > m_years.value(best) || (it.value() == m_years.value(best) && it.key() > best))
            best = it.key();
    }
    return best;
}

QString FactbookEdition::text(const QString &packageLabel) const
{
    QString text = QStringLiteral("The World Factbook");
    // A year of 0 means no estimate was found, and the edition is then left out.
    if (year() > 0)
        text += QStringLiteral(", %1 edition").arg(year());
    if (!packageLabel.isEmpty())
        text += QStringLiteral(" (%1)").arg(packageLabel);
    return text;
}

QString FactbookEdition::packageLabel(const QString &factbookFolder)
{
    const QString path = QDir(factbookFolder).filePath(QStringLiteral("package.json"));
    if (!QFileInfo::exists(path))
        return {};
    // A file that is not a JSON object yields an empty object, so name and version are empty and
    // no label is returned.
    const QJsonObject package = QJsonDocument::fromJson(RegularFile::read(path, 1024 * 1024)).object();
    const QString name = package.value(QStringLiteral("name")).toString().simplified();
    const QString version = package.value(QStringLiteral("version")).toString().simplified();
    // The length bounds keep a long or odd package.json from producing a label that would swamp
    // the text.
    if (name.isEmpty() || version.isEmpty() || name.size() > 100 || version.size() > 40)
        return {};
    return name + u' ' + version;
}
