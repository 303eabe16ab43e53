/*
 * Turns a Factbook folder into the viewer's database, template and flag images. run makes two
 * passes. The first reads every entity file into the edition, the outline and the layout flag, so
 * that ColumnCatalog can be derived from all of them. The second builds one CountryRow per entity
 * in file order, with names, kind, region, flag, local names and one value per catalog column,
 * collecting figures, year values and shape entities as it goes. Only then is anything written,
 * into staged paths that one commit swaps in.
 */
#include "tools/import/FactbookImporter.h"

#include "tools/columns/ColumnCatalog.h"
#include "tools/columns/FactYears.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/EntityKind.h"
#include "tools/factbook/EntityReader.h"
#include "tools/factbook/EntityRegion.h"
#include "tools/factbook/FactbookEdition.h"
#include "tools/factbook/FactbookOutline.h"
#include "tools/factbook/NumberParser.h"
#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"
#include "tools/names/LocalNames.h"
#include "tools/names/NameResolver.h"
#include "tools/names/OtherNames.h"
#include "tools/output/DatabaseWriter.h"
#include "tools/output/FactTablesWriter.h"
#include "tools/output/FigureTablesWriter.h"
#include "tools/output/FlagMatcher.h"
#include "tools/output/StagedOutput.h"
#include "tools/output/TemplateWriter.h"
#include "tools/shapes/ShapeMatcher.h"
#include "tools/shapes/ShapeTableWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>

namespace {

constexpr auto FlagsSubfolder = "flags";
constexpr auto DatabaseName = "kartavia.mdb";
constexpr auto TemplateName = "template.txt";
// A 1000-pixel flag is at most a few hundred kilobytes.
constexpr qint64 FlagLimit = 16 * 1024 * 1024;

// Where every field of the outline went: the columns of its rows.
QList<FieldPlacement> placements(const FactbookOutline &outline, const ColumnCatalog &catalog)
{
    // Columns are grouped by "section/field"; a field with several columns keeps the tab and group
    // of its last one, collects all their names and adds up their folded parts. The edition column
    // belongs to no field.
    QHash<QString, FieldPlacement> byField;
    for (const ColumnSpec &column : catalog.columns()) {
        if (column.role == ColumnSpec::Role::Edition)
            continue;
        FieldPlacement &placement = byField[column.section + u'/' + column.field];
        placement.tab = column.tab;
        placement.group = column.group;
        placement.columns << column.name;
        placement.foldedParts += column.foldedParts;
    }
    // The list keeps the outline's order; a field that no column came from gets an empty column
    // list and a reason, and named fields without any text follow at the end.
    QList<FieldPlacement> list;
    for (const QString &section : outline.sections()) {
        for (const OutlineField *field : outline.fields(section)) {
            FieldPlacement placement = byField.value(field->path());
            placement.field = field->path();
            placement.entities = field->entities;
            if (placement.columns.isEmpty())
                placement.leftOutBecause = QStringLiteral("no row was made for it");
            list << placement;
        }
    }
    for (const QString &field : outline.emptyFields()) {
        FieldPlacement placement;
        placement.field = field;
        placement.leftOutBecause = QStringLiteral("no entity gives it any text");
        list << placement;
    }
    return list;
}

} // namespace

