/*
 * Draws one row of tab captions in the style's tab look, scrolled sideways by two arrow buttons
 * when the row is wider than the widget, with one current tab driven by mouse, keys and wheel and
 * announced to screen readers. Tab widths are kept as running edges in m_edges: edge i is where
 * tab i begins in an unscrolled left-to-right row, and the last edge is the whole width. measure
 * fills them lazily, only for tabs added since; invalidate drops them on a font or style change.
 * m_scroll is the view's offset into that row, mirrored for right to left.
 */
#include "toolkit/TabHeaders.h"

#include "toolkit/FocusFrame.h"
#include "toolkit/ScrollArrowButton.h"
#include "toolkit/TabHeadersAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

QStyleOptionTab tabOption(const QWidget &widget)
{
    QStyleOptionTab option;
    option.initFrom(&widget);
    option.shape = QTabBar::RoundedNorth;
    return option;
}

// Captions are shown as written: an ampersand is no mnemonic marker.
QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A caption wider than this many average characters is elided.
constexpr int WidestCaption = 40;

} // namespace

TabHeaders::TabHeaders(QWidget *parent)
    : QWidget(parent), m_left(new ScrollArrowButton(this)), m_right(new ScrollArrowButton(this))
{
    TabHeadersAccessible::install();
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Both buttons repeat while held, never take focus, and stay hidden until the row overflows.
    for (QToolButton *button : {m_left, m_right}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    m_left->setArrowType(Qt::LeftArrow);
    m_right->setArrowType(Qt::RightArrow);
    m_left->setAccessibleName(tr("Earlier tabs"));
    m_right->setAccessibleName(tr("Later tabs"));
    connect(m_left, &QToolButton::clicked, this, [this] {
        measure();
        // To the tab that begins before the first one in full view.
        const auto first = std::lower_bound(m_edges.begin(), m_edges.end(), m_scroll);
        // With edges 0, 80, 170 and a scroll of 100, lower_bound stops at 170 and the row goes to
        // 80; from 80 it goes to 0.
        scrollTo(first == m_edges.begin() ? 0 : *(first - 1));
    });
    connect(m_right, &QToolButton::clicked, this, [this] {
        measure();
        // The first edge past the scroll is the next tab's start: with edges 0, 80, 170 and a
        // scroll of 80 the row goes to 170, which scrollTo bounds to what the view can show.
        const auto next = std::upper_bound(m_edges.begin(), m_edges.end(), m_scroll);
        if (next != m_edges.end())
            scrollTo(*next);
    });
}

void TabHeaders::addTab(const QString &text)
{
    m_texts.append(text);
    m_measured = false;
    if (m_texts.size() == 1) {
        m_current = 0;
        emit currentChanged(0);
    }
    // Shown, the new tab is measured at once (the others are measured
    // already); hidden, all are measured when first needed.
    if (isVisible())
        arrangeScrollButtons();
    update();
}

void TabHeaders::clear()
{
    const bool hadCurrent = m_current >= 0;
    m_texts.clear();
    m_edges.clear();
    m_measured = false;
    m_current = -1;
    m_scroll = 0;
    arrangeScrollButtons();
    update();
    if (hadCurrent)
        emit currentChanged(-1);
}

void TabHeaders::setCurrentIndex(int index)
{
    // Out of range or already current, nothing changes and nothing is emitted, so Left on the
    // first tab is silent.
    if (index < 0 || index >= count() || index == m_current)
        return;
    const int previous = m_current;
    m_current = index;
    makeVisible(index);
    update();
    // A screen reader says which tab is now selected (and focused).
    if (hasFocus())
        announce(QAccessible::Focus, index);
    // Both the tab that lost the selection and the one that gained it are announced; announce
    // skips a previous of -1.
    announce(QAccessible::Selection, previous);
    announce(QAccessible::Selection, index);
    emit currentChanged(index);
}

void TabHeaders::announce(QAccessible::Event kind, int index)
{
    // Nothing is sent when no screen reader listens or the index names no tab.
    if (index < 0 || index >= count() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, kind);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

QString TabHeaders::tabText(int index) const
{
    return index >= 0 && index < count() ? m_texts[index] : QString();
}

QRect TabHeaders::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    measure();
    // Tab i spans edges i and i + 1; once measured, m_edges has count() + 1 entries.
    const std::size_t i = std::size_t(index);
    // Laid out from the left; right to left, the row is mirrored.
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(m_edges[i] - m_scroll, 0, m_edges[i + 1] - m_edges[i], tabHeight()));
}

