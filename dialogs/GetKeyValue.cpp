#include "dialogs/GetKeyValue.h"

#include <QByteArray>

namespace {

constexpr quint32 BufferSize = 1024;

// The double word's bytes, last to first, as "&h" hex digits and then as
// the unsigned number they spell.
QString doubleWordText(const QByteArray &data)
{
    QString hex;
    for (qsizetype i = data.size() - 1; i >= 0; --i)
        hex += QStringLiteral("%1").arg(static_cast<uchar>(data.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    bool ok = false;
    const qulonglong number = hex.toULongLong(&ok, 16);
    return ok ? QString::number(number) : QStringLiteral("&h") + hex;
}

} // namespace

bool GetKeyValue(RegistryApi &registry, RegistryApi::Handle KeyRoot, const QString &KeyName,
                 const QString &SubKeyRef, QString &KeyVal)
{
    RegistryApi::Handle key = 0;
    // Read rights only: a key the user may read but not change must still open.
    if (registry.openKey(KeyRoot, KeyName.toLocal8Bit(), 0, RegistryApi::ReadAccess, key)
        != RegistryApi::Success) {
        KeyVal.clear();
        return false;
    }

    QByteArray buffer(BufferSize, '\0');
    quint32 type = 0;
    quint32 size = BufferSize;
    const long result = registry.queryValue(key, SubKeyRef.toLocal8Bit(), type, buffer.data(), size);
    if (result != RegistryApi::Success || size > BufferSize) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }

    // A string stored with its terminating zero loses only that zero; an
    // empty value is the empty text.
    QByteArray data = buffer.left(size);
    if (!data.isEmpty() && data.endsWith('\0'))
        data.chop(1);

    if (type == RegistryApi::String)
        KeyVal = QString::fromLocal8Bit(data);
    else if (type == RegistryApi::DoubleWord)
        KeyVal = data.isEmpty() ? QString() : doubleWordText(data);

    registry.closeKey(key);
    return true;
}
