// Why a connection failed, and "検出", in the real window on the real platform: each case shows
// its text where the operator sees it (the serial link's message box, the address field's mark),
// and the search finds the simulator's pseudo-terminal among silent ones and a missing device.

#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "BoxAnswerer.h"
#include "LoopbackPort.h"
#include "Program.h"
#include "SimulatorProcess.h"
#include "link/TrafficLog.h"
#include "ui/qt/QtSerialPort.h"

using namespace qx;

namespace {

// A pseudo-terminal from socat whose other end nobody reads: it never answers.
class SilentPty {
public:
    SilentPty() {
        socat_.start(QStringLiteral("socat"), {"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        QString log;
        QDeadlineTimer deadline(5000);
        while (!log.contains(QStringLiteral("starting data transfer loop")) &&
               !deadline.hasExpired() && socat_.state() != QProcess::NotRunning) {
            socat_.waitForReadyRead(50);
            log += QString::fromLocal8Bit(socat_.readAllStandardError());
        }
        static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
        device_ = ptyLine.match(log).captured(1);
    }
    ~SilentPty() {
        socat_.kill();
        socat_.waitForFinished();
    }
    QString device() const { return device_; }

private:
    QProcess socat_;
    QString device_;
};

// COM10, the serial control's number before any choice, stands for `device`.
void putOnCom10(const QString& device) {
    qputenv("QUORVELX_COM10", device.toLocal8Bit());
}

enum class Case { MissingDevice, HeldByAnotherTool, NoPermission, LanRefused, LanBlackHoled };

QString existingPortsLine() {
    QStringList numbers;
    for (const SerialPortEntry& port : QtSerialPort().existingPorts())
        numbers << QStringLiteral("COM%1").arg(port.number);
    return numbers.isEmpty() ? QStringLiteral("存在するポートはありません。")
                             : QStringLiteral("存在するポート: ") + numbers.join(", ");
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class DiagnosticsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            QSKIP("socat is not installed");
    }
    void cleanup() {
        qunsetenv("QUORVELX_COM10");
        for (int n = 1; n <= 19; ++n) qunsetenv(QStringLiteral("QUORVELX_COM%1").arg(n).toLatin1());
    }

    // Each row: what is wrong, the text shown, where. "%device", "%name", "%pid", "%address" and
    // "%existing" stand for what the run found. The port held by another instance of the tool is
    // held by this program, which runs the tool's window too: its lock file names this program
    // and its process id, as the tool's would.
    void diagnostics_data() {
        QTest::addColumn<Case>("what");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        const QString box = "通信エラー|現在使用できるポートがありません。\n\n";
        QTest::newRow("missing device")
            << Case::MissingDevice << "message box"
            << box +
                   "COM10（%device） の機器が見つかりません。USB アダプターが外れているか、"
                   "ポート番号が違います。\n%existing";
        QTest::newRow("held by another running instance of the tool")
            << Case::HeldByAnotherTool << "message box"
            << box +
                   "COM10（%device） は他のプログラムが使用中です。\n"
                   "使用中のプログラム: %name（プロセス ID %pid）\n"
                   "そのプログラムの接続を切るか終了してから、もう一度接続してください。";
        QTest::newRow("no permission")
            << Case::NoPermission << "message box"
            << box +
                   "COM10（%device） を開く権限がありません。\nユーザーを dialout グループに"
                   "加えてください:\nsudo adduser \"$USER\" dialout\n"
                   "その後、ログインし直してください。";
        const QString check = "コントローラーの LAN 機能か、アドレスを確かめてください。";
        QTest::newRow("LAN: ping answered, port 9999 refuses")
            << Case::LanRefused << "mark on Text13"
            << "ping には応答しましたが、%address のポート 9999 が接続を拒否しました"
               "（待ち受けていません）。" +
                   check;
        QTest::newRow("LAN: ping answered, port 9999 black-holed")
            << Case::LanBlackHoled << "mark on Text13"
            << "ping には応答しましたが、%address のポート 9999 が 5 秒以内に応答しません"
               "でした。" +
                   check;
    }
    void diagnostics() {
        QFETCH(Case, what);
        QFETCH(QString, where);
        QFETCH(QString, text);
        if (what == Case::NoPermission && ::geteuid() == 0) QSKIP("root may open any device");

        std::unique_ptr<SilentPty> pty;
        QSerialPort holder;
        std::unique_ptr<LoopbackPort> lan;
        QString device = QStringLiteral("/dev/pts/no-such-terminal");
        if (what == Case::HeldByAnotherTool || what == Case::NoPermission) {
            pty = std::make_unique<SilentPty>();
            QVERIFY(!pty->device().isEmpty());
            device = pty->device();
        }
        if (what == Case::HeldByAnotherTool) {
            holder.setPortName(device);
            QVERIFY(holder.open(QIODevice::ReadWrite));
        }
        if (what == Case::NoPermission) QVERIFY(QFile::setPermissions(device, {}));
        if (what == Case::LanRefused || what == Case::LanBlackHoled) {
            lan = std::make_unique<LoopbackPort>(what == Case::LanRefused
                                                     ? LoopbackPort::Behaviour::Refuses
                                                     : LoopbackPort::Behaviour::BlackHole);
            if (lan->address().isEmpty()) QSKIP("no loopback address with a free port 9999");
        }
        putOnCom10(device);
        text.replace("%device", device)
            .replace("%name", QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .replace("%pid", QString::number(QCoreApplication::applicationPid()))
            .replace("%address", lan ? lan->address() : QString())
            .replace("%existing", existingPortsLine());

        Program program;
        BoxAnswerer boxes;
        QString shown;
        if (lan) {
            program.form->controls().setText("Text13", lan->address());
            QVERIFY(program.click("Option8"));
            if (program.text("Command60") != "OK")
                QSKIP("the loopback address does not answer ping");
            QVERIFY(program.click("Command61"));
            auto* field = program.widget<QLineEdit>("Text13");
            QCOMPARE(field->toolTip(), program.form->controls().mark("Text13"));
            shown = field->toolTip();
            QVERIFY(boxes.seen.isEmpty());
        } else {
            QVERIFY(program.click("Command11"));
            QTRY_COMPARE(boxes.seen.size(), 1);
            shown = boxes.seen.first();
        }
        qInfo("%s: %s", qPrintable(where), qPrintable(QString(shown).replace('\n', " / ")));
        QCOMPARE(shown, text);
    }

    // "検出" among a missing device (COM2), two silent pseudo-terminals (COM3, COM4) and the
    // simulator's (COM7): each silent one costs at most 600 ms, the simulator's is chosen.
    void findsTheSimulatorsPort() {
        SimulatorProcess sim({QStringLiteral("--no-tcp")});
        QVERIFY(!sim.ptyPath().isEmpty());
        SilentPty first, second;
        QVERIFY(!first.device().isEmpty() && !second.device().isEmpty());
        qputenv("QUORVELX_COM2", "/dev/pts/no-such-terminal");
        qputenv("QUORVELX_COM3", first.device().toLocal8Bit());
        qputenv("QUORVELX_COM4", second.device().toLocal8Bit());
        qputenv("QUORVELX_COM7", sim.ptyPath().toLocal8Bit());

        Program program;
        QElapsedTimer clock;
        clock.start();
        TrafficLog traffic([&clock] { return double(clock.nsecsElapsed()) / 1e6; });
        program.form->setTrafficObserver(&traffic);
        auto* button = program.widget<QAbstractButton>("Command84");
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QVERIFY(program.click("Command84"));
        program.form->setTrafficObserver(nullptr);

        // One row per port tried, then the choice; the time of each is from the row before.
        double from = 0;
        QStringList tried;
        for (int i = 0; i < traffic.rowCount(); ++i) {
            const TrafficRow& row = traffic.row(i);
            const QString line = row.record.text;
            tried << line;
            qInfo("%6.1f ms  %s", row.atMs - from, qPrintable(line));
            // The 500 ms a silent port gets is pinned on the virtual clock (core_port_finder);
            // here it is shown, and bounded only against a search that hangs on a port.
            if (line.contains(QStringLiteral("応答なし"))) QVERIFY(row.atMs - from < 1500);
            from = row.atMs;
        }
        QCOMPARE(sim.commands(), QStringList{":GVP#"});  // the only thing the controller got
        QVERIFY(!tried.filter("COM3（" + first.device() + "）: 応答なし").isEmpty());
        QVERIFY(!tried.filter("COM4（" + second.device() + "）: 応答なし").isEmpty());
        QVERIFY(tried.filter("COM2").isEmpty());  // no device: not tried
        QVERIFY(!tried.filter(QRegularExpression("^検出 COM7（.*）: 応答 Kestrana.*#$")).isEmpty());
        QCOMPARE(tried.last(), QString("検出 COM7 を選びました。"));

        QCOMPARE(program.widget<QComboBox>("Combo1")->currentText(), QString("COM7"));
        QCOMPARE(program.platform->serial().portNumber(), 7);
        QVERIFY(button->toolTip().endsWith("COM7 を選びました。"));
        QVERIFY(button->isEnabled());
        // The choice is kept as a choice in the port box is, in siri.DAT.
        QFile siri(QDir(program.form->platform().folders.settingsFolder()).filePath("siri.DAT"));
        QVERIFY(siri.open(QIODevice::ReadOnly));
        QCOMPARE(siri.readAll().trimmed(), QByteArray("7"));
    }
};

QTEST_MAIN(DiagnosticsTest)
#include "tst_e2e_diagnostics.moc"
