#pragma once

#include "platform/FileChooser.h"

// The desktop's save dialog, and a question box before replacing a file.
class QtFileChooser : public FileChooser
{
public:
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                         const QStringList &filters, QString &filter) override;
    bool confirmReplace(QWidget *parent, const QString &path) override;
};
