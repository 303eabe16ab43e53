/*
 * Opens the three dialog windows (field detail, full picture and About) through a fake platform.
 * Its modal runner calls an onShow hook while each window is up and records the window's object
 * name and title. The hooks inspect geometry, flags, icons and child widgets found by object name;
 * afterwards the tests check what was recorded and that the window was released. Other tests build
 * frmSupp or frmAbout directly to check read-only text and resize behaviour. They also check the
 * About layout against the twip arithmetic, keyboard defaults, clicks routed to the fake launcher,
 * and how palette and font changes are followed.
 */
#include "dialogs/AboutLayout.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmFullPic.h"
#include "dialogs/frmSupp.h"
#include "support/FakePlatform.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The fakes a window needs, for a program folder that is never read.
struct Fakes : FakePlatform
{
    // The program folder path is only handed to FakePlatform; nothing in these tests reads from
    // it.
    Fakes() : FakePlatform(QStringLiteral("/opt/kartavia")) {}
};

QPixmap picture(int width, int height)
{
    // A solid pixmap of the requested size; its content never matters, only its size and cache
    // key.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

} // namespace

class DialogWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void detailShowsRowUnchanged_data();
    void detailShowsRowUnchanged();
    void detailTextIsLockedAndWraps();
    void detailTextFillsWindowAfterResize();

    void pictureAtNaturalSize_data();
    void pictureAtNaturalSize();
    void pictureCaptionWithoutSelectedNode();
    void nullPictureOpensNothing();
    void pictureLargerThanScreenIsScaled_data();
    void pictureLargerThanScreenIsScaled();
    void windowLargerThanScreenIsMadeToFit();

    void aboutTexts();
    void aboutLayoutFollowsFont();
    void aboutOkIsDefaultAndEscCloses();
    void aboutButtonsAndAddresses();
    void aboutShowsTheMainWindowsIcon();
    void aboutFollowsPaletteAndFont_data();
    void aboutFollowsPaletteAndFont();

    void windowIcons_data();
    void windowIcons();
};

void DialogWindowsTest::detailShowsRowUnchanged_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain row") << "Area"
                               << "9,596,960 sq km";
    QTest::newRow("group row") << "Economy"
                               << "";
    // The leading blanks in a sub-field row's caption and text must reach the window untrimmed.
    QTest::newRow("sub-field row") << "      Total"
                                   << " 12.50 %";
}

void DialogWindowsTest::detailShowsRowUnchanged()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);

    Fakes fakes;
    QWidget mainWindow;
    QPointer<QWidget> shown;
    // Runs while the modal window is open, so its checks see the window as the user would; shown
    // keeps a guarded pointer to it.
    fakes.modal.onShow = [&](QWidget &window) {
        shown = &window;
        const auto *text1 = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(text1);
        QCOMPARE(text1->toPlainText(), text);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.parentWidget(), &mainWindow);
        // Every opening starts from the design size.
        QCOMPARE(window.size(), QSize(twipsToPixelsX(4680, &window), twipsToPixelsY(1290, &window)));
        // The window needs both a 16 and a 32 pixel icon, plus minimize and maximize buttons,
        // since it is resizable.
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    };

    frmSupp::showDetail(&mainWindow, fakes.modal, caption, text);
    QCOMPARE(fakes.modal.shownNames, QList<QString>{QStringLiteral("frmSupp")});
    // QPointer becomes null when its widget is destroyed, which shows the window did not outlive
    // showDetail.
    QVERIFY2(!shown, "the window is released when it has closed");
}

void DialogWindowsTest::detailTextIsLockedAndWraps()
{
    frmSupp window;
    window.setDetail(QStringLiteral("Name"), QStringLiteral("value"));
    auto *text1 = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text1);
    QVERIFY(text1->isReadOnly());
    QVERIFY(text1->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Typing and a backspace reach the read-only editor without changing its text, while mouse
    // selection stays available for copying.
    QTest::keyClicks(text1, QStringLiteral("xyz"));
    QTest::keyClick(text1, Qt::Key_Backspace);
    QCOMPARE(text1->toPlainText(), QStringLiteral("value"));
}

