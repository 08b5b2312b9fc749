// The support report "サポート情報…": its sections after a read-all, no password of the
// controller anywhere in it (settings, set commands, replies), its permissions; and the ring of
// traffic it draws on, which records from start-up whether or not the monitor is open.

#include <QtTest>

#include "fakes/FileModes.h"
#include "fakes/TestRig.h"
#include "link/SerialLink.h"
#include "link/TrafficRing.h"
#include "shell/SettingsFiles.h"
#include "shell/SupportReport.h"
#include "write/AutomaticBackup.h"

using namespace qx;
using namespace qx::test;

namespace {

const QStringList kSections{
    "== バージョン ==",       "== システム ==",          "== 接続 ==",
    "== シリアルポート ==",   "== 設定ファイル ==",      "== 最後に完了した読み込みの設定 ==",
    "== 自動バックアップ ==", "== 通信（最後の10分） =="};

TrafficRow row(TrafficEvent event, const QString& text, int index = -1) {
    return {0, {Link::Serial, event, text, index}};
}

}  // namespace

class SupportReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // After a read-all and a password written by its SET button, the report holds every section,
    // the read's traffic and settings, and none of the passwords.
    void reportAfterARead() {
        TestRig rig;
        rig.form->Form_Load();
        rig.form->Save_param();
        rig.desktop.serialPorts = {"COM10\t/dev/ttyUSB0\tFT232R USB UART\t0403:6001",
                                   "-\t/dev/ttyS0\t\t"};
        rig.attachSimulator();
        rig.form->Command11_Click();
        const QStringList passwords{rig.controls().text("Text1(24)"),
                                    rig.controls().text("Text1(41)")};
        QCOMPARE(passwords, (QStringList{"12345678", "password1"}));
        rig.controls().setText("Text1(24)", "newSecret7");
        rig.form->Command6_Click(18);
        rig.form->Command6_Click(27);  // a factory reset, with its automatic backup

        const QString path = QDir(rig.settingsDir.path()).filePath("report.txt");
        rig.files.answers = {path};
        writeSupportReport(*rig.form);
        const QString report = QString::fromUtf8(*readWholeFile(path));
        int at = 0;
        for (const QString& section : kSections) {
            const int found = report.indexOf(section, at);
            QVERIFY2(found > at, qPrintable(section));
            at = found;
        }
        QVERIFY(report.contains(QStringLiteral("ver10.3.2")));
        QVERIFY(report.contains(QStringLiteral("ポート: COM10\nデバイス: /dev/ttyUSB0\n")));
        QVERIFY(report.contains(QStringLiteral("-\t/dev/ttyS0")));
        QVERIFY(report.contains(QStringLiteral("--- siri.DAT ---\n")));
        QVERIFY(report.contains(QStringLiteral("--- comm.DAT ---\n(ありません)")));
        QVERIFY(report.contains(QStringLiteral("auto-20240305-090705-factory-reset.json")));
        QVERIFY(report.contains(QStringLiteral("\tシリアル\t送信\t:GVP#")));
        QVERIFY(report.contains(QStringLiteral("\tシリアル\t受信\t****#\t25\tText1(24)")));
        QVERIFY(report.contains(QStringLiteral("\tシリアル\t送信\t:Pn****#")));
        QVERIFY(report.contains(QStringLiteral("アクセスポイント PASSWORD (Text1(24)): ****\n")));
        QVERIFY(report.contains(QStringLiteral("観測地　経度 (Text1(5)): ")));
        for (const QString& password : passwords + QStringList{"newSecret7"})
            QVERIFY2(!report.contains(password), qPrintable(password));
        QVERIFY(ownerOnly(path));
        QVERIFY(rig.controls().mark(kSupportReportButton).isEmpty());
    }

    // A password that reached the window's field goes from every row, also one whose reply came
    // under another index; the set command keeps its name.
    void passwordsLeaveTheTraffic() {
        const std::vector<TrafficRow> rows = trafficWithoutPasswords(
            {row(TrafficEvent::Sent, ":Pq#hunter22#"), row(TrafficEvent::Sent, ":GXET#"),
             row(TrafficEvent::Received, "hunter22", 31),
             row(TrafficEvent::Received, "xhunter22x", 30),
             row(TrafficEvent::Dropped, "ap-pass", 25), row(TrafficEvent::Received, "ap-pass", 3),
             row(TrafficEvent::Received, "800", 1)},
            {"hunter22"});
        QStringList texts;
        for (const TrafficRow& r : rows) texts << r.record.text;
        QCOMPARE(texts,
                 (QStringList{":Pq****#", ":GXET#", "****", "x****x", "****", "****", "800"}));
    }

    // Writing the report to a place that cannot take it marks the button.
    void unwritablePlaceMarksTheButton() {
        TestRig rig;
        rig.files.answers = {QStringLiteral("/nonexistent-folder/report.txt")};
        writeSupportReport(*rig.form);
        QVERIFY(
            rig.controls().mark(kSupportReportButton).contains("/nonexistent-folder/report.txt"));
    }

    // From start-up, without the monitor; the ring keeps the last 10 000 rows, oldest first.
    void ringRecordsFromStartUp() {
        TestRig rig;
        QVERIFY(!rig.form->trafficMonitor());
        rig.serial.open();
        rig.form->comm().send(":GVP#");
        const std::vector<TrafficRow> rows = rig.form->trafficRing().rowsSince(0);
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows[0].record.text, QStringLiteral(":GVP#"));

        double now = 0;
        TrafficRing ring([&now] { return now; });
        for (int i = 0; i < TrafficRing::kCapacity + 5; ++i, now += 1)
            ring.record({Link::Serial, TrafficEvent::Sent, QString::number(i)});
        QCOMPARE(ring.size(), TrafficRing::kCapacity);
        const std::vector<TrafficRow> all = ring.rowsSince(0);
        QCOMPARE(all.front().record.text, QStringLiteral("5"));
        QCOMPARE(all.back().record.text, QString::number(TrafficRing::kCapacity + 4));
        const std::vector<TrafficRow> recent = ring.rowsSince(now - 10);
        QCOMPARE(int(recent.size()), 10);
    }
};

QTEST_GUILESS_MAIN(SupportReportTest)
#include "tst_support_report.moc"
