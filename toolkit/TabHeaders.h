#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <vector>

class QToolButton;

// A row of tab headers that takes any number of tabs. Adding a tab costs
// the same however many there are: the headers are measured together when
// they are next shown, and only those in view are drawn. Long captions are
// elided. The calls follow
// QTabBar's, with indexes from 0. Assistive technology sees a page tab list
// (TabHeadersAccessible); with the focus, the current tab wears a frame.
class TabHeaders : public QWidget
{
    Q_OBJECT
public:
    explicit TabHeaders(QWidget *parent = nullptr);

    // Appends a tab; the first tab of an empty row becomes the current one.
    void addTab(const QString &text);
    void clear();
    int count() const { return int(m_texts.size()); }
    int currentIndex() const { return m_current; }
    // Makes `index` current and tells it by currentChanged when it changes.
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    // Where the tab is drawn, in this widget's coordinates (empty when out of
    // view or out of range).
    QRect tabRect(int index) const;
    int tabAt(const QPoint &pos) const;

    // The width that shows every tab whole, without scrolling.
    int wholeWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void measure() const;
    int tabHeight() const;
    int viewWidth() const;
    int widestCaption() const;
    void scrollTo(int offset);
    void makeVisible(int index);
    void arrangeScrollButtons();
    int scrollButtonWidth() const;
    void invalidate();
    void announce(QAccessible::Event kind, int index);

    QStringList m_texts;
    int m_current = -1;
    int m_scroll = 0;
    QToolButton *m_left;
    QToolButton *m_right;
    // Left edges of the tabs plus the right edge of the last, measured lazily.
    mutable std::vector<int> m_edges;
    mutable bool m_measured = true;
    mutable int m_tabHeight = 0;
};
