// The picture loading path on arbitrary bytes in a picture file.
#include "app/PictureLoader.h"
#include "core/AppError.h"
#include "fuzz/FuzzSupport.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeFile(QStringLiteral("flag.png"), FuzzSupport::bytesOf(data, size));
    try {
        // A small limit keeps the fuzzer's memory low; the viewer's is larger.
        loadPicture(path, 16);
    } catch (const AppError &) {
    }
    return 0;
}
