#pragma once

#include "toolkit/TabHeaders.h"

#include <QWidget>

class QFrame;

// A row of tabs above a framed client area. The client area holds nothing of
// its own: the main window lays its list and picture over it.
class TabStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);

    void clear();
    // Appends a tab, its caption cut to what a tab can show. Costs the same
    // however many tabs there are.
    void addTab(const QString &caption);
    int count() const;
    // The selected tab, counted from 1; 0 when there is none.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    QString caption(int index) const;
    // The height below the tab headers.
    int clientHeight() const;
    TabHeaders *tabBar() const { return m_bar; }

signals:
    // The user selected a tab.
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    TabHeaders *m_bar;
    QFrame *m_client;
    bool m_changing = false;
};
