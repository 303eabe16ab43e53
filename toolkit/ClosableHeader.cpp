/*
 * Manages close buttons that sit over the header sections from m_first onward; the buttons are
 * children of the host widget. setCloseButtons creates or deletes buttons to match the names and
 * labels them. placeButtons then sets each button's square from its section's visible part, and
 * hides it when the section is missing, hidden or too narrow. paintSection reads the placed
 * button's geometry back to shorten the section label, so placement has to happen before painting.
 */
#include "toolkit/ClosableHeader.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolButton>

#include <algorithm>

ClosableHeader::ClosableHeader(QWidget &host, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_host(host)
{
    // The buttons follow their sections wherever these move or resize.
    connect(this, &QHeaderView::sectionResized, this, &ClosableHeader::placeButtons);
    connect(this, &QHeaderView::sectionMoved, this, &ClosableHeader::placeButtons);
    connect(this, &QHeaderView::sectionCountChanged, this, &ClosableHeader::placeButtons);
    connect(this, &QHeaderView::geometriesChanged, this, &ClosableHeader::placeButtons);
}

void ClosableHeader::setCloseButtons(int first, const QStringList &names, bool enabled)
{
    m_first = first;
    // Surplus buttons are deleted from the end and the others are reused, so each keeps its
    // connection and captured index.
    while (m_buttons.size() > names.size())
        delete m_buttons.takeLast();
    while (m_buttons.size() < names.size()) {
        auto *button = new QToolButton(&m_host);
        button->setAutoRaise(true);
        // Delete in the table removes as well; the buttons stay out of the
        // Tab order so that the keys through the window stay as they were.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
        const int index = int(m_buttons.size());
        // The lambda captures the button's place in the list and reads m_first at click time. A
        // later call with another first therefore shifts the emitted index without reconnecting.
        connect(button, &QToolButton::clicked, this, [this, index] { emit closeClicked(m_first + index); });
        m_buttons.append(button);
    }
    for (int i = 0; i < names.size(); ++i) {
        QToolButton *button = m_buttons.at(i);
        button->setObjectName(QStringLiteral("cmdClose%1").arg(first + i));
        button->setAccessibleName(names.at(i));
        button->setToolTip(names.at(i));
        button->setEnabled(enabled);
    }
    placeButtons();
    viewport()->update();
}

QToolButton *ClosableHeader::closeButton(int logicalIndex) const
{
    return m_buttons.value(logicalIndex - m_first);
}

int ClosableHeader::room() const
{
    // The side is the font height plus 6, capped by the header's height and never below 12. For
    // example, a 14-pixel font in a 30-pixel header gives 20.
    return std::max(12, std::min(height(), fontMetrics().height() + 6));
}

void ClosableHeader::placeButtons()
{
    const int side = room();
    const int width = viewport()->width();
    for (int i = 0; i < m_buttons.size(); ++i) {
        QToolButton *button = m_buttons.at(i);
        const int logical = m_first + i;
        if (logical >= count() || isSectionHidden(logical)) {
            button->hide();
            continue;
        }
        const int left = std::max(0, sectionViewportPosition(logical));
        const int right = std::min(width, sectionViewportPosition(logical) + sectionSize(logical));
        // A visible part narrower than two button sides hides the button, leaving the text its
        // room.
        if (right - left < 2 * side) {
            button->hide();
            continue;
        }
        // In right-to-left layouts the button sits 1 pixel inside the left edge, otherwise 1 pixel
        // inside the right, and it is centred vertically. The point is mapped from the viewport
        // into the host, which is the button's parent.
        const int x = isRightToLeft() ? left + 1 : right - side - 1;
        button->setGeometry(QRect(viewport()->mapTo(&m_host, QPoint(x, (viewport()->height() - side) / 2)),
                                  QSize(side, side)));
        button->setIconSize(QSize(side - 6, side - 6));
        button->show();
        // Raising keeps the button above siblings inside the host that would otherwise cover it.
        button->raise();
    }
}

void ClosableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QToolButton *button = closeButton(logicalIndex);
    // Sections with no button, or with a hidden one, paint as usual.
    if (!button || button->isHidden()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section as usual, its text in the part the button leaves.
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->restore();
    // The button's geometry is in host coordinates, so it is mapped back into the viewport. The
    // label's rectangle then ends 2 pixels short of the button. std::min and std::max keep it from
    // growing when the button lies outside the section.
    const QRect beside(viewport()->mapFrom(&m_host, button->geometry().topLeft()), button->size());
    option.rect = isRightToLeft() ? rect.adjusted(std::max(0, beside.right() + 2 - rect.left()), 0, 0, 0)
                                  : rect.adjusted(0, 0, std::min(0, beside.left() - 2 - rect.right()), 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
}
