/*
 * Looks up Qt's own catalogue for the system locale and installs it if there is one.
 */
#include "app/desktop/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace skorvik {

void LoadToolkitTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Installing does not hand over ownership; the application, as parent, deletes the
        // translator.
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace skorvik
