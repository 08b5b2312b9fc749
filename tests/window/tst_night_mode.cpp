// Night vision: every window and box of the tool drawn red on black (no pixel with a green or blue
// above 16), the lamps told apart by shape and brightness, the mode switched by "夜間" and
// Ctrl+Shift+N without touching the control model, and remembered in QuorvelX.conf.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "shell/ControlLocking.h"
#include "shell/SettingsFiles.h"
#include "shell/ToolPreferences.h"
#include "ui/devices/SerialPortsWindow.h"
#include "ui/look/NightLook.h"
#include "ui/qt/QtFileDialogs.h"
#include "ui/qt/QtMessageBoxes.h"
#include "ui/window/LampWidget.h"
#include "ui/window/SequenceProgressBar.h"
#include "ui/window/SettingsRestoreWindow.h"
#include "ui/window/TrafficMonitorWindow.h"
#include "window/WindowRig.h"
#include "write/SettingsBackup.h"
#include "write/SettingsRestore.h"

using namespace qx;
using qx::windowtest::WindowRig;

namespace {

constexpr int kMostGreenOrBlue = 16;

// Pixels whose green or blue is above the limit, and where the first one is.
struct Stray {
    int count = 0;
    QPoint first;
    QRgb colour = 0;
};

Stray strayPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Stray stray;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qGreen(c) <= kMostGreenOrBlue && qBlue(c) <= kMostGreenOrBlue) continue;
            if (stray.count++ == 0) {
                stray.first = QPoint(x, y);
                stray.colour = c;
            }
        }
    return stray;
}

QString strayText(const Stray& s) {
    return QStringLiteral("%1 pixels, the first at %2,%3: #%4")
        .arg(s.count)
        .arg(s.first.x())
        .arg(s.first.y())
        .arg(s.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The modal box or dialog that `open` shows, drawn once it is up, then closed.
QImage grabModal(const std::function<void()>& open) {
    QImage picture;
    QTimer::singleShot(0, [&picture] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        picture = modal->grab().toImage();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        modal->close();
    });
    open();
    return picture;
}

QWidget* topLevelOfClass(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible()) return w;
    return nullptr;
}

RestorePlan samplePlan(const Controls& controls) {
    SettingsBackup backup =
        takeBackup(controls, QStringLiteral("QuorvelX"), QStringLiteral("2024-03-01 21:14:08"),
                   QStringLiteral("COM3"));
    backup.values.insert(QStringLiteral("Text1(0)"), QStringLiteral("200"));
    RestorePlan plan = planRestore(controls, parseBackupFile(backupFileBytes(backup)));
    // One row of each outcome, so that every row colour is drawn.
    const RestoreState states[] = {RestoreState::Verified, RestoreState::NotVerified,
                                   RestoreState::Written, RestoreState::Idle};
    for (std::size_t i = 0; i < plan.rows.size() && i < 4; ++i) plan.rows[i].state = states[i];
    return plan;
}

// The main window in the states that use the most colours: lamps in all three states, a refused
// value, locked (disabled) controls, a selection, the progress bar part-way, every panel shown.
void showEverything(WindowRig& rig, bool refusedValue = true) {
    Controls& controls = rig.controls();
    for (const char* panel : {"Picture6", "Picture7", "Picture4", "Picture9"})
        controls.setVisible(QLatin1String(panel), true);
    controls.setVisible(QStringLiteral("Image3"), true);
    controls.setBackColor(QStringLiteral("Shape1"), kLampLit);
    controls.setBackColor(QStringLiteral("Shape2"), kLampUnlit);
    controls.setBackColor(QStringLiteral("Shape3"), kLampNotRead);
    controls.setText(QStringLiteral("Text1(0)"), QStringLiteral("x#"));
    if (refusedValue)
        controls.setMark(QStringLiteral("Text1(0)"), QStringLiteral("数字ではありません"));
    rig.window.sequenceProgress().started(QStringLiteral("設定の読み込み（シリアル）"), 46, 9000);
    rig.window.sequenceProgress().stepReached(20, 46, 5000);
    auto* field = rig.widget<QLineEdit>(QStringLiteral("Text1(1)"));
    field->setText(QStringLiteral("6400"));
    field->selectAll();
}

}  // namespace

class NightModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowIsRedOnBlack_data() {
        QTest::addColumn<QString>("what");
        for (const char* what :
             {"page 0", "page 1", "page 2", "page 3", "page 4", "traffic monitor", "restore window",
              "serial ports", "message box", "question box", "file dialog", "tooltip", "combo list",
              "disabled buttons"})
            QTest::newRow(what) << QString::fromLatin1(what);
    }
    void everyWindowIsRedOnBlack() {
        QFETCH(QString, what);
        WindowRig rig;
        rig.window.setNightMode(true);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QCoreApplication::processEvents();
        showEverything(rig);

        QImage picture;
        if (what.startsWith(QLatin1String("page "))) {
            rig.widget<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(what.mid(5).toInt());
            picture = rig.window.grab().toImage();
        } else if (what == QLatin1String("disabled buttons")) {
            AllDispOFF(rig.controls());
            picture = rig.window.grab().toImage();
        } else if (what == QLatin1String("traffic monitor")) {
            TrafficMonitorWindow monitor(*rig.fakes.form);
            monitor.show();
            picture = monitor.grab().toImage();
        } else if (what == QLatin1String("restore window")) {
            SettingsRestoreWindow restore(*rig.fakes.form, samplePlan(rig.controls()));
            restore.show();
            picture = restore.grab().toImage();
        } else if (what == QLatin1String("serial ports")) {
            SerialPortsWindow ports(
                [] {
                    return QList<SerialPortRow>{
                        {QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0"),
                         QStringLiteral("FT232R USB UART"), QStringLiteral("0403:6001")},
                        {QStringLiteral("-"), QStringLiteral("/dev/ttyS0"), QString(), QString()}};
                },
                {});
            ports.show();
            picture = ports.grab().toImage();
        } else if (what == QLatin1String("message box")) {
            QtMessageBoxes boxes;
            picture = grabModal([&] {
                boxes.show(QStringLiteral("書き込みが終了しました"), QStringLiteral("QuorvelX"),
                           MessageBoxes::Buttons::Ok);
            });
        } else if (what == QLatin1String("question box")) {
            QtMessageBoxes boxes;
            picture = grabModal([&] {
                boxes.show(QStringLiteral("工場出荷時設定に戻しますか？"), QStringLiteral("確認"),
                           MessageBoxes::Buttons::OkCancel);
            });
        } else if (what == QLatin1String("file dialog")) {
            QtFileDialogs files;
            picture = grabModal([&] {
                files.openFileName(QStringLiteral("設定復元"), QStringLiteral("JSON (*.json)"));
            });
        } else if (what == QLatin1String("tooltip")) {
            QWidget* field = rig.window.control(QStringLiteral("Text1(0)"));
            QToolTip::showText(field->mapToGlobal(QPoint(4, 4)), field->toolTip(), field);
            QWidget* tip = topLevelOfClass("QTipLabel");
            QVERIFY(tip);
            picture = tip->grab().toImage();
        } else if (what == QLatin1String("combo list")) {
            auto* combo = rig.widget<QComboBox>(QStringLiteral("Combo2"));
            combo->showPopup();
            QCoreApplication::processEvents();
            QWidget* popup = combo->view()->window();
            QVERIFY(popup->isVisible());
            picture = popup->grab().toImage();
            combo->hidePopup();
        }
        QVERIFY2(!picture.isNull(), "nothing was drawn");
        const Stray stray = strayPixels(picture);
        if (stray.count) picture.save(QDir::temp().filePath(what + QStringLiteral("-night.png")));
        QVERIFY2(stray.count == 0, qPrintable(strayText(stray)));
    }

    // In red light the three lamp colours look alike: a lit lamp is a bright filled disc, an unlit
    // one a dark ring with a black middle, one not read yet a ring with a dot in the middle.
    void lampsToldApartByShape() {
        WindowRig rig;
        rig.window.setNightMode(true);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QCoreApplication::processEvents();
        struct Look {
            int middle;   // red at the centre
            int between;  // red halfway between centre and edge
            int ring;     // brightest red on the edge row through the centre
        };
        auto lookOf = [&rig](quint32 colour) {
            rig.controls().setBackColor(QStringLiteral("Shape1"), colour);
            QWidget* lamp = rig.window.control(QStringLiteral("Shape1"));
            const QImage image = lamp->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int cx = image.width() / 2, cy = image.height() / 2;
            int ring = 0;
            for (int x = 0; x < image.width() / 4; ++x)
                ring = std::max(ring, qRed(image.pixel(x, cy)));
            return Look{qRed(image.pixel(cx, cy)),
                        qRed(image.pixel(cx - image.width() / 4 - 1, cy)), ring};
        };
        const Look lit = lookOf(kLampLit), unlit = lookOf(kLampUnlit),
                   notRead = lookOf(kLampNotRead);
        qInfo("lit %d %d %d, unlit %d %d %d, not read %d %d %d", lit.middle, lit.between, lit.ring,
              unlit.middle, unlit.between, unlit.ring, notRead.middle, notRead.between,
              notRead.ring);
        QVERIFY(lit.middle > 200 && lit.between > 200);
        QVERIFY(unlit.middle < 40 && unlit.between < 40 && unlit.ring > 80 && unlit.ring < 200);
        QVERIFY(notRead.middle > 80 && notRead.between < 40 && notRead.ring > 80);
        // The model keeps the colour the handlers gave it.
        QCOMPARE(rig.controls().backColor(QStringLiteral("Shape1")), kLampNotRead);
    }

    // Back to day, the window is drawn exactly as before night.
    void dayComesBackUnchanged() {
        WindowRig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QCoreApplication::processEvents();
        // A refused value's frame is left out: its field's text font is the application's until
        // the sheet is applied again, which the switch does.
        showEverything(rig, false);
        QCoreApplication::processEvents();
        const QImage before = rig.window.grab().toImage();
        rig.window.setNightMode(true);
        const QImage night = rig.window.grab().toImage();
        QVERIFY2(strayPixels(night).count == 0, qPrintable(strayText(strayPixels(night))));
        rig.window.setNightMode(false);
        const QImage after = rig.window.grab().toImage();
        if (after != before) {
            before.save(QDir::temp().filePath("day-before.png"));
            after.save(QDir::temp().filePath("day-after.png"));
        }
        QCOMPARE(after, before);
    }

    // Ctrl+Shift+N switches both ways, with the button; nothing is sent, no control changes, and
    // the choice is written to QuorvelX.conf.
    void shortcutSwitchesBothWays() {
        WindowRig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QCoreApplication::processEvents();
        auto* button = rig.widget<QPushButton>(QStringLiteral("Command83"));
        const QStringList logBefore = rig.fakes.log.rows();
        const QString conf = rig.fakes.settingsFile(kToolPreferencesFile);
        const auto stateOfControls = [&rig] {
            QStringList states;
            for (const QString& name : rig.controls().names()) {
                const Controls::State* s = rig.controls().state(name);
                states << QStringLiteral("%1 %2 %3 %4 %5 %6")
                              .arg(name, s->text)
                              .arg(s->enabled)
                              .arg(s->visible)
                              .arg(s->checked)
                              .arg(s->backColor);
            }
            return states;
        };
        const QStringList controlsBefore = stateOfControls();

        QTest::keyClick(&rig.window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(rig.window.nightMode() && nightLookOn() && button->isChecked());
        QCOMPARE(ToolPreferences::load(rig.fakes.folders.settings).value("night"), QString("1"));
        QTest::keyClick(&rig.window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!rig.window.nightMode() && !nightLookOn() && !button->isChecked());
        QCOMPARE(ToolPreferences::load(rig.fakes.folders.settings).value("night"), QString("0"));
        button->click();
        QVERIFY(rig.window.nightMode() && nightLookOn());
        button->click();
        QVERIFY(!rig.window.nightMode());

        QCOMPARE(rig.fakes.log.rows(), logBefore);
        QCOMPARE(stateOfControls(), controlsBefore);
        QVERIFY(QFile::exists(conf));
    }

    // "夜間" pressed in the middle of a read ("接続"): the read sends, waits and shows exactly what
    // it does without it.
    void switchingDuringAReadChangesNothing() {
        const auto run = [](bool switchAtNight) {
            WindowRig rig;
            rig.fakes.serial.availablePorts = {rig.fakes.serial.portNumber()};
            rig.fakes.attachSimulator();
            auto* night = rig.widget<QPushButton>(QStringLiteral("Command83"));
            if (switchAtNight) rig.fakes.clock.post(4050, [night] { night->click(); });
            rig.widget<QPushButton>(QStringLiteral("Command11"))->click();
            QStringList outcome = rig.fakes.log.rows();
            for (const QString& name : rig.controls().names()) {
                const Controls::State* s = rig.controls().state(name);
                outcome << QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(name, s->text)
                               .arg(s->enabled)
                               .arg(s->visible)
                               .arg(s->backColor);
            }
            return std::pair(outcome, nightLookOn());
        };
        const auto [byDay, stayedDay] = run(false);
        const auto [atNight, switched] = run(true);
        QVERIFY(!stayedDay && switched);
        QVERIFY(byDay.size() > 100);
        QCOMPARE(atNight, byDay);
    }

    // The choice outlives the program; a file that is not the tool's text starts in day mode.
    void rememberedAcrossRestart_data() {
        QTest::addColumn<QByteArray>("content");  // "<switch>": written by switching to night
        QTest::addColumn<bool>("night");
        QTest::newRow("switched on") << QByteArray("<switch>") << true;
        QTest::newRow("night=0") << QByteArray("night=0\n") << false;
        static const char damaged[] = "night=1\n\0\xff\xfe garbage";
        QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1) << false;
        QTest::newRow("cut short") << QByteArray("nig") << false;
        QTest::newRow("other value") << QByteArray("night=yes\n") << false;
    }
    void rememberedAcrossRestart() {
        QFETCH(QByteArray, content);
        QFETCH(bool, night);
        QTemporaryDir settings;
        if (content == "<switch>") {
            test::TestRig fakes;
            fakes.folders.settings = settings.path();
            Form1Window window(*fakes.form);
            window.setNightMode(true);
        } else {
            QFile file(settingsFilePath(settings.path(), kToolPreferencesFile));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(!nightLookOn());  // the window that switched is gone, and its look with it
        test::TestRig fakes;
        fakes.folders.settings = settings.path();
        Form1Window window(*fakes.form);
        QCOMPARE(window.nightMode(), night);
        QCOMPARE(nightLookOn(), night);
        QCOMPARE(
            qobject_cast<QPushButton*>(window.control(QStringLiteral("Command83")))->isChecked(),
            night);
    }
};

QTEST_MAIN(NightModeTest)
#include "tst_night_mode.moc"
