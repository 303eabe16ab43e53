#include "toolkit/DrawnIcon.h"

#include <QIconEngine>
#include <QPixmap>

#include <memory>

namespace {

// The drawings, shared by every copy of the icon and drawn once.
class Drawings
{
public:
    Drawings(std::function<QImage(int)> draw, QList<int> sizes)
        : m_draw(std::move(draw)), m_sizes(std::move(sizes))
    {
    }

    const QIcon &icon()
    {
        if (m_icon.isNull()) {
            for (int size : std::as_const(m_sizes))
                m_icon.addPixmap(QPixmap::fromImage(m_draw(size)));
        }
        return m_icon;
    }

    QList<QSize> sizes() const
    {
        QList<QSize> sizes;
        for (int size : m_sizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

private:
    std::function<QImage(int)> m_draw;
    QList<int> m_sizes;
    QIcon m_icon;
};

class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(std::shared_ptr<Drawings> drawings) : m_drawings(std::move(drawings)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is already the icon's own size, so it stays as it is.
        m_drawings->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawings->icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawings->icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (scale <= 1.0)
            return pixmap(size, mode, state);
        return m_drawings->icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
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
