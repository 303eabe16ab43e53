#pragma once

#include "tools/factbook/EntityReader.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One field of the Factbook ("Government/Executive branch") as every entity
// of an edition gives it together: its own text, its parts and its note.
struct OutlineField
{
    QString section;
    QString name;
    // The field's slotNames in the Factbook's order: OwnText for the field's own
    // text (or its newest year's), NoteKey for its note, and its parts by name.
    QStringList slotNames;
    bool byYear = false; // the own text is given by year ("Exports 2024", "Exports 2023")
    int entities = 0;    // entities that give the field
    QHash<QString, int> slotEntities;

    static inline const QString OwnText = QString();
    static inline const QString NoteKey = QStringLiteral("note");
    QString path() const { return section + u'/' + name; }
};

// A slot's text in one entity: what the Factbook writes there, markup and
// all; the newest year's for a field given by year, with its year and the
// earlier years' texts.
struct SlotText
{
    QString text;
    int year = 0;
    QList<QPair<int, QString>> earlier; // newest first
};

// The sections, fields and parts of an edition, gathered over all its
// entities in the Factbook's order: a key one entity lacks takes its place
// after the key that comes before it where it is given.
class FactbookOutline
{
public:
    void add(const Entity &entity);

    const QStringList &sections() const { return m_sections; }
    // The fields of a section, in order.
    QList<const OutlineField *> fields(const QString &section) const;
    const OutlineField *field(const QString &section, const QString &name) const;
    // "section/field" of the fields that entities name without giving them
    // any text: nothing of them can be shown.
    QStringList emptyFields() const;

    // The texts an entity gives a field's slotNames, by slot; a slot without
    // text is left out.
    static QHash<QString, SlotText> slotTexts(const QJsonObject &entity, const QString &section,
                                              const QString &field);
    // The text of a JSON value: a string, or the "text" of an object.
    static QString ownText(const QJsonValue &value);

private:
    OutlineField &fieldOf(const QString &section, const QString &name);

    QStringList m_sections;
    QHash<QString, QStringList> m_fieldOrder; // by section
    QHash<QString, OutlineField> m_fields;    // by "section/field"
    QStringList m_named;                      // "section/field" of every field named, text or not
    QSet<QString> m_namedSet;
};

// Merges one entity's order of keys into the order of all: a key not yet
// in it goes after the key before it, or before the key after it, or last.
void mergeKeys(QStringList &order, const QStringList &keys);
