#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qx {

class Form1;
struct SystemTime;

// The sequences that overwrite many of the controller's settings at once. Before each changes
// anything, the settings of the last completed read are saved as "設定保存…" saves them, into
// the folder `backups` of the settings folder.
enum class BulkWrite { FactoryReset, GearWrite, ModelWrite, Restore };

inline constexpr const char* kAutomaticBackupFolder = "backups";
// The newest automatic backups kept; older ones are deleted.
inline constexpr int kAutomaticBackupsKept = 50;

// "factory-reset", "gear-write", "model-write", "restore".
const char* bulkWriteName(BulkWrite write);

// "auto-20240305-090705-factory-reset.json".
QString automaticBackupName(const SystemTime& localTime, BulkWrite write);

// Whether a file name is one of an automatic backup; only these are ever rotated away.
bool isAutomaticBackupName(const QString& fileName);

// The automatic backups of `folder`, newest first (their names sort by time).
QStringList automaticBackups(const QString& folder);

// Deletes all but the newest `kept` automatic backups of `folder`; other files stay.
void rotateAutomaticBackups(const QString& folder, int kept = kAutomaticBackupsKept);

// <settings folder>/backups.
QString automaticBackupFolder(Form1& form);

struct AutomaticBackup {
    enum class Outcome {
        Written,
        NothingRead,  // no completed read: the fields hold nothing of the controller's
        Failed,
    };
    Outcome outcome;
    QString path;     // the file written, or the one that could not be
    QString problem;  // Failed: why, for the operator
};

// Saves the backup before `write`, tells the traffic log what became of it, and rotates the
// folder. The caller decides how a failure shows.
AutomaticBackup writeAutomaticBackup(Form1& form, BulkWrite write);

// "自動バックアップを保存できませんでした: " and why.
QString automaticBackupFailure(const AutomaticBackup& backup);

// For the sequences that run on after a failed backup: the failure marks "設定保存…" (a written
// backup clears that mark).
void backUpBeforeBulkWrite(Form1& form, BulkWrite write);

}  // namespace qx
