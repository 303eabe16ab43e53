#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <functional>

// The order in which the watched widgets are painted, and what `state`
// said at each paint (what another window showed when this one was drawn).
class PaintLog : public QObject
{
public:
    void watch(QWidget *widget, const QString &name)
    {
        m_names.insert(widget, name);
        widget->installEventFilter(this);
    }
    QStringList painted;
    QList<QRegion> regions; // of each paint, in the same order
    std::function<QString()> state;
    QStringList states;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted.append(m_names.value(watched));
            regions.append(static_cast<QPaintEvent *>(event)->region());
            if (state)
                states.append(state());
        }
        return false;
    }

private:
    QHash<QObject *, QString> m_names;
};
