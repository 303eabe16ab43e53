/*
 * Runs Edit > Copy Page: the clipboard gets a heading line with the country and the data's source,
 * then either the page's rows as text, one line each from pageRowText, or the picture. applies
 * decides from which area is visible within the form and whether it has content. Both the menu's
 * enabled state and copy consult it.
 */
#include "app/CopyPage.h"

#include "app/CountryTree.h"
#include "app/Globals.h"
#include "app/PageRowText.h"
#include "core/data/readers/DataEdition.h"
#include "core/errors/AppError.h"
#include "toolkit/ClickableLabel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>

CopyPage::CopyPage(Window window, const Globals &globals)
    : QObject(&window.form), m_window(window), m_globals(globals)
{
    mnuEditCopyPage = new QAction(tr("Copy &Page"), this);
    mnuEditCopyPage->setObjectName(QStringLiteral("mnuEditCopyPage"));
    mnuEditCopyPage->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(mnuEditCopyPage, &QAction::triggered, this, &CopyPage::copy);
}

void CopyPage::watch(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] { mnuEditCopyPage->setEnabled(applies()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { mnuEditCopyPage->setEnabled(true); });
}

bool CopyPage::applies() const
{
    // isVisibleTo tests visibility relative to the form, so the outcome does not depend on the
    // form itself being on screen.
    const bool rows = m_window.list.isVisibleTo(&m_window.form) && m_window.list.topLevelItemCount() > 0;
    const bool picture = m_window.picture.isVisibleTo(&m_window.form) && !m_window.pictureLabel.pixmap().isNull();
    return rows || picture;
}

QString CopyPage::heading() const
{
    const QTreeWidgetItem *node = m_window.tree.selectedNode();
    // With no selected node the heading is the source line for an empty edition, with no country
    // before it.
    if (!node)
        return DataEdition::sourceLine(QString());
    return node->text(0) + QLatin1Char('\t')
            + DataEdition::sourceLine(DataEdition::read(m_globals.DatabasePath()));
}

void CopyPage::copy()
{
    if (!applies())
        return;
    // The first line names the country and where the facts come from.
    QStringList lines{heading()};
    const QTreeWidget &list = m_window.list;
    // A hidden list means applies passed on the picture, so the label has a pixmap here.
    if (!list.isVisibleTo(&m_window.form)) {
        // The picture tab: the picture, with that line as its text.
        auto *data = new QMimeData;
        data->setImageData(m_window.pictureLabel.pixmap().toImage());
        data->setText(lines.first());
        // The clipboard takes ownership of the QMimeData.
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        lines.append(pageRowText(*list.topLevelItem(i)));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}
