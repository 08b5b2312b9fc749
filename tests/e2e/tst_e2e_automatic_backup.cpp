// The automatic backup and the support report through the real window against the simulator
// program over its pseudo-terminal: a read-all of changed settings, a factory reset (OK) whose
// backup holds the read's values, restoring that backup writes them back and verifies them; and
// the support report after a read-all.

#include <QAbstractButton>
#include <QTableWidget>
#include <QtTest>

#include "BoxAnswerer.h"
#include "Program.h"
#include "RestoreResult.h"
#include "SimulatorProcess.h"
#include "platform/AnswerFileDialog.h"
#include "shell/SettingsFiles.h"
#include "shell/SupportReport.h"
#include "ui/window/SettingsRestoreWindow.h"
#include "write/SettingsBackup.h"

using namespace qx;
using qx::test::answerFileDialog;

namespace {

// A setting written by its SET button.
void writeSetting(Program& program, const QString& field, const QString& text, int button) {
    // QVERIFY inside this void helper returns only from the helper on failure, so the calling test
    // keeps running after it.
    program.form->controls().setText(field, text);
    QVERIFY(program.click(QStringLiteral("Command6(%1)").arg(button)));
}

// The group and others read/write bits; the files checked against this mask must have none of them
// set.
QFileDevice::Permissions groupAndOthers() {
    return QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
           QFileDevice::WriteOther;
}

}  // namespace

class AutomaticBackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void factoryResetBackupRestoresTheRead() {
        // The simulator runs without TCP; QUORVELX_COM10 points COM10 at the simulator's
        // pseudo-terminal, so the window connects to it.
        SimulatorProcess sim({QStringLiteral("--no-tcp")});
        QVERIFY(!sim.ptyPath().isEmpty());
        qputenv("QUORVELX_COM10", sim.ptyPath().toLocal8Bit());
        Program program;
        BoxAnswerer boxes;
        QVERIFY(program.click(QStringLiteral("Command11")));
        // Writes 700 to Text1(0) with Command6(0) and +80 to Text1(12) with Command6(6), so the
        // backup later holds values that differ from the factory's.
        writeSetting(program, QStringLiteral("Text1(0)"), QStringLiteral("700"), 0);
        writeSetting(program, QStringLiteral("Text1(12)"), QStringLiteral("+80"), 6);
        QVERIFY(program.click(QStringLiteral("Command11")));  // the changed settings read back
        const QString maxRate = program.text(QStringLiteral("Text1(0)"));
        const QString zenith = program.text(QStringLiteral("Text1(12)"));
        QCOMPARE(maxRate, QStringLiteral("700"));
        // Only "80" is required, since the value read back may be formatted differently from the
        // "+80" that was written.
        QVERIFY2(zenith.contains(QStringLiteral("80")), qPrintable(zenith));

        QVERIFY(program.click(QStringLiteral("Command6(27)")));  // OK; returns disconnected
        // BoxAnswerer records each box as its title and text joined by "|".
        QVERIFY(boxes.seen.contains(QStringLiteral("工場出荷設定|工場設定値に戻しますか？")));
        const QDir backups(QDir(program.home.path()).filePath(QStringLiteral("backups")));
        // Exactly one automatic backup with this name pattern must exist after the reset.
        const QStringList files = backups.entryList({QStringLiteral("auto-*-factory-reset.json")});
        QCOMPARE(files.size(), 1);
        const QString path = backups.filePath(files.first());
        QCOMPARE(QFile::permissions(path) & groupAndOthers(), QFileDevice::Permissions());
        // An empty problem means the file parsed; its values must equal what the read showed
        // before the reset.
        const BackupFile backup = parseBackupFile(readWholeFile(path).value());
        QCOMPARE(backup.problem, QString());
        QCOMPARE(backup.backup.values.value(QStringLiteral("Text1(0)")), maxRate);
        QCOMPARE(backup.backup.values.value(QStringLiteral("Text1(12)")), zenith);

