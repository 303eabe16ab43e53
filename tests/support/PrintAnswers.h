#pragma once

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

// The print dialog answered as a user does with "Print to File (PDF)" at
// `path`, then OK.
inline std::function<void(QWidget &)> printToPdf(const QString &path)
{
    return [path](QWidget &box) {
        auto *dialog = qobject_cast<QPrintDialog *>(&box);
        QVERIFY(dialog);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(path);
        dialog->done(QDialog::Accepted);
    };
}
