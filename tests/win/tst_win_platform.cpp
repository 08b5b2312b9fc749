#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/qt/ComPortMapping.h"
#include "ui/qt/IcmpMessages.h"
#include "ui/qt/QtClock.h"
#include "ui/qt/QtFolders.h"
#include "ui/qt/QtPinger.h"
#include "ui/qt/QtScheduler.h"

using namespace qx;

namespace {

QProcessEnvironment environmentWith(const QString& name, const QString& value) {
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

// The Qt adapters as they behave on Windows: the settings folder, the COM names, the echo and
// the time-zone bias.
class WinPlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsFolder_data() {
        QTest::addColumn<bool>("uninstaller");
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("expected");  // "program", "appdata" or "home"
        QTest::newRow("unpacked from the zip: beside the program") << false << false << "program";
        QTest::newRow("installed: the user's roaming folder") << true << false << "appdata";
        QTest::newRow("QUORVELX_HOME first") << true << true << "home";
    }
    void settingsFolder() {
        QFETCH(bool, uninstaller);
        QFETCH(bool, home);
        QFETCH(QString, expected);
        QTemporaryDir program, appData, homeDir;
        if (uninstaller) touch(QDir(program.path()).filePath(QStringLiteral("Uninstall.exe")));
        QProcessEnvironment environment =
            environmentWith(QStringLiteral("APPDATA"), appData.path());
        if (home) environment.insert(QStringLiteral("QUORVELX_HOME"), homeDir.path());
        const QtFolders folders(environment, program.path());
        const QString chosen = QDir(folders.settingsFolder()).absolutePath();
        const QString want = expected == "program" ? program.path()
                             : expected == "home"  ? homeDir.path()
                                                   : QDir(appData.path()).filePath("QuorvelX");
        QCOMPARE(chosen, QDir(want).absolutePath());
        QVERIFY(QFileInfo(chosen).isDir());
        // The sound cues stay beside the program in every case.
        QCOMPARE(QDir(folders.programFolder()).absolutePath(), QDir(program.path()).absolutePath());
    }

    void comPortsAreTheSystemsOwn() {
        QCOMPARE(hostPortNaming(), PortNaming::Windows);
        QCOMPARE(comPortDevice(12, hostPortNaming(), {}, QProcessEnvironment()),
                 std::optional<QString>(QStringLiteral("\\\\.\\COM12")));
        QVERIFY(!comPortDevice(20, hostPortNaming(), {}, QProcessEnvironment()));
    }

    // IcmpSendEcho on a thread of its own: the loopback answers, a malformed address is refused
    // before any echo.
    void echoThroughTheIcmpService() {
        QtScheduler scheduler;
        QtPinger pinger(scheduler);
        QVERIFY(pinger.socketsInitialize());
        QCOMPARE(pinger.ping(QStringLiteral("127.0.0.1")), EchoStatus::kSuccess);
        QCOMPARE(pinger.ping(QStringLiteral("999.1.1.1")), EchoStatus::kInvalidAddress);
    }

    // The bias is minutes to add to local time for UT: the zone's offset, sign turned.
    void timeZoneBiasInForce() {
        const QtClock clock;
        const int offsetMinutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
        QCOMPARE(clock.currentBiasMinutes(), -offsetMinutes);
        QVERIFY(qAbs(clock.standardBiasMinutes()) <= 14 * 60);
    }
};

QTEST_GUILESS_MAIN(WinPlatformTest)
#include "tst_win_platform.moc"
