#include "tools/factbook/KeyOrder.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

QString keyText(const std::string &key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size())).trimmed();
}

void collect(const Json &object, const QString &path, int depth, QHash<QString, QStringList> &keys)
{
    QStringList list;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = keyText(it.key());
        if (!list.contains(key))
            list << key;
        if (depth < 3 && it.value().is_object())
            collect(it.value(), path.isEmpty() ? key : path + u'\x1f' + key, depth + 1, keys);
    }
    // Inserted last: the calls above add to the same table.
    keys.insert(path, list);
}

} // namespace

KeyOrder KeyOrder::of(const QByteArray &json)
{
    KeyOrder order;
    // No exceptions: bytes that are no JSON give a discarded value.
    const Json document = Json::parse(json.cbegin(), json.cend(), nullptr, false);
    if (document.is_object())
        collect(document, QString(), 1, order.m_keys);
    return order;
}
