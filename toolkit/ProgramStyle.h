#pragma once

#include <QProxyStyle>

class QApplication;

// The platform's own style, but for the icons of the buttons a menu bar or
// tool bar shows when it runs out of room: those come from image files, and
// reading the first image file makes Qt load every image format it knows
// (a dozen libraries) while the window is being built. They are read here
// when first drawn, which for most windows is never; they look the same.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // Makes the application's style a program style over the one it has.
    static void install(QApplication &app);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
