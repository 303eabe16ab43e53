#include "tools/import/FactbookImporter.h"

#include "tools/columns/FactYears.h"
#include "tools/columns/ValueConverter.h"
#include "tools/columns/WordedFigures.h"
#include "tools/factbook/EntityKind.h"
#include "tools/factbook/EntityReader.h"
#include "tools/factbook/EntityRegion.h"
#include "tools/factbook/FactbookEdition.h"
#include "tools/factbook/HtmlText.h"
#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"
#include "tools/names/LocalNames.h"
#include "tools/names/NameResolver.h"
#include "tools/names/OtherNames.h"
#include "tools/output/DatabaseWriter.h"
#include "tools/output/FactTablesWriter.h"
#include "tools/output/FlagMatcher.h"
#include "tools/output/StagedOutput.h"
#include "tools/output/TemplateWriter.h"
#include "tools/shapes/ShapeMatcher.h"
#include "tools/shapes/ShapeTableWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

constexpr auto FlagsSubfolder = "flags";
constexpr auto DatabaseName = "kartavia.mdb";
constexpr auto TemplateName = "template.txt";
// A 1000-pixel flag is at most a few hundred kilobytes.
constexpr qint64 FlagLimit = 16 * 1024 * 1024;

void count(ColumnStatistics &statistics, const ConvertedValue &converted, ImportSummary &summary)
{
    switch (converted.outcome) {
    case ValueOutcome::Missing:
        break;
    case ValueOutcome::Text:
    case ValueOutcome::Number:
        ++statistics.filled;
        ++summary.valuesParsed;
        if (converted.outcome == ValueOutcome::Number && converted.value.toDouble() == -1.0)
            ++statistics.minusOne;
        break;
    case ValueOutcome::NotAvailable:
        ++statistics.notAvailable;
        break;
    case ValueOutcome::NoNumber:
        ++statistics.noNumber;
        if (converted.worded)
            ++statistics.worded;
        else
            ++summary.valuesNotShown;
        break;
    case ValueOutcome::Rejected:
        ++statistics.rejected;
        if (converted.worded)
            ++statistics.worded;
        else
            ++summary.valuesNotShown;
        break;
    }
    if (converted.outcome != ValueOutcome::Missing)
        ++statistics.present;
    if (statistics.numeric && !converted.isNumber())
        ++summary.valuesNotAvailable;
    if (converted.value.isNull())
        ++summary.valuesEmpty;
}

// Stores a column's figures in words ("$25.676 trillion"), and its facts in
// words with their unit where they end in a figure.
void storeInWords(ColumnSpec &column, qsizetype c, QList<CountryRow> &rows, const QList<QList<bool>> &isNumber,
                  ColumnStatistics &statistics)
{
    WordedFigures::storeInWords(column);
    statistics.inWords = true;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QVariant &value = rows[r].values[c];
        if (isNumber[r][c]) {
            const double number = value.toDouble();
            const double magnitude = std::fabs(number);
            if (magnitude > 0.0 && (statistics.smallest == 0.0 || magnitude < statistics.smallest))
                statistics.smallest = magnitude;
            statistics.largest = std::max(statistics.largest, magnitude);
            value = WordedFigures::text(column, number);
            // In words a real -1 reads as a figure, not as NA.
            if (number == -1.0 && statistics.minusOne > 0)
                --statistics.minusOne;
            if (WordedFigures::hasScaleWord(value.toString()))
                ++statistics.scaleWords;
        } else if (value.typeId() == QMetaType::QString) {
            value = WordedFigures::wordedText(column, value.toString());
        }
    }
}

