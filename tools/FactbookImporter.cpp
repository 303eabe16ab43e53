/*
 * Turns a tree of Factbook entity files into the viewer's output in two phases. The first phase
 * reads every entity, gives it an Id from its two-letter code, resolves its names, finds its flag
 * and converts each catalog column's value, tallying the result per column and in total. Only
 * after all files were read are the flag pictures copied, the database written and the template
 * written. A duplicate code, a bad code or any write failure throws ImportError.
 */
#include "tools/FactbookImporter.h"

#include "tools/DatabaseWriter.h"
#include "tools/EntityReader.h"
#include "tools/FlagMatcher.h"
#include "tools/ImportError.h"
#include "tools/NameResolver.h"
#include "tools/TemplateWriter.h"
#include "tools/ValueConverter.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

constexpr auto FlagsSubfolder = "flags";

void copyFlag(const QString &source, const QString &target)
{
    // Copy under a temporary name, then swap, so that a picture is never half there.
    const QString partial = target + QStringLiteral(".partial");
    // A leftover from an earlier failed copy is removed first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        throw ImportError(QStringLiteral("%1: cannot be copied to %2").arg(source, partial));
    // QFile::rename fails when the target exists, so the old picture has to go first.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw ImportError(QStringLiteral("%1: cannot be written").arg(target));
    }
}

// Files one converted value under its column and the totals: texts and numbers both count as
// filled and parsed, and a number of exactly -1 is also tallied because the viewer shows it as NA.
// Every outcome but Missing counts as present. A Null value adds to the empty total whatever the
// outcome, Missing included.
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
    case ValueOutcome::NotAvailableFlag:
        ++statistics.notAvailableFlag;
        ++summary.valuesNotAvailable;
        break;
    case ValueOutcome::NotAvailableNull:
        ++statistics.notAvailableNull;
        break;
    case ValueOutcome::NoNumber:
        ++statistics.noNumber;
        break;
    case ValueOutcome::Rejected:
        ++statistics.rejected;
        break;
    }
    if (converted.outcome != ValueOutcome::Missing)
        ++statistics.present;
    if (converted.value.isNull())
        ++summary.valuesEmpty;
}

} // namespace

FactbookImporter::FactbookImporter(ColumnCatalog catalog) : m_catalog(std::move(catalog)) {}

qint32 FactbookImporter::idForCode(const QString &code)
{
    // Only two lowercase ASCII letters are accepted; "AB" or "a1" throws.
    if (code.size() != 2 || code[0] < u'a' || code[0] > u'z' || code[1] < u'a' || code[1] > u'z')
        throw ImportError(QStringLiteral("Not a Factbook code: \"%1\"").arg(code));
    // Worked example: "ab" gives 0 * 26 + 1 + 1 = 2, and "zz" gives 25 * 26 + 25 + 1 = 676.
    return (code[0].unicode() - u'a') * 26 + (code[1].unicode() - u'a') + 1;
}

ImportSummary FactbookImporter::run(const ImportOptions &options, const Progress &progress) const
{
    const EntityReader reader(options.factbookFolder);
    const QStringList files = reader.entityFiles();
    // The flags folder is checked only when one was given; an empty one means no pictures.
    if (!options.flagsFolder.isEmpty() && !QDir(options.flagsFolder).exists())
        throw ImportError(QStringLiteral("Flags folder not found: %1").arg(options.flagsFolder));
    const QDir output(options.outputFolder);
    if (!output.exists() && !QDir().mkpath(options.outputFolder))
        throw ImportError(QStringLiteral("Output folder cannot be created: %1").arg(options.outputFolder));

    const NameResolver names(reader.summaryNames());
    const FlagMatcher flags(options.flagsFolder);
    const QList<ColumnSpec> &columns = m_catalog.columns();

    ImportSummary summary;
    // One statistics entry per catalog column, in catalog order, so that index c in the loop below
    // addresses the entry of columns[c].
    summary.columns = static_cast<int>(columns.size());
    for (const ColumnSpec &column : columns) {
        ColumnStatistics statistics;
        statistics.name = column.name;
        statistics.numeric = isNumeric(column.kind);
        summary.columnStatistics << statistics;
    }

    // Read everything before writing anything: a bad file stops the import untouched.
    QList<CountryRow> rows;
    QHash<QString, QString> flagSources; // picname -> source file
    // Maps each Id to the file that took it first, so that a second file with the same code is
    // named in the error.
    QHash<qint32, QString> idOwners;
    for (int i = 0; i < files.size(); ++i) {
        if (progress)
            progress(i, static_cast<int>(files.size()), files[i]);
        const Entity entity = reader.read(files[i]);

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

        const QString iso = FlagMatcher::isoCode(
            entity.code, EntityReader::textAt(entity.data, {"Communications", "Internet country code"}));
        const QString flagFile = flags.flagFile(iso);
        if (!flagFile.isEmpty()) {
            // Stored as the relative path "flags/<iso>.png"; keyed by that path, entities sharing
            // an iso code get a single copy.
            row.picname = QStringLiteral("%1/%2.png").arg(QLatin1String(FlagsSubfolder), iso);
            flagSources.insert(row.picname, flagFile);
            ++summary.flagsFound;
        } else {
            summary.entitiesWithoutFlag << row.shortName;
        }

        // Values are appended in column order, so row.values lines up with columns.
        for (qsizetype c = 0; c < columns.size(); ++c) {
            bool present = false;
            const QString text = EntityReader::textAt(entity.data, columns[c].path, &present);
            const ConvertedValue converted = ValueConverter::convert(columns[c], text, present);
            count(summary.columnStatistics[c], converted, summary);
            row.values << converted.value;
        }
        rows << row;
    }
    // A last call with done equal to total and no file name marks the end of reading.
    if (progress)
        progress(static_cast<int>(files.size()), static_cast<int>(files.size()), {});
    summary.entities = static_cast<int>(rows.size());

    // The flags subfolder is created only when at least one picture is to be copied.
    if (!flagSources.isEmpty()) {
        if (!output.mkpath(QLatin1String(FlagsSubfolder)))
            throw ImportError(QStringLiteral("%1: cannot be created").arg(output.filePath(FlagsSubfolder)));
        for (auto it = flagSources.cbegin(); it != flagSources.cend(); ++it)
            copyFlag(it.value(), output.filePath(it.key()));
    }
    // Flags are copied before the database and template are written, so a failed copy leaves those
    // two unwritten.
    DatabaseWriter(output.filePath(QStringLiteral("kartavia.mdb"))).write(columns, rows);
    TemplateWriter::write(m_catalog, output.filePath(QStringLiteral("template.txt")));
    return summary;
}
