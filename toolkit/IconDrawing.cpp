/*
 * Paints the program's small pictures into transparent square images of any requested size. Each
 * function starts from a blank image, scales its painter so that a 14-unit grid fills the image,
 * and draws antialiased shapes in those units, so a request for 28 pixels gives the same picture
 * with twice the detail. The arrow is drawn as one shape and turned a quarter turn for its
 * downward form.
 */
#include "toolkit/IconDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

QImage blank(int size)
{
    // A QImage starts with undefined pixels, so the fill is what makes every pixel that a drawing
    // leaves untouched transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace IconDrawing {

QImage globe(int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 28 the factor is 2, so the ball's rectangle from 0.75 to 13.25 covers pixels 1.5 to
    // 26.5.
    p.scale(size / 14.0, size / 14.0);

    const QRectF ball(0.75, 0.75, 12.5, 12.5);
    // The gradient's centre lies above and left of the ball's centre at (7, 7), so the sea is
    // lightest toward the top left.
    QRadialGradient sea(QPointF(5.0, 4.5), 9.0);
    sea.setColorAt(0.0, QColor(140, 200, 255));
    sea.setColorAt(1.0, QColor(20, 80, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(ball);

    // Land masses, clipped to the ball.
    QPainterPath clip;
    clip.addEllipse(ball);
    // From here on, the land and the grid lines cannot spill past the ball's edge.
    p.setClipPath(clip);
    p.setBrush(QColor(70, 160, 70));
    QPainterPath land;
    land.moveTo(2.0, 4.0);
    land.cubicTo(3.5, 2.0, 6.0, 2.2, 6.5, 3.5);
    land.cubicTo(6.8, 5.0, 5.0, 5.5, 5.5, 7.0);
    land.cubicTo(6.0, 8.5, 4.5, 10.5, 3.5, 9.5);
    land.cubicTo(2.5, 8.0, 1.0, 6.0, 2.0, 4.0);
    land.moveTo(8.0, 2.5);
    land.cubicTo(10.0, 2.0, 12.5, 4.0, 12.0, 6.0);
    land.cubicTo(11.5, 7.0, 10.0, 6.5, 9.5, 8.0);
    land.cubicTo(9.0, 9.5, 10.5, 11.0, 9.0, 12.0);
    land.cubicTo(7.5, 11.0, 7.8, 9.0, 8.0, 7.5);
    land.cubicTo(7.0, 6.0, 7.0, 3.5, 8.0, 2.5);
    p.drawPath(land);

    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.45));
    p.drawEllipse(QRectF(4.0, 0.75, 6.0, 12.5));
    p.drawLine(QPointF(7.0, 0.75), QPointF(7.0, 13.25));
    p.drawLine(QPointF(0.75, 7.0), QPointF(13.25, 7.0));
    p.drawLine(QPointF(1.6, 4.0), QPointF(12.4, 4.0));
    p.drawLine(QPointF(1.6, 10.0), QPointF(12.4, 10.0));
    // The outline's stroke is centred on the ball's edge; with the clip still on, its outer half
    // would be cut away.
    p.setClipping(false);

    // Drawn last, the outline covers the ragged ends of the land and grid lines at the edge.
    p.setPen(QPen(QColor(10, 40, 100), 0.8));
    p.drawEllipse(ball);
    return image;
}

QImage note(int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 14.0, size / 14.0);

    // A sheet whose top right corner is cut off, with the folded corner drawn over it as a darker
    // triangle.
    QPainterPath sheet;
    sheet.moveTo(2.0, 1.0);
    sheet.lineTo(10.0, 1.0);
    sheet.lineTo(12.5, 3.5);
    sheet.lineTo(12.5, 13.0);
    sheet.lineTo(2.0, 13.0);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(120, 110, 60), 0.7));
    p.setBrush(QColor(255, 250, 190));
    p.drawPath(sheet);
    p.setBrush(QColor(235, 225, 150));
    QPainterPath fold;
    fold.moveTo(10.0, 1.0);
    fold.lineTo(10.0, 3.5);
    fold.lineTo(12.5, 3.5);
    fold.closeSubpath();
    p.drawPath(fold);

    p.setPen(QPen(QColor(40, 80, 200), 0.8));
    // Four ruled lines; the last one, at y 11, stops at x 8 rather than 11.
    for (double y : {5.0, 7.0, 9.0, 11.0})
        p.drawLine(QPointF(3.5, y), QPointF(y == 11.0 ? 8.0 : 11.0, y));
    return image;
}

QImage arrow(int size, Arrow direction)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 14.0, size / 14.0);
    // Together these map a point (x, y) to (14 - y, x): the tip at (12.5, 7) lands at (7, 12.5),
    // bottom centre, so the arrow points down.
    if (direction == Arrow::Down) {
        p.translate(14.0, 0.0);
        p.rotate(90.0);
    }

    QPainterPath shape;
    shape.moveTo(1.5, 5.0);
    shape.lineTo(7.0, 5.0);
    shape.lineTo(7.0, 2.0);
    shape.lineTo(12.5, 7.0);
    shape.lineTo(7.0, 12.0);
    shape.lineTo(7.0, 9.0);
    shape.lineTo(1.5, 9.0);
    shape.closeSubpath();

    // The gradient is given in the unturned coordinates, so it turns with the arrow.
    QLinearGradient face(QPointF(0, 2.0), QPointF(0, 12.0));
    face.setColorAt(0.0, QColor(120, 200, 120));
    face.setColorAt(1.0, QColor(20, 110, 40));
    p.setBrush(face);
    p.setPen(QPen(QColor(10, 70, 20), 0.7));
    p.drawPath(shape);

    // The bevel: a light edge on the upper faces.
    p.setPen(QPen(QColor(230, 255, 230), 0.6));
    p.drawLine(QPointF(2.2, 5.7), QPointF(7.6, 5.7));
    p.drawLine(QPointF(7.7, 3.5), QPointF(11.4, 6.9));
    return image;
}

} // namespace IconDrawing
