/*
 * Lets the user find a country by typing. Each edit re-runs the CountryFinder and resets a list
 * model that holds only the found positions. The list view turns those positions into names
 * through the shared name list. The first hit becomes current, so Enter picks it, and the arrow
 * and page keys move through the list while focus stays in the text box. Picking stores the
 * finder's position and accepts. pick() creates the box, shows it modally, reads the result and
 * deletes the box.
 */
#include "dialogs/frmFind.h"

#include "core/query/CountryFinder.h"
#include "platform/ModalPresenter.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

// The countries found so far, shown by name. Only positions are kept, so a
// search over many countries costs no copying of names.
class FoundCountries : public QAbstractListModel
{
public:
    // The names are held by reference, so the caller's list must outlive this model.
    FoundCountries(const QStringList &names, QObject *parent) : QAbstractListModel(parent), m_names(names) {}

    // A full reset drops the view's current index; search() sets it again afterwards.
    void setFound(QList<qsizetype> found)
    {
        beginResetModel();
        m_found = std::move(found);
        endResetModel();
    }

    // `row` must be below rowCount().
    qsizetype positionAt(int row) const { return m_found.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // The list is flat: only the invisible root has rows.
        return parent.isValid() ? 0 : int(m_found.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Other roles and rows past the end give an empty value. A position past the names gives
        // an empty string through value().
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_found.size())
            return {};
        return m_names.value(m_found.at(index.row()));
    }

private:
    const QStringList &m_names;
    QList<qsizetype> m_found;
};

frmFind::frmFind(const CountryFinder &finder, const QStringList &names, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_finder(finder), txtFind(new QLineEdit(this)), lstFind(new QListView(this)), lblNotFound(new QLabel(this)),
      m_found(new FoundCountries(names, this))
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));

    auto *label = new QLabel(QStringLiteral("Country &name:"), this);
    label->setBuddy(txtFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    // The clear button is read out by its name.
    for (QToolButton *button : txtFind->findChildren<QToolButton *>()) {
        button->setAccessibleName(QStringLiteral("Clear"));
        button->setToolTip(QStringLiteral("Clear"));
    }
    lstFind->setObjectName(QStringLiteral("lstFind"));
    lstFind->setAccessibleName(QStringLiteral("Countries found"));
    lstFind->setModel(m_found);
    lstFind->setUniformItemSizes(true);
    lstFind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFind->setSelectionMode(QAbstractItemView::SingleSelection);

    lblNotFound->setObjectName(QStringLiteral("lblNotFound"));
    lblNotFound->setWordWrap(true);
    lblNotFound->setTextFormat(Qt::PlainText);
    lblNotFound->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtFind);
    layout->addWidget(lstFind);
    layout->addWidget(lblNotFound);

    connect(txtFind, &QLineEdit::textChanged, this, &frmFind::search);
    // With no results the current index is invalid and pickRow does nothing.
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { pickRow(lstFind->currentIndex()); });
    connect(lstFind, &QListView::clicked, this, &frmFind::pickRow);
    connect(lstFind, &QListView::activated, this, &frmFind::pickRow);

    // One empty search sets the list and the hidden label to what an empty box shows.
    search(QString());
    resize(360, 320);
}

std::optional<qsizetype> frmFind::pick(QWidget *parent, ModalPresenter &modal, const QString &title,
                                       const CountryFinder &finder, const QStringList &names)
{
    // Owned by the parent while open; released as soon as it has closed.
    QPointer<frmFind> box = new frmFind(finder, names, parent);
    box->setWindowTitle(title);
    modal.showModal(*box);
    // If the box was destroyed while it was open, the pointer is null: nothing is read, and
    // deleting null does nothing.
    const std::optional<qsizetype> picked = box ? box->picked() : std::nullopt;
    delete box.data();
    return picked;
}

void frmFind::search(const QString &typed)
{
    m_found->setFound(m_finder.find(typed));
    // Makes the top match current so that Enter picks it without any key movement.
    if (m_found->rowCount() > 0)
        lstFind->setCurrentIndex(m_found->index(0));
    const QString wanted = typed.trimmed();
    // Blank or all-space text never shows the message, even when nothing is found. A 45-character
    // search is shown as its first 40 characters and an ellipsis.
    const bool none = m_found->rowCount() == 0 && !wanted.isEmpty();
    // Long typing is cut: the message must stay one or two lines.
    lblNotFound->setText(none ? QStringLiteral("No country is called \u201c%1\u201d or has a name containing it.")
                                         .arg(wanted.size() > 40 ? wanted.left(40) + QChar(0x2026) : wanted)
                              : QString());
    lblNotFound->setVisible(none);
}

void frmFind::keyPressEvent(QKeyEvent *event)
{
    // A 300-pixel viewport with 20-pixel rows pages by 15. Both guards keep the result at least 1
    // when the list is empty or very short.
    const int rowsPerPage = std::max(1, lstFind->viewport()->height() / std::max(1, lstFind->sizeHintForRow(0)));
    switch (event->key()) {
    case Qt::Key_Down:
        moveCurrent(1);
        break;
    case Qt::Key_Up:
        moveCurrent(-1);
        break;
    case Qt::Key_PageDown:
        moveCurrent(rowsPerPage);
        break;
    case Qt::Key_PageUp:
        moveCurrent(-rowsPerPage);
        break;
    default:
        // Keys that are not handled here go to QDialog, which handles Esc and the default button.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void frmFind::moveCurrent(int step)
{
    const int rows = m_found->rowCount();
    if (rows == 0)
        return;
    // With no current row the row is -1, so Down lands on row 0. From row 2, PageUp by 15 clamps
    // to row 0.
    const int row = std::clamp(lstFind->currentIndex().row() + step, 0, rows - 1);
    lstFind->setCurrentIndex(m_found->index(row));
}

void frmFind::pickRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Stores the finder's position, not the list row, which changes with each search.
    m_picked = m_found->positionAt(index.row());
    accept();
}
