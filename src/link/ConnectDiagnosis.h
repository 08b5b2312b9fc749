#pragma once

#include <QList>
#include <QString>

#include "ui/platform/SerialPort.h"

namespace qx {

// "COM3（/dev/ttyUSB0）": a COM number and the device it stands for.
QString serialPortLabel(int number, const QString& device);

// What the operator is told below "現在使用できるポートがありません。" when COMn did not open:
// the reason the system gave and what to do about it. Empty when the reason is not known.
QString serialOpenAdvice(int portNumber, const SerialOpenFailure& failure,
                         const QList<SerialPortEntry>& existingPorts);

// How a LAN connect to port 9999 ended without a connection.
enum class LanConnectFailure {
    Refused,   // the address answered, but nothing listens on the port
    NoAnswer,  // the connect was not answered within the time limit
    Other      // another error: the system's words say which
};

// The mark on the address field and the traffic log's row for a LAN connect that failed.
// `pingAnswered`: the address has just answered a ping, so it is the port that fails.
QString lanConnectAdvice(const QString& host, LanConnectFailure failure, double timeLimitMs,
                         bool pingAnswered, const QString& systemMessage = {});

}  // namespace qx
