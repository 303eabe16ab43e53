#pragma once

#include <QIcon>
#include <QList>

#include <functional>

// An icon of drawings at the given sizes, each size drawn only when a
// request would use it: drawing every size up front costs start-up time, and
// most sizes are never needed on a given screen. It gives what an icon made
// of all those pixmaps gives.
QIcon drawnIcon(std::function<QImage(int)> draw, QList<int> sizes);