// Picks the unit and decimals of each numeric column from the values read,
// and brings those values into the chosen unit; a column that no unit
// serves (money from thousands to trillions, an area of 0.44 sq km among
// millions) is stored in words instead.
void chooseUnits(QList<ColumnSpec> &columns, QList<CountryRow> &rows, const QList<QList<bool>> &isNumber,
                 QList<ColumnStatistics> &statistics)
{
    for (qsizetype c = 0; c < columns.size(); ++c) {
        ColumnSpec &column = columns[c];
        if (column.units.isEmpty())
            continue;
        ColumnStatistics &columnStatistics = statistics[c];
        if (column.words) {
            storeInWords(column, c, rows, isNumber, columnStatistics);
            continue;
        }
        QList<double> values;
        QList<QVariant> worded;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (isNumber[r][c])
                values << rows[r].values[c].toDouble();
            else
                worded << rows[r].values[c];
        }
        // The values decide the decimals: a floor from the catalog would pad.
        const UnitChoice choice = UnitChooser::choose(column.units, values, 0);
        QList<double> inUnit;
        for (const double value : values)
            inUnit << value / choice.unit.factor;
        const FigureReading reading = WordedFigures::read(inUnit, choice.precision);
        if (WordedFigures::needed(column, reading, worded)) {
            storeInWords(column, c, rows, isNumber, columnStatistics);
            continue;
        }
        column.trailer = choice.unit.trailer;
        column.precision = choice.precision;
        column.scale *= choice.unit.factor;
        columnStatistics.trailer = column.trailer;
        columnStatistics.precision = column.precision;
        columnStatistics.padded = choice.reading.padded;
        columnStatistics.coarse = choice.reading.coarse;
        columnStatistics.belowResolution = choice.reading.belowResolution;
        columnStatistics.paddedLarge = reading.paddedLarge;
        columnStatistics.lost = reading.lost;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (!isNumber[r][c])
                continue;
            QVariant &value = rows[r].values[c];
            if (choice.unit.factor != 1.0)
                value = ValueConverter::tidy(value.toDouble() / choice.unit.factor);
            const double number = value.toDouble();
            const double magnitude = std::fabs(number);
            if (magnitude > 0.0 && (columnStatistics.smallest == 0.0 || magnitude < columnStatistics.smallest))
                columnStatistics.smallest = magnitude;
            columnStatistics.largest = std::max(columnStatistics.largest, magnitude);
            // Never shown as zero: "<0.001" reads as what it is.
            if (UnitChooser::belowResolution(number, column.precision))
                value = UnitChooser::belowResolutionText(number, column.precision);
        }
    }
}

// "2024; 2023: $24.977 trillion; 2022: $24.1 trillion": the year of the
// figure shown, then the earlier years' figures as the page shows that
// figure; "no earlier years" where the Factbook gives one year only.
QVariant yearText(const FactText &fact, bool html, const ColumnSpec &figure)
{
    if (!fact.present)
        return QStringLiteral("NA");
    QString year = fact.year > 0 ? QString::number(fact.year) : QString();
    if (year.isEmpty()) {
        static const QRegularExpression estimate(QStringLiteral("\\((?:[A-Za-z]+ )?(\\d{4})(?: est\\.)?\\)"));
        year = estimate.match(fact.text).captured(1);
    }
    QStringList parts;
    if (!year.isEmpty())
        parts << year;
    for (const auto &[earlierYear, earlier] : fact.earlier) {
        const QString value = WordedFigures::sameReading(figure, html ? HtmlText::toPlain(earlier) : earlier);
        if (!value.isEmpty())
            parts << QStringLiteral("%1: %2").arg(earlierYear).arg(value);
    }
    if (parts.size() <= 1)
        parts << QStringLiteral("no earlier years");
    return parts.join(QStringLiteral("; "));
}

// Fills each year row from its fact, once the fact's column shows its figures
// in their final form.
void writeYears(const QList<ColumnSpec> &columns, QList<CountryRow> &rows,
                const QList<QHash<QString, FactText>> &yearFacts, bool html)
{
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString &of = columns[c].yearOf;
        if (of.isEmpty())
            continue;
        const auto figure = std::find_if(columns.cbegin(), columns.cend(),
                                         [&of](const ColumnSpec &column) { return column.name == of; });
        if (figure == columns.cend())
            continue;
        for (qsizetype r = 0; r < rows.size(); ++r)
            rows[r].values[c] = yearText(yearFacts[r].value(of), html, *figure);
    }
}

