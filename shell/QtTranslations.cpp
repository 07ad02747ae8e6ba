/*
 * Swaps the Qt translator installed for the application for one of the given language, or for none
 * when Qt ships no qtbase file for it.
 */
#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString TranslatorName = QStringLiteral("qtTranslations");

} // namespace

void useQtTranslations(const QString& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    // The language chosen before goes: its texts must not show through the new one's gaps.
    delete application->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(application);
    // The object name is how the next call finds this translator among the application's children
    // and deletes it.
    translator->setObjectName(TranslatorName);
    // QLocale wants underscores, so "it-IT" becomes "it_IT".
    const QLocale locale(QString(language).replace(QLatin1Char('-'), QLatin1Char('_')));
    // When loading fails the translator is deleted unused, and no Qt translator remains installed.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
