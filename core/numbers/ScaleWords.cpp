#include "core/numbers/ScaleWords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

struct Scale
{
    double size;
    const char *word;
};

// Largest first. The words are the Factbook's; other languages get their
// own short forms (German "Mrd." for a billion, which in German is "Milliarde":
// a German "Billion" is a million million).
constexpr std::array<Scale, 4> Scales{{{1e12, QT_TRANSLATE_NOOP("ScaleWords", "trillion")},
                                       {1e9, QT_TRANSLATE_NOOP("ScaleWords", "billion")},
                                       {1e6, QT_TRANSLATE_NOOP("ScaleWords", "million")},
                                       {1e3, QT_TRANSLATE_NOOP("ScaleWords", "thousand")}}};

// The scale word in the locale's language. The Factbook's English words stand
// in the C and English locales, which is how figures are stored, whatever
// translation the program has loaded.
QString scaleWord(const Scale &scale, const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::C || language == QLocale::English)
        return QLatin1String(scale.word);
    return QCoreApplication::translate("ScaleWords", scale.word);
}

constexpr int MaxSignificant = 15;

int clampSignificant(int significant)
{
    return qBound(1, significant, MaxSignificant);
}

// Decimals that leave `significant` significant digits of a positive value.
int decimalsFor(double magnitude, int significant)
{
    if (magnitude <= 0)
        return 0;
    const int integerDigits = int(std::floor(std::log10(magnitude))) + 1;
    return qMax(0, significant - integerDigits);
}

// Fixed-point digits of a positive value, trailing zeros of the fraction
// dropped: "25.676", "29730", "0.00044".
QString plainDigits(double magnitude, int significant)
{
    QString text = QString::number(magnitude, 'f', decimalsFor(magnitude, significant));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// "1234567.5" with the locale's group separator and decimal point.
QString localized(const QString &digits, const QLocale &locale)
{
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? digits : digits.left(point);
    QString result;
    const bool grouped = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (grouped && i > 0 && (integer.size() - i) % 3 == 0)
            result += locale.groupSeparator();
        result += integer[i];
    }
    if (point >= 0)
        result += locale.decimalPoint() + digits.mid(point + 1);
    return result;
}

} // namespace

double ScaleWords::rounded(double value, int significant)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    // The shortest decimal form at that many digits, read back.
    return QString::number(value, 'e', clampSignificant(significant) - 1).toDouble();
}

QString ScaleWords::format(double value, const QLocale &locale, const Style &style)
{
    if (!std::isfinite(value))
        return {};
    const int significant = clampSignificant(style.significant);
    // Rounded first, so 999,999.6 at six digits reads "1 million".
    const double magnitude = std::fabs(rounded(value, significant));

    QString digits;
    QString word;
    for (const Scale &scale : Scales) {
        if (scale.size < style.wordsFrom || magnitude < scale.size)
            continue;
        digits = plainDigits(magnitude / scale.size, significant);
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        if (point >= 0 && digits.size() - point - 1 > style.wordDecimals)
            break;
        word = scaleWord(scale, locale);
        break;
    }
    if (word.isEmpty())
        digits = plainDigits(magnitude, significant);

    const bool zero = digits.toDouble() == 0;
    QString result;
    if (value < 0 && !zero)
        result += locale.negativeSign();
    result += style.prefix + localized(digits, locale);
    if (!word.isEmpty())
        result += QLatin1Char(' ') + word;
    if (!style.unit.isEmpty())
        result += QLatin1Char(' ') + style.unit;
    return result;
}

std::optional<double> ScaleWords::read(const QString &text)
{
    // Sign, dollar, digits grouped by threes, decimals, a scale word, then
    // any unit that does not start with a digit.
    static const QRegularExpression figure(
            QStringLiteral("^\\s*(-|\u2212)?\\$?(\\d{1,3}(?:,\\d{3})*|\\d+)(\\.\\d+)?(?: "
                           "(thousand|million|billion|trillion))?(?=$| [^\\d])"));
    const QRegularExpressionMatch match = figure.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(2) + match.captured(3);
    digits.remove(QLatin1Char(','));
    bool ok = false;
    double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QString word = match.captured(4);
    for (const Scale &scale : Scales) {
        if (word == QLatin1String(scale.word))
            value = rounded(value * scale.size);
    }
    return match.captured(1).isEmpty() ? value : -value;
}
