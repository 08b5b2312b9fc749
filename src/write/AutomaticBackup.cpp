/*
 * Saves the settings of the last completed read to a timestamped JSON file in the backups folder
 * before a bulk write, prunes older automatic backups and notes the outcome in the traffic log.
 * Names carry local time in fixed-width fields, so name order is time order. automaticBackups
 * relies on that to list newest first, and rotateAutomaticBackups deletes past the kept count.
 * writeAutomaticBackup does the save, and backUpBeforeBulkWrite uses it to set or clear a failure
 * mark on the backup button.
 */
#include "write/AutomaticBackup.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "link/TrafficObserver.h"
#include "shell/Form1.h"
#include "shell/SettingsFiles.h"
#include "ui/layout/Form1Layout.h"
#include "ui/platform/Clock.h"
#include "ui/platform/Folders.h"
#include "write/SettingsBackup.h"

namespace qx {

namespace {

// Pads with zeros to `width`: digits(7, 2) gives "07". A value longer than `width` is not cut.
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Each text is one format with its values, so that the window can show it in its language (the
// formats are listed in ui/language/UiText.cpp as well).
const char* const kNothingRead = QT_TRANSLATE_NOOP(
    "Form1", "自動バックアップなし（%1）: 読み込みが完了していないため、保存する設定がありません");
const char* const kNoFolder = QT_TRANSLATE_NOOP("Form1", "フォルダーを作れません: %1");
const char* const kNotWritten = QT_TRANSLATE_NOOP("Form1", "書き込めません: %1");
const char* const kWritten = QT_TRANSLATE_NOOP("Form1", "自動バックアップ: %1");
const char* const kFailed = QT_TRANSLATE_NOOP("Form1", "自動バックアップ失敗（%1）: %2");
const char* const kNotSaved =
    QT_TRANSLATE_NOOP("Form1", "自動バックアップを保存できませんでした: %1");

QString text(const char* format) {
    return QString::fromUtf8(format);
}

// The note is filed under the link chosen now. Without an observer, nothing is recorded.
void tellTrafficLog(Form1& form, const QString& line) {
    if (TrafficObserver* observer = form.trafficObserver())
        observer->record(
            {form.serialChosen() ? Link::Serial : Link::Lan, TrafficEvent::Note, line});
}

}  // namespace

const char* bulkWriteName(BulkWrite write) {
    switch (write) {
        case BulkWrite::FactoryReset:
            return "factory-reset";
        case BulkWrite::GearWrite:
            return "gear-write";
        case BulkWrite::ModelWrite:
            return "model-write";
        case BulkWrite::Restore:
            return "restore";
    }
    // Reached only for a value outside the enum. The empty name would make a file name that
    // isAutomaticBackupName rejects.
    return "";
}

QString automaticBackupName(const SystemTime& t, BulkWrite write) {
    return QStringLiteral("auto-%1%2%3-%4%5%6-%7.json")
        .arg(digits(t.year, 4), digits(t.month, 2), digits(t.day, 2), digits(t.hour, 2),
             digits(t.minute, 2), digits(t.second, 2), QLatin1String(bulkWriteName(write)));
}

// Anchored, so the whole name must match. A renamed copy such as one ending in ".json.bak", or any
// other file, is never counted or deleted.
bool isAutomaticBackupName(const QString& fileName) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "auto-[0-9]{8}-[0-9]{6}-(factory-reset|gear-write|model-write|restore)\\.json")));
    return pattern.match(fileName).hasMatch();
}

// entryList sorts ascending by name, which is ascending time because every field has a fixed
// width. Reversing gives newest first. Two backups from the same second sort by their sequence
// name.
QStringList automaticBackups(const QString& folder) {
    QStringList names;
    const QStringList candidates =
        QDir(folder).entryList({QStringLiteral("auto-*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : candidates)
        if (isAutomaticBackupName(name)) names << name;
    std::reverse(names.begin(), names.end());
    return names;
}

// With `kept` of 0 every automatic backup goes; with more kept than exist, none do.
void rotateAutomaticBackups(const QString& folder, int kept) {
    const QStringList names = automaticBackups(folder);
    QDir dir(folder);
    for (int i = kept; i < names.size(); ++i) dir.remove(names[i]);
}

QString automaticBackupFolder(Form1& form) {
    return QDir(form.platform().folders.settingsFolder())
        .filePath(QLatin1String(kAutomaticBackupFolder));
}

// The path is built before the folder is made, so a failure still reports the file it meant to
// write. Rotation runs only after a successful write, so a failing save never deletes older
// backups.
AutomaticBackup writeAutomaticBackup(Form1& form, BulkWrite write) {
    const QString sequence = QLatin1String(bulkWriteName(write));
    if (!form.settingsRead()) {
        tellTrafficLog(form, text(kNothingRead).arg(sequence));
        return {AutomaticBackup::Outcome::NothingRead, {}, {}};
    }
    const QString folder = automaticBackupFolder(form);
    const SystemTime now = form.platform().clock.localTime();
    const QString path = QDir(folder).filePath(automaticBackupName(now, write));
    AutomaticBackup result{AutomaticBackup::Outcome::Written, path, {}};
    if (!QDir().mkpath(folder)) {
        result.outcome = AutomaticBackup::Outcome::Failed;
        result.problem = text(kNoFolder).arg(folder);
    } else {
        const SettingsBackup backup =
            takeBackup(form.controls(), QString::fromUtf8(kForm1Title).trimmed(),
                       backupTimeText(now), backupLinkText(form));
        // The file is written atomically and readable by its owner only.
        if (!saveFileAtomically(path, backupFileBytes(backup), FileAccess::OwnerOnly)) {
            result.outcome = AutomaticBackup::Outcome::Failed;
            result.problem = text(kNotWritten).arg(path);
        }
    }
    if (result.outcome == AutomaticBackup::Outcome::Written) {
        rotateAutomaticBackups(folder);
        tellTrafficLog(form, text(kWritten).arg(path));
    } else {
        tellTrafficLog(form, text(kFailed).arg(sequence, result.problem));
    }
    return result;
}

void backUpBeforeBulkWrite(Form1& form, BulkWrite write) {
    const AutomaticBackup backup = writeAutomaticBackup(form, write);
    // With no completed read, any earlier mark on the button stays as it is.
    if (backup.outcome == AutomaticBackup::Outcome::NothingRead) return;
    form.controls().setMark(QLatin1String(kBackupButton),
                            backup.outcome == AutomaticBackup::Outcome::Failed
                                ? automaticBackupFailure(backup)
                                : QString());
}

QString automaticBackupFailure(const AutomaticBackup& backup) {
    return text(kNotSaved).arg(backup.problem);
}

}  // namespace qx
