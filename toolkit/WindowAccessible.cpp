/*
 * Gives a top-level window that is a plain QWidget an accessible interface of role Window, named
 * by its title when no accessible name is set. The factory returns null for any other object, so
 * Qt falls back to its own interfaces.
 */
#include "toolkit/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

class TopWindowInterface : public QAccessibleWidget
{
public:
    explicit TopWindowInterface(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // An accessible name set on the widget still wins; the title fills in only when that is
        // empty.
        if (t == QAccessible::Name && text.isEmpty())
            text = widget()->windowTitle();
        return text;
    }
};

QAccessibleInterface *topWindowInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Only the class itself, derived straight from QWidget: dialogs and main
    // windows keep the interfaces Qt gives them.
    if (!widget || !widget->isWindow() || className != QLatin1StringView(object->metaObject()->className())
        || object->metaObject()->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new TopWindowInterface(widget);
}

} // namespace

void WindowAccessible::install()
{
    // A function-local static runs the lambda once, so the factory is registered only on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(&topWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
