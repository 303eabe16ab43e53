// The leading numeric value of a text and the number pattern of a value.
#include "core/data/DaoType.h"
#include "core/errors/AppError.h"
#include "core/numbers/LeadingNumber.h"
#include "core/page/ValueFormatter.h"
#include "fuzz/FuzzSupport.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first three bytes drive the choices, and the rest becomes the text.
    if (size < 3)
        return 0;
    static const int types[] = {DaoType::Integer, DaoType::Long, DaoType::Currency, DaoType::Single,
                                DaoType::Double,  DaoType::Text, DaoType::Date,     DaoType::Memo};
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France)};
    // Chosen by modulo: data[0] = 10 gives 10 % 8 = 2, Currency, and data[1] = 4 gives 4 % 3 = 1,
    // German.
    const int type = types[data[0] % std::size(types)];
    const QLocale &locale = locales[data[1] % std::size(locales)];
    // Mostly small precisions, sometimes any 16-bit one.
    const qint16 precision = (data[2] & 0x80) ? qint16((data[2] << 8) | data[0]) : qint16(data[2] % 40);
    // Invalid UTF-8 is passed on as whatever QString makes of it.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    // The result is unused; only a crash or hang counts here.
    leadingNumericValue(text);
    try {
        ValueFormatter::applyNumberPattern(text, precision, locale);
    } catch (const AppError &) {
    }
    try {
        // The unit text stays fixed, so only the type, text, precision and locale vary.
        ValueFormatter::format(type, text, precision, QStringLiteral("km"), locale);
    } catch (const AppError &) {
    }
    return 0;
}
