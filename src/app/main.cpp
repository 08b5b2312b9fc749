#include <QApplication>
#include <QLocale>

#include "StartupProbe.h"
#include "shell/Form1.h"
#include "shell/ToolPreferences.h"
#include "ui/language/Language.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/Form1Window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvelX"));
    // The desktop entry that names the program, its icon and its menu place.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvelx"));

    qx::QtPlatform platform;
    qx::Form1 form(platform.platform());
    form.Form_Load();
    // The operator's choice of language, else the system's; Japanese when it is neither.
    qx::LanguageSwitch languages;
    languages.use(
        qx::startLanguage(qx::ToolPreferences::load(platform.platform().folders.settingsFolder())
                              .value(QLatin1String(qx::kLanguageKey)),
                          QLocale::system().uiLanguages()));
    qx::Form1Window window(form);
    window.setLanguageSwitch(&languages);
    qx::armStartupProbe(window);
    window.show();
    return app.exec();
}
