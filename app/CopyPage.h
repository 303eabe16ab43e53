#pragma once

#include <QObject>

class ClickableLabel;
class CountryTree;
class Globals;
class QAction;
class QMenu;
class QTreeWidget;
class QWidget;

// Edit > Copy Page: the page on show to the clipboard, its rows as text or
// the picture, after a line naming the country and the data's source.
class CopyPage : public QObject
{
    Q_OBJECT

public:
    // What Copy Page reads of the main window.
    struct Window
    {
        QWidget &form;
        const CountryTree &tree;
        const QTreeWidget &list; // the page's rows
        const QWidget &picture;  // the picture tab's area
        const ClickableLabel &pictureLabel;
    };

    CopyPage(Window window, const Globals &globals);

    QAction *mnuEditCopyPage;

    // The entry shows whether it applies while `menu` is open; its key always
    // reaches the handler, which looks again.
    void watch(QMenu *menu);

private:
    bool applies() const;
    // The first line: the country and the data's source.
    QString heading() const;
    void copy();

    Window m_window;
    const Globals &m_globals;
};
