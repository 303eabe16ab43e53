#pragma once

#include <QToolButton>

// A tab row's scroll button. Its arrow is drawn as large as the text beside
// it and in the text's own colour (a disabled one half way to the button's):
// styles draw a small arrow in a grey that some dark palettes put close to
// the button's own.
class ScrollArrowButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
