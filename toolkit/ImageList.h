#pragma once

#include "core/page/PageSink.h"

#include <QIcon>
#include <QObject>
#include <QStringList>

// The four small images of the main window, by key: "world", "info",
// "right" and "down", each 14 by 14 pixels (with sharper forms for larger
// screens).
class ImageList : public QObject
{
    Q_OBJECT
public:
    explicit ImageList(QObject *parent = nullptr);

    QIcon icon(const QString &key) const;
    QStringList keys() const { return m_keys; }
    // The key of the image that marks a page row of this kind.
    static QString rowKey(PageRowKind kind);

    static constexpr int ImageSize = 14;

private:
    QStringList m_keys;
    QList<QIcon> m_icons;
};
