#pragma once

#include <QCoreApplication>

class ClickableLabel;
class ClientArea;
class CountryTree;
class HoverTree;
class QProgressBar;
class QWidget;
class TabStrip;

// The main window's controls as they are designed: each made inside its
// parent with its name, its texts, its columns and its design geometry in
// twips (measured on `window`). The window places them, wires them and
// lays them out.
class MainControls
{
    // The controls' texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    static CountryTree *countryTree(QWidget &parent, const QWidget &window);
    static TabStrip *tabStrip(QWidget &parent, const QWidget &window);
    static HoverTree *infoList(QWidget &parent, const QWidget &window);
    // The picture area, hidden until the picture tab, and the picture in it.
    static ClientArea *pictureArea(QWidget &parent, const QWidget &window);
    static ClickableLabel *picture(ClientArea &area, const QWidget &window);
    static QProgressBar *progressBar(QWidget &parent, const QWidget &window);
};
