#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// A label to put beside a point: its text's size and how far from the
// point's centre it must stay (the bubble's radius).
struct LabelRequest
{
    QPointF anchor;
    QSizeF size;
    double clearance = 0.0;
};

// Puts labels beside their points without one covering another: each tries
// the right, above, left and below of its point in turn, in the order given
// (most important first), and is left out where none is free.
class LabelLayout
{
public:
    static constexpr double Gap = 3.0;

    // Beside: right, above, left, below (a label names a bubble). Over: above,
    // below, right, left (a label gives a line's value, which runs sideways).
    enum class Prefer { Beside, Over };

    static QList<std::optional<QRectF>> place(const QList<LabelRequest> &labels, const QRectF &bounds,
                                              Prefer prefer = Prefer::Beside);
};
