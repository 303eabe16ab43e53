#pragma once

#include <QTreeWidget>

// A tree widget that reports every mouse move over its rows (with or without
// a row under the mouse) and every left double-click anywhere on them, each
// once, from its own event handlers. With the focus, its rows wear a frame.
// The focus coming or going, or its window becoming active or not, draws
// again only what that changes (where the palette is the same either way),
// not every row: a click in the window from another one is then drawn at once.
class HoverTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit HoverTree(QWidget *parent = nullptr);

signals:
    // `pos` is in the coordinates of the viewport, as itemAt() takes them.
    void mouseMoved(const QPoint &pos);
    // Also on the empty part below the last row.
    void doubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;

private:
    void focusChanged();
    QRegion focusMarks() const;
};