void DialogWindowsTest::detailTextFillsWindowAfterResize()
{
    frmSupp window;
    auto *text1 = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text1);
    // The text must fill the client area from the first exposure, with no margin.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(text1->geometry(), window.rect());

    window.resize(window.width() + 137, window.height() + 61);
    // Processing events delivers the resize, after which Text1 must have followed it.
    QCoreApplication::processEvents();
    // The new size is the design size in pixels plus exactly the amounts added, so nothing clamps
    // or rounds the resize.
    QCOMPARE(window.size(), QSize(twipsToPixelsX(4680, &window) + 137, twipsToPixelsY(1290, &window) + 61));
    QCOMPARE(text1->geometry(), window.rect());
}

void DialogWindowsTest::pictureAtNaturalSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(40, 25);
    QTest::newRow("wide") << QSize(300, 120);
}

void DialogWindowsTest::pictureAtNaturalSize()
{
    QFETCH(QSize, size);
    Fakes fakes;
    const QPixmap flag = picture(size.width(), size.height());
    bool inspected = false;
    fakes.modal.onShow = [&](QWidget &window) {
        inspected = true;
        QCOMPARE(window.objectName(), QStringLiteral("frmFullPic"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Utopia"));
        // A picture smaller than the screen gets a window of exactly its pixel size, fixed by
        // equal minimum and maximum sizes, with no scaling and no scroll area.
        QCOMPARE(window.size(), size);
        QCOMPARE(window.minimumSize(), size); // the user cannot resize it
        QCOMPARE(window.maximumSize(), size);
        const auto *image1 = window.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(image1);
        QCOMPARE(image1->geometry(), QRect(QPoint(0, 0), size));
        QVERIFY(!image1->hasScaledContents());
        // The very picture the main window holds, not a copy.
        QCOMPARE(image1->pixmap().cacheKey(), flag.cacheKey());
        QVERIFY(!window.findChild<QScrollArea *>());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    };
    frmFullPic::showPicture(nullptr, fakes.modal, flag, QStringLiteral("Utopia"));
    QVERIFY(inspected);
}

void DialogWindowsTest::pictureCaptionWithoutSelectedNode()
{
    Fakes fakes;
    // Without a selected entry, the caption falls back to the program's fixed title.
    frmFullPic::showPicture(nullptr, fakes.modal, picture(10, 10), std::nullopt);
    QCOMPARE(fakes.modal.shownTitles, QList<QString>{QStringLiteral("Kartavia")});
}

void DialogWindowsTest::nullPictureOpensNothing()
{
    Fakes fakes;
    // A null pixmap returns before any window is built, so the modal runner records nothing.
    frmFullPic::showPicture(nullptr, fakes.modal, QPixmap(), QStringLiteral("Utopia"));
    QVERIFY(fakes.modal.shownNames.isEmpty());
}

void DialogWindowsTest::pictureLargerThanScreenIsScaled_data()
{
    // Sizes come from the screen, so every row exceeds it in at least one direction on any
    // machine. On a 1920 × 1080 free area the rows are 5760 × 3240, 1329 × 1620 and 3840 × 30.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::addColumn<QSize>("size");
    QTest::newRow("three times the screen") << screen * 3;
    // A flag of Nepal's shape, taller than the screen and narrower than it.
    QTest::newRow("taller") << QSize(screen.height() * 1000 / 1218 * 3 / 2, screen.height() * 3 / 2);
    QTest::newRow("wider") << QSize(screen.width() * 2, 30);
}

void DialogWindowsTest::pictureLargerThanScreenIsScaled()
{
    QFETCH(QSize, size);
    Fakes fakes;
    const QPixmap flag = picture(size.width(), size.height());
    bool inspected = false;
    fakes.modal.onShow = [&](QWidget &window) {
        inspected = true;
        auto &full = static_cast<frmFullPic &>(window);
        // largestInnerSize gives the biggest client size the screen allows; the window must fit
        // within it and reach it in width or height.
        const QSize limit = full.largestInnerSize();
        QVERIFY(window.width() <= limit.width());
        QVERIFY(window.height() <= limit.height());
        // As large as the screen lets it be, in one direction at least.
        QVERIFY(window.width() == limit.width() || window.height() == limit.height());
        // The same shape, give or take a pixel of rounding.
        QVERIFY(qAbs(window.width() * size.height() - window.height() * size.width())
                <= qMax(size.width(), size.height()));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const auto *image1 = window.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(image1);
        QCOMPARE(image1->geometry(), window.rect());
        // Here the label scales when painting, so the window can be smaller than the picture
        // without a second, resized pixmap.
        QVERIFY(image1->hasScaledContents());
        // Scaled as it is painted: the picture itself is still the shared one.
        QCOMPARE(image1->pixmap().cacheKey(), flag.cacheKey());
        QVERIFY(!window.findChild<QScrollArea *>());
        // The percentage is the smaller of the two truncated ratios. For a 3840 × 30 picture in a
        // window 1000 wide and about 8 high, width gives int(26.04) = 26 and height int(26.67) =
        // 26. The title then reads "Utopia (shown at 26 %)".
        const int percent = full.shownPercent();
        QVERIFY(percent < 100);
        QCOMPARE(percent,
                 int(100.0 * window.width() / size.width()) <= int(100.0 * window.height() / size.height())
                         ? int(100.0 * window.width() / size.width())
                         : int(100.0 * window.height() / size.height()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Utopia (shown at %1 %)").arg(percent));
        const QString natural = QStringLiteral("%1 \u00d7 %2 pixels").arg(size.width()).arg(size.height());
        // The tooltip names the natural size with a multiplication sign, and the accessible
        // description repeats it for screen readers.
        QVERIFY2(image1->toolTip().contains(natural), qPrintable(image1->toolTip()));
        QCOMPARE(image1->accessibleDescription(), image1->toolTip());
    };
    frmFullPic::showPicture(nullptr, fakes.modal, flag, QStringLiteral("Utopia"));
    QVERIFY(inspected);
    QCOMPARE(fakes.modal.shownTitles.size(), 1);
}

// A window made larger than the screen before it is first shown opens
// within the screen's free area.
void DialogWindowsTest::windowLargerThanScreenIsMadeToFit()
{
    Fakes fakes;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bool inspected = false;
    fakes.modal.onShow = [&](QWidget &window) {
        inspected = true;
        // Doubling the free area before the first show must still yield a frame inside that area,
        // so the window is fitted when it is shown.
        window.resize(area.size() * 2);
        window.show();
        QVERIFY(area.contains(window.frameGeometry()));
        window.close();
    };
    frmSupp::showDetail(nullptr, fakes.modal, QStringLiteral("Capital"), QStringLiteral("Vienna"));
    QVERIFY(inspected);
}

void DialogWindowsTest::aboutTexts()
{
    Fakes fakes;
    // A count of zero and a null icon; the constructor alone fills every label, without going
    // through showAbout.
    frmAbout box(fakes.platform, 0, QIcon());
    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About Pellwick Kartavia"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Pellwick Kartavia"));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("lblVersion"))->text().startsWith(QStringLiteral("Version ")));
    const QStringList credits =
            box.findChild<QLabel *>(QStringLiteral("lblComments"))->text().split(QLatin1Char('\n'));
    QCOMPARE(credits.size(), 12);
    QCOMPARE(credits[3], QStringLiteral("Country Count: 0"));
    QVERIFY(!box.findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text().isEmpty());
    for (const char *name : {"lblCIAAddress", "lblWebAddress"}) {
        const auto *address = box.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(address);
        QVERIFY(address->text().startsWith(QStringLiteral("http")));
        QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
        // Address labels look like links: a pointing-hand cursor and, with the default palette,
        // pure blue text.
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->text(),
             QStringLiteral("&System Info..."));
    QVERIFY(box.findChild<QWidget *>(QStringLiteral("Line1_0")));
    QVERIFY(box.findChild<QWidget *>(QStringLiteral("Line1_1")));
}

