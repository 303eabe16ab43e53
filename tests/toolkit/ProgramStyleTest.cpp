#include "toolkit/ProgramStyle.h"

#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The program's style draws what the platform's style draws, but reads the
// image files of a bar's overflow button only once that button is drawn.
class ProgramStyleTest : public QObject
{
    Q_OBJECT

    static bool imageFormatsLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return false;
        return maps.readAll().contains("/imageformats/");
    }

    static QToolButton *overflowButton(QMenuBar &bar)
    {
        return bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    }

    static void addMenus(QMainWindow &window)
    {
        for (const char *title : {"File", "Edit", "View", "Go", "Tools", "Window", "Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }

private slots:
    void initTestCase()
    {
        QStyle *platform = QApplication::style();
        ProgramStyle::install(*qApp);
        QVERIFY(qobject_cast<ProgramStyle *>(QApplication::style()));
        // It works over the style the application had, not a new one.
        QCOMPARE(qobject_cast<ProgramStyle *>(QApplication::style())->baseStyle(), platform);
    }

    // First, while nothing in this process has read an image.
    void nothingReadUntilTheButtonShows()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system does not list a process's libraries");
        QVERIFY(!imageFormatsLoaded());
        QMainWindow window;
        addMenus(window);
        window.resize(900, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        QVERIFY(overflowButton(*window.menuBar()));
        QVERIFY(!overflowButton(*window.menuBar())->isVisible());
        QVERIFY(!imageFormatsLoaded());

        // Too narrow for the menus: the button shows, with its icon.
        window.resize(120, 300);
        QTRY_VERIFY(overflowButton(*window.menuBar())->isVisible());
        overflowButton(*window.menuBar())->repaint();
        QVERIFY(imageFormatsLoaded());
    }

    void theButtonLooksAsThePlatformDrawsIt_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::LayoutDirection>("application");
        QTest::newRow("left to right") << Qt::LeftToRight << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft << Qt::RightToLeft;
        QTest::newRow("a right-to-left window") << Qt::RightToLeft << Qt::LeftToRight;
    }

    void theButtonLooksAsThePlatformDrawsIt()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Qt::LayoutDirection, application);
        QApplication::setLayoutDirection(application);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        auto *style = qobject_cast<ProgramStyle *>(QApplication::style());
        QVERIFY(style);
        QMainWindow window;
        window.setLayoutDirection(direction);
        addMenus(window);
        window.resize(120, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton *button = overflowButton(*window.menuBar());
        QTRY_VERIFY(button && button->isVisible());

        // As the bar asks for it.
        const QIcon platform = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                                nullptr, window.menuBar());
        const QSize size = button->iconSize();
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->icon().actualSize(size), platform.actualSize(size));
        QCOMPARE(button->icon().pixmap(size).toImage(), platform.pixmap(size).toImage());
        QCOMPARE(button->icon().pixmap(size, QIcon::Disabled).toImage(),
                 platform.pixmap(size, QIcon::Disabled).toImage());

        // A click opens the menus that had no room (in a loop of its own,
        // so they are read and closed from within it).
        QStringList titles;
        QTimer::singleShot(0, &window, [&titles] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : popup->actions())
                    titles.append(action->text());
                popup->close();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(titles.contains(QStringLiteral("Help")), qPrintable(titles.join(u',')));
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "ProgramStyleTest.moc"
