#pragma once

#include "core/errors/AppError.h"
#include "core/page/PageSink.h"

#include <QRegularExpression>
#include <QStringList>

// Writes down every step of a page build, one line each, in order:
//   clear, list, picture <path>, row <kind> <text>, value <text>,
//   progress <n>, error <number> <procedure>.
class RecordingPageSink : public PageSink
{
public:
    void clearRows() override { steps << QStringLiteral("clear"); }
    void showList() override { steps << QStringLiteral("list"); }
    void showPicture(const QString &path) override { steps << QStringLiteral("picture ") + path; }
    void addRow(const QString &text, PageRowKind kind) override
    {
        static const char *const kinds[] = {"field", "group", "sub"};
        steps << QStringLiteral("row %1 %2").arg(QLatin1String(kinds[int(kind)]), text);
    }
    void setRowValue(const QString &value) override { steps << QStringLiteral("value ") + value; }
    void setProgress(int value) override { steps << QStringLiteral("progress %1").arg(value); }
    void reportError(const AppError &error, const QString &procedure) override
    {
        steps << QStringLiteral("error %1 %2").arg(error.number()).arg(procedure);
        descriptions << error.description();
    }

    // Only the steps that start with `prefix`.
    QStringList only(const QString &prefix) const { return steps.filter(QRegularExpression(u'^' + prefix)); }

    QStringList steps;
    QStringList descriptions;
};
