#pragma once

#include "platform/RegistryApi.h"

#include <QString>

#include <functional>

// This platform has no system registry. The About box asks it for two
// things only, so this stand-in answers just those under the local machine
// root: the command that opens web addresses (the desktop's URL opener,
// with "%1" for the address) and the "PATH" of a system-information program
// when one is installed. Every other key is missing. Key paths compare
// case-insensitively; the keys can be opened for reading only.
class LocalRegistry : public RegistryApi
{
public:
    // Full path of an executable found on PATH, or empty.
    using ExecutableFinder = std::function<QString(const QString &name)>;

    explicit LocalRegistry(ExecutableFinder finder = {});

    long openKey(Handle root, const QByteArray &path, quint32 options, quint32 access, Handle &key) override;
    long queryValue(Handle key, const QByteArray &name, quint32 &type, char *buffer, quint32 &size) override;
    long closeKey(Handle key) override;

    // The programs tried for system information, in order of preference.
    static const QStringList &systemInfoPrograms();

private:
    enum KeyHandle : Handle { NoKey = 0, BrowserCommandKey = 1, SystemInfoKey = 2 };

    QString commandFor(const QString &program) const;

    ExecutableFinder m_find;
};
