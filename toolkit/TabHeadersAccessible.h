#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TabHeaders;

// How a tab row presents itself to assistive technology: a page tab list
// whose children are its tabs, each named by its caption, the selected one
// marked, with a press action that selects the tab exactly as a click does.
// A tab gets its interface only when a reader asks for it, so a row of
// thousands of tabs costs nothing until it is read.
class TabHeadersAccessible : public QAccessibleWidget
{
public:
    explicit TabHeadersAccessible(TabHeaders *bar);
    ~TabHeadersAccessible() override;

    // Makes every tab row present itself this way; once is enough.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    TabHeaders *bar() const;

    // The interfaces handed out so far, by tab index; they live as long as
    // this one.
    mutable QHash<int, QAccessible::Id> m_tabs;
};
