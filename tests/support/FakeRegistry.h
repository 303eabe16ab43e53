#pragma once

#include "platform/RegistryApi.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <cstring>

// A registry held in memory: keys below the local machine root with values
// of a type and raw bytes. A key can refuse any access beyond reading, as a
// key the user may read but not change does. Records the access masks asked
// for and which handles are still open.
class FakeRegistry : public RegistryApi
{
public:
    struct Value
    {
        quint32 type = String;
        QByteArray data;
    };

    struct Key
    {
        QMap<QString, Value> values; // by lower-case name
        bool denyWrite = false;
    };

    void setValue(const QString &keyPath, const QString &name, quint32 type, const QByteArray &data)
    {
        keys[keyPath.toLower()].values[name.toLower()] = {type, data};
    }
    // A string as the registry usually holds it: with its terminating zero.
    void setString(const QString &keyPath, const QString &name, const QString &text)
    {
        setValue(keyPath, name, String, text.toLocal8Bit() + QByteArray(1, '\0'));
    }
    void addKey(const QString &keyPath, bool denyWrite = false) { keys[keyPath.toLower()].denyWrite = denyWrite; }

    long openKey(Handle root, const QByteArray &path, quint32 options, quint32 access, Handle &key) override
    {
        accessMasks.append(access);
        lastOptions = options;
        key = 0;
        const QString name = QString::fromLocal8Bit(path).toLower();
        if (root != LocalMachine || !keys.contains(name))
            return NotFound;
        if (keys[name].denyWrite && (access & ~ReadAccess) != 0)
            return AccessDenied;
        key = ++m_lastHandle;
        openHandles.insert(key, name);
        return Success;
    }

    long queryValue(Handle key, const QByteArray &name, quint32 &type, char *buffer, quint32 &size) override
    {
        if (!openHandles.contains(key))
            return 6;
        const Key &k = keys[openHandles[key]];
        const QString valueName = QString::fromLocal8Bit(name).toLower();
        if (!k.values.contains(valueName))
            return NotFound;
        const Value &v = k.values[valueName];
        type = v.type;
        const quint32 capacity = size;
        size = static_cast<quint32>(v.data.size());
        if (size > capacity)
            return MoreData;
        if (size > 0)
            std::memcpy(buffer, v.data.constData(), size);
        return Success;
    }

    long closeKey(Handle key) override { return openHandles.remove(key) > 0 ? Success : 6; }

    QMap<QString, Key> keys; // by lower-case path
    QList<quint32> accessMasks;
    quint32 lastOptions = 0;
    QMap<Handle, QString> openHandles;

private:
    Handle m_lastHandle = 0;
};
