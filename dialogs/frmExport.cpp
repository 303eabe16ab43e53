/*
 * Lets the user choose what to export from a country's page and in which format. Two exclusive
 * radio groups hold the choices: the shown tab or every tab, and CSV or HTML. A button box accepts
 * or rejects the dialog. The caller reads everyTab() and format() after it closes, and both only
 * report which radio button is checked.
 */
#include "dialogs/frmExport.h"

#include "toolkit/ShownText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// All four radio buttons are created as children of the dialog and are then moved into their group
// boxes by the layouts below.
frmExport::frmExport(const QString &country, const QString &shownTab, bool shownTabHasRows, QWidget *parent)
    : QDialog(parent), optShownTab(new QRadioButton(this)), optEveryTab(new QRadioButton(this)),
      optCsv(new QRadioButton(this)), optHtml(new QRadioButton(this))
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(ShownText::bounded(QStringLiteral("Export ") + country));

    auto *what = new QGroupBox(QStringLiteral("What"), this);
    what->setObjectName(QStringLiteral("fraWhat"));
    optShownTab->setObjectName(QStringLiteral("optShownTab"));
    optShownTab->setText(ShownText::bounded(QStringLiteral("&This tab (%1)").arg(shownTab)));
    optEveryTab->setObjectName(QStringLiteral("optEveryTab"));
    optEveryTab->setText(QStringLiteral("&Every tab"));
    auto *whatLayout = new QVBoxLayout(what);
    whatLayout->addWidget(optShownTab);
    whatLayout->addWidget(optEveryTab);
    // Each button group makes its own pair exclusive, so choosing a format never clears the choice
    // of tab.
    auto *whatGroup = new QButtonGroup(this);
    whatGroup->addButton(optShownTab);
    whatGroup->addButton(optEveryTab);
    // A tab without rows (the picture tab) has nothing of its own to export.
    optShownTab->setEnabled(shownTabHasRows);
    (shownTabHasRows ? optShownTab : optEveryTab)->setChecked(true);

    auto *form = new QGroupBox(QStringLiteral("Format"), this);
    form->setObjectName(QStringLiteral("fraFormat"));
    optCsv->setObjectName(QStringLiteral("optCsv"));
    optCsv->setText(QStringLiteral("&CSV, for a spreadsheet"));
    optHtml->setObjectName(QStringLiteral("optHtml"));
    optHtml->setText(QStringLiteral("&HTML page, with the flag"));
    auto *formLayout = new QVBoxLayout(form);
    formLayout->addWidget(optCsv);
    formLayout->addWidget(optHtml);
    auto *formGroup = new QButtonGroup(this);
    formGroup->addButton(optCsv);
    formGroup->addButton(optHtml);
    // CSV is always preselected; the tab choice depends on whether the shown tab has rows.
    optCsv->setChecked(true);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("fraButtons"));
    // AcceptRole makes the box emit accepted, which ends the dialog with accept. Being the default
    // button, it also answers Enter.
    cmdOK = buttons->addButton(QStringLiteral("E&xport..."), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addWidget(form);
    layout->addWidget(buttons);
    // Wide enough that the title bar shows the whole title, beside its buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    // The bold title's measured width plus 160 pixels, capped at 900. For example, a 500-pixel
    // title gives a 660-pixel minimum, and an 800-pixel title gives 900.
    setMinimumWidth(std::min(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 160, 900));
}

bool frmExport::everyTab() const
{
    return optEveryTab->isChecked();
}

frmExport::Format frmExport::format() const
{
    // Any state other than HTML checked, including neither button checked, reads as CSV.
    return optHtml->isChecked() ? Html : Csv;
}
