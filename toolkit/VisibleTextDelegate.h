#pragma once

#include "toolkit/ReadingOrderDelegate.h"

class QFontMetrics;

// Draws a list's cells as the style would, each text in its own reading
// order, but hands the style only the part of each line of text that its
// cell can show. The style lays out and shapes
// the whole text of a cell to elide it, even where a few words of a long fact
// are visible: on a country's page that is most of the first paint.
// Sizes (a column fitted to its contents) still measure the whole text.
class VisibleTextDelegate : public ReadingOrderDelegate
{
    Q_OBJECT
public:
    using ReadingOrderDelegate::ReadingOrderDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // `text` with each line cut where its glyphs, laid side by side, are
    // surely wider than `width` pixels; a line as short as that is kept whole.
    // Eliding the result gives what eliding `text` gives.
    static QString visiblePart(const QString &text, const QFontMetrics &metrics, int width);
};
