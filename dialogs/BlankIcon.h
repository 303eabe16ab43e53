#pragma once

#include <QIcon>
#include <QPixmap>

// The icon of a window that has none. A window without an icon of its own
// would show its parent's (Qt hands it down, and window managers fall back
// to the parent's for a dialog), so it gets a fully transparent one.
inline QIcon blankIcon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap clear(size, size);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    }
    return icon;
}
