/*
 * Builds one outline of sections, fields and slots from all entities, merging each entity's key
 * order into a shared order. add() is called once per entity; fields(), field() and emptyFields()
 * read the result afterwards. slotTexts() gives one entity's texts by slot, folding year-keyed
 * values into the own-text slot with the newest as its text and the rest as earlier years.
 */
#include "tools/factbook/FactbookOutline.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression &yearKey()
{
    // "Exports 2024" splits into "Exports" and "2024"; only years 1900 to 2099.
    static const QRegularExpression pattern(QStringLiteral("^(.*\\S)\\s+((?:19|20)\\d\\d)\\s*$"));
    return pattern;
}

// "Exports 2024" of the field "Exports": its year; 0 for another key.
int yearOf(const QString &key, const QString &field)
{
    // "Exports 2024" of the field "Exports" gives 2024; "Imports 2024" of the same field gives 0,
    // since the name must match apart from case.
    const QRegularExpressionMatch match = yearKey().match(key);
    if (!match.hasMatch() || match.captured(1).compare(field, Qt::CaseInsensitive) != 0)
        return 0;
    return match.captured(2).toInt();
}

// The slot a key of a field's object fills.
QString slotOf(const QString &key, const QString &field)
{
    // The plain "text" and every year key share the own-text slot; any other key is a slot of its
    // own.
    if (key == u"text" || yearOf(key, field) > 0)
        return OutlineField::OwnText;
    return key;
}

} // namespace

// Example: order [a, c] and keys [a, b, c] give [a, b, c]; order [a, c] and keys [x, c] put x
// before c, giving [a, x, c]; keys none of which are known go last in their own order.
void mergeKeys(QStringList &order, const QStringList &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (order.contains(keys[i]))
            continue;
        // After the key before it, else before the key after it, else last.
        qsizetype at = order.size();
        if (i > 0) {
            // keys[i - 1] is in order by now, found already or inserted in the previous pass, so
            // the index is never -1.
            at = order.indexOf(keys[i - 1]) + 1;
        } else {
            for (qsizetype next = i + 1; next < keys.size(); ++next) {
                if (const qsizetype known = order.indexOf(keys[next]); known >= 0) {
                    at = known;
                    break;
                }
            }
        }
        order.insert(at, keys[i]);
    }
}

// A plain string is its own text; an object gives its "text" string; anything else gives an empty
// string.
QString FactbookOutline::ownText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    const QJsonValue text = value.toObject().value(QStringLiteral("text"));
    return text.isString() ? text.toString() : QString();
}

// Fields are keyed "section/name" and made on first request; the returned reference holds only
// until m_fields next grows.
OutlineField &FactbookOutline::fieldOf(const QString &section, const QString &name)
{
    const QString key = section + u'/' + name;
    auto it = m_fields.find(key);
    if (it == m_fields.end()) {
        OutlineField field;
        field.section = section;
        field.name = name;
        it = m_fields.insert(key, field);
    }
    return *it;
}

void FactbookOutline::add(const Entity &entity)
{
    QStringList sections;
    // A section that this entity leaves empty or lacks does not enter the section order.
    for (const QString &section : entity.order.sections()) {
        if (EntityReader::member(entity.data, section).toObject().isEmpty())
            continue;
        sections << section;
        QStringList fieldNames;
        for (const QString &name : entity.order.fields(section)) {
            const QHash<QString, SlotText> texts = slotTexts(entity.data, section, name);
            // Every field an entity names is remembered, even one with no text, so emptyFields()
            // can list those that never had any.
            if (const QString path = section + u'/' + name; !m_namedSet.contains(path)) {
                m_named << path;
                m_namedSet.insert(path);
            }
            if (texts.isEmpty())
                continue;
            fieldNames << name;
            OutlineField &field = fieldOf(section, name);
            ++field.entities;
            // The slots in the file's order; the years of the own text are one slot.
            QStringList keys = entity.order.parts(section, name);
            if (keys.isEmpty())
                keys << OutlineField::OwnText;
            QStringList slotNames;
            for (const QString &key : keys) {
                const QString slot = slotOf(key, name);
                if (yearOf(key, name) > 0)
                    field.byYear = true;
                // Several year keys map to the own-text slot; it is listed once.
                if (texts.contains(slot) && !slotNames.contains(slot))
                    slotNames << slot;
            }
            // Slots found in the data but not in the key order, such as a key written with extra
            // blanks, are added after the ordered ones.
            for (auto slot = texts.cbegin(); slot != texts.cend(); ++slot) {
                if (!slotNames.contains(slot.key()))
                    slotNames << slot.key();
                // slotEntities counts how many entities have each slot.
                ++field.slotEntities[slot.key()];
            }
            mergeKeys(field.slotNames, slotNames);
        }
        mergeKeys(m_fieldOrder[section], fieldNames);
    }
    mergeKeys(m_sections, sections);
}

QList<const OutlineField *> FactbookOutline::fields(const QString &section) const
{
    QList<const OutlineField *> list;
    // Every name in m_fieldOrder was given a field in add() in the same pass, so the lookup finds
    // it.
    for (const QString &name : m_fieldOrder.value(section))
        list << &*m_fields.constFind(section + u'/' + name);
    return list;
}

const OutlineField *FactbookOutline::field(const QString &section, const QString &name) const
{
    const auto it = m_fields.constFind(section + u'/' + name);
    return it == m_fields.cend() ? nullptr : &*it;
}

QStringList FactbookOutline::emptyFields() const
{
    QStringList empty;
    // Named fields that no entity had text for, in the order first seen.
    for (const QString &path : m_named) {
        if (!m_fields.contains(path))
            empty << path;
    }
    return empty;
}

QHash<QString, SlotText> FactbookOutline::slotTexts(const QJsonObject &entity, const QString &section,
                                                    const QString &field)
{
    QHash<QString, SlotText> texts;
    const QJsonValue value = EntityReader::member(EntityReader::member(entity, section).toObject(), field);
    // A plain string field has only the own text, with no year; a blank one has no slots at all.
    if (value.isString()) {
        if (!value.toString().trimmed().isEmpty())
            texts.insert(OutlineField::OwnText, SlotText{value.toString(), 0, {}});
        return texts;
    }
    const QJsonObject object = value.toObject();
    QList<QPair<int, QString>> years;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key().trimmed();
        const QString text = ownText(*it);
        if (text.trimmed().isEmpty())
            continue;
        // Year keys are kept aside rather than made slots of their own.
        if (const int year = yearOf(key, field.trimmed()); year > 0) {
            years.append({year, text});
            continue;
        }
        const QString slot = slotOf(key, field.trimmed());
        // "total" and "total " are one part.
        if (!texts.contains(slot))
            texts.insert(slot, SlotText{text, 0, {}});
    }
    // Year texts are used only when there is no plain "text": {"Exports 2024": "a", "Exports
    // 2023": "b"} gives the own text "a" for 2024 with [(2023, "b")] as earlier years.
    if (!years.isEmpty() && !texts.contains(OutlineField::OwnText)) {
        std::sort(years.begin(), years.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        texts.insert(OutlineField::OwnText, SlotText{years.first().second, years.first().first, years.mid(1)});
    }
    return texts;
}
