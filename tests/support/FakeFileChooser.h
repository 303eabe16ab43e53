#pragma once

#include "platform/FileChooser.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the save dialog and the replace question from the test's script
// instead of showing them, and records what was asked.
class FakeFileChooser : public FileChooser
{
public:
    struct Asked
    {
        QString title;
        QString suggestedPath;
        QStringList filters;
    };

    QString saveFileName(QWidget *, const QString &title, const QString &suggestedPath,
                         const QStringList &filters, QString &filter) override
    {
        asked.append({title, suggestedPath, filters});
        if (onAsk)
            onAsk();
        if (answers.isEmpty())
            return {};
        const auto answer = answers.takeFirst();
        if (!answer.second.isEmpty())
            filter = answer.second;
        return answer.first;
    }

    bool confirmReplace(QWidget *, const QString &path) override
    {
        replaceAsked.append(path);
        return replace;
    }

    // Each save dialog takes the next answer: the path (empty: cancel) and
    // the filter chosen (empty: the one offered).
    QList<std::pair<QString, QString>> answers;
    bool replace = false;
    std::function<void()> onAsk;
    QList<Asked> asked;
    QStringList replaceAsked;
};