void DialogWindowsTest::aboutLayoutFollowsFont()
{
    Fakes fakes;
    // Twelve here is the country count passed to the box, not a font size.
    frmAbout box(fakes.platform, 12, QIcon());
    const auto *comments = box.findChild<QLabel *>(QStringLiteral("lblComments"));
    const auto *cia = box.findChild<QLabel *>(QStringLiteral("lblCIAAddress"));
    const auto *web = box.findChild<QLabel *>(QStringLiteral("lblWebAddress"));
    const auto *grey = box.findChild<QWidget *>(QStringLiteral("Line1_1"));
    const auto *white = box.findChild<QWidget *>(QStringLiteral("Line1_0"));
    const auto *disclaimer = box.findChild<QLabel *>(QStringLiteral("lblDisclaimer"));
    const auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    const auto *sysInfo = box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));

    // Twelve lines of the label's font, or more where lines wrap, and the
    // rest placed below them.
    const int lineSpacing = comments->fontMetrics().lineSpacing();
    // Wrapped lines can make the label taller than twelve line spacings, so the larger of the two
    // is expected, within a pixel of rounding.
    const int textHeight = qMax(12 * lineSpacing, comments->heightForWidth(comments->width()));
    QVERIFY(qAbs(comments->height() - textHeight) <= 1);
    QVERIFY(qAbs(cia->y() - (comments->y() + comments->height())) <= 1);
    QVERIFY(web->y() > cia->y() + cia->height());
    QVERIFY(grey->y() > web->y() + web->height());
    QVERIFY(white->y() > grey->y());
    QVERIFY(disclaimer->y() > white->y());
    QVERIFY(ok->y() + ok->height() < sysInfo->y());

    // Converting the text height back to twips and running the same layout arithmetic must
    // reproduce the box height and the system info button's position exactly.
    const AboutLayout layout = computeAboutLayoutForText(pixelsToTwipsY(textHeight, &box));
    QCOMPARE(box.height(), twipsToPixelsY(layout.innerHeight, &box));
    // 5730 twips is the least width the box may have; wider is allowed.
    QVERIFY(box.width() >= twipsToPixelsX(5730, &box));
    QCOMPARE(sysInfo->y(), twipsToPixelsY(layout.sysInfoTop, &box));
    QCOMPARE(box.minimumSize(), box.maximumSize()); // fixed border
}

