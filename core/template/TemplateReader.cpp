#include "core/template/TemplateReader.h"

#include "core/errors/ClassicError.h"
#include "core/files/FileTest.h"
#include "core/numbers/LeadingNumber.h"
#include "core/template/clsItemCol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringView>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr QChar Bar = QLatin1Char('|');

QString withoutSpaces(QStringView text)
{
    // Only the space character: tabs around a caption stay.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin).toString();
}

qint16 precisionOf(QStringView text)
{
    const double rounded = std::nearbyint(leadingNumericValue(text.toString()));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint16>::min()
        || rounded > std::numeric_limits<qint16>::max())
        throw classicError(ErrorNumber::Overflow);
    return qint16(rounded);
}

// Splits off the text before the next bar; a missing bar is an invalid argument.
QStringView takeSegment(QStringView &rest)
{
    const qsizetype bar = rest.indexOf(Bar);
    if (bar < 0)
        throw classicError(ErrorNumber::InvalidArgument);
    const QStringView segment = rest.left(bar);
    rest = rest.mid(bar + 1);
    return segment;
}

class LineReader
{
public:
    explicit LineReader(clsItemCol &tabs) : m_tabs(tabs) {}

    void read(QStringView line, qint32 number)
    {
        if (line.startsWith(QLatin1Char('!'))) {
            m_tab = m_tabs.Add(withoutSpaces(line.mid(1)), number);
        } else if (line.startsWith(QLatin1Char('~'))) {
            const auto group = currentTab().Fields()->Add(withoutSpaces(line.mid(1)), QString(), 0);
            m_target = group->Fields();
        } else if (line.isEmpty()) {
            m_target = currentTab().Fields();
        } else if (line.contains(Bar)) {
            readField(line);
        }
    }

private:
    const clsItemEl &currentTab() const
    {
        if (!m_tab)
            throw classicError(ErrorNumber::ObjectNotSet);
        return *m_tab;
    }

    // The faults of one line show in this order: a missing bar, then a
    // precision out of range, then no collection to add to.
    void readField(QStringView line)
    {
        QStringView rest = line;
        const QStringView name = takeSegment(rest);
        const QStringView precisionText = takeSegment(rest);
        const QStringView trailer = takeSegment(rest);
        const qint16 precision = precisionOf(precisionText);
        if (!m_target)
            throw classicError(ErrorNumber::ObjectNotSet);
        m_target->Add(name.toString(), trailer.toString(), precision);
    }

    clsItemCol &m_tabs;
    std::shared_ptr<clsItemEl> m_tab;
    std::shared_ptr<clsFieldCol> m_target;
};

// A real template is a few kilobytes; anything far larger is no template,
// and reading it would take the window's time and memory.
constexpr qint64 MaxTemplateBytes = 16 * 1024 * 1024;
// The most of a faulty line that an error box shows.
constexpr qsizetype MaxShownLine = 80;

[[noreturn]] void throwOpenError(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    int number = ErrorNumber::PathFileAccess;
    if (!info.exists())
        number = ErrorNumber::FileNotFound;
    else if (!info.isDir() && !info.isReadable())
        number = ErrorNumber::PermissionDenied;
    throw AppError(number, classicErrorDescription(number) + QStringLiteral(": ") + shown);
}

} // namespace

void TemplateReader::read(const QString &path, clsItemCol &tabs)
{
    QFile file(path);
    // Only a regular file is a template: a folder may open on some systems,
    // and opening a pipe would wait for a writer.
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile()))
        throwOpenError(path);
    // A link may lead to a file that only looks regular (/proc, /sys).
    if (const QString why = specialFileReason(path); !why.isEmpty())
        throw AppError(ErrorNumber::PathFileAccess,
                       classicErrorDescription(ErrorNumber::PathFileAccess) + QStringLiteral(": ")
                               + QDir::toNativeSeparators(path) + QStringLiteral(" ") + why);
    if (!file.open(QIODevice::ReadOnly))
        throwOpenError(path);
    const auto tooLarge = [&path](qint64 size) {
        return AppError(ErrorNumber::OutOfMemory,
                        classicErrorDescription(ErrorNumber::OutOfMemory) + QStringLiteral(": ")
                                + QDir::toNativeSeparators(path)
                                + QStringLiteral(" is %1 bytes; a template may be at most %2 MB")
                                          .arg(size)
                                          .arg(MaxTemplateBytes >> 20));
    };
    if (file.size() > MaxTemplateBytes)
        throw tooLarge(file.size());
    // One byte more than the limit tells a file that grew meanwhile.
    const QByteArray bytes = file.read(MaxTemplateBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw AppError(ErrorNumber::DeviceIO,
                       classicErrorDescription(ErrorNumber::DeviceIO) + QStringLiteral(": ")
                               + QDir::toNativeSeparators(path));
    if (bytes.size() > MaxTemplateBytes)
        throw tooLarge(bytes.size());
    file.close();
    readText(bytes, tabs, info.fileName());
}

QString TemplateReader::whereText(const QString &fileName, qint32 lineNumber, QStringView line)
{
    QString shown = line.left(MaxShownLine).toString();
    if (line.size() > MaxShownLine)
        shown += QChar(0x2026);
    return QStringLiteral("%1, line %2: %3").arg(fileName).arg(lineNumber).arg(shown);
}

void TemplateReader::readText(const QByteArray &bytes, clsItemCol &tabs, const QString &fileName)
{
    const QString text = decode(bytes);
    const QStringView all(text);
    LineReader reader(tabs);
    qint32 number = 0;
    qsizetype start = 0;
    const qsizetype size = all.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && all[end] != QLatin1Char('\r') && all[end] != QLatin1Char('\n'))
            ++end;
        if (number == std::numeric_limits<qint32>::max())
            throw classicError(ErrorNumber::Overflow);
        ++number;
        const QStringView line = all.mid(start, end - start);
        try {
            reader.read(line, number);
        } catch (const AppError &error) {
            // The number stays; the description says where.
            throw AppError(error.number(),
                           error.description() + QStringLiteral(" (") + whereText(fileName, number, line)
                                   + QLatin1Char(')'));
        }
        start = end + 1;
        if (end + 1 < size && all[end] == QLatin1Char('\r') && all[end + 1] == QLatin1Char('\n'))
            ++start;
    }
}

QString TemplateReader::decode(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;

    QStringDecoder ansi("Windows-1252", QStringDecoder::Flag::ConvertInitialBom);
    if (ansi.isValid())
        return ansi.decode(data);
    return QString::fromLatin1(data);
}
