#pragma once

#include <QObject>

class CountryNaming;
class CountryTree;
class QAction;

// View > Country Names in English: where the data name the countries in the
// reader's language, the list goes back to the database's own names for the
// rest of the run (and forth again), the same country staying selected under
// its other name and its page unchanged.
class NameSwitch : public QObject
{
    Q_OBJECT

public:
    NameSwitch(QObject &owner, CountryTree &tree, CountryNaming &naming);

    QAction *mnuViewEnglishNames;

    // After each load of the list: the entry is shown where the data have
    // names in the reader's language.
    void listLoaded();

signals:
    // The list is to be loaded again under the other names.
    void reloadWanted();
    // The caption is to name the selected country under its other name.
    void captionWanted();

private:
    void switchNames(bool inEnglish);

    CountryTree &m_tree;
    CountryNaming &m_naming;
};
