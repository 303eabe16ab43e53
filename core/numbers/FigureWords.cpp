#include "core/numbers/FigureWords.h"

#include "core/numbers/ScaleWords.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

FigureWords::FigureWords(const QString &trailer, bool currency)
    : m_prefix(currency ? QStringLiteral("$") : QString())
{
    QStringList words = trailer.simplified().split(u' ', Qt::SkipEmptyParts);
    static const QList<QPair<QString, double>> scales{{QStringLiteral("thousand"), 1e3},
                                                      {QStringLiteral("million"), 1e6},
                                                      {QStringLiteral("billion"), 1e9},
                                                      {QStringLiteral("trillion"), 1e12}};
    if (!words.isEmpty()) {
        for (const auto &[word, factor] : scales) {
            if (words.first().compare(word, Qt::CaseInsensitive) == 0) {
                m_factor = factor;
                words.removeFirst();
                break;
            }
        }
    }
    m_unit = words.join(u' ');
    // "5.2%", as the Factbook writes a share, not "5.2 %".
    m_percent = m_unit == u"%";
}

QString FigureWords::text(double pageValue, int significant, bool thousands, const QLocale &locale) const
{
    ScaleWordsStyle style;
    style.prefix = m_prefix;
    style.unit = m_percent ? QString() : m_unit;
    style.significant = significant;
    style.wordsFrom = thousands ? 1e3 : 1e6;
    QString text = ScaleWords::format(actual(pageValue), locale, style);
    if (m_percent && !text.isEmpty())
        text += u'%';
    return text;
}

QString FigureWords::besidePage(double pageValue, const QString &pageText, const QLocale &locale) const
{
    if (!(std::fabs(actual(pageValue)) >= 1e6))
        return {};
    // A page that already says the figure with the same scale word ("$943.1
    // billion") gains nothing: the page is the Factbook's English, so the
    // words are compared in English whatever the reader's language.
    static const QRegularExpression scaleWord(QStringLiteral("\\b(thousand|million|billion|trillion)\\b"));
    const QRegularExpressionMatch onPage = scaleWord.match(pageText);
    const QRegularExpressionMatch inWords = scaleWord.match(text(pageValue, 3, false, QLocale::c()));
    if (onPage.hasMatch() && inWords.hasMatch() && onPage.captured(1) == inWords.captured(1))
        return {};
    const QString words = text(pageValue, 3, false, locale);
    // Compared without spaces and group separators: "620 billion " is "620 billion".
    const auto bare = [&locale](QString text) {
        return text.remove(u' ').remove(locale.groupSeparator()).remove(u'\u00a0');
    };
    return bare(words) == bare(pageText) ? QString() : words;
}
