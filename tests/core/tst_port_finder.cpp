// "検出": the search for the port the controller answers on, on the virtual clock.

#include <QtTest>

#include "fakes/TestRig.h"
#include "link/SerialLink.h"
#include "link/TrafficLog.h"
#include "read/QueryIndex.h"
#include "shell/PortFinder.h"

using namespace qx;
using namespace qx::test;

namespace {

using Kind = SerialOpenFailure::Kind;

// The rows of what the search did outside: ports, the wire, sounds.
QStringList outside(const EventLog& log) {
    QStringList rows;
    for (const QString& row : log.rows()) {
        const QString kind = row.section(' ', 1, 1);
        if (kind == "port" || kind == "serial" || kind == "beep" || kind == "sound") rows << row;
    }
    return rows;
}

QHash<QString, QString> texts(const Controls& controls) {
    QHash<QString, QString> all;
    for (const QString& name : controls.names()) all[name] = controls.text(name);
    return all;
}

// COM9 a silent USB adapter; COM2 silent; COM3 fails to open; COM4 held by another program;
// COM5 the controller, answering in two pieces; COM6 another controller, never reached.
struct Bench {
    Bench() {
        rig.serial.availablePorts = {2, 5, 6, 9};
        rig.serial.usbPorts = {9};
        rig.serial.openFailures[3] = {Kind::Other, "/dev/fake3", "Input/output error", 0, {}};
        rig.serial.openFailures[4] = {Kind::InUse, "/dev/fake4", "Permission error", 777,
                                      "stellar"};
        rig.serial.onWrite = [this](const QByteArray&) {
            if (answering.contains(rig.serial.portNumber())) {
                rig.clock.post(30, [this] { rig.serial.deliver("Kest"); });
                rig.clock.post(60, [this] { rig.serial.deliver("rana#"); });
            }
        };
        rig.form->setTrafficObserver(&traffic);
    }
    QStringList trafficTexts() const {
        QStringList rows;
        for (int i = 0; i < traffic.rowCount(); ++i) rows << traffic.row(i).record.text;
        return rows;
    }
    TestRig rig;
    QSet<int> answering{5, 6};
    TrafficLog traffic{[this] { return rig.clock.nowMs(); }};
};

}  // namespace

class PortFinderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // USB adapters first, then by number; each open port is asked ":GVP#" once and given 500 ms;
    // the first that answers is chosen and saved, and the search stops there.
    void findsTheFirstPortThatAnswers() {
        Bench b;
        QueryIndex = 100;  // where a read-all would store the version
        const QHash<QString, QString> before = texts(b.rig.controls());
        b.rig.log.clear();

        const QList<PortTrial> trials = findControllerPort(*b.rig.form);

        QCOMPARE(outside(b.rig.log),
                 (QStringList{
                     "0 port open COM9", "0 serial :GVP#", "500 port close", "500 port open COM2",
                     "500 serial :GVP#", "1000 port close", "1000 port cannot open COM3",
                     "1000 port cannot open COM4", "1000 port open COM5", "1000 serial :GVP#",
                     "1060 port close",
                     "1060 beep -",  // the choice saved, as Combo1's is
                 }));
        QCOMPARE(trials.size(), 5);
        QCOMPARE(trials.last().reply, QString("Kestrana#"));
        QCOMPARE(trials.first().tookMs, 500.0);

        const QString note = b.rig.controls().note("Command84");
        QCOMPARE(note, QString("COM9（/dev/fake9）: 応答なし\n"
                               "COM2（/dev/fake2）: 応答なし\n"
                               "COM3（/dev/fake3）: 開けません（Input/output error）\n"
                               "COM4（/dev/fake4）: 使用中（stellar, プロセス ID 777）\n"
                               "COM5（/dev/fake5）: 応答 Kestrana#\n"
                               "COM5 を選びました。"));
        QCOMPARE(b.trafficTexts(),
                 QStringList{} << "検出 COM9（/dev/fake9）: 応答なし"
                               << "検出 COM2（/dev/fake2）: 応答なし"
                               << "検出 COM3（/dev/fake3）: 開けません（Input/output error）"
                               << "検出 COM4（/dev/fake4）: 使用中（stellar, プロセス ID 777）"
                               << "検出 COM5（/dev/fake5）: 応答 Kestrana#"
                               << "検出 COM5 を選びました。");

        // Chosen and saved; the parser saw nothing: no other control changed, the index stayed.
        QCOMPARE(b.rig.controls().text("Combo1"), QString("COM5"));
        QCOMPARE(b.rig.serial.portNumber(), 5);
        QVERIFY(QFile::exists(b.rig.settingsFile("siri.DAT")));
        QHash<QString, QString> after = texts(b.rig.controls());
        after["Combo1"] = before["Combo1"];
        QCOMPARE(after, before);
        QCOMPARE(QueryIndex, 100);
        QVERIFY(b.rig.controls().mark("Combo1").isEmpty());
        QVERIFY(!b.rig.serial.isOpen());

        // The link is the operator's again: "接続" opens the chosen port, "検出" waits for its
        // close.
        QVERIFY(b.rig.controls().enabled("Command84"));
        b.rig.form->comm().COMM1open();
        QVERIFY(b.rig.form->comm().portOpen());
        QVERIFY(!b.rig.controls().enabled("Command84"));
        b.rig.form->comm().COMM1close();
        QVERIFY(b.rig.controls().enabled("Command84"));
    }

    // No port answers: the operator's choice stays, the port box is marked with what was tried.
    void nothingAnswers() {
        Bench b;
        b.answering.clear();
        b.rig.log.clear();
        const QList<PortTrial> trials = findControllerPort(*b.rig.form);
        QCOMPARE(trials.size(), 6);
        QCOMPARE(b.rig.clock.nowMs(), 4 * 500.0);  // four silent ports, nothing else takes time
        QCOMPARE(b.rig.serial.portNumber(), 10);
        QCOMPARE(b.rig.controls().text("Combo1"), QString("COM10"));
        QVERIFY(b.rig.log.of("beep").isEmpty());  // nothing saved
        const QString mark = b.rig.controls().mark("Combo1");
        QVERIFY(mark.startsWith("COM9（/dev/fake9）: 応答なし\n"));
        QVERIFY(mark.endsWith(
            "COM6（/dev/fake6）: 応答なし\nコントローラーが応答するポートはありません。"));
        QCOMPARE(b.rig.controls().note("Command84"), mark);
        QVERIFY(b.rig.controls().enabled("Combo1"));
        QVERIFY(b.rig.controls().enabled("Command84"));
    }

    void noPortAtAll() {
        TestRig rig;
        rig.serial.availablePorts.clear();
        QVERIFY(findControllerPort(*rig.form).isEmpty());
        QCOMPARE(rig.controls().mark("Combo1"), QString("試せるポートがありません。"));
        QVERIFY(rig.log.of("port").isEmpty());
    }

    // Another device's answer is shown readable and short.
    void strangeAnswerIsShownReadable() {
        Bench b;
        b.rig.serial.availablePorts = {5};
        b.rig.serial.openFailures.clear();
        b.rig.serial.onWrite = [&b](const QByteArray&) {
            b.rig.clock.post(10, [&b] { b.rig.serial.deliver(QByteArray(100, 'x') + "\r\n#"); });
        };
        const QList<PortTrial> trials = findControllerPort(*b.rig.form);
        QCOMPARE(trials.size(), 1);
        QCOMPARE(trials[0].reply, QString(61, 'x') + "<0D><0A>#");
    }

    // A reply that ends without "#" within the time is silence; what came is not parsed.
    void unfinishedReplyIsSilence() {
        Bench b;
        b.rig.serial.availablePorts = {5};
        b.rig.serial.openFailures.clear();
        b.rig.serial.onWrite = [&b](const QByteArray&) {
            b.rig.clock.post(100, [&b] { b.rig.serial.deliver("Kestrana"); });
            b.rig.clock.post(520, [&b] { b.rig.serial.deliver("#"); });
        };
        const QList<PortTrial> trials = findControllerPort(*b.rig.form);
        QCOMPARE(trials.size(), 1);
        QCOMPARE(trials[0].outcome, PortTrial::Outcome::Silent);
        QCOMPARE(trials[0].tookMs, 500.0);
        b.rig.clock.wait(1000);  // the late "#" finds the port closed
        QCOMPARE(b.rig.form->comm().rxBuffer(), QString());
    }

    // Like any other sequence, it is refused with a beep while one runs, and refused while the
    // port is open for the link.
    void refusedWhileASequenceRunsOrThePortIsOpen() {
        Bench b;
        b.rig.serial.availablePorts = {9, 10};
        b.rig.attachSimulator();
        QList<PortTrial> during{PortTrial{}};
        b.rig.clock.post(2000, [&] { during = findControllerPort(*b.rig.form); });
        b.rig.form->Command11_Click();  // the read-all over COM10
        QVERIFY(during.isEmpty());
        QVERIFY(!b.rig.log.of("port").contains("open COM9"));
        QVERIFY(b.rig.log.of("beep").size() >= 1);
        QVERIFY(b.rig.form->comm().portOpen());

        b.rig.log.clear();
        QVERIFY(findControllerPort(*b.rig.form).isEmpty());
        QCOMPARE(b.rig.log.rows(),
                 QStringList{QString("%1 beep -").arg(qRound64(b.rig.clock.nowMs()))});
    }
};

QTEST_GUILESS_MAIN(PortFinderTest)
#include "tst_port_finder.moc"