int TabHeaders::tabAt(const QPoint &pos) const
{
    // The point is turned into the unmirrored row's coordinates; points on the scroll buttons or
    // below the row hit no tab.
    const int x = isRightToLeft() ? width() - 1 - pos.x() : pos.x();
    if (count() == 0 || x < 0 || x >= viewWidth() || pos.y() < 0 || pos.y() >= tabHeight())
        return -1;
    measure();
    // With edges 0, 80, 170 and no scroll, x 100 finds 170 at position 2, so tab 1; x 80 finds 170
    // too, as a tab owns its left edge.
    const auto after = std::upper_bound(m_edges.begin(), m_edges.end(), x + m_scroll);
    const int index = int(after - m_edges.begin()) - 1;
    return index >= 0 && index < count() ? index : -1;
}

int TabHeaders::wholeWidth() const
{
    measure();
    // With no tabs this is 0, the single starting edge measure puts in.
    return m_edges.back();
}

QSize TabHeaders::sizeHint() const
{
    return QSize(4 * tabHeight(), tabHeight());
}

QSize TabHeaders::minimumSizeHint() const
{
    return sizeHint();
}

int TabHeaders::tabHeight() const
{
    // Worked out once from a one-letter caption, as every tab is the same height; 0 means not yet
    // measured.
    if (m_tabHeight == 0) {
        QStyleOptionTab option = tabOption(*this);
        option.text = QStringLiteral("X");
        const QFontMetrics metrics = fontMetrics();
        const QSize contents(metrics.horizontalAdvance(option.text),
                             metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
        m_tabHeight = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
    }
    return m_tabHeight;
}

void TabHeaders::measure() const
{
    if (m_measured)
        return;
    QStyleOptionTab option = tabOption(*this);
    const QFontMetrics metrics = fontMetrics();
    const int padding = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    // The style adds the same frame to every tab, whatever its caption.
    const int frame =
            style()->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(padding, tabHeight()), this).width();
    // The first edge is 0; the loop then starts at the first tab without an end edge, so tabs
    // measured already keep theirs.
    if (m_edges.empty())
        m_edges.push_back(0);
    m_edges.reserve(std::size_t(count()) + 1);
    // Each tab is its caption's width, capped at widestCaption, plus the frame: a 56-pixel caption
    // with a 24-pixel frame makes a tab 80 wide.
    for (std::size_t i = m_edges.size() - 1; i < std::size_t(count()); ++i)
        m_edges.push_back(m_edges.back() + qMin(metrics.horizontalAdvance(m_texts[qsizetype(i)]), widestCaption())
                          + frame);
    m_measured = true;
}

int TabHeaders::widestCaption() const
{
    return WidestCaption * fontMetrics().averageCharWidth();
}

int TabHeaders::viewWidth() const
{
    return m_right->isHidden() ? width() : width() - 2 * scrollButtonWidth();
}

int TabHeaders::scrollButtonWidth() const
{
    // As wide as a line of text is high, wider than some styles make them.
    return std::max(style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this),
                    fontMetrics().height());
}

void TabHeaders::scrollTo(int offset)
{
    measure();
    // The scroll runs from 0 to the part of the row the view cannot show: a row of 500 in a view
    // of 340 scrolls at most 160.
    const int widest = qMax(0, m_edges.back() - viewWidth());
    const int scroll = qBound(0, offset, widest);
    if (scroll != m_scroll) {
        m_scroll = scroll;
        update();
    }
    // Each button is enabled only while there is somewhere to go its way, which also stops its
    // auto-repeat at the end.
    m_left->setEnabled(m_scroll > 0);
    m_right->setEnabled(m_scroll < widest);
}

void TabHeaders::makeVisible(int index)
{
    if (index < 0 || index >= count())
        return;
    measure();
    // Scrolls only as far as needed: a tab left of the view comes to its left edge, one past the
    // right comes to its right edge, one in view leaves the scroll alone.
    const std::size_t i = std::size_t(index);
    // A tab wider than the view shows its beginning.
    if (m_edges[i] < m_scroll || m_edges[i + 1] - m_edges[i] > viewWidth())
        scrollTo(m_edges[i]);
    else if (m_edges[i + 1] > m_scroll + viewWidth())
        scrollTo(m_edges[i + 1] - viewWidth());
}

