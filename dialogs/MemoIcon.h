#pragma once

#include <QIcon>
#include <QPixmap>

// The field detail window's icon, drawn here rather than shipped as a file:
// a white note sheet headed MEMO in red, with grey ruled lines, a black
// outline, a grey shadow and a turned-up lower right corner.
class MemoIcon
{
public:
    // 16 and 32 pixels.
    static QIcon icon();
    static QPixmap pixmap(int size);
};
