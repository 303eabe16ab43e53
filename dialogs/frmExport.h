#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// Asks what of a country's page to export and in which form: the tab shown
// or every tab, as CSV for a spreadsheet or as an HTML page with the flag.
class frmExport : public QDialog
{
    Q_OBJECT

public:
    enum Format { Csv, Html };

    frmExport(const QString &country, const QString &shownTab, bool shownTabHasRows, QWidget *parent = nullptr);

    bool everyTab() const;
    Format format() const;

    QRadioButton *optShownTab;
    QRadioButton *optEveryTab;
    QRadioButton *optCsv;
    QRadioButton *optHtml;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
