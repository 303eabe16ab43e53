#include "support/MainWindowFixture.h"
#include "toolkit/TabStrip.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files outside the program's folder live in a folder with this name, so
// that a trace of the test's file opens can be searched for it.
const QString OutsideName = QStringLiteral("outside-of-app-folder");

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims a size of width x height, with one pixel's data.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = pngBytes(1, 1);
    // Width and height follow the signature (8), chunk length (4) and "IHDR"
    // (4); the chunk's checksum follows its 13 bytes.
    qToBigEndian<quint32>(width, bytes.data() + 16);
    qToBigEndian<quint32>(height, bytes.data() + 20);
    qToBigEndian<quint32>(crc32(QByteArrayView(bytes).sliced(12, 17)), bytes.data() + 29);
    return bytes;
}

// A PNG whose header claims a size far beyond any memory, with no pixels.
QByteArray hugePngHeader()
{
    return pngHeaderClaiming(100000, 100000);
}

// A progressive grey JPEG of width x height that repeats one DC scan: each
// scan is a pass over the whole frame, though it takes four bytes.
QByteArray jpegScanBomb(int width, int height, int scans)
{
    QByteArray bytes("\xff\xd8", 2);
    bytes += QByteArray("\xff\xdb\x00\x43\x00", 5) + QByteArray(64, '\x01');
    bytes += QByteArray("\xff\xc2\x00\x0b\x08", 5);
    bytes += char(height >> 8);
    bytes += char(height & 0xff);
    bytes += char(width >> 8);
    bytes += char(width & 0xff);
    bytes += QByteArray("\x01\x01\x11\x00", 4);
    // One DC table: a single one-bit code for category 0.
    bytes += QByteArray("\xff\xc4\x00\x14\x00\x01", 6) + QByteArray(15, '\0') + QByteArray(1, '\0');
    const QByteArray scan = QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00", 10) + QByteArray(4, '\0');
    bytes += scan.repeated(scans);
    return bytes + QByteArray("\xff\xd9", 2);
}

QByteArray jpegBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// A PNG with a text chunk after its pixels that claims 2 GB in a file of a
// few hundred bytes.
QByteArray pngChunkClaiming2Gb()
{
    QByteArray bytes = pngBytes(3, 2);
    const qsizetype end = bytes.indexOf("IEND") - 4;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(0x7a000000, chunk.data());
    chunk += "tEXtComment";
    return bytes.insert(end, chunk);
}

QByteArray svgReferringTo(const QStringList &hrefs)
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                     "width='20' height='20'>";
    for (const QString &href : hrefs)
        svg += "<image xlink:href='" + href.toUtf8() + "' href='" + href.toUtf8() + "' width='20' height='20'/>";
    return svg + "</svg>";
}

