/*
 * Creates each control of the main window inside its parent, giving it an object name, an
 * accessible name and its design size. Sizes are converted from twips against the window given.
 * Nothing here connects signals or adds controls to a layout.
 */
#include "app/MainControls.h"

#include "app/CountryTree.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/ClientArea.h"
#include "toolkit/HoverTree.h"
#include "toolkit/ImageList.h"
#include "toolkit/TabStrip.h"
#include "toolkit/Twips.h"

#include <QHeaderView>
#include <QProgressBar>

namespace {

// One square icon size, ImageList::ImageSize on each side, shared by the country tree and the info
// list.
const QSize IconSize(ImageList::ImageSize, ImageList::ImageSize);

} // namespace

CountryTree *MainControls::countryTree(QWidget &parent, const QWidget &window)
{
    auto *tree = new CountryTree(&parent);
    tree->setObjectName(QStringLiteral("tvwCountry"));
    tree->setAccessibleName(tr("Countries"));
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    // A screen reader reads the hidden header too.
    tree->setHeaderLabels({tr("Countries")});
    // Without root decoration the top-level nodes line up at the left edge like a plain list.
    tree->setRootIsDecorated(false);
    // Uniform heights let the view skip measuring each row, which matters for a long list of
    // countries.
    tree->setUniformRowHeights(true);
    tree->setIconSize(IconSize);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Design size 3135 by 4935 twips; at 96 dots per inch, where a pixel is 15 twips, that is 209
    // by 329 pixels.
    tree->setGeometry(0, 0, twipsToPixelsX(3135, &window), twipsToPixelsY(4935, &window));
    return tree;
}

TabStrip *MainControls::tabStrip(QWidget &parent, const QWidget &window)
{
    auto *tabs = new TabStrip(&parent);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->setAccessibleName(tr("Topics"));
    // Three tabs as designed; these captions are not passed through tr().
    for (const char *caption : {"Tab 1", "Tab 2", "Tab 3"})
        tabs->addTab(QString::fromLatin1(caption));
    // Left edge at 4920 twips, to the right of the tree's 3135-twip width.
    tabs->setGeometry(twipsToPixelsX(4920, &window), 0, twipsToPixelsX(4815, &window),
                      twipsToPixelsY(2535, &window));
    return tabs;
}

HoverTree *MainControls::infoList(QWidget &parent, const QWidget &window)
{
    auto *list = new HoverTree(&parent);
    list->setObjectName(QStringLiteral("lvwInfo"));
    list->setAccessibleName(tr("Facts"));
    list->setColumnCount(2);
    list->setHeaderLabels({tr("Field"), tr("Value")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setIconSize(IconSize);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    // With stretching off, both columns keep their set width of 1440 twips, one inch each, 96
    // pixels at 96 dots per inch.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, twipsToPixelsX(1440, &window));
    list->setColumnWidth(1, twipsToPixelsX(1440, &window));
    list->setGeometry(twipsToPixelsX(3360, &window), twipsToPixelsY(720, &window), twipsToPixelsX(1815, &window),
                      twipsToPixelsY(1095, &window));
    return list;
}

ClientArea *MainControls::pictureArea(QWidget &parent, const QWidget &window)
{
    auto *area = new ClientArea(&parent);
    area->setObjectName(QStringLiteral("picPicture"));
    area->setAccessibleName(tr("Picture"));
    area->setGeometry(twipsToPixelsX(3960, &window), twipsToPixelsY(2520, &window), twipsToPixelsX(1935, &window),
                      twipsToPixelsY(1335, &window));
    area->hide();
    return area;
}

ClickableLabel *MainControls::picture(ClientArea &area, const QWidget &window)
{
    auto *picture = new ClickableLabel(&area);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setAccessibleName(tr("Country picture"));
    // Tab reaches the picture, and Enter shows it at full size.
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setFrameShape(QFrame::Box);
    // The picture is stretched to fill the label's 1215 by 855 twips, without keeping its aspect
    // ratio.
    picture->setScaledContents(true);
    // Placed inside the picture area, 120 twips in from its top left corner.
    picture->setGeometry(twipsToPixelsX(120, &window), twipsToPixelsY(120, &window),
                         twipsToPixelsX(1215, &window), twipsToPixelsY(855, &window));
    return picture;
}

QProgressBar *MainControls::progressBar(QWidget &parent, const QWidget &window)
{
    auto *bar = new QProgressBar(&parent);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setAccessibleName(tr("Progress"));
    // A range of 0 to 100 makes each value a percentage; the text is hidden, so only the bar shows
    // it.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    // Only the height is fixed, at 255 twips, 17 pixels at 96 dots per inch; the width is left to
    // whoever places the bar.
    bar->setFixedHeight(twipsToPixelsY(255, &window));
    return bar;
}
