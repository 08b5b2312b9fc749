/*
 * Tests the window's serial link against a fake port driven by a virtual clock. Received chunks go
 * through the form's comm object, which frames them into replies and writes the MaxRate query's
 * answer into Text1(0). Opening and closing the port switches the connect and disconnect buttons
 * and plays sounds. A failed open gives a message box and a diagnosis row in the traffic log.
 * Sends are dropped while the port is closed, and a vanished device closes the port. Each test
 * builds its own TestRig, so no state carries over between tests.
 */
#include <QSignalSpy>
#include <QtTest>

#include "fakes/TestRig.h"
#include "link/SerialLink.h"
#include "link/TrafficLog.h"
#include "read/QueryIndex.h"

using namespace qx;
using namespace qx::test;

// A chunk of received text and the virtual time at which it arrives.
using Arrivals = QList<QPair<int, QByteArray>>;
// These declarations let both types be table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Arrivals)
Q_DECLARE_METATYPE(qx::SerialOpenFailure)

class SerialLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Framing: chunks that follow each other closely form one receive event; a fragment without
    // "#" at the end of an event is dropped.
    void framing_data() {
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<QStringList>("maxRateTexts");  // every text Text1(0) took, in order
        QTest::newRow("one reply") << Arrivals{{0, "1234#"}} << QStringList{"1234"};
        QTest::newRow("two replies in one event")
            << Arrivals{{0, "12#34#"}} << QStringList{"12", "34"};
        QTest::newRow("reply in pieces within a burst")
            << Arrivals{{0, "1"}, {8, "5"}, {16, "0#"}} << QStringList{"150"};
        // Traced: "12" at 0 ms and "34#" at 60 ms fall into separate events, so "12" ends its
        // event without a "#" and is dropped, and only "34" reaches the field. In the row above,
        // gaps of 8 ms keep the pieces in one event.
        QTest::newRow("fragment, silence, rest")
            << Arrivals{{0, "12"}, {60, "34#"}} << QStringList{"34"};
        // The lone "1" ends its event 100 ms before "150#", so it is dropped like any fragment.
        QTest::newRow("bare 1 of a set command")
            << Arrivals{{0, "1"}, {100, "150#"}} << QStringList{"150"};
        // A rejected reply ends the event; the text after it is handled with the next event.
        QTest::newRow("rejected reply keeps the rest")
            << Arrivals{{0, "6000#77#"}, {100, "88#"}} << QStringList{"77", "88"};
    }
    void framing() {
        QFETCH(Arrivals, arrivals);
        QFETCH(QStringList, maxRateTexts);
        TestRig rig;
        rig.serial.open();
        // With the index at 1, each accepted reply is written to Text1(0), so the changed signal
        // records every reply the link took.
        QueryIndex = 1;
        QStringList seen;
        QObject::connect(&rig.controls(), &Controls::changed, [&](const QString& name) {
            if (name == QLatin1String("Text1(0)")) seen << rig.controls().text(name);
        });
        for (const auto& [at, bytes] : arrivals)
            rig.clock.post(at, [&rig, b = bytes] { rig.serial.deliver(b); });
        // 500 ms passes the last arrival at 100 ms with enough silence to close its event.
        rig.clock.advance(500);
        QCOMPARE(seen, maxRateTexts);
        // An empty receive buffer shows that dropped fragments and handled replies leave nothing
        // behind for the next event.
        QCOMPARE(rig.form->comm().rxBuffer(), QString());
    }

    void openAndClose() {
        TestRig rig;
        rig.form->comm().COMM1open();
        QVERIFY(rig.serial.isOpen());
        QVERIFY(!rig.controls().enabled("Command11"));
        QVERIFY(rig.controls().enabled("Command12"));
        rig.form->comm().COMM1open();  // already open: nothing happens
        rig.form->comm().COMM1close();
        rig.form->comm().COMM1close();  // already closed: no sound
        QVERIFY(rig.controls().enabled("Command11"));
        QVERIFY(!rig.controls().enabled("Command12"));
        // The repeated open and close calls add no sounds: there is exactly one connect sound and
        // one disconnect sound.
        QCOMPARE(rig.log.of("sound"), (QStringList{"connect.mp3", "Deconnect.mp3"}));
        QVERIFY(rig.log.of("message").isEmpty());
    }

    // The box keeps its line, title and OK; below it, why COM10 did not open and what to do. The
    // same advice is a row of the traffic log.
    void portThatCannotOpen_data() {
        using Kind = SerialOpenFailure::Kind;
        QTest::addColumn<QList<int>>("otherPorts");
        QTest::addColumn<SerialOpenFailure>("failure");
        QTest::addColumn<QString>("advice");
        const QString dev = QStringLiteral("/dev/fake10");
        QTest::newRow("missing, no other port")
            << QList<int>{} << SerialOpenFailure{Kind::Missing, dev, "No such file", 0, {}}
            << "COM10（/dev/fake10） の機器が見つかりません。USB アダプターが外れているか、"
               "ポート番号が違います。\n存在するポートはありません。";
        QTest::newRow("missing, others there")
            << QList<int>{3, 7} << SerialOpenFailure{Kind::Missing, {}, {}, 0, {}}
            << "COM10 の機器が見つかりません。USB アダプターが外れているか、ポート番号が違います。"
               "\n存在するポート: COM3, COM7";
        QTest::newRow("held by a program the lock file names")
            << QList<int>{}
            << SerialOpenFailure{Kind::InUse, dev, "Permission error", 4242, "quorvelx"}
            << "COM10（/dev/fake10） は他のプログラムが使用中です。\n"
               "使用中のプログラム: quorvelx（プロセス ID 4242）\n"
               "そのプログラムの接続を切るか終了してから、もう一度接続してください。";
        QTest::newRow("held, holder unknown (Windows: access denied)")
            << QList<int>{} << SerialOpenFailure{Kind::InUse, "COM10", "Access is denied.", 0, {}}
            << "COM10 は他のプログラムが使用中です。\n"
               "そのプログラムの接続を切るか終了してから、もう一度接続してください。";
        QTest::newRow("no permission")
            << QList<int>{}
            << SerialOpenFailure{Kind::NoPermission, dev, "Permission denied", 0, {}}
            << "COM10（/dev/fake10） を開く権限がありません。\nユーザーを dialout グループに"
               "加えてください:\nsudo adduser \"$USER\" "
               "dialout\nその後、ログインし直してください。";
        QTest::newRow("anything else: the system's words")
            << QList<int>{} << SerialOpenFailure{Kind::Other, dev, "Input/output error", 0, {}}
            << "COM10（/dev/fake10） を開けませんでした: Input/output error";
    }
    void portThatCannotOpen() {
        QFETCH(QList<int>, otherPorts);
        QFETCH(SerialOpenFailure, failure);
        QFETCH(QString, advice);
        TestRig rig;
        TrafficLog traffic([&rig] { return rig.clock.nowMs(); });
        rig.form->setTrafficObserver(&traffic);
        // The listed ports are the ones the advice names as present, and the entry for 10 makes
        // the open of COM10 fail with this row's failure.
        rig.serial.availablePorts = QSet<int>(otherPorts.begin(), otherPorts.end());
        rig.serial.openFailures[10] = failure;
        rig.form->comm().COMM1open();
        QCOMPARE(rig.log.of("sound"), QStringList{"connect.mp3"});
        QCOMPARE(rig.log.of("message"),
                 QStringList{"通信エラー|現在使用できるポートがありません。\n\n" + advice});
        // The diagnosis is the last row appended to the traffic log by the failed open.
        QCOMPARE(traffic.row(traffic.rowCount() - 1).record.event, TrafficEvent::Diagnosis);
        // The row shows it on one line.
        QCOMPARE(wireText(traffic.row(traffic.rowCount() - 1).record),
                 QString(advice).replace('\n', ' '));
        QVERIFY(rig.controls().enabled("Command11"));
        QVERIFY(rig.controls().enabled("Command84"));
        QVERIFY(!rig.controls().enabled("Command12"));
        QVERIFY(!rig.controls().enabled("Command61"));
    }

    void sendIsGuarded() {
        TestRig rig;
        // The port is still closed here, so the send must not reach the serial log.
        rig.form->comm().send(QStringLiteral(":GXE1#"));
        QVERIFY(rig.log.of("serial").isEmpty());
        rig.serial.open();
        rig.form->comm().send(QStringLiteral(":GXE1#"));
        QCOMPARE(rig.log.of("serial"), QStringList{":GXE1#"});
    }

    // An unplugged adapter closes the port as a disconnect would, on its first error.
    void vanishedDeviceClosesThePort() {
        TestRig rig;
        rig.form->comm().COMM1open();
        rig.serial.vanish();
        // A second error after the port has closed must not close it again, so there is still only
        // one disconnect sound.
        rig.serial.vanish();
        QVERIFY(!rig.serial.isOpen());
        QVERIFY(rig.controls().enabled("Command11"));
        QVERIFY(!rig.controls().enabled("Command12"));
        QCOMPARE(rig.log.of("sound"), (QStringList{"connect.mp3", "Deconnect.mp3"}));
    }
};

QTEST_GUILESS_MAIN(SerialLinkTest)
#include "tst_serial_link.moc"
