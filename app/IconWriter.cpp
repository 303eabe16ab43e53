// Writes the program's globe as PNG files for the desktop's menus:
// kartavia-icon-writer <folder> writes <folder>/<size>/kartavia.png.
#include "toolkit/IconDrawing.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !IconDrawing::globe(size).save(dir + QStringLiteral("/kartavia.png"))) {
            std::fprintf(stderr, "cannot write icons into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
