#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class FieldRanking;

// One country of a bubble chart.
struct BubblePoint
{
    qint32 id = 0;
    QString name; // as Rank lists it, marks included ("Aruba (dependency)")
    QString region;
    double x = 0.0;
    double y = 0.0;
    std::optional<double> size; // none without a size field or a value
};

// The countries a bubble chart shows: those that the rankings of both axes
// rank (countries and dependencies with a value), with their region and,
// where a size field is given, their value of it.
class BubblePoints
{
public:
    static QList<BubblePoint> join(const FieldRanking &x, const FieldRanking &y, const FieldRanking *size,
                                   const QHash<qint32, QString> &regions);
};
