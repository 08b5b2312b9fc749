#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

#include "ui/platform/SerialPort.h"

namespace qx {

// Why QSerialPort could not open `device`. QSerialPort reports both a missing right (EACCES) and
// a port held elsewhere (its lock file, EBUSY) as PermissionError, so the lock file and the
// device's access rights are looked at to tell them apart.
SerialOpenFailure diagnoseOpenFailure(const QString& device, QSerialPort::SerialPortError error,
                                      const QString& errorString);

// The process that holds `device` by the lock file QSerialPort (and uucp-style programs) keep:
// "LCK..<name>" in the first usable of the lock folders, its first line the holder's process id,
// its second (QLockFile's) the program's name. Nothing when no lock names a running process.
struct PortHolder {
    qint64 pid = 0;
    QString name;
};
std::optional<PortHolder> lockFileHolder(const QString& device);

}  // namespace qx