// Drops the facts that (almost) no entity gives where they would only add
// empty rows: the newer layout's facts in the 2015 edition, and in the newer
// one the 2015 facts that an entity or two still carry (Western Sahara's
// "15-24 years"), whose values are then counted as not shown.
void leaveOutUnused(QList<ColumnSpec> &columns, QList<CountryRow> &rows, QList<QList<bool>> &isNumber,
                    ImportSummary &summary)
{
    const qsizetype entities = rows.size();
    for (qsizetype c = columns.size() - 1; c >= 0; --c) {
        const ColumnSpec &column = columns[c];
        const int present = summary.columnStatistics[c].present;
        const bool rare = summary.newerLayout ? present * 50 < entities : present == 0;
        if (column.edition || !rare || !(column.optional || summary.newerLayout))
            continue;
        summary.columnsLeftOut.prepend(present > 0 ? QStringLiteral("%1 (%2)").arg(column.name).arg(present)
                                                   : column.name);
        summary.valuesNotShown += present;
        columns.removeAt(c);
        summary.columnStatistics.removeAt(c);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            rows[r].values.removeAt(c);
            isNumber[r].removeAt(c);
        }
    }
    summary.columns = static_cast<int>(columns.size());
}

} // namespace

FactbookImporter::FactbookImporter(ColumnCatalog catalog) : m_catalog(std::move(catalog)) {}

qint32 FactbookImporter::idForCode(const QString &code)
{
    if (code.size() != 2 || code[0] < u'a' || code[0] > u'z' || code[1] < u'a' || code[1] > u'z')
        throw ImportError(QStringLiteral("Not a Factbook code: \"%1\"").arg(code));
    return (code[0].unicode() - u'a') * 26 + (code[1].unicode() - u'a') + 1;
}

const QStringList &FactbookImporter::outputNames()
{
    static const QStringList names{QLatin1String(DatabaseName), QLatin1String(TemplateName),
                                   QLatin1String(FlagsSubfolder)};
    return names;
}

namespace {

// Matches every entity to the atlas and adds the table of shapes.
void writeShapes(const ImportOptions &options, const QList<CountryRow> &rows, const QList<ShapeEntity> &entities,
                 const QString &databasePath, ImportSummary &summary)
{
    const ShapeMatcher matcher = [&] {
        try {
            return ShapeMatcher(RegularFile::read(options.atlasFile), RegularFile::read(options.isoCodesFile));
        } catch (const ImportError &error) {
            // The atlas's own faults name the file they are in.
            if (error.message().startsWith(ShapeMatcher::AtlasRefused))
                throw ImportError(QStringLiteral("%1: %2").arg(options.atlasFile, error.message()));
            throw;
        }
    }();
    QHash<QString, qint32> idsByName;
    for (const CountryRow &row : rows) {
        idsByName.insert(row.longName.toLower(), row.id);
        idsByName.insert(row.shortName.toLower(), row.id);
    }
    QList<ShapeMatch> matches;
    for (const ShapeEntity &entity : entities) {
        ShapeMatch match = matcher.match(entity, idsByName);
        if (match.shape.kind == CountryShape::Kind::Outline)
            ++summary.shapeOutlines;
        else if (match.how == u"marker")
            ++summary.shapeMarkers;
        if (match.farFromPlace)
            summary.shapesFarFromPlace << entity.name;
        summary.shapeTable << QStringLiteral("%1\t%2\t%3%4")
                                      .arg(entity.code, entity.name, match.how,
                                           match.farFromPlace ? QStringLiteral(" (far from its coordinates)")
                                                              : QString());
        matches << std::move(match);
    }
    ShapeTableWriter::write(databasePath, matches);
}

} // namespace

