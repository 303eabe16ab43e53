#pragma once

#include <QObject>

class ClickableLabel;
class HoverTree;
class QAction;
class QWidget;
class TabStrip;

// The page's own keys and their View menu entries: Enter opens what a
// double-click opens (a row's whole value, the picture at full size), Ctrl+C
// copies the selected row as "Field<TAB>Value", and Ctrl+Tab and
// Ctrl+Shift+Tab (Ctrl+PgDn and Ctrl+PgUp) go to the next and previous tab,
// wrapping round, from anywhere in the window.
class PageKeys : public QObject
{
    Q_OBJECT

public:
    // The parts of the main window the keys act on.
    struct Window
    {
        QWidget &form;
        HoverTree &list; // the page's rows
        ClickableLabel &picture;
        TabStrip &tabs;
    };

    explicit PageKeys(Window window);

    QAction *mnuViewValue;
    QAction *mnuViewPicture;
    QAction *mnuViewNextTab;
    QAction *mnuViewPreviousTab;

signals:
    // The selected row's whole value is wanted, as a double-click on it asks.
    void valueWanted();
    // The picture at full size is wanted, as a double-click on it asks.
    void pictureWanted();

private:
    void showValueOfCurrentRow();
    void stepTab(int step);
    void copySelectedRow();

    Window m_window;
};
