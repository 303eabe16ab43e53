/*
 * Counts the estimate years named in every text of each entity passed to add(); year() then picks
 * the newest year common enough to count, and text() builds the edition line from it and the
 * package label. An object with no estimates gives year 0, and the line then names no edition.
 */
#include "tools/factbook/FactbookEdition.h"

#include "tools/factbook/EntityReader.h"
#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

void FactbookEdition::addText(const QString &text)
{
    // A cheap substring test skips the regex for texts with no estimate.
    if (!text.contains(QStringLiteral(" est.)")))
        return;
    // Years 19xx, 20xx and 30xx are matched, so slips like "3013 est.)" are counted too and left
    // to year()'s threshold to drop.
    static const QRegularExpression estimate(QStringLiteral("\\b((?:19|20|30)\\d\\d) est\\.\\)"));
    auto it = estimate.globalMatch(text);
    while (it.hasNext()) {
        ++m_years[it.next().captured(1).toInt()];
        ++m_estimates;
    }
}

void FactbookEdition::addValue(const QJsonValue &value)
{
    // Texts and nested objects are walked; arrays and other values add nothing.
    if (value.isString()) {
        addText(value.toString());
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            addValue(*it);
    }
}

void FactbookEdition::add(const QJsonObject &entity)
{
    addValue(entity);
}

int FactbookEdition::year() const
{
    // A year counts when at least one estimate in fifty gives it.
    int newest = 0;
    for (auto it = m_years.cbegin(); it != m_years.cend(); ++it) {
        // With 1000 estimates in all, a year named 3 times gives 150, under 1000, and is dropped;
        // one named 400 times counts.
        if (it.value() * 50 >= m_estimates && it.key() > newest)
            newest = it.key();
    }
    return newest;
}

QString FactbookEdition::text(const QString &packageLabel) const
{
    QString text = QStringLiteral("The World Factbook");
    if (year() > 0)
        text += QStringLiteral(", %1 edition").arg(year());
    if (!packageLabel.isEmpty())
        text += QStringLiteral(" (%1)").arg(packageLabel);
    return text;
}

QString FactbookEdition::packageLabel(const QString &factbookFolder)
{
    const QString path = QDir(factbookFolder).filePath(QStringLiteral("package.json"));
    // A missing file gives no label; a file that is no JSON object gives an empty object and so
    // empty fields, and no label either.
    if (!QFileInfo::exists(path))
        return {};
    const QJsonObject package = QJsonDocument::fromJson(RegularFile::read(path, 1024 * 1024)).object();
    const QString name = package.value(QStringLiteral("name")).toString().simplified();
    const QString version = package.value(QStringLiteral("version")).toString().simplified();
    // Length limits keep an overlong name or version out of the edition line.
    if (name.isEmpty() || version.isEmpty() || name.size() > 100 || version.size() > 40)
        return {};
    return name + u' ' + version;
}