void DialogWindowsTest::aboutOkIsDefaultAndEscCloses()
{
    Fakes fakes;
    frmAbout box(fakes.platform, 1, QIcon());
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    // OK takes the initial focus and is followed by the system info button in the tab order.
    QCOMPARE(box.focusWidget(), ok);
    QCOMPARE(ok->nextInFocusChain(), box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo")));

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Escape hides the box; afterwards Return triggers the default OK button, and the box ends
    // accepted.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void DialogWindowsTest::aboutButtonsAndAddresses()
{
    Fakes fakes;
    frmAbout box(fakes.platform, 1, QIcon());

    // Nothing registered: the system information program is unavailable.
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    // One message and no start: with an empty fake registry, the unavailable path is taken.
    QCOMPARE(fakes.messages.shown.size(), 1);
    QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    QVERIFY(fakes.launcher.started.isEmpty());

    // The browser command is registered after the box was built yet still governs the clicks
    // below, so it is read at click time.
    fakes.registry.setString(QStringLiteral("SOFTWARE\\Classes\\HTTP\\shell\\open\\command"), QString(),
                             QStringLiteral("opener %1"));
    auto *cia = box.findChild<QLabel *>(QStringLiteral("lblCIAAddress"));
    auto *web = box.findChild<QLabel *>(QStringLiteral("lblWebAddress"));
    QTest::mouseClick(cia, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    QCOMPARE(fakes.launcher.started.size(), 2);
    // The %1 of "opener %1" is replaced by each label's own address text, and the message count
    // staying at 1 shows both starts succeeded.
    QCOMPARE(fakes.launcher.started[0].commandLine, QStringLiteral("opener ") + cia->text());
    QCOMPARE(fakes.launcher.started[1].commandLine, QStringLiteral("opener ") + web->text());
    QCOMPARE(fakes.messages.shown.size(), 1);
}

void DialogWindowsTest::aboutShowsTheMainWindowsIcon()
{
    Fakes fakes;
    QWidget mainWindow;
    QPixmap globe(32, 32);
    globe.fill(Qt::blue);
    mainWindow.setWindowIcon(QIcon(globe));

    QPointer<QWidget> shown;
    fakes.modal.onShow = [&](QWidget &window) {
        shown = &window;
        const auto *icon = window.findChild<QLabel *>(QStringLiteral("picIcon"));
        QVERIFY(icon);
        // The main window's 32 pixel icon appears in picIcon, and the count 5 reaches the credits
        // text.
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("lblComments"))
                        ->text()
                        .contains(QStringLiteral("Country Count: 5\n")));
    };
    frmAbout::showAbout(&mainWindow, fakes.platform, 5);
    QCOMPARE(fakes.modal.shownNames, QList<QString>{QStringLiteral("frmAbout")});
    QVERIFY(!shown);
}

void DialogWindowsTest::aboutFollowsPaletteAndFont_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("light") << false << 0;
    QTest::newRow("dark") << true << 0;
    QTest::newRow("dark, large font") << true << 16;
}

