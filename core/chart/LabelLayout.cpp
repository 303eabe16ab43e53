/*
 * Places labels greedily in request order. Each takes the first of four positions around its
 * anchor that lies wholly inside bounds and overlaps no label already placed.
 */
#include "core/chart/LabelLayout.h"

QList<std::optional<QRectF>> LabelLayout::place(const QList<LabelRequest> &labels, const QRectF &bounds,
                                                Prefer prefer)
{
    QList<std::optional<QRectF>> placed;
    QList<QRectF> taken;
    placed.reserve(labels.size());
    for (const LabelRequest &label : labels) {
        const double w = label.size.width();
        const double h = label.size.height();
        // With anchor (100, 50), size 40 by 10 and clearance 5, d is 8, so right is (108, 45, 40,
        // 10) and above is (80, 32, 40, 10).
        const double d = label.clearance + Gap;
        const QPointF a = label.anchor;
        const QRectF right(a.x() + d, a.y() - h / 2, w, h);
        const QRectF above(a.x() - w / 2, a.y() - d - h, w, h);
        const QRectF left(a.x() - d - w, a.y() - h / 2, w, h);
        const QRectF below(a.x() - w / 2, a.y() + d, w, h);
        const QRectF beside[] = {right, above, left, below};
        const QRectF over[] = {above, below, right, left};
        const QRectF *candidates = prefer == Prefer::Beside ? beside : over;
        std::optional<QRectF> chosen;
        for (int c = 0; c < 4; ++c) {
            const QRectF &candidate = candidates[c];
            if (!bounds.contains(candidate))
                continue;
            bool free = true;
            // Only earlier labels block a place, not the bubbles or lines themselves.
            for (const QRectF &other : taken) {
                if (other.intersects(candidate)) {
                    free = false;
                    break;
                }
            }
            if (free) {
                chosen = candidate;
                break;
            }
        }
        if (chosen)
            taken.append(*chosen);
        // An empty entry keeps placed aligned with labels index for index.
        placed.append(chosen);
    }
    return placed;
}