// Maps a two-letter lowercase code into 1..676, so distinct codes never share an id and none is
// zero: "aa" is 1, "us" is 20 × 26 + 18 + 1 = 539, "zz" is 676. Capitals, digits or any other
// length throw.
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
    // RegularFile errors already name their file and pass through unchanged; only the matcher's
    // own refusals get the atlas path put in front.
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
    // Names are matched in lower case; when two rows share a name, the later row's id wins.
    QHash<QString, qint32> idsByName;
    for (const CountryRow &row : rows) {
        idsByName.insert(row.longName.toLower(), row.id);
        idsByName.insert(row.shortName.toLower(), row.id);
    }
    QList<ShapeMatch> matches;
    for (const ShapeEntity &entity : entities) {
        ShapeMatch match = matcher.match(entity, idsByName);
        // A match that is neither an outline nor a marker is counted in neither total, but it
        // still gets its line in shapeTable.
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
    // An empty option means no flags; a folder that is given but missing fails before any entity
    // is read.
    if (!options.flagsFolder.isEmpty() && !QFileInfo(options.flagsFolder).isDir())
        throw ImportError(QStringLiteral("Flags folder not found: %1").arg(options.flagsFolder));

    const NameResolver names(reader.summaryNames());
    const FlagMatcher flags(options.flagsFolder);

    ImportSummary summary;
    for (const QString &entry : reader.unreadableEntries())
        summary.entriesNotRead << QStringLiteral("%1: a folder, not a file").arg(entry);

    // Read everything before writing anything: a bad file stops the import untouched.
    FactbookEdition edition;
    QList<Entity> entities;
    FactbookOutline outline;
    for (int i = 0; i < files.size(); ++i) {
        // progress is optional; each call gets the index, the total and the file about to be read.
        if (progress)
            progress(i, static_cast<int>(files.size()), files[i]);
        entities << reader.read(files[i]);
        edition.add(entities.last().data);
        outline.add(entities.last());
        // One entity in the newer layout is enough to set the flag, which then applies to every
        // column and value.
        summary.newerLayout = summary.newerLayout || EntityReader::isNewerLayout(entities.last().data);
    }
    summary.edition = edition.text(FactbookEdition::packageLabel(reader.rootFolder()));

    // Every field of the edition a row, and what each entity's rows show.
    QList<QStringList> shown;
    // derive fills shown with one list per column, holding each entity's text in file order; the
    // second pass reads shown.at(c).value(i), so a missing entry gives an empty text.
    const ColumnCatalog catalog = ColumnCatalog::derive(outline, entities, summary.newerLayout, &shown);
    const QList<ColumnSpec> &columns = catalog.columns();
    summary.columns = int(columns.size());
    summary.tabs = catalog.tabs();
    summary.fields = placements(outline, catalog);
    for (const FieldPlacement &field : summary.fields)
        ++(field.leftOutBecause.isEmpty() ? summary.fieldsShown : summary.fieldsLeftOut);
    // columnStatistics is built in catalog order because the second pass reaches it by column
    // index.
    for (const ColumnSpec &column : columns) {
        ColumnStatistics statistics;
        statistics.name = column.name;
        statistics.label = column.label;
        statistics.tab = column.tab;
        statistics.group = column.group;
        statistics.source = column.role == ColumnSpec::Role::Edition ? QString() : column.source();
        statistics.numeric = column.figures();
        statistics.unit = column.unit;
        statistics.prefix = column.prefix;
        statistics.scaleWords = column.scaleWords;
        summary.columnStatistics << statistics;
    }

    QList<CountryRow> rows;
    QList<StoredFigure> figures;
    QHash<qint32, QString> idOwners;
    QList<ShapeEntity> shapeEntities;
    QList<LocalName> localNames;
    QHash<qint32, QString> regions;
    FactYears factYears;
    QHash<QString, QString> flagFiles; // picname -> source file
    for (int i = 0; i < files.size(); ++i) {
        const Entity &entity = entities[i];

        CountryRow row;
        row.id = idForCode(entity.code);
        // idForCode gives each code its own id, so a repeat means two files with the same code;
        // the error names the second file and the one that took the code first.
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
        // The long name is dropped from the other names, ignoring case, since the row already
        // carries it.
        otherNames.removeIf(
                [&row](const QString &name) { return name.compare(row.longName, Qt::CaseInsensitive) == 0; });
        row.otherNames = OtherNames::joined(otherNames);

        const QString iso = FlagMatcher::isoCode(
                entity.code, EntityReader::textAt(entity.data, {"Communications", "Internet country code"}));
        QString flagFile = flags.flagFile(iso);
        if (!flagFile.isEmpty()) {
            // A flag that fails the check is listed with its problem, and the entity then counts
            // as having no flag.
            if (const QString problem = FlagMatcher::problemWith(flagFile, FlagLimit); !problem.isEmpty()) {
                summary.flagsSkipped << QStringLiteral("%1: %2").arg(flagFile, problem);
                flagFile.clear();
            }
        }
        if (!flagFile.isEmpty()) {
            row.picname = QStringLiteral("%1/%2.png").arg(QLatin1String(FlagsSubfolder), iso);
            // Keyed by picname, so entities with the same ISO code share one image, copied from
            // the later entity's file.
            flagFiles.insert(row.picname, flagFile);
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

        // Shape entities are gathered only when an atlas was given, which is also the only case in
        // which writeShapes is called.
        if (!options.atlasFile.isEmpty())
            shapeEntities << ShapeEntity::fromFactbook(row.id, entity.code, row.shortName, iso, files[i],
                                                       entity.data);

        // Each row gets exactly one value per column, in catalog order, with an empty text stored
        // as a null QVariant.
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const ColumnSpec &column = columns[c];
            ColumnStatistics &statistics = summary.columnStatistics[c];
            const QString text =
                    column.role == ColumnSpec::Role::Edition ? summary.edition : shown.at(c).value(i);
            if (text.isEmpty()) {
                row.values << QVariant();
                ++summary.valuesEmpty;
                continue;
            }
            row.values << text;
            ++statistics.present;
            ++summary.valuesParsed;
            if (!column.figures())
                continue;
            // Only figure columns are converted; a text that yields no figure but reads as "NA"
            // counts as not available, and any other text is stored as text only.
            if (const std::optional<double> figure = ValueConverter::figure(column, text)) {
                figures.append({column.name, row.id, *figure});
                ++statistics.figures;
                ++summary.figures;
            } else if (NumberParser::parse(text).kind == ParsedNumber::Kind::NotAvailable) {
                ++statistics.notAvailable;
                ++summary.valuesNotAvailable;
            }
            // Year values come only from fact columns that show a field's own text; the slot is
            // read again from the entity's data so that its earlier years come along.
            if (column.role == ColumnSpec::Role::Fact && column.slot == OutlineField::OwnText) {
                const SlotText slot =
                        FactbookOutline::slotTexts(entity.data, column.section, column.field).value(column.slot);
                factYears.add(row.id, column, ValueConverter::yearTexts(slot, summary.newerLayout),
                              summary.newerLayout);
            }
        }
        rows << row;
    }
    // A last call with index equal to total and no file marks the end of the work on entities.
    if (progress)
        progress(static_cast<int>(files.size()), static_cast<int>(files.size()), {});
    summary.entities = static_cast<int>(rows.size());
    // settle runs once, after every row is in and before the year values are counted and written.
    factYears.settle();
    summary.yearValues = int(factYears.values().size());

    // Build the whole new set beside the old one, then swap it in.
    StagedOutput output(options.outputFolder);
    const QString database = output.stagedPath(QLatin1String(DatabaseName));
    // All tables go into the one staged database, main rows first; shapes, when asked for, are
    // added after the template is written.
    DatabaseWriter(database).write(columns, rows);
    LocalNames::write(database, localNames);
    FactTablesWriter::write(database, regions, factYears.values());
    FigureTablesWriter::write(database, catalog, figures);
    TemplateWriter::write(catalog, output.stagedPath(QLatin1String(TemplateName)));
    if (!options.atlasFile.isEmpty())
        writeShapes(options, rows, shapeEntities, database, summary);
    if (!flagFiles.isEmpty()) {
        const QString folder = output.stagedPath(QLatin1String(FlagsSubfolder));
        // The flags folder is made only when at least one flag was found.
        if (!QDir().mkpath(folder))
            throw ImportError(
                    QStringLiteral("%1: cannot be created: %2").arg(folder, RegularFile::lastErrorText(errno)));
        // Each copy reads its source again under FlagLimit and creates the staged target, which
        // must not exist yet.
        for (auto it = flagFiles.cbegin(); it != flagFiles.cend(); ++it)
            RegularFile::copy(it.value(), output.stagedPath(it.key()), FlagLimit);
    }
    output.commit(outputNames());
    return summary;
}
