#pragma once

#include "toolkit/ReadingOrderDelegate.h"

#include <QSize>

class QFontMetrics;

// Draws a list's cells as the style would, each text in its own reading
// order, but lays out only the part of each line of text that its cell can
// show. The style lays out and shapes the whole text of a cell three times to
// elide it, even where a few words of a long fact are visible: on a country's
// page that is most of the first paint. So a cell one line high has its line
// drawn here, laid out once, as the style places and elides it; the style
// draws the rest of the cell. Sizes (a column fitted to its contents) still
// measure the whole text.
class VisibleTextDelegate : public ReadingOrderDelegate
{
    Q_OBJECT
public:
    using ReadingOrderDelegate::ReadingOrderDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // `text` with each line cut where its glyphs, laid side by side, are
    // surely wider than `cell`, and the lines below what `cell` shows left
    // out; a text as short as that is kept whole. Eliding the result gives
    // what eliding `text` gives.
    static QString visiblePart(const QString &text, const QFontMetrics &metrics, QSize cell);
};
