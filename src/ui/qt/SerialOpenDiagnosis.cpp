/*
 * Works out why QSerialPort failed to open a Unix device: Missing when the file is gone,
 * NoPermission when the user lacks read-write rights and no lock names a live holder, InUse
 * otherwise, or Other for any error besides PermissionError. For InUse the holder is sought first
 * in the lock files of the folders QSerialPort uses, then among processes with the device open in
 * /proc. diagnoseOpenFailure always takes this Unix path.
 */
#include "ui/qt/SerialOpenDiagnosis.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace qx {

namespace {

using Kind = SerialOpenFailure::Kind;

// The folders QSerialPort looks in for its lock files, in its order.
const char* const kLockFolders[] = {"/var/lock",         "/etc/locks", "/var/spool/locks",
                                    "/var/spool/uucp",   "/tmp",       "/var/tmp",
                                    "/var/lock/lockdev", "/run/lock"};

// "/dev/ttyUSB0" -> "LCK..ttyUSB0", "/dev/pts/4" -> "LCK..pts_4", as QSerialPort names them.
QString lockFileName(const QString& device) {
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

bool processRuns(qint64 pid) {
    // Signal 0 only checks whether the process exists; EPERM means it exists but belongs to
    // another user.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QString processName(qint64 pid) {
    // /proc/<pid>/comm holds the process's command name; an empty name comes back when it cannot
    // be read.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
}

// A holder without lock file: a process that has the device open (readable in /proc only for
// the user's own processes, which is where another mount driver usually runs).
std::optional<PortHolder> openDescriptorHolder(const QString& device) {
    // Canonical paths let a link to the device match the targets of the /proc fd links.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) return std::nullopt;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Non-numeric entries are not processes; this process is skipped so that it is never named
        // as the holder.
        if (!isPid || pid == qint64(::getpid())) continue;
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        // The fd entries are links to what each descriptor has open; a folder that cannot be read
        // lists nothing.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == target) return PortHolder{pid, processName(pid)};
        }
    }
    return std::nullopt;
}

bool mayReadAndWrite(const QString& device) {
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}

SerialOpenFailure diagnoseUnix(const QString& device, QSerialPort::SerialPortError error,
                               const QString& errorString) {
    SerialOpenFailure failure{Kind::Other, device, errorString, 0, {}};
    // A device file that is gone counts as Missing, whatever error was reported.
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device)) {
        failure.kind = Kind::Missing;
        return failure;
    }
    // Only PermissionError is looked at further; other errors stay Other with QSerialPort's text.
    if (error != QSerialPort::PermissionError) return failure;
    std::optional<PortHolder> holder = lockFileHolder(device);
    // No live lock and no read-write access: the rights are what is missing.
    if (!holder && !mayReadAndWrite(device)) {
        failure.kind = Kind::NoPermission;
        return failure;
    }
    // Accessible yet refused means held elsewhere; without a holder found, pid stays 0 and the
    // name empty.
    if (!holder) holder = openDescriptorHolder(device);
    failure.kind = Kind::InUse;
    if (holder) {
        failure.holderPid = holder->pid;
        failure.holderName = holder->name;
    }
    return failure;
}

}  // namespace

std::optional<PortHolder> lockFileHolder(const QString& device) {
    const QString name = lockFileName(device);
    for (const char* folder : kLockFolders) {
        QFile lock(QDir(QLatin1String(folder)).filePath(name));
        if (!lock.open(QIODevice::ReadOnly)) continue;
        // A first line that is not a number gives 0, which processRuns rejects.
        const qint64 pid = lock.readLine(64).trimmed().toLongLong();
        QString program = QString::fromUtf8(lock.readLine(256)).trimmed();
        if (!processRuns(pid)) continue;  // a stale lock holds nothing
        const QString running = processName(pid);
        // A lock without a program line takes the name the running process has in /proc.
        if (program.isEmpty()) program = running;
        return PortHolder{pid, program};
    }
    return std::nullopt;
}

SerialOpenFailure diagnoseOpenFailure(const QString& device, QSerialPort::SerialPortError error,
                                      const QString& errorString) {
    return diagnoseUnix(device, error, errorString);
}

}  // namespace qx
