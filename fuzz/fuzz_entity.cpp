// The importer's entity reader on an arbitrary entity file and SUMMARY.md.
#include "fuzz/FuzzSupport.h"
#include "tools/factbook/EntityReader.h"
#include "tools/files/ImportError.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    // The reader's root is the folder, and the entity lies under europe, so that subfolder must
    // exist before the write.
    QDir().mkpath(FuzzSupport::folder().filePath(QStringLiteral("europe")));
    FuzzSupport::writeFile(QStringLiteral("europe/au.json"), bytes);
    // The same bytes serve as both the entity file and the summary, so one input drives both
    // parsers.
    FuzzSupport::writeFile(QStringLiteral("SUMMARY.md"), bytes);
    try {
        // Results are discarded; an ImportError is the reader refusing the input, not a finding.
        const EntityReader reader(FuzzSupport::folder().path());
        reader.summaryNames();
        const Entity entity = reader.read(QStringLiteral("europe/au.json"));
        EntityReader::textAt(entity.data,
                             {QStringLiteral("Geography"), QStringLiteral("Area"), QStringLiteral("total")});
        EntityReader::textAt(entity.data,
                             {QStringLiteral("Government"), QStringLiteral("Country name"),
                              QStringLiteral("conventional short form")});
    } catch (const ImportError &) {
    }
    return 0;
}
