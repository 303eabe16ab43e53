#include "app/InterfaceLanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InterfaceLanguage::install(QCoreApplication &app, const QLocale &locale)
{
    auto *translator = new QTranslator(&app);
    // "kartavia_de.qm" for de_DE and de_AT, "kartavia_zh_CN.qm" for zh_CN.
    if (!translator->load(locale, QStringLiteral("kartavia"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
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
