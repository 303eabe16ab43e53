#include "platform/QtFileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

QString QtFileChooser::saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                                    const QStringList &filters, QString &filter)
{
    // The dialog keeps its history and sizes in the user's QtProject.conf,
    // whatever its options; this program writes no settings, so those of
    // the user's scope lead where no file can be made (a folder under
    // /dev/null), and the dialog opens with its defaults.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("dlgSaveFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing is asked by the caller, after the
    // file's extension is settled, so that it is asked once and always.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    if (!filter.isEmpty())
        dialog.selectNameFilter(filter);
    const QFileInfo suggested(suggestedPath);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

bool QtFileChooser::confirmReplace(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QtFileChooser", "Confirm Save As"),
                    QCoreApplication::translate("QtFileChooser", "%1 already exists.\nDo you want to replace it?")
                            .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("dlgConfirmReplace"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
