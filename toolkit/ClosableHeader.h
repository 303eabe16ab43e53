#pragma once

#include <QHeaderView>
#include <QList>
#include <QStringList>

class QToolButton;

// A horizontal header whose sections from a given one on each carry a small
// close button at the end of their visible part, named for a screen reader;
// a click on it emits closeClicked with the section's logical index. The
// section's text keeps clear of the button. The buttons are children of
// `host`, a window around the view, laid over the header: a view shows a
// screen reader its cells, not the widgets inside it.
class ClosableHeader : public QHeaderView
{
    Q_OBJECT

public:
    ClosableHeader(QWidget &host, QWidget *parent);

    // Buttons for the sections first, first + 1, ..., one per name (each the
    // button's accessible name); `enabled` false shows them unavailable.
    void setCloseButtons(int first, const QStringList &names, bool enabled);
    // The button of a section, or none.
    QToolButton *closeButton(int logicalIndex) const;
    // Places the buttons again: at the end of each section's visible part.
    // Scrolling calls it, so that a section cut by the edge keeps its button.
    void placeButtons();

signals:
    void closeClicked(int logicalIndex);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int room() const;

    QWidget &m_host;
    int m_first = 0;
    QList<QToolButton *> m_buttons;
};
