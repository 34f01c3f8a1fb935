/*
 * Switches Qt's own texts between the Russian qtbase catalogue shipped with Qt and Qt's built-in
 * English. The installed translator lives in a guarded pointer and the chosen code in a file-local
 * string, so a repeated call with the same language does nothing.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace platform {

namespace {

// The catalogue in use, owned by the application object.
QPointer<QTranslator> installed;
std::string installedLanguage = "eng";

}  // namespace

bool UseQtTranslations(const std::string& interfaceLanguage) {
    // Any code other than "rus" becomes "eng".
    const std::string language = interfaceLanguage == "rus" ? "rus" : "eng";
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // The guarded pointer turns null once its translator is destroyed, so "rus" with no live
    // translator loads the catalogue again.
    if (language == installedLanguage && (language == "eng" || installed)) return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Set before loading, so a failed Russian load leaves "rus" with no translator, and the next
    // "rus" call retries.
    installedLanguage = language;
    if (language == "eng") return true;
    // Parented to the application, which deletes it when the application object goes.
    auto* translator = new QTranslator(app);
    // Only what Qt's widgets say: qtbase.
    if (!translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    installed = translator;
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace platform
