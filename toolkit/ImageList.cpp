/*
 * Builds the main window's four icons from IconDrawing's pictures and looks them up by key. Keys
 * and icons are kept in two lists in the same order, so a key's index in one is its icon's index
 * in the other.
 */
#include "toolkit/ImageList.h"

#include "toolkit/DrawnIcon.h"
#include "toolkit/IconDrawing.h"

namespace {

QIcon iconOf(std::function<QImage(int)> draw)
{
    // Sizes 14, 28 and 42; each is drawn only when a request uses it.
    return drawnIcon(std::move(draw), {ImageList::ImageSize, 2 * ImageList::ImageSize, 3 * ImageList::ImageSize});
}

} // namespace

ImageList::ImageList(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ImageList1"));
    m_keys = {QStringLiteral("world"), QStringLiteral("info"), QStringLiteral("right"), QStringLiteral("down")};
    m_icons = {
            iconOf(&IconDrawing::globe),
            iconOf(&IconDrawing::note),
            iconOf([](int s) { return IconDrawing::arrow(s, IconDrawing::Arrow::Right); }),
            iconOf([](int s) { return IconDrawing::arrow(s, IconDrawing::Arrow::Down); }),
    };
}

QString ImageList::rowKey(PageRowKind kind)
{
    // A Field, and any kind this switch does not name, falls through to "right".
    switch (kind) {
    case PageRowKind::Group:
        return QStringLiteral("down");
    case PageRowKind::SubField:
        return QStringLiteral("info");
    case PageRowKind::Field:
        break;
    }
    return QStringLiteral("right");
}

QIcon ImageList::icon(const QString &key) const
{
    const qsizetype i = m_keys.indexOf(key);
    // An unknown key gives a null icon.
    return i < 0 ? QIcon() : m_icons.at(i);
}