// Marks in a trace where the window's work begins and ends: opening a name
// that cannot exist shows up in strace's output and nowhere else.
void traceMark(const char *name)
{
    const int fd = ::open(name, O_RDONLY);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

class HostilePictureTest : public QObject
{
    Q_OBJECT

private slots:
    void hostilePictureGivesTheBoxOrAnEmptyPicture_data()
    {
        QTest::addColumn<QString>("picname");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        // RELATIVE and ABSOLUTE stand for the outside folder's path from the
        // program's folder and from the root.

        const QByteArray png = pngBytes(30, 20);
        QTest::newRow("truncated PNG") << "flag.png" << png.left(png.size() / 2) << true;
        QTest::newRow("text named .png")
                << "flag.png" << QByteArray("Flag of Austria: red, white, red\n") << true;
        QTest::newRow("header claiming 100000 x 100000") << "flag.png" << hugePngHeader() << true;
        QTest::newRow("PNG chunk claiming 2 GB") << "flag.png" << pngChunkClaiming2Gb() << true;
        QTest::newRow("SVG referring outside")
                << "flag.svg"
                << svgReferringTo({"RELATIVE/secret.png", "ABSOLUTE/pipe.png", "/dev/zero", "file:///dev/zero"})
                << true;
        QTest::newRow("SVG named .png") << "flag.png" << svgReferringTo({"RELATIVE/secret.png"}) << true;
        // Names that lead out of the folder count as missing files.
        QTest::newRow("name leading outside") << "RELATIVE/secret.png" << QByteArray() << false;
        QTest::newRow("name of an outside pipe") << "RELATIVE/pipe.png" << QByteArray() << false;
        QTest::newRow("link to an outside file") << "link.png" << QByteArray() << false;
        QTest::newRow("name of a device") << "../../../../../../../dev/zero" << QByteArray() << false;
    }

    void hostilePictureGivesTheBoxOrAnEmptyPicture()
    {
        QFETCH(QString, picname);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);

        QTemporaryDir root;
        const QString outside = root.filePath(OutsideName);
        QVERIFY(QDir().mkpath(outside));
        QFile secret(outside + QStringLiteral("/secret.png"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write(pngBytes(8, 8));
        secret.close();
        QCOMPARE(::mkfifo(QFile::encodeName(outside + QStringLiteral("/pipe.png")).constData(), 0644), 0);

        MainWindowFixture f;
        const auto expand = [&](QByteArray text) {
            return text.replace("RELATIVE", QDir(f.dir.path()).relativeFilePath(outside).toUtf8())
                    .replace("ABSOLUTE", outside.toUtf8());
        };
        picname = QString::fromUtf8(expand(picname.toUtf8()));
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"}));
        QVERIFY(f.execSql(
                QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                               "CountryNameLong TEXT, picname TEXT, Capital TEXT); "
                               "insert into tbl_Country values (1, 'Austria', 'Austria', '%1', 'Vienna')")
                        .arg(QString(picname).replace(QLatin1Char('\''), QStringLiteral("''")))));
        QVERIFY(QFile::link(outside + QStringLiteral("/secret.png"), f.path(QStringLiteral("link.png"))));
        if (!bytes.isEmpty())
            QVERIFY(f.writeFile(picname, expand(bytes)));

        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(f.messages.shown.isEmpty());
        TabHeaders *bar = w.TabStrip1->tabBar();
        traceMark("/kartavia-trace/begin");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        traceMark("/kartavia-trace/end");

        QVERIFY(w.picPicture->isVisible() || reported);
        QVERIFY(w.imgPicture->pixmap().isNull());
        QCOMPARE(f.reportedProcedures(), reported ? QStringList{"LoadCountry"} : QStringList());
        if (reported)
            QCOMPARE(f.messages.lastLines().first(), QStringLiteral("Error: 481"));
    }

    // A picture whose decoding would take too long or too much memory is
    // refused before decoding, and the box names its size and the limit;
    // how long refusing takes is measured by the benchmark.
    void costlyPictureIsRefusedNamingSizeAndLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("named"); // in the box; none when the picture is shown
        QTest::newRow("JPEG repeating one scan")
                << jpegScanBomb(2000, 2000, 3000)
                << QStringList{"2000 \u00d7 2000 pixels", "3,000 scans", "limit"};
        QTest::newRow("PNG of 5000 x 5000")
                << pngHeaderClaiming(5000, 5000) << QStringList{"5000 \u00d7 5000 pixels", "25,000,000", "limit"};
        QTest::newRow("PNG of 1000 x 600") << pngBytes(1000, 600) << QStringList();
        QTest::newRow("JPEG of 1000 x 600") << jpegBytes(1000, 600) << QStringList();
    }

    void costlyPictureIsRefusedNamingSizeAndLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, named);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"}));
        QVERIFY(f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                         "CountryNameLong TEXT, picname TEXT, Capital TEXT); "
                                         "insert into tbl_Country values (1, 'Austria', 'Austria', 'flag.pic', "
                                         "'Vienna')")));
        QVERIFY(f.writeFile(QStringLiteral("flag.pic"), bytes));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TabHeaders *bar = w.TabStrip1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());

        if (named.isEmpty()) {
            QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
            QVERIFY(!w.imgPicture->pixmap().isNull());
            return;
        }
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountry"});
        QCOMPARE(f.messages.lastLines().first(), QStringLiteral("Error: 481"));
        const QString text = f.messages.shown.last().text;
        for (const QString &part : named)
            QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY(w.imgPicture->pixmap().isNull());
    }
};

QTEST_MAIN(HostilePictureTest)
#include "HostilePictureTest.moc"