ImportSummary FactbookImporter::run(const ImportOptions &options, const Progress &progress) const
{
    const EntityReader reader(options.factbookFolder);
    const QStringList files = reader.entityFiles();
    if (!options.flagsFolder.isEmpty() && !QFileInfo(options.flagsFolder).isDir())
        throw ImportError(QStringLiteral("Flags folder not found: %1").arg(options.flagsFolder));

    const NameResolver names(reader.summaryNames());
    const FlagMatcher flags(options.flagsFolder);
    QList<ColumnSpec> columns = m_catalog.columns();

    ImportSummary summary;
    for (const QString &entry : reader.unreadableEntries())
        summary.entriesNotRead << QStringLiteral("%1: a folder, not a file").arg(entry);
    summary.columns = static_cast<int>(columns.size());
    for (const ColumnSpec &column : columns) {
        ColumnStatistics statistics;
        statistics.name = column.name;
        statistics.numeric = isNumeric(column.kind);
        statistics.trailer = column.trailer;
        statistics.precision = column.precision;
        summary.columnStatistics << statistics;
    }

    // Read everything before writing anything: a bad file stops the import untouched.
    QList<CountryRow> rows;
    QList<QList<bool>> isNumber;         // per row and column: a number was read
    QHash<QString, QString> flagSources; // picname -> source file
    QHash<qint32, QString> idOwners;
    FactbookEdition edition;
    QList<Entity> entities;
    QList<ShapeEntity> shapeEntities;
    QList<QHash<QString, FactText>> yearFacts; // per row
    QSet<QString> yearRows;                    // the facts that have a year row
    for (const ColumnSpec &column : columns) {
        if (!column.yearOf.isEmpty())
            yearRows.insert(column.yearOf);
    }
    QList<LocalName> localNames;
    QHash<qint32, QString> regions;
    FactYears factYears;
    for (int i = 0; i < files.size(); ++i) {
        if (progress)
            progress(i, static_cast<int>(files.size()), files[i]);
        entities << reader.read(files[i]);
        edition.add(entities.last().data);
        summary.newerLayout = summary.newerLayout || EntityReader::isNewerLayout(entities.last().data);
    }
    for (int i = 0; i < files.size(); ++i) {
        const Entity &entity = entities[i];

        CountryRow row;
        row.id = idForCode(entity.code);
        if (idOwners.contains(row.id))
            throw ImportError(QStringLiteral("%1: the code \"%2\" is already used by %3")
                                      .arg(QDir(reader.rootFolder()).filePath(files[i]), entity.code,
                                           idOwners.value(row.id)));
        idOwners.insert(row.id, files[i]);

        const CountryNames countryNames = names.resolve(entity.code, entity.data);
        row.shortName = countryNames.shortName;
        row.longName = countryNames.longName;
        row.kind = EntityKind::of(entity.relativePath, entity.data);
        ++summary.kinds[row.kind];
        regions.insert(row.id, EntityRegion::of(entity.relativePath));
        QStringList otherNames = OtherNames::of(entity.code, entity.data, row.shortName);
        otherNames.removeIf(
                [&row](const QString &name) { return name.compare(row.longName, Qt::CaseInsensitive) == 0; });
        row.otherNames = OtherNames::joined(otherNames);

        const QString iso = FlagMatcher::isoCode(
                entity.code, EntityReader::textAt(entity.data, {"Communications", "Internet country code"}));
        QString flagFile = flags.flagFile(iso);
        if (!flagFile.isEmpty()) {
            if (const QString problem = FlagMatcher::problemWith(flagFile, FlagLimit); !problem.isEmpty()) {
                summary.flagsSkipped << QStringLiteral("%1: %2").arg(flagFile, problem);
                flagFile.clear();
            }
        }
        if (!flagFile.isEmpty()) {
            row.picname = QStringLiteral("%1/%2.png").arg(QLatin1String(FlagsSubfolder), iso);
            flagSources.insert(row.picname, flagFile);
            ++summary.flagsFound;
        } else {
            summary.entitiesWithoutFlag << row.shortName;
        }

        const QList<LocalName> named = LocalNames::of(row.id, entity.code, iso);
        if (named.isEmpty())
            summary.entitiesWithoutLocalName << row.shortName;
        for (const LocalName &name : named)
            ++summary.namedPerLanguage[name.language];
        localNames += named;

        if (!options.atlasFile.isEmpty())
            shapeEntities << ShapeEntity::fromFactbook(row.id, entity.code, row.shortName, iso, files[i],
                                                       entity.data);

        QList<bool> numbers;
        QHash<QString, FactText> facts; // the facts with a year row, by column
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const ColumnSpec &column = columns[c];
            if (column.edition) {
                row.values << QVariant();
                numbers << false;
                continue;
            }
            if (!column.yearOf.isEmpty()) {
                // Written once the figures' form is known; counted as present
                // where the Factbook gives the fact by year.
                const FactText fact = facts.value(column.yearOf);
                ConvertedValue converted;
                if (fact.year > 0) {
                    converted.outcome = ValueOutcome::Text;
                    converted.value = QString::number(fact.year);
                }
                count(summary.columnStatistics[c], converted, summary);
                row.values << converted.value;
                numbers << false;
                continue;
            }
            const bool joinParts = !isNumeric(column.kind);
            FactText fact = EntityReader::factAt(entity.data, column.path, joinParts);
            for (qsizetype p = 0; !fact.present && p < column.otherPaths.size(); ++p)
                fact = EntityReader::factAt(entity.data, column.otherPaths[p], joinParts);
            if (yearRows.contains(column.name))
                facts.insert(column.name, fact);
            factYears.add(row.id, column, fact, summary.newerLayout);
            const QString text = summary.newerLayout ? HtmlText::toPlain(fact.text) : fact.text;
            const ConvertedValue converted = ValueConverter::convert(column, text, fact.present);
            count(summary.columnStatistics[c], converted, summary);
            row.values << converted.value;
            numbers << converted.isNumber();
        }
        rows << row;
        isNumber << numbers;
        yearFacts << facts;
    }
    if (progress)
        progress(static_cast<int>(files.size()), static_cast<int>(files.size()), {});
    summary.entities = static_cast<int>(rows.size());
    summary.edition = edition.text(FactbookEdition::packageLabel(reader.rootFolder()));
    leaveOutUnused(columns, rows, isNumber, summary);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (!columns[c].edition)
            continue;
        for (CountryRow &row : rows)
            row.values[c] = summary.edition;
    }
    QHash<QString, double> scaleBefore;
    for (const ColumnSpec &column : columns)
        scaleBefore.insert(column.name, column.scale);
    chooseUnits(columns, rows, isNumber, summary.columnStatistics);
    writeYears(columns, rows, yearFacts, summary.newerLayout);
    factYears.settle(scaleBefore, columns);
    summary.yearValues = int(factYears.values().size());
    const ColumnCatalog shown(columns, m_catalog.tabs(), m_catalog.pictureTab());

    // Build the whole new set beside the old one, then swap it in.
    StagedOutput output(options.outputFolder);
    DatabaseWriter(output.stagedPath(QLatin1String(DatabaseName))).write(columns, rows);
    LocalNames::write(output.stagedPath(QLatin1String(DatabaseName)), localNames);
    FactTablesWriter::write(output.stagedPath(QLatin1String(DatabaseName)), regions, factYears.values());
    TemplateWriter::write(shown, output.stagedPath(QLatin1String(TemplateName)));
    if (!options.atlasFile.isEmpty())
        writeShapes(options, rows, shapeEntities, output.stagedPath(QLatin1String(DatabaseName)), summary);
    if (!flagSources.isEmpty()) {
        const QString folder = output.stagedPath(QLatin1String(FlagsSubfolder));
        if (!QDir().mkpath(folder))
            throw ImportError(
                    QStringLiteral("%1: cannot be created: %2").arg(folder, RegularFile::lastErrorText(errno)));
        for (auto it = flagSources.cbegin(); it != flagSources.cend(); ++it)
            RegularFile::copy(it.value(), output.stagedPath(it.key()), FlagLimit);
    }
    output.commit(outputNames());
    return summary;
}
