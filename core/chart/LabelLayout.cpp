#include "core/chart/LabelLayout.h"

QList<std::optional<QRectF>> LabelLayout::place(const QList<LabelRequest> &labels, const QRectF &bounds)
{
    QList<std::optional<QRectF>> placed;
    QList<QRectF> taken;
    placed.reserve(labels.size());
    for (const LabelRequest &label : labels) {
        const double w = label.size.width();
        const double h = label.size.height();
        const double d = label.clearance + Gap;
        const QPointF a = label.anchor;
        const QRectF candidates[] = {
                QRectF(a.x() + d, a.y() - h / 2, w, h),     // right
                QRectF(a.x() - w / 2, a.y() - d - h, w, h), // above
                QRectF(a.x() - d - w, a.y() - h / 2, w, h), // left
                QRectF(a.x() - w / 2, a.y() + d, w, h),     // below
        };
        std::optional<QRectF> chosen;
        for (const QRectF &candidate : candidates) {
            if (!bounds.contains(candidate))
                continue;
            bool free = true;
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
        placed.append(chosen);
    }
    return placed;
}
