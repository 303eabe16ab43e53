#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class CountryFinder;
class FoundCountries;
class ModalPresenter;
class QLineEdit;
class QLabel;
class QListView;
class QModelIndex;

// A small box that lists the countries whose names contain the typed text.
// Enter or a click picks the country; Esc closes the box without one.
class frmFind : public QDialog
{
    Q_OBJECT

public:
    // `names` are the listed names, in the order that `finder` counts them.
    frmFind(const CountryFinder &finder, const QStringList &names, QWidget *parent = nullptr);

    // Shows a fresh box titled `title` and returns the position of the
    // picked country, or nothing when the box was closed without one.
    static std::optional<qsizetype> pick(QWidget *parent, ModalPresenter &modal, const QString &title,
                                         const CountryFinder &finder, const QStringList &names);

    // The picked country's position, once the box has been accepted.
    std::optional<qsizetype> picked() const { return m_picked; }

protected:
    // The arrow and page keys that the text box leaves alone walk the list
    // while the typing goes on.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void search(const QString &typed);
    void moveCurrent(int step);
    void pickRow(const QModelIndex &index);

    const CountryFinder &m_finder;
    QLineEdit *txtFind;
    QListView *lstFind;
    QLabel *lblNotFound; // says so when nothing is found
    FoundCountries *m_found;
    std::optional<qsizetype> m_picked;
};
