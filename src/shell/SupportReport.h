#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "link/TrafficText.h"

namespace qx {

class Form1;

// "サポート情報…": one text file that tells a helper what the tool, the system and the link are,
// what the controller answered and what went over the link, without any password.
inline const char* const kSupportReportButton = "Command85";

// The traffic the report holds: the last ten minutes.
inline constexpr double kSupportReportTrafficMs = 10 * 60 * 1000;

inline const QString kMaskedPassword = QStringLiteral("****");

// A file shown in the report: its name and contents, or nothing when it does not exist.
struct ReportedFile {
    QString name;
    std::optional<QByteArray> bytes;
};

// Everything the report tells, gathered at the click.
struct SupportReportContent {
    QString created;  // "2024-03-05 09:07:05"
    QString tool;     // the window's title
    QString system;   // the operating system
    QString qtVersion;
    QString link;             // "シリアル" or "LAN"
    QString port;             // "COM3"
    QString device;           // what COM3 opens: "/dev/ttyUSB0"; empty when nothing does
    QString address;          // the LAN address field
    QStringList serialPorts;  // Desktop::serialPortList
    std::vector<ReportedFile> settingsFiles;
    QString lastRead;          // when the last completed read ended; empty: none since start
    QString lastReadSettings;  // "caption (control): value" lines, passwords masked
    QStringList automaticBackups;
    std::vector<TrafficRow> traffic;  // passwords masked; times are the scheduler's
    double nowMs = 0;                 // the scheduler's time of the report
};

// The password texts of the traffic: the set commands that write one keep their command and
// lose their value (":Pn****#"); the replies to the queries that read one, and any text that
// holds one of `secrets` (the passwords known from the window and from those rows), become "****".
std::vector<TrafficRow> trafficWithoutPasswords(std::vector<TrafficRow> rows, QStringList secrets);

// The report's text, section by section.
QString supportReportText(const SupportReportContent& content);

SupportReportContent gatherSupportReport(Form1& form);

// The click: the operator names the file, which is written atomically, readable by the owner
// only. A file that cannot be written marks the button.
void writeSupportReport(Form1& form);

}  // namespace qx
