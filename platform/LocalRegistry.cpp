/*
 * Imitates read-only registry lookups from the programs found on the system. openKey accepts just
 * two key paths under LocalMachine, and only for reading. queryValue answers the browser command
 * key's unnamed value with xdg-open plus a quoted placeholder, and the system information key's
 * PATH value with the first listed program that is found. Programs are looked up through the
 * injected finder, which falls back to QStandardPaths. Each answer is returned as a
 * zero-terminated local 8-bit string, following the registry's buffer-size contract.
 */
#include "platform/LocalRegistry.h"

#include <QStandardPaths>
#include <QStringList>

#include <cstring>

namespace {

// Both paths are matched case-insensitively by sameName, so a caller's different capitals still
// open the key.
const char BrowserCommandPath[] = "SOFTWARE\\Classes\\HTTP\\shell\\open\\command";
const char SystemInfoPath[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

// The system's code for a handle that names no open key.
constexpr long InvalidHandle = 6;

// Decodes `a` from the local 8-bit encoding before comparing, so each side is treated as text
// rather than raw bytes.
bool sameName(const QByteArray &a, const char *b)
{
    return QString::fromLocal8Bit(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A string value as the registry stores it: with its terminating zero.
long answerString(const QString &text, quint32 &type, char *buffer, quint32 &size)
{
    // `size` comes in as the buffer's capacity and goes out as the bytes needed, including the
    // zero. For example, "abc" needs 4; with a capacity of 3 the result is MoreData, size becomes
    // 4, and the buffer is left untouched.
    QByteArray data = text.toLocal8Bit();
    data.append('\0');
    type = RegistryApi::String;
    const quint32 capacity = size;
    size = static_cast<quint32>(data.size());
    if (size > capacity)
        return RegistryApi::MoreData;
    std::memcpy(buffer, data.constData(), size);
    return RegistryApi::Success;
}

} // namespace

// A null finder is replaced by the standard executable search, so m_find can always be called.
LocalRegistry::LocalRegistry(ExecutableFinder finder) : m_find(std::move(finder))
{
    if (!m_find)
        m_find = [](const QString &name) { return QStandardPaths::findExecutable(name); };
}

const QStringList &LocalRegistry::systemInfoPrograms()
{
    // The order sets preference: queryValue takes the first program the finder locates.
    static const QStringList programs = {
            QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
            QStringLiteral("kinfocenter"),         QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager"),
    };
    return programs;
}

QString LocalRegistry::commandFor(const QString &program) const
{
    const QString path = m_find(program);
    if (path.isEmpty())
        return {};
    // A path with a space or tab is quoted, so that a command line built from it still splits at
    // the right place.
    if (path.contains(QLatin1Char(' ')) || path.contains(QLatin1Char('\t')))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

long LocalRegistry::openKey(Handle root, const QByteArray &path, quint32 /*options*/, quint32 access, Handle &key)
{
    // Cleared first, so every failing return leaves the caller with NoKey.
    key = NoKey;
    if (root != LocalMachine)
        return NotFound;
    Handle found = NoKey;
    if (sameName(path, BrowserCommandPath))
        found = BrowserCommandKey;
    else if (sameName(path, SystemInfoPath))
        found = SystemInfoKey;
    else
        return NotFound;
    // These values come from the system, not from us: nothing may change them.
    if ((access & ~ReadAccess) != 0)
        return AccessDenied;
    // Only a recognised path opened with read-only access reaches here.
    key = found;
    return Success;
}

long LocalRegistry::queryValue(Handle key, const QByteArray &name, quint32 &type, char *buffer, quint32 &size)
{
    QString value;
    if (key == BrowserCommandKey && name.isEmpty()) {
        const QString opener = commandFor(QStringLiteral("xdg-open"));
        if (opener.isEmpty())
            return NotFound;
        // The placeholder is quoted, so a target containing spaces stays one argument.
        value = opener + QStringLiteral(" \"%1\"");
    } else if (key == SystemInfoKey && sameName(name, "PATH")) {
        for (const QString &program : systemInfoPrograms()) {
            value = commandFor(program);
            if (!value.isEmpty())
                break;
        }
        if (value.isEmpty())
            return NotFound;
    } else {
        return NotFound;
    }
    return answerString(value, type, buffer, size);
}

long LocalRegistry::closeKey(Handle key)
{
    // No record of opened keys is kept; either known handle closes successfully, and anything else
    // gives InvalidHandle.
    return (key == BrowserCommandKey || key == SystemInfoKey) ? Success : InvalidHandle;
}
