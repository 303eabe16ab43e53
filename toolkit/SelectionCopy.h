#pragma once

#include <QKeyEvent>
#include <QString>

#include <functional>

class QAbstractItemView;

// A view whose Ctrl+C copies what the window decides (the view on its own
// would copy only the text of the current cell).
template <typename View>
class CopyingView : public View
{
public:
    using View::View;

    std::function<void()> copy;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy) && copy) {
            copy();
            event->accept();
            return;
        }
        View::keyPressEvent(event);
    }
};

// Puts the selected rows of `view` on the clipboard, top to bottom, one
// line each as `line` writes the row, lines parted by line feeds.
void copyLines(const QAbstractItemView &view, const std::function<QString(int row)> &line);
