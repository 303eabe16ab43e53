#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One table of a Jet file as kartavia-jetread hands it over: its columns with
// their Jet type codes (which are DAO's codes) and its rows. A value is
// qlonglong, double, QString, QByteArray or a null QVariant; Currency comes
// as a double of its exact four-decimal value, a date as its day number
// counted from 1899-12-30.
struct JetColumn
{
    QString name;
    int jetType = 0;
};

struct JetTable
{
    QString name;
    QList<JetColumn> columns;
    QList<QVariantList> rows;
};
