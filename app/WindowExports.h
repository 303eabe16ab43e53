#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class FieldRanking;
class Globals;
class QWidget;
class clsItemCol;
struct Platform;

// The Rank and Compare windows' tables saved as CSV where the user chooses.
namespace WindowExports {

// `countryId`: any listed country, whose row names the data's edition.
void exportRanking(QWidget *parent, Platform &platform, const Globals &globals, const QString &fieldName,
                   const FieldRanking &ranking, qint32 countryId);

struct Country
{
    QString name;
    qint32 id = 0;
};

// Every tab but the picture tab (`captions` are theirs, from tab 1) of the
// two countries' pages.
void exportComparison(QWidget *parent, Platform &platform, const Globals &globals, const Country &first,
                      const Country &second, const QStringList &captions, int tabCount, const clsItemCol &tabs);

} // namespace WindowExports