void TabHeaders::arrangeScrollButtons()
{
    measure();
    // Overflow is judged against the whole widget rather than the view, so showing the buttons
    // does not itself change whether they are needed.
    const bool overflow = m_edges.back() > width();
    const int buttonWidth = scrollButtonWidth();
    // Both buttons sit together at the trailing end, the right one outermost, mirrored for right
    // to left.
    m_right->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                            QRect(width() - buttonWidth, 0, buttonWidth, tabHeight())));
    m_left->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                           QRect(width() - 2 * buttonWidth, 0, buttonWidth, tabHeight())));
    // The button back to the first tabs points to where they are.
    m_left->setArrowType(isRightToLeft() ? Qt::RightArrow : Qt::LeftArrow);
    m_right->setArrowType(isRightToLeft() ? Qt::LeftArrow : Qt::RightArrow);
    m_left->setVisible(overflow);
    m_right->setVisible(overflow);
    scrollTo(m_scroll);
}

void TabHeaders::invalidate()
{
    // Edges and height are measured again, in the new font or style, when next needed.
    m_edges.clear();
    m_measured = false;
    m_tabHeight = 0;
    updateGeometry();
    update();
}

void TabHeaders::paintEvent(QPaintEvent *)
{
    if (count() == 0)
        return;
    measure();
    QStylePainter painter(this);
    // Tabs that reach under the scroll buttons are clipped there.
    painter.setClipRect(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, viewWidth(), height())));
    const auto firstEdge = std::upper_bound(m_edges.begin(), m_edges.end(), m_scroll);
    const int first = qMax(0, int(firstEdge - m_edges.begin()) - 1);
    const int end = m_scroll + viewWidth();

    const auto draw = [&](int index) {
        QStyleOptionTab option = tabOption(*this);
        option.rect = tabRect(index);
        option.text = literal(fontMetrics().elidedText(m_texts[index], Qt::ElideRight, widestCaption()));
        option.position = count() == 1 ? QStyleOptionTab::OnlyOneTab
                : index == 0           ? QStyleOptionTab::Beginning
                : index == count() - 1 ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
        option.selectedPosition = m_current == index - 1 ? QStyleOptionTab::PreviousIsSelected
                : m_current == index + 1                 ? QStyleOptionTab::NextIsSelected
                                                         : QStyleOptionTab::NotAdjacent;
        if (index == m_current) {
            option.state |= QStyle::State_Selected;
            if (hasFocus())
                option.state |= QStyle::State_HasFocus;
        } else {
            // Only the current tab carries focus state; initFrom set it from the widget for every
            // tab.
            option.state &= ~QStyle::State_HasFocus;
        }
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    // The current tab is drawn last, over its neighbours' edges.
    for (int index = first; index < count() && m_edges[std::size_t(index)] < end; ++index) {
        if (index != m_current)
            draw(index);
    }
    // The current tab is drawn only when it starts before the view's end and is not left of the
    // first tab drawn.
    if (m_current >= first && m_current < count() && m_edges[std::size_t(m_current)] < end) {
        draw(m_current);
        if (hasFocus())
            paintFocusFrame(painter, *this, tabRect(m_current));
    }
}

void TabHeaders::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
}

void TabHeaders::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // The arrows move the way they point: right to left, Left goes on.
    case Qt::Key_Left:
        // setCurrentIndex ignores a step past either end, so the arrows stop there rather than
        // wrap.
        setCurrentIndex(m_current + (isRightToLeft() ? 1 : -1));
        break;
    case Qt::Key_Right:
        setCurrentIndex(m_current + (isRightToLeft() ? -1 : 1));
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    default:
        event->ignore();
        return;
    }
}

void TabHeaders::wheelEvent(QWheelEvent *event)
{
    // Vertical wheel steps are used first, horizontal ones when there are none; each event clicks
    // a scroll button once, toward earlier tabs for a positive step.
    const int steps = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // With nothing to scroll, the wheel event goes on to the parent.
    if (steps == 0 || m_right->isHidden()) {
        event->ignore();
        return;
    }
    (steps > 0 ? m_left : m_right)->click();
}

void TabHeaders::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeScrollButtons();
    // From the first tab, as far as the current one allows: a scroll worked
    // out for a smaller size would leave the first tabs cut.
    scrollTo(0);
    makeVisible(m_current);
}

void TabHeaders::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The row has the focus through its current tab.
    announce(QAccessible::Focus, m_current);
}

void TabHeaders::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Clearing first makes arrangeScrollButtons measure with the new font and place the
        // buttons for the new sizes.
        invalidate();
        arrangeScrollButtons();
    }
}
