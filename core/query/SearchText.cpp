#include "core/query/SearchText.h"

namespace {

bool isMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Marks between the words count as blanks: "cote d ivoire" finds
// "Côte d'Ivoire", "guinea bissau" finds "Guinea-Bissau".
QString withoutPunctuation(QString text)
{
    for (QChar &c : text) {
        if (c.isPunct())
            c = u' ';
    }
    return text;
}

} // namespace

QString searchText(const QString &name)
{
    // Plain ASCII needs neither decomposition nor mark removal.
    bool ascii = true;
    for (QChar c : name) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return withoutPunctuation(name.toCaseFolded());

    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (!isMark(c))
            kept += c;
    }
    return withoutPunctuation(kept.toCaseFolded());
}
