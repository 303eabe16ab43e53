#include "app/InterfaceLanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InterfaceLanguage::install(QCoreApplication &app, const QLocale &locale)
{
    // The texts are written in English; its file holds only the singular and
    // plural of the texts with a count ("1 country added."), and serves every
    // language without a translation of its own. A translation installed
    // after it is asked first.
    auto *english = new QTranslator(&app);
    if (english->load(QStringLiteral("kartavia_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    auto *translator = new QTranslator(&app);
    // "kartavia_de.qm" for de_DE and de_AT, "kartavia_zh_CN.qm" for zh_CN;
    // English found through the locale's further languages is already there.
    if (!translator->load(locale, QStringLiteral("kartavia"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        || translator->language().startsWith(QLatin1String("en"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // Qt's own texts (the standard buttons of the file and print dialogs), where Debian installs them.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    if (locale.textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return true;
}
