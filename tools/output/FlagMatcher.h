#pragma once

#include <QString>

// Finds an entity's flag picture. Flags are named by ISO 3166 code, which the
// Factbook lacks: it comes from the "Internet country code" (".uk" is GB), and
// from a table of our own for entities without one.
class FlagMatcher
{
public:
    // pngFolder holds "<iso>.png" files; an empty folder name matches no flags.
    explicit FlagMatcher(QString pngFolder);

    // Lower-case ISO code, or empty when the entity has no flag of its own.
    static QString isoCode(const QString &factbookCode, const QString &internetCountryCode);
    // Full path of the flag file for an ISO code, or empty when nothing has its name.
    QString flagFile(const QString &isoCode) const;
    // Why the file at path cannot be a flag (not a regular file, larger than
    // limit, not a PNG picture), or the empty text when it can.
    static QString problemWith(const QString &path, qint64 limit);

private:
    QString m_folder;
};
