// The picture loading path on arbitrary bytes in a picture file.
#include "app/PictureLoader.h"
#include "core/errors/AppError.h"
#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
    // The decoders' complaints about broken files are expected by the thousand.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeFile(QStringLiteral("flag.png"), FuzzSupport::bytesOf(data, size));
    try {
        // A small limit keeps the fuzzer's memory low; the viewer's is larger.
        loadPicture(path, 1);
    } catch (const AppError &) {
    }
    return 0;
}
