// Small faults around connecting, on the virtual clock: a connect clicked during the blink that
// ends a disconnect starts the read; the LAN factory reset and restart connect only after OK; the
// sequences that end disconnected play one "Deconnect" cue.

#include <QtTest>

#include "fakes/TestRig.h"
#include "write/GearWrite.h"

using namespace qx;
using namespace qx::test;

namespace {

enum class Ending { Disconnect, GearWrite, FactoryReset };

void end(TestRig& rig, Ending ending) {
    switch (ending) {
        case Ending::Disconnect:
            rig.form->Command12_Click();
            break;
        case Ending::GearWrite:
            writeMotorGear(*rig.form);
            break;
        case Ending::FactoryReset:
            rig.form->Command6_Click(27);
            break;
    }
}

// A completed read over the chosen link.
void readAll(TestRig& rig, bool lan) {
    rig.attachSimulator();
    if (lan) {
        rig.controls().setChecked("Option8", true);
        rig.controls().setText("Text13", "10.0.0.7");
        rig.pinger.status = 0;
        rig.form->Command61_Click();
    } else {
        rig.form->Command11_Click();
    }
    QVERIFY(rig.form->settingsRead());
    rig.log.clear();
}

}  // namespace

Q_DECLARE_METATYPE(Ending)

class ConnectFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A second into the blink that ends the sequence, "接続" is clicked: no beep, the read runs at
    // once and completes, and the blink is over.
    void connectDuringTheBlink_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("lan");
        QTest::newRow("切断, serial") << Ending::Disconnect << false;
        QTest::newRow("切断, LAN") << Ending::Disconnect << true;
        QTest::newRow("gear write") << Ending::GearWrite << false;
        QTest::newRow("factory reset") << Ending::FactoryReset << false;
    }
    void connectDuringTheBlink() {
        QFETCH(Ending, ending);
        QFETCH(bool, lan);
        TestRig rig;
        readAll(rig, lan);
        double clickedAt = -1;
        bool imageShownWhileReading = false;
        // The blink starts when the disconnect has emptied the fields.
        QObject::connect(&rig.controls(), &Controls::changed, [&](const QString& name) {
            if (name == "Image3" && clickedAt < 0 && rig.form->timer2Interval() > 0) {
                clickedAt = rig.clock.nowMs() + 1000;
                rig.clock.post(
                    1000, [&] { lan ? rig.form->Command61_Click() : rig.form->Command11_Click(); });
            } else if (name == "Image3" && clickedAt >= 0 && rig.clock.nowMs() > clickedAt &&
                       rig.controls().visible("Image3")) {
                imageShownWhileReading = true;
            }
        });
        end(rig, ending);
        QVERIFY(clickedAt > 0);
        QVERIFY(rig.log.of("beep").isEmpty());
        const QString first =
            QStringLiteral("%1 %2 :GVP#").arg(qRound64(clickedAt)).arg(lan ? "lan" : "serial");
        QVERIFY2(rig.log.rows()
                     .filter(QRegularExpression("(serial|lan) :GVP#"))
                     .value(0)
                     .endsWith(first.section(' ', 1)),
                 qPrintable(rig.log.rows().join('\n')));
        QVERIFY(rig.form->settingsRead());
        QVERIFY(!imageShownWhileReading);
        QVERIFY(!rig.controls().visible("Image3"));
        QCOMPARE(rig.form->timer2Interval(), 0);
        QVERIFY(!rig.form->runningSequence());
        // The link stays open for the poll, which runs after the read.
        if (!lan) QVERIFY(rig.serial.isOpen());
    }

    // A connect clicked while a read is still running is refused as before.
    void connectDuringARead() {
        TestRig rig;
        rig.attachSimulator();
        rig.clock.post(1000, [&] { rig.form->Command11_Click(); });
        rig.form->Command11_Click();
        QCOMPARE(rig.log.of("beep"), QStringList{"-"});
    }

    // The LAN factory reset and restart connect only after OK; Cancel leaves no connection.
    void lanConnectsAfterOk_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ok");
        QTest::newRow("factory reset, Cancel") << 27 << false;
        QTest::newRow("factory reset, OK") << 27 << true;
        QTest::newRow("restart, Cancel") << 28 << false;
        QTest::newRow("restart, OK") << 28 << true;
    }
    void lanConnectsAfterOk() {
        QFETCH(int, button);
        QFETCH(bool, ok);
        TestRig rig;
        rig.attachSimulator();
        rig.controls().setChecked("Option8", true);
        rig.messages.answers = {ok ? MessageBoxes::Answer::Ok : MessageBoxes::Answer::Cancel};
        rig.form->Command6_Click(button);
        const QStringList rows = rig.log.rows().filter(QRegularExpression("^\\d+ (message|tcp) "));
        QVERIFY2(rows.value(0).contains(" message "), qPrintable(rows.join('\n')));
        QCOMPARE(int(rig.log.of("tcp").filter(QRegularExpression("^connect")).size()), ok ? 1 : 0);
        QCOMPARE(rig.tcp.state(), int(TcpClient::Closed));
        if (!ok) QVERIFY(rig.log.of("lan").isEmpty());
        if (ok) QVERIFY(rig.log.of("lan").contains(":Pz#"));
    }

    // One "Deconnect" cue at the end of each sequence that ends disconnected.
    void oneDeconnectCue_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("lan");
        QTest::newRow("gear write, serial") << Ending::GearWrite << false;
        QTest::newRow("gear write, LAN") << Ending::GearWrite << true;
        QTest::newRow("factory reset, serial") << Ending::FactoryReset << false;
        QTest::newRow("factory reset, LAN") << Ending::FactoryReset << true;
    }
    void oneDeconnectCue() {
        QFETCH(Ending, ending);
        QFETCH(bool, lan);
        TestRig rig;
        readAll(rig, lan);
        end(rig, ending);
        QCOMPARE(rig.log.of("sound").filter("Deconnect.mp3"), QStringList{"Deconnect.mp3"});
        QVERIFY(!rig.serial.isOpen());
        QCOMPARE(rig.tcp.state(), int(TcpClient::Closed));
    }
};

QTEST_GUILESS_MAIN(ConnectFaultsTest)
#include "tst_connect_faults.moc"
