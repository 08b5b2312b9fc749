// The automatic backups before the four bulk writes, on the virtual clock: each is written before
// the sequence's first command (before the factory reset's box), holds the read's values, is not
// written without a completed read, is rotated, and a failure shows where the operator can act.

#include <QtTest>

#include "fakes/FileModes.h"
#include "fakes/TestRig.h"
#include "link/TrafficObserver.h"
#include "mount/ModelPresets.h"
#include "mount/ModelWrite.h"
#include "shell/SettingsFiles.h"
#include "write/AutomaticBackup.h"
#include "write/GearWrite.h"
#include "write/SettingsBackup.h"
#include "write/SettingsRestore.h"

using namespace qx;
using namespace qx::test;

namespace {

// Puts the tool's notes of the traffic log into the event log: "backup <file name>" when the
// note tells of a backup and its file is there at that moment, "backup none" when no completed
// read left anything to save, "backup failed" otherwise.
class BackupWatch : public TrafficObserver {
public:
    explicit BackupWatch(TestRig& rig) : rig_(rig) { rig.form->setTrafficObserver(this); }
    void record(const TrafficRecord& record) override {
        if (record.event != TrafficEvent::Note) return;
        notes << record.text;
        const QString written = QStringLiteral("自動バックアップ: ");
        if (record.text.startsWith(written)) {
            const QString path = record.text.mid(written.size());
            rig_.log.add("backup", QFileInfo::exists(path) ? QFileInfo(path).fileName()
                                                           : QStringLiteral("(no file)"));
        } else if (record.text.startsWith(QStringLiteral("自動バックアップなし"))) {
            rig_.log.add("backup", "none");
        } else {
            rig_.log.add("backup", "failed");
        }
    }
    QStringList notes;

private:
    TestRig& rig_;
};

class NoRestoreProgress : public RestoreProgress {
public:
    void stepReached(int, int) override {}
    void rowChanged(int) override {}
    bool cancelRequested() override { return false; }
};

enum class Write { FactoryReset, GearWrite, ModelWrite, ModelChoice, Restore };

// A window after start-up with the simulator on the serial port; `read` runs a read-all.
struct BackupRig : TestRig {
    explicit BackupRig(bool read) {
        pcClock.local = {2024, 3, 5, 9, 7, 5, 0};
        form->Form_Load();
        attachSimulator();
        if (read) {
            form->Command11_Click();
        } else {
            serial.open();
            // What the gear write needs to start; the rest of the window is empty.
            const QStringList gear{"12800", "12800", "1", "16", "0", "32"};
            const QStringList fields{"Text1(1)",   "Text1(2)",   "Text1(100)",
                                     "Text1(101)", "Text1(102)", "Text1(103)"};
            for (int i = 0; i < fields.size(); ++i) controls().setText(fields[i], gear[i]);
        }
        log.clear();
    }
    QString backupFolder() const { return QDir(settingsDir.path()).filePath("backups"); }
    QStringList backups() const {
        return QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    void run(Write write) {
        switch (write) {
            case Write::FactoryReset:
                form->Command6_Click(27);
                break;
            case Write::GearWrite:
                writeMotorGear(*form);
                break;
            case Write::ModelWrite:
                writeControllerModel(*form);
                break;
            case Write::ModelChoice:
                controls().setText("Combo2", "GP");
                applyModelPreset(*form);
                break;
            case Write::Restore: {
                SettingsBackup backup = takeBackup(controls(), "t", "s", "serial COM1");
                backup.values["Text1(12)"] = "+80";
                RestorePlan plan =
                    planRestore(controls(), parseBackupFile(backupFileBytes(backup)));
                NoRestoreProgress progress;
                runRestore(*form, plan, progress);
                break;
            }
        }
    }
    // The backup, the box and the commands, in order.
    QStringList firstRows(int count) const {
        return log.rows()
            .filter(QRegularExpression("^\\d+ (backup|message|serial) "))
            .mid(0, count);
    }
};

}  // namespace

Q_DECLARE_METATYPE(Write)

class AutomaticBackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("factory reset") << "auto-20240305-090705-factory-reset.json" << true;
        QTest::newRow("gear write") << "auto-20240305-090705-gear-write.json" << true;
        QTest::newRow("model write") << "auto-20240305-090705-model-write.json" << true;
        QTest::newRow("restore") << "auto-20240305-090705-restore.json" << true;
        QTest::newRow("saved by hand") << "QuorvelX-settings-2024-03-05-0907.json" << false;
        QTest::newRow("unknown sequence") << "auto-20240305-090705-other.json" << false;
        QTest::newRow("short date") << "auto-2024035-090705-restore.json" << false;
        QTest::newRow("another ending") << "auto-20240305-090705-restore.json.bak" << false;
        QTest::newRow("a save's temporary file")
            << "auto-20240305-090705-restore.json.Ab12Cd" << false;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(bool, automatic);
        QCOMPARE(isAutomaticBackupName(name), automatic);
    }

    void nameOfABackup() {
        QCOMPARE(automaticBackupName({2024, 3, 5, 9, 7, 5, 0}, BulkWrite::GearWrite),
                 QStringLiteral("auto-20240305-090705-gear-write.json"));
    }

    // Each backup is written before the sequence's first command, the factory reset's before its
    // box, and holds the values of the read as the window holds them, passwords included.
    void backupComesFirst_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("next");
        QTest::newRow("factory reset") << Write::FactoryReset << "factory-reset"
                                       << "message 工場出荷設定|工場設定値に戻しますか？";
        QTest::newRow("gear write") << Write::GearWrite << "gear-write"
                                    << "serial :Pd#";
        QTest::newRow("model write") << Write::ModelWrite << "model-write"
                                     << "serial :Q#";
        QTest::newRow("model choice") << Write::ModelChoice << "model-write"
                                      << "serial :Q#";
        QTest::newRow("restore") << Write::Restore << "restore"
                                 << "serial :So80#";
    }
    void backupComesFirst() {
        QFETCH(Write, write);
        QFETCH(QString, name);
        QFETCH(QString, next);
        BackupRig rig(true);
        const QString site = rig.controls().text("Text1(5)");
        const QString password = rig.controls().text("Text1(41)");
        QVERIFY(!site.isEmpty() && !password.isEmpty());
        BackupWatch watch(rig);
        const double start = rig.clock.nowMs();
        rig.run(write);
        const QString file = QStringLiteral("auto-20240305-090705-%1.json").arg(name);
        const QStringList rows = rig.firstRows(2);
        QCOMPARE(rows.value(0), QStringLiteral("%1 backup %2").arg(qRound64(start)).arg(file));
        QVERIFY2(rows.value(1).section(' ', 1).startsWith(next.section(' ', 0, 0)),
                 qPrintable(rows.value(1)));
        if (write != Write::ModelWrite && write != Write::ModelChoice)
            QCOMPARE(rows.value(1).section(' ', 1), next);
        QCOMPARE(rig.backups(), QStringList{file});
        const QString path = QDir(rig.backupFolder()).filePath(file);
        QVERIFY(ownerOnly(path));
        const BackupFile saved = parseBackupFile(*readWholeFile(path));
        QCOMPARE(saved.problem, QString());
        QCOMPARE(saved.backup.values.value("Text1(5)"), site);
        QCOMPARE(saved.backup.values.value("Text1(41)"), password);
    }

    // Without a completed read the fields hold nothing of the controller's: no file, a note in the
    // traffic log, and the sequence runs as it always has.
    void nothingWithoutARead_data() { backupComesFirst_data(); }
    void nothingWithoutARead() {
        QFETCH(Write, write);
        QFETCH(QString, next);
        BackupRig rig(false);
        BackupWatch watch(rig);
        rig.run(write);
        QVERIFY(!QFileInfo::exists(rig.backupFolder()));
        QCOMPARE(rig.firstRows(1).value(0).section(' ', 1), QStringLiteral("backup none"));
        QVERIFY2(watch.notes.value(0).contains(QStringLiteral("読み込みが完了していない")),
                 qPrintable(watch.notes.value(0)));
        if (write == Write::FactoryReset)
            QCOMPARE(rig.log.of("message").value(0), next.section(' ', 1));
        else
            QVERIFY(!rig.log.of("serial").isEmpty());
        QVERIFY(rig.controls().mark("Command80").isEmpty());
    }

    // The newest fifty automatic backups stay; files of other names are never touched.
    void rotationKeepsFifty() {
        BackupRig rig(true);
        QDir().mkpath(rig.backupFolder());
        QDir folder(rig.backupFolder());
        QStringList older;
        for (int day = 1; day <= 28; ++day)
            for (const char* sequence : {"gear-write", "restore"})
                older << QStringLiteral("auto-202402%1-120000-%2.json")
                             .arg(day, 2, 10, QLatin1Char('0'))
                             .arg(QLatin1String(sequence));
        const QStringList others{"QuorvelX-settings-2020-01-01-0000.json", "notes.txt",
                                 "auto-20000101-000000-other.json",
                                 "auto-20000101-000000-restore.json.bak"};
        for (const QString& name : older + others) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        rig.run(Write::GearWrite);
        const QStringList kept = automaticBackups(rig.backupFolder());
        QCOMPARE(kept.size(), kAutomaticBackupsKept);
        QCOMPARE(kept.first(), QStringLiteral("auto-20240305-090705-gear-write.json"));
        // 56 older ones and the new: the seven oldest went.
        QCOMPARE(kept.last(), QStringLiteral("auto-20240204-120000-restore.json"));
        QVERIFY(!folder.exists("auto-20240204-120000-gear-write.json"));
        for (const QString& name : others) QVERIFY2(folder.exists(name), qPrintable(name));
    }

    // A backup that cannot be written: the factory reset's box says so below its question, and
    // its Cancel sends nothing.
    void factoryResetBoxTellsOfAFailedBackup() {
        BackupRig rig(true);
        QFile blocker(rig.backupFolder());  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.messages.answers = {MessageBoxes::Answer::Cancel};
        rig.run(Write::FactoryReset);
        const QStringList box = rig.log.of("message");
        QCOMPARE(box.size(), 1);
        const QStringList lines = box.first().section('|', 1).split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("工場設定値に戻しますか？"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("自動バックアップを保存できませんでした: ")) &&
                     lines[1].contains(rig.backupFolder()),
                 qPrintable(lines[1]));
        QVERIFY(rig.log.of("serial").isEmpty());
        QVERIFY(rig.serial.isOpen());
    }

    // The other sequences run as asked; "設定保存…" carries the reason until a backup succeeds.
    void otherSequencesMarkTheSaveButton() {
        BackupRig rig(true);
        QFile blocker(rig.backupFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.run(Write::GearWrite);
        QCOMPARE(rig.log.of("serial").value(0), QStringLiteral(":Pd#"));
        QVERIFY(rig.controls()
                    .mark("Command80")
                    .startsWith(QStringLiteral("自動バックアップを保存できませんでした: ")));
        QVERIFY(QFile::remove(rig.backupFolder()));
        rig.form->Command11_Click();
        rig.run(Write::ModelWrite);
        QCOMPARE(rig.backups().size(), 1);
        QVERIFY(rig.controls().mark("Command80").isEmpty());
    }

    // "設定復元…" offers the automatic backups' folder.
    void restoreDialogStartsInTheBackups() {
        BackupRig rig(true);
        chooseRestoreFile(*rig.form);
        QCOMPARE(rig.files.openedIn, QStringList{rig.backupFolder()});
    }
};

QTEST_GUILESS_MAIN(AutomaticBackupTest)
#include "tst_automatic_backup.moc"
