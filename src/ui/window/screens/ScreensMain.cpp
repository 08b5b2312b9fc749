// Draws the main window offscreen with sample values and writes one PNG per page:
//   quorvelx_screens <output folder>
// page0.png .. page4.png show the window as after a read, page0-en.png .. page4-en.png the same
// in English; pageN-panels.png show the same page
// with the panels that are hidden by design (motor gear, "書き込み中", hints, fine trim);
// restore.png and restore-done.png show the restore window before and after a restore;
// traffic-monitor.png the traffic monitor over the start of a read-all; progress.png the lower
// strip during a read-all; night-*.png the same in night vision (the five pages, the restore
// window, the traffic monitor); small-screen.png the window on a 1366 x 768 screen, where a task
// bar and a title bar leave it 700 pixels of height.

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include "shell/Form1.h"
#include "ui/language/Language.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/Form1Window.h"
#include "ui/window/screens/ProgressScreen.h"
#include "ui/window/screens/RestoreScreens.h"
#include "ui/window/screens/SampleValues.h"
#include "ui/window/screens/TrafficScreens.h"

namespace {

bool savePage(qx::Form1Window& window, int page, const QString& path) {
    auto* tabs = qobject_cast<QTabWidget*>(window.control(QStringLiteral("SSTab1")));
    tabs->setCurrentIndex(page);
    // The page that comes to the front takes the tab control's size as its layout is done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    if (!out.exists() && !QDir().mkpath(out.path())) return 1;

    QTemporaryDir settings;  // the pictures do not depend on this machine's saved choices
    qputenv("QUORVELX_HOME", settings.path().toLocal8Bit());
    qx::QtPlatform platform;
    qx::Form1 form(platform.platform());
    form.Form_Load();
    qx::screens::fillSampleValues(form.controls());
    qx::LanguageSwitch languages;  // Japanese, whatever this machine's language
    languages.use(qx::Language::Japanese);
    qx::Form1Window window(form);
    window.setLanguageSwitch(&languages);

    bool ok = true;
    for (int page = 0; page < 5; ++page)
        ok &= savePage(window, page, out.filePath(QStringLiteral("page%1.png").arg(page)));
    languages.use(qx::Language::English);
    form.controls().setText(QStringLiteral("Combo10"), qx::languageEntry(qx::Language::English));
    for (int page = 0; page < 5; ++page)
        ok &= savePage(window, page, out.filePath(QStringLiteral("page%1-en.png").arg(page)));
    languages.use(qx::Language::Japanese);
    form.controls().setText(QStringLiteral("Combo10"), qx::languageEntry(qx::Language::Japanese));

    window.setNightMode(true);
    for (int page = 0; page < 5; ++page)
        ok &= savePage(window, page, out.filePath(QStringLiteral("night-page%1.png").arg(page)));
    window.setNightMode(false);

    qx::Controls& controls = form.controls();
    for (const char* panel : {"Picture6", "Picture7", "Picture4", "Picture9"})
        controls.setVisible(QLatin1String(panel), true);
    for (int page : {0, 2, 3})
        ok &= savePage(window, page, out.filePath(QStringLiteral("page%1-panels.png").arg(page)));
    ok &= qx::screens::saveRestoreWindows(form, &window, out);
    window.setNightMode(true);
    ok &= qx::screens::saveRestoreWindows(form, &window, out, QStringLiteral("night-"));
    ok &= qx::screens::saveTrafficMonitor(form, &window, out, QStringLiteral("night-"));
    window.setNightMode(false);
    ok &= qx::screens::saveTrafficMonitor(form, &window, out);  // its replies change fields
    ok &= qx::screens::saveProgressStrip(form, window, out);    // it locks the settings
    // Last: shown, the window lays out its scroll areas at the size it is given. Its first
    // activation runs too (lamps not read, settings locked), as at a start.
    qobject_cast<QTabWidget*>(window.control(QStringLiteral("SSTab1")))->setCurrentIndex(0);
    window.show();
    window.fitInto(QRect(0, 0, 1366, 700));
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    ok &= savePage(window, 0, out.filePath(QStringLiteral("small-screen.png")));
    return ok ? 0 : 1;
}
