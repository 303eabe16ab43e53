#pragma once

#include <QHeaderView>

// A list's header measured in the font it is drawn in. Qt's header measures
// every section in bold, for sections it would highlight; these lists never
// highlight one, and the bold face is otherwise not needed at start-up.
class PlainHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit PlainHeader(QWidget *parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
