#pragma once

#include <QIcon>
#include <QList>

#include <functional>

// An icon of drawings at the given sizes, each drawn only when the icon is
// first shown or asked for its pixels: drawing every size up front costs
// start-up time, and most sizes are never needed on a given screen. Once
// drawn it behaves as an icon made of those pixmaps.
QIcon drawnIcon(std::function<QImage(int)> draw, QList<int> sizes);
