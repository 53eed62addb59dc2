// Qt's own Czech texts.
#include "platform/ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dufo::ui {

bool installQtCzech(QCoreApplication& app)
{
    // The property on the application marks the work as done, so a second call does not install
    // another translator. It is set only after success, so a call that failed can be repeated.
    if (app.property("dufo_qt_cs").toBool())
        return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    app.setProperty("dufo_qt_cs", true);
    return true;
}

}  // namespace dufo::ui
