// A controller whose port refuses, however the refusal comes: while the connect waits, each
// refusal is tried again after a pause, until the time limit.

#include <QtTest>

#include "fakes/TestRig.h"
#include "link/LanLink.h"
#include "link/TrafficLog.h"

using namespace qx;
using namespace qx::test;

class LanConnectRefusedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void triedAgainUntilTheLimit_data() {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("refused a moment after the connect") << false;
        QTest::newRow("refused before the connect call returns") << true;
    }
    void triedAgainUntilTheLimit() {
        QFETCH(bool, atOnce);
        TestRig rig;
        rig.tcp.reachable = false;
        rig.tcp.refusesAtOnce = atOnce;
        rig.form->frmTerm().NETconnect1();
        QCOMPARE(rig.clock.nowMs(), FrmTerm::kConnectTimeLimitMs);
        QVERIFY(rig.tcp.connectAttempts >= FrmTerm::kConnectTimeLimitMs / FrmTerm::kRetryPauseMs);
        QVERIFY(!rig.form->frmTerm().connected());
    }

    // The LAN read-all: the address answers its ping, port 9999 does not connect. The address
    // field says which way it failed, without a box, and so does the traffic log; the mark stays
    // until the next attempt, which removes it.
    void failureIsShownOnTheAddress_data() {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("refusal");
        QTest::addColumn<bool>("blackHoled");
        QTest::addColumn<QString>("mark");
        const QString check = "コントローラーの LAN 機能か、アドレスを確かめてください。";
        QTest::newRow("port refuses")
            << false << true << false
            << "ping には応答しましたが、192.168.1.1 のポート 9999 が接続を拒否しました"
               "（待ち受けていません）。" +
                   check;
        QTest::newRow("port black-holed") << true << true << true
                                          << "ping には応答しましたが、192.168.1.1 のポート 9999 "
                                             "が 5 秒以内に応答しませんでした。" +
                                                 check;
        QTest::newRow("another error")
            << false << false << false
            << "ping には応答しましたが、192.168.1.1 のポート 9999 に接続できませんでした: "
               "Network error";
    }
    void failureIsShownOnTheAddress() {
        QFETCH(bool, reachable);
        QFETCH(bool, refusal);
        QFETCH(bool, blackHoled);
        QFETCH(QString, mark);
        TestRig rig;
        TrafficLog traffic([&rig] { return rig.clock.nowMs(); });
        rig.form->setTrafficObserver(&traffic);
        rig.pinger.status = 0;
        rig.tcp.reachable = reachable;
        rig.tcp.refusal = refusal;
        rig.tcp.blackHoled = blackHoled;
        rig.form->Option8_Click();
        rig.log.clear();
        rig.form->Command61_Click();

        QCOMPARE(rig.controls().mark("Text13"), mark);
        QVERIFY(rig.log.of("message").isEmpty());
        QCOMPARE(rig.log.of("sound"), (QStringList{"connect.mp3", "IPno.mp3"}));
        const TrafficRecord last = traffic.row(traffic.rowCount() - 1).record;
        QCOMPARE(last.link, Link::Lan);
        QCOMPARE(last.event, TrafficEvent::Diagnosis);
        QCOMPARE(last.text, mark);

        // Still there after other work; gone at the next attempt, which connects.
        rig.clock.wait(10000);
        QCOMPARE(rig.controls().mark("Text13"), mark);
        rig.tcp.reachable = true;
        rig.tcp.blackHoled = false;
        rig.form->frmTerm().NETconnect1();
        QVERIFY(rig.form->frmTerm().connected());
        QCOMPARE(rig.controls().mark("Text13"), QString());
    }

    // A click's connect (no ping before it) tells the port's failure without speaking of a ping.
    void clickConnectFailureDoesNotClaimAPing() {
        TestRig rig;
        rig.tcp.reachable = false;
        rig.form->frmTerm().NETconnect1();
        QCOMPARE(rig.controls().mark("Text13"),
                 "192.168.1.1 のポート 9999 が接続を拒否しました（待ち受けていません）。"
                 "コントローラーの LAN 機能か、アドレスを確かめてください。");
    }
};

QTEST_GUILESS_MAIN(LanConnectRefusedTest)
#include "tst_lan_connect_refused.moc"
