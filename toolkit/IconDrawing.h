#pragma once

#include <QImage>

// The program's own small drawings, painted at any size so that they stay
// sharp on every screen. They need no display: each returns an image.
namespace IconDrawing {
QImage globe(int size);
QImage note(int size);
enum class Arrow { Right, Down };
QImage arrow(int size, Arrow direction);
}
