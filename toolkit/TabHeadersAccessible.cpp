/*
 * Gives a TabHeaders row its accessible form. A factory, registered once, answers for TabHeaders
 * widgets with a TabHeadersAccessible page tab list. Its children are TabAccessible objects made
 * on first request, registered with QAccessible and cached by index in m_tabs. The list's
 * destructor deletes every child it registered.
 */
#include "toolkit/TabHeadersAccessible.h"

#include "toolkit/TabHeaders.h"

#include <QPointer>

namespace {

// One tab of the row. It holds the row and its position only: its name and
// state are read from the row each time, so it stays right when the row
// changes, and it reports itself invalid once its tab is gone.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(TabHeaders *bar, int index) : m_bar(bar), m_index(index) {}

    int index() const { return m_index; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // QPointer goes null when the row is destroyed, and the count check makes a child invalid
    // after clear() or any shrink that drops its index.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_index == m_bar->currentIndex();
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        // Agrees with focusChild(): only the current tab, and only while the row has focus.
        state.focused = current && m_bar->hasFocus();
        state.invisible = !m_bar->isVisible();
        // tabRect() is empty for a tab scrolled out of view, and an empty rectangle intersects
        // nothing, so such a tab reads as offscreen.
        state.offscreen = !m_bar->rect().intersects(m_bar->tabRect(m_index));
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_bar->tabRect(m_index);
        // tabRect() is in the row's coordinates; only the corner is mapped to the screen, and the
        // size is kept.
        return QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_bar->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // The same call a click on the tab makes.
        if (name == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }

private:
    QPointer<TabHeaders> m_bar;
    int m_index;
};

QAccessibleInterface *tabRowInterface(const QString &className, QObject *object)
{
    // The object is checked to be a widget before the static_cast, since the factory sees every
    // QObject whose class name is asked about.
    if (className == QLatin1String("TabHeaders") && object && object->isWidgetType())
        return new TabHeadersAccessible(static_cast<TabHeaders *>(object));
    return nullptr;
}

} // namespace

TabHeadersAccessible::TabHeadersAccessible(TabHeaders *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabHeadersAccessible::~TabHeadersAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

void TabHeadersAccessible::install()
{
    // A function-local static runs its initializer once, so repeated install() calls register the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(&tabRowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

TabHeaders *TabHeadersAccessible::bar() const
{
    return static_cast<TabHeaders *>(widget());
}

QString TabHeadersAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // A row inside a tab strip takes the strip's name.
    if (t == QAccessible::Name && text.isEmpty() && bar()->parentWidget())
        text = bar()->parentWidget()->accessibleName();
    return text;
}

int TabHeadersAccessible::childCount() const
{
    return bar()->count();
}

QAccessibleInterface *TabHeadersAccessible::child(int index) const
{
    if (index < 0 || index >= bar()->count())
        return nullptr;
    // QHash::value gives a default Id of 0 for an index not yet asked for, which falls through to
    // creating the interface.
    if (const QAccessible::Id id = m_tabs.value(index))
        return QAccessible::accessibleInterface(id);
    auto *tab = new TabAccessible(bar(), index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TabHeadersAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Role and parent are checked before the static_cast; parent() returns this row's interface
    // only for its own TabAccessible children.
    if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
        return -1;
    const int index = static_cast<const TabAccessible *>(child)->index();
    // A cached child whose tab has since been removed gives -1.
    return index < bar()->count() ? index : -1;
}

QAccessibleInterface *TabHeadersAccessible::childAt(int x, int y) const
{
    // Screen coordinates are mapped into the row. Any index outside 0..count-1 from tabAt() makes
    // child() return null.
    return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface *TabHeadersAccessible::focusChild() const
{
    // With no tabs, currentIndex() is -1, so child() returns null.
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
}
