#pragma once

#include <QLocale>

class QCoreApplication;

// The interface in the reader's language: loads the program's translation
// for `locale` (built into the program) and, for a language written right
// to left, mirrors the layout. An English locale, or one without a
// translation, leaves every text as written, but for the singular of the
// texts with a count.
class InterfaceLanguage
{
public:
    // Returns whether a translation was installed; the translator belongs to `app`.
    static bool install(QCoreApplication &app, const QLocale &locale = QLocale());
};
