#pragma once

#include <QWidget>

// A plain area whose owner lays out its children whenever its size changes.
class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr) : QWidget(parent) {}

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        emit resized();
    }
};
