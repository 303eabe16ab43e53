#pragma once

// The importer's tests' fixture: a small Factbook tree written by the test
// itself, its import, and reading back what the import wrote.
#include "tools/import/FactbookImporter.h"

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// {"Government": {"Country name": {"conventional short form": {"text": "..."}}}} from a path and a text.
void put(QJsonObject &root, const QStringList &path, const QString &text);
void writeFile(const QString &path, const QByteArray &content);
// What a flag file begins with: the importer copies only PNG pictures.
QByteArray pngFile(const QByteArray &rest);
QByteArray readFile(const QString &path);
// Rows of a query as texts ("" for Null, "NULL" is never a Factbook value).
QList<QStringList> query(const QString &database, const QString &sql);
// Entries of a folder, hidden ones included.
QStringList entries(const QDir &folder);
// The entries of a set written by the importer, with the name of its one
// generation folder made constant.
QStringList setEntries(const QDir &folder);
// What a reader of the output folder sees through its entries: the
// database's rows (its bytes when it is no database), the template and each
// flag with its bytes.
QString shownSet(const QDir &output);
QString declaredType(const QString &database, const QString &column);

// Writes a tree of four entities of the 2015 layout, a flag folder and an
// output folder beside it, new for each test; the tests of the import
// derive from it.
class ImportFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init();

protected:
    QProcess::ExitStatus runImporter(const QStringList &straceArguments, QString *errors = nullptr) const;
    QString entityPath(const QString &relative) const { return m_factbook.filePath(relative); }
    void writeEntity(const QString &relative, const QList<QPair<QString, QString>> &facts);
    ImportSummary import();
    // Imports a small tree in the final edition's layout instead.
    ImportSummary importFinalEdition();
    QString database() const { return m_output.filePath(QStringLiteral("kartavia.mdb")); }
    QString value(const QString &code, const QString &column);

    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_factbook;
    QDir m_flags;
    QDir m_output;
};