void DialogWindowsTest::aboutFollowsPaletteAndFont()
{
    QFETCH(bool, dark);
    QFETCH(int, pointSize);
    const QPalette appPalette = QApplication::palette();
    const QFont appFont = QApplication::font();
    // The scope guard restores the application palette and font even when a comparison fails and
    // returns early, so later tests see the defaults.
    auto restore = qScopeGuard([&] {
        QApplication::setPalette(appPalette);
        QApplication::setFont(appFont);
    });
    if (dark) {
        // A dark palette whose link colour is still the pure blue meant for
        // light backgrounds.
        QPalette palette(QColor(53, 53, 53));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        palette.setColor(QPalette::Link, QColor(0, 0, 255));
        QApplication::setPalette(palette);
    }
    if (pointSize > 0) {
        QFont font = appFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }

    Fakes fakes;
    frmAbout box(fakes.platform, 3, QIcon());
    const QPalette palette = box.palette();
    const QColor text = palette.color(QPalette::WindowText);
    // Every text label follows the box's WindowText colour rather than a fixed one.
    for (const char *name : {"lblTitle", "lblVersion", "lblComments", "lblDisclaimer"})
        QCOMPARE(box.findChild<QLabel *>(QLatin1String(name))->palette().color(QPalette::WindowText), text);
    for (const char *name : {"lblCIAAddress", "lblWebAddress"}) {
        const QColor address =
                box.findChild<QLabel *>(QLatin1String(name))->palette().color(QPalette::WindowText);
        // On the dark palette the pure blue link colour is replaced by one that is light and still
        // bluish. On the light palette the Link colour is used unchanged.
        if (dark)
            QVERIFY2(address.lightness() >= 160 && address.blue() > address.red(), qPrintable(address.name()));
        else
            QCOMPARE(address, palette.color(QPalette::Link));
    }
    // The two separator lines draw in the palette's Dark and Light roles, grey above white.
    QCOMPARE(box.findChild<QWidget *>(QStringLiteral("Line1_1"))->backgroundRole(), QPalette::Dark);
    QCOMPARE(box.findChild<QWidget *>(QStringLiteral("Line1_0"))->backgroundRole(), QPalette::Light);

    // Both captions fit their buttons, and the buttons the box.
    const auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    const auto *sysInfo = box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    for (const QPushButton *button : {ok, sysInfo}) {
        QVERIFY(button->width() >= button->sizeHint().width());
        QVERIFY(button->geometry().right() < box.width());
    }
    // Both buttons share one width, at least the larger of their size hints, which matters at the
    // 16 point font.
    QCOMPARE(sysInfo->width(), ok->width());
}

void DialogWindowsTest::windowIcons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("field detail: its own note sheet") << "frmSupp" << true;
    QTest::newRow("picture: none") << "frmFullPic" << false;
    QTest::newRow("About: none") << "frmAbout" << false;
}

void DialogWindowsTest::windowIcons()
{
    QFETCH(QString, window);
    QFETCH(bool, hasIcon);
    Fakes fakes;
    QWidget mainWindow;
    QPixmap globe(32, 32);
    globe.fill(Qt::blue);
    mainWindow.setWindowIcon(QIcon(globe));

    // The main window's icon must not show through; a window without an
    // icon of its own shows a fully transparent one.
    fakes.modal.onShow = [&](QWidget &shown) {
        // A different cache key shows the window holds an icon of its own rather than the one
        // inherited from its parent.
        const QIcon icon = shown.windowIcon();
        QVERIFY(icon.cacheKey() != mainWindow.windowIcon().cacheKey());
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        bool visible = false;
        // Scans all 32 × 32 pixels for any non-zero alpha; only the detail window's icon may show
        // anything.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                visible = visible || qAlpha(image.pixel(x, y)) != 0;
        QCOMPARE(visible, hasIcon);
    };
    if (window == "frmSupp")
        frmSupp::showDetail(&mainWindow, fakes.modal, "Area", "1 sq km");
    else if (window == "frmFullPic")
        frmFullPic::showPicture(&mainWindow, fakes.modal, picture(20, 10), QStringLiteral("Chad"));
    else
        frmAbout::showAbout(&mainWindow, fakes.platform, 1);
    // Exactly one window opened per row, under the object name given in the table.
    QCOMPARE(fakes.modal.shownNames, QList<QString>{window});
}

// These widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(DialogWindowsTest)
#include "DialogWindowsTest.moc"
