#include "toolkit/TabStrip.h"

#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"

#include <QFrame>
#include <QScopedValueRollback>

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), m_bar(new TabHeaders(this)), m_client(new QFrame(this))
{
    m_bar->setObjectName(QStringLiteral("TabStrip1_tabs"));
    m_client->setFrameShape(QFrame::StyledPanel);
    m_client->setFrameShadow(QFrame::Raised);
    // Programmatic changes (start-up, clearing) are not the user's choice.
    connect(m_bar, &TabHeaders::currentChanged, this, [this] {
        if (!m_changing)
            emit clicked();
    });
    arrange();
}

void TabStrip::clear()
{
    QScopedValueRollback guard(m_changing, true);
    m_bar->clear();
}

void TabStrip::addTab(const QString &caption)
{
    QScopedValueRollback guard(m_changing, true);
    m_bar->addTab(ShownText::bounded(caption));
}

int TabStrip::count() const
{
    return m_bar->count();
}

int TabStrip::selectedIndex() const
{
    return m_bar->currentIndex() + 1;
}

void TabStrip::setSelectedIndex(int index)
{
    m_bar->setCurrentIndex(index - 1);
}

QString TabStrip::caption(int index) const
{
    return m_bar->tabText(index - 1);
}

int TabStrip::clientHeight() const
{
    return qMax(0, height() - m_client->y());
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void TabStrip::arrange()
{
    // The headers have one height whether or not they hold tabs, so the
    // client area does not jump when the first tab arrives.
    const int headerHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), headerHeight);
    m_client->setGeometry(0, headerHeight - 1, width(), qMax(0, height() - headerHeight + 1));
}
