/*
 * Builds the support report text and writes it to a file the operator names. gatherSupportReport
 * reads the window, the platform, the settings files, the last completed read and the traffic ring
 * into one SupportReportContent. supportReportText lays that out in fixed sections, and
 * writeSupportReport saves the result atomically with owner-only access. Passwords are kept out in
 * two places: settingsText masks secret values, and trafficWithoutPasswords masks password rows
 * and any traffic text that holds a known password.
 */
#include "shell/SupportReport.h"

#include <QDir>
#include <QSysInfo>
#include <QtGlobal>
#include <algorithm>

#include "link/TrafficRing.h"
#include "mount/UserPresetFile.h"
#include "shell/Form1.h"
#include "shell/SettingsFiles.h"
#include "ui/layout/Form1Layout.h"
#include "ui/platform/Clock.h"
#include "ui/platform/Desktop.h"
#include "ui/platform/FileDialogs.h"
#include "ui/platform/Folders.h"
#include "write/AutomaticBackup.h"
#include "write/SetCommands.h"
#include "write/SettingsBackup.h"

namespace qx {

namespace {

// Every one of these files gets a section in the report, whether it exists or not.
const char* const kSettingsFiles[] = {kCommFile, kLanipFile, kSiriFile, kSetDataFile};

// What the set command of a password starts with (":Pn"), from the SET buttons' table.
QStringList passwordCommandPrefixes() {
    // Builds each secret's SET command with "x" as its value and keeps what comes before the x; a
    // probe of ":Pnx#" gives ":Pn". A command that does not carry the value gives no prefix.
    QStringList prefixes;
    for (const BackupSetting& setting : backupSettings()) {
        if (!setting.secret) continue;
        for (int index = kFirstSetting; index <= kLastSetting; ++index) {
            if (QLatin1String(setButtonField(index)) != QLatin1String(setting.control)) continue;
            const QString probe = buildSetCommand(index, QStringLiteral("x")).command;
            if (probe.contains(u'x')) prefixes << probe.left(probe.indexOf(u'x'));
        }
    }
    return prefixes;
}

// The query indexes whose replies are passwords.
QList<int> passwordQueryIndexes() {
    // A secret setting with no query index (readIndex 0 or below) adds nothing.
    QList<int> indexes;
    for (const BackupSetting& setting : backupSettings())
        if (setting.secret && setting.readIndex > 0) indexes << setting.readIndex;
    return indexes;
}

// The events whose text is what the controller sent back, and so may be a password reply.
bool isReply(TrafficEvent event) {
    return event == TrafficEvent::Received || event == TrafficEvent::Rejected ||
           event == TrafficEvent::Dropped || event == TrafficEvent::LostAfterHash;
}

// The value a password row carries, or nothing for another row.
std::optional<QString> passwordIn(const TrafficRecord& record, const QStringList& prefixes,
                                  const QList<int>& indexes) {
    // A sent row matching a prefix yields its value without the trailing '#'; a reply row yields
    // its whole text when its queryIndex reads a password. An empty value still counts as a
    // password row and gets masked.
    if (record.event == TrafficEvent::Sent) {
        for (const QString& prefix : prefixes) {
            if (!record.text.startsWith(prefix)) continue;
            QString value = record.text.mid(prefix.size());
            if (value.endsWith(u'#')) value.chop(1);
            return value;
        }
        return std::nullopt;
    }
    if (isReply(record.event) && indexes.contains(record.queryIndex)) return record.text;
    return std::nullopt;
}

// A sent password command keeps its prefix and '#' around the mask; any other password row (a
// reply) becomes the mask alone.
void maskPasswordRow(TrafficRecord& record, const QStringList& prefixes) {
    for (const QString& prefix : prefixes) {
        if (record.event == TrafficEvent::Sent && record.text.startsWith(prefix)) {
            record.text = prefix + kMaskedPassword + QLatin1Char('#');
            return;
        }
    }
    record.text = kMaskedPassword;
}

QString section(const QString& title) {
    return QStringLiteral("\n== %1 ==\n").arg(title);
}

QString orNone(const QString& text) {
    return text.isEmpty() ? QStringLiteral("(なし)") : text;
}

// One line per backup setting in the table's order; a secret is masked only when it is not empty,
// so an unset password still shows as empty.
QString settingsText(const SettingsBackup& read) {
    QString text;
    for (const BackupSetting& setting : backupSettings()) {
        const QString control = QLatin1String(setting.control);
        QString value = read.values.value(control);
        if (setting.secret && !value.isEmpty()) value = kMaskedPassword;
        text +=
            QStringLiteral("%1 (%2): %3\n").arg(QString::fromUtf8(setting.caption), control, value);
    }
    return text;
}

// Times are made relative to the report: a row at 95000 ms with nowMs 100000 shows as -5000.
QString trafficText(const SupportReportContent& content) {
    QString text = QStringLiteral(
        "(時刻はこの報告の作成からのミリ秒、列はタブ区切り: 時刻、回線、"
        "種類、内容、QueryIndex、行き先)\n");
    // Each row is a copy, so the content's own times are left as they are.
    for (TrafficRow row : content.traffic) {
        row.atMs -= content.nowMs;
        text += trafficRowText(row) + QLatin1Char('\n');
    }
    return text;
}

// Matches the first tab column exactly or followed by a space, so "COM3 (...)" matches COM3 but
// "COM31" does not.
QString deviceOf(const QStringList& serialPorts, const QString& port) {
    for (const QString& line : serialPorts) {
        const QStringList columns = line.split(u'\t');
        const QString com = columns.value(0);
        if (com == port || com.startsWith(port + QLatin1Char(' '))) return columns.value(1);
    }
    return {};
}

// Month, day, hour and minute are zero-padded to two digits, and hour and minute join without a
// separator, e.g. "0907".
QString reportFileName(const SystemTime& t) {
    return QStringLiteral("QuorvelX-support-%1-%2-%3-%4%5.txt")
        .arg(t.year)
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'))
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Two passes: the first masks each password row and collects its value; the second replaces every
// known secret anywhere in every row's text.
std::vector<TrafficRow> trafficWithoutPasswords(std::vector<TrafficRow> rows, QStringList secrets) {
    const QStringList prefixes = passwordCommandPrefixes();
    const QList<int> indexes = passwordQueryIndexes();
    for (TrafficRow& row : rows) {
        if (const std::optional<QString> password = passwordIn(row.record, prefixes, indexes)) {
            if (!password->isEmpty()) secrets << *password;
            maskPasswordRow(row.record, prefixes);
        }
    }
    secrets.removeAll(QString());
    secrets.removeDuplicates();
    // Longer ones first, so that a password holding a shorter one goes whole.
    std::sort(secrets.begin(), secrets.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (TrafficRow& row : rows)
        for (const QString& secret : secrets) row.record.text.replace(secret, kMaskedPassword);
    return rows;
}

// Empty lists print "(なし)"; file contents get a closing newline when they lack one, so the next
// header starts on its own line.
QString supportReportText(const SupportReportContent& c) {
    QString text = QStringLiteral("QuorvelX サポート情報\n作成: %1\n").arg(c.created);
    text += section(QStringLiteral("バージョン")) + c.tool + QLatin1Char('\n');
    text += section(QStringLiteral("システム")) +
            QStringLiteral("OS: %1\nQt: %2\n").arg(c.system, c.qtVersion);
    text += section(QStringLiteral("接続")) +
            QStringLiteral("回線: %1\nポート: %2\nデバイス: %3\nアドレス: %4\n")
                .arg(c.link, c.port, orNone(c.device), c.address);
    text += section(QStringLiteral("シリアルポート")) +
            QStringLiteral("(COM番号、デバイス、説明、USB ID)\n");
    for (const QString& line : c.serialPorts) text += line + QLatin1Char('\n');
    if (c.serialPorts.isEmpty()) text += QStringLiteral("(なし)\n");
    text += section(QStringLiteral("設定ファイル"));
    for (const ReportedFile& file : c.settingsFiles) {
        text += QStringLiteral("--- %1 ---\n").arg(file.name);
        // A missing file (no bytes) is told apart from an empty file, which shows only its header.
        if (!file.bytes) {
            text += QStringLiteral("(ありません)\n");
            continue;
        }
        text += QString::fromUtf8(*file.bytes);
        if (!file.bytes->endsWith('\n')) text += QLatin1Char('\n');
    }
    text += section(QStringLiteral("最後に完了した読み込みの設定"));
    if (c.lastRead.isEmpty())
        text += QStringLiteral("(起動してから完了した読み込みはありません)\n");
    else
        text += QStringLiteral("読み込み完了: %1\n").arg(c.lastRead) + c.lastReadSettings;
    text += section(QStringLiteral("自動バックアップ"));
    for (const QString& name : c.automaticBackups) text += name + QLatin1Char('\n');
    if (c.automaticBackups.isEmpty()) text += QStringLiteral("(なし)\n");
    text += section(QStringLiteral("通信（最後の10分）")) + trafficText(c);
    return text;
}

SupportReportContent gatherSupportReport(Form1& form) {
    Platform& platform = form.platform();
    const Controls& controls = form.controls();
    SupportReportContent c;
    c.created = backupTimeText(platform.clock.localTime());
    c.tool = QString::fromUtf8(kForm1Title).trimmed();
    c.system = QStringLiteral("%1 (%2 %3, %4)")
                   .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                        QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    c.qtVersion = QStringLiteral("%1 (built with %2)")
                      .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR));
    c.link = form.serialChosen() ? QStringLiteral("シリアル") : QStringLiteral("LAN");
    // The port is the serial number set on the platform even when LAN is the chosen link.
    c.port = QStringLiteral("COM%1").arg(platform.serial.portNumber());
    c.address = controls.text(QStringLiteral("Text13")).trimmed();
    c.serialPorts = platform.desktop.serialPortList();
    c.device = deviceOf(c.serialPorts, c.port);
    const QString folder = platform.folders.settingsFolder();
    for (const char* name : kSettingsFiles) {
        std::optional<FileStart> start = readFileStart(settingsFilePath(folder, name));
        c.settingsFiles.push_back(
            {QLatin1String(name), start ? std::optional<QByteArray>(start->bytes) : std::nullopt});
    }
    // Secrets come from both the last completed read and the fields now, since a field may have
    // changed since the read; empty ones are removed later.
    QStringList secrets;
    if (const SettingsBackup* read = form.lastCompletedRead()) {
        c.lastRead = read->saved;
        c.lastReadSettings = settingsText(*read);
        for (const BackupSetting& setting : backupSettings())
            if (setting.secret) secrets << read->values.value(QLatin1String(setting.control));
    }
    for (const BackupSetting& setting : backupSettings())
        if (setting.secret) secrets << controls.text(QLatin1String(setting.control));
    c.automaticBackups = automaticBackups(automaticBackupFolder(form));
    // nowMs is on the scheduler's clock, the same as the traffic rows', which are taken from the
    // last ten minutes before it.
    c.nowMs = platform.scheduler.nowMs();
    c.traffic = trafficWithoutPasswords(
        form.trafficRing().rowsSince(c.nowMs - kSupportReportTrafficMs), secrets);
    return c;
}

void writeSupportReport(Form1& form) {
    Platform& platform = form.platform();
    const std::optional<QString> path = platform.files.saveFileName(
        QStringLiteral("サポート情報"), reportFileName(platform.clock.localTime()),
        QStringLiteral("テキストファイル (*.txt)"));
    // A cancelled dialog writes nothing and leaves the button's mark as it was.
    if (!path) return;
    const QByteArray bytes = supportReportText(gatherSupportReport(form)).toUtf8();
    const bool saved = saveFileAtomically(*path, bytes, FileAccess::OwnerOnly);
    // A successful save clears a mark left by an earlier failure.
    form.controls().setMark(QLatin1String(kSupportReportButton),
                            saved ? QString() : QStringLiteral("保存できませんでした: ") + *path);
}

}  // namespace qx