        QVERIFY(program.click(QStringLiteral("Command11")));  // the factory's values
        // The factory value 800 proves the reset happened, so the restore has something to change
        // back.
        QCOMPARE(program.text(QStringLiteral("Text1(0)")), QStringLiteral("800"));
        // The path is queued before Command81 opens its file dialog.
        answerFileDialog(path);
        QVERIFY(program.click(QStringLiteral("Command81")));
        auto* restore = program.window->findChild<SettingsRestoreWindow*>();
        QVERIFY(restore);
        QAbstractButton* write = nullptr;
        for (QAbstractButton* b : restore->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("書き込み")) write = b;
        QVERIFY(write && write->isEnabled());
        // Only commands received after this count are the restore's.
        const qsizetype before = sim.received().size();
        write->click();  // returns when the restore has ended
        QCOMPARE(restoreResultOf(*restore, "Text1(0)"), QStringLiteral("確認済み"));
        QCOMPARE(restoreResultOf(*restore, "Text1(12)"), QStringLiteral("確認済み"));
        QStringList commands;
        for (const auto& r : sim.received().mid(before)) commands << r.command;
        QVERIFY2(commands.contains(QStringLiteral(":PA700#")), qPrintable(commands.join(' ')));
        // The window's field shows the restored value again.
        QCOMPARE(program.text(QStringLiteral("Text1(0)")), maxRate);
        // The restore backed up the factory's values first.
        QCOMPARE(backups.entryList({QStringLiteral("auto-*-restore.json")}).size(), 1);
    }

    void supportReportAfterARead() {
        SimulatorProcess sim({QStringLiteral("--no-tcp")});
        QVERIFY(!sim.ptyPath().isEmpty());
        qputenv("QUORVELX_COM10", sim.ptyPath().toLocal8Bit());
        Program program;
        QVERIFY(program.click(QStringLiteral("Command11")));
        // The password fields must be non-empty after the read; otherwise checking that the report
        // leaves them out would prove nothing.
        const QStringList passwords{program.text(QStringLiteral("Text1(24)")),
                                    program.text(QStringLiteral("Text1(41)"))};
        QVERIFY(!passwords[0].isEmpty() && !passwords[1].isEmpty());

        const QString path = QDir(program.home.path()).filePath(QStringLiteral("support.txt"));
        answerFileDialog(path);
        QVERIFY(program.click(QLatin1String(kSupportReportButton)));
        const QString report = QString::fromUtf8(readWholeFile(path).value());
        for (const char* section :
             {"== バージョン ==", "== システム ==", "== 接続 ==", "== シリアルポート ==",
              "== 設定ファイル ==", "== 最後に完了した読み込みの設定 ==", "== 自動バックアップ ==",
              "== 通信（最後の10分） =="})
            QVERIFY2(report.contains(QString::fromUtf8(section)), section);
        QVERIFY(report.contains(QStringLiteral("Qt: ") + QLatin1String(qVersion())));
        // The report must show COM10's device path for the connection and for the environment
        // mapping.
        QVERIFY(report.contains(QStringLiteral("ポート: COM10\nデバイス: ") + sim.ptyPath()));
        QVERIFY(report.contains(QStringLiteral("COM10 (QUORVELX_COM10)\t") + sim.ptyPath()));
        QVERIFY(report.contains(QStringLiteral("\t送信\t:GVP#")));
        // Received password answers appear only masked as ****#, in the rows for Text1(24) and
        // Text1(41).
        QVERIFY(report.contains(QStringLiteral("\t受信\t****#\t25\tText1(24)")));
        QVERIFY(report.contains(QStringLiteral("\t受信\t****#\t31\tText1(41)")));
        for (const QString& password : passwords)
            QVERIFY2(!report.contains(password), qPrintable(password));
        // The report file has no group or others read/write bits.
        QCOMPARE(QFile::permissions(path) & groupAndOthers(), QFileDevice::Permissions());
        qInfo("support report: %lld bytes, %lld lines", qint64(report.toUtf8().size()),
              qint64(report.count(u'\n')));
    }
};

QTEST_MAIN(AutomaticBackupTest)
#include "tst_e2e_automatic_backup.moc"
