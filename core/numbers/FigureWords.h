#pragma once

#include <QLocale>
#include <QString>

// A field's value as a chart writes it: in words as the Factbook writes
// figures ("$3.73 trillion", "1.41 billion people", "45 thousand"), from the
// value in the page's unit ("3,730 billion") and the field's unit text and
// type. Where the page's fixed unit does not bind (axis ticks, legends,
// hovering), such words read better than the page's own form.
class FigureWords
{
public:
    // `trailer` is the page's unit text ("billion", "million sq km", "%");
    // `currency` puts a dollar sign in front, as the page does.
    FigureWords(const QString &trailer, bool currency);

    // The value the page shows, in the field's plain unit: 3,730 billion is 3.73e12.
    double actual(double pageValue) const { return pageValue * m_factor; }
    // In words with at most `significant` significant digits; from a
    // thousand up with `thousands`, from a million up otherwise.
    QString text(double pageValue, int significant = 3, bool thousands = false,
                 const QLocale &locale = QLocale()) const;

    // The words to give beside a page's text `pageText` of the value: a
    // figure of a million or more whose page form is not already these
    // words ("1,410,000,000 people" gains "1.41 billion people", "620
    // billion" and "$943.1 billion" gain nothing); empty otherwise.
    QString besidePage(double pageValue, const QString &pageText, const QLocale &locale = QLocale()) const;

private:
    double m_factor = 1.0;
    QString m_prefix;
    QString m_unit;
    bool m_percent = false;
};
