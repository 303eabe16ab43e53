#include "toolkit/DrawnIcon.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

// The drawings, shared by every copy of the icon, each size drawn once and
// only when a request would use it.
class Drawings
{
public:
    Drawings(std::function<QImage(int)> draw, QList<int> sizes)
        : m_draw(std::move(draw)), m_sizes(std::move(sizes))
    {
    }

    // The icon of the one drawing that an icon of all of them would use for
    // `requested` (device pixels): it gives the same pixels, modes included.
    const QIcon &iconFor(const QSize &requested)
    {
        const int size = bestSize(requested);
        QIcon &icon = m_drawn[size];
        if (icon.isNull())
            icon.addPixmap(QPixmap::fromImage(m_draw(size)));
        return icon;
    }

    QList<QSize> sizes() const
    {
        QList<QSize> sizes;
        for (int size : m_sizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

private:
    // Qt's choice among an icon's pixmaps: the smallest at least as large
    // (by area) as asked for, else the largest.
    int bestSize(const QSize &requested) const
    {
        const qint64 wanted = qint64(requested.width()) * requested.height();
        int best = m_sizes.value(0);
        for (int size : m_sizes) {
            const qint64 a = qint64(size) * size;
            const qint64 b = qint64(best) * best;
            qint64 chosen = qMax(a, b);
            if (chosen >= wanted && qMin(a, b) >= wanted)
                chosen = qMin(a, b);
            if (chosen == a)
                best = size;
        }
        return best;
    }

    std::function<QImage(int)> m_draw;
    QList<int> m_sizes;
    QMap<int, QIcon> m_drawn;
};

class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(std::shared_ptr<Drawings> drawings) : m_drawings(std::move(drawings)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is already the icon's own size, so it stays as it is.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        m_drawings->iconFor(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawings->iconFor(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawings->iconFor(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (scale <= 1.0)
            return pixmap(size, mode, state);
        return m_drawings->iconFor(size).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    // The sizes are known without drawing; they are those of the normal form.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return mode == QIcon::Normal && state == QIcon::Off ? m_drawings->sizes() : QList<QSize>();
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("kartavia-drawn"); }
    QIconEngine *clone() const override { return new DrawnIconEngine(m_drawings); }

private:
    std::shared_ptr<Drawings> m_drawings;
};

} // namespace

QIcon drawnIcon(std::function<QImage(int)> draw, QList<int> sizes)
{
    return QIcon(new DrawnIconEngine(std::make_shared<Drawings>(std::move(draw), std::move(sizes))));
}
