#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The order in which an entity file writes its keys: the Factbook's order of
// sections, of the fields in each section and of the parts of each field.
// Qt's JSON objects keep their keys sorted, so the order is read apart, by a
// parser that keeps it (nlohmann's ordered_json).
class KeyOrder
{
public:
    // The keys of the first three levels, trimmed, each list in file order;
    // empty for bytes that are no JSON object.
    static KeyOrder of(const QByteArray &json);

    // The sections; the fields of `section`; the parts of `field` in `section`.
    QStringList sections() const { return m_keys.value(QString()); }
    QStringList fields(const QString &section) const { return m_keys.value(section); }
    QStringList parts(const QString &section, const QString &field) const
    {
        return m_keys.value(section + u'\x1f' + field);
    }

private:
    QHash<QString, QStringList> m_keys; // by the path of the object, '\x1f' between its keys
};
