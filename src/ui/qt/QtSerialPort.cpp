/*
 * Maps the chosen COM number to a device with comPortDevice, sets the line up and opens it through
 * QSerialPort, forwarding its readyRead. A failed open keeps a diagnosis for openFailure, and
 * existingPorts lists every number from kFirstComPort to kLastComPort whose device exists, USB
 * adapters first. openCount_ rises on each open and close, so a failure report queued by
 * QSerialPort's error signal reaches failed() at most once per open, and only if that same open is
 * still in place when the event loop gets to it.
 */
#include "ui/qt/QtSerialPort.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSerialPortInfo>
#include <algorithm>

#include "ui/qt/ComPortMapping.h"
#include "ui/qt/SerialOpenDiagnosis.h"

namespace qx {

namespace {

// The device paths Qt enumerates, which comPortDevice uses for its mapping.
QStringList systemPortLocations() {
    QStringList locations;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        locations << info.systemLocation();
    }
    return locations;
}

// A USB adapter: the system knows its vendor, or its name says so. An override may name a link
// to the device (/dev/serial/by-id/usb-...): the device it leads to counts.
bool isUsbAdapter(const QString& device, const QList<QSerialPortInfo>& ports) {
    // canonicalFilePath follows a link such as /dev/serial/by-id/usb-x to /dev/ttyUSB0, and is
    // empty when the path does not exist; then only the name as given is compared.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    for (const QSerialPortInfo& info : ports) {
        if (info.systemLocation() == device || info.portName() == device ||
            (!resolved.isEmpty() && info.systemLocation() == resolved))
            return info.hasVendorIdentifier();
    }
    // The device is not among Qt's ports, so its name, or its link's target, decides.
    const QString name = resolved.isEmpty() ? device : resolved;
    return name.contains(QLatin1String("ttyUSB")) || name.contains(QLatin1String("ttyACM"));
}

bool deviceExists(const QString& device, const QList<QSerialPortInfo>& ports) {
    // On Unix the device file must exist; on other naming schemes the name must be among the ports
    // Qt enumerates.
    if (hostPortNaming() == PortNaming::Unix) return QFileInfo::exists(device);
    return std::any_of(ports.begin(), ports.end(),
                       [&](const QSerialPortInfo& info) { return info.portName() == device; });
}

// Every error except no error and a time-out counts as the device failing.
bool isDeviceFailure(QSerialPort::SerialPortError error) {
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

}  // namespace

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onPortError);
}

void QtSerialPort::setPortNumber(int number) {
    portNumber_ = number;
}

int QtSerialPort::portNumber() const {
    return portNumber_;
}

bool QtSerialPort::open() {
    // An open port returns true without resolving the device again, so a port number set since
    // then only applies after a close.
    if (port_.isOpen()) {
        return true;
    }
    const std::optional<QString> device =
        comPortDevice(portNumber_, hostPortNaming(), systemPortLocations(),
                      QProcessEnvironment::systemEnvironment());
    if (!device) {
        // No device for the number: the failure is Missing, with no device name or message.
        openFailure_ = {SerialOpenFailure::Kind::Missing, {}, {}, 0, {}};
        return false;
    }
    port_.setPortName(*device);
    configureLine();
    // Raised before the open, so a report queued under the previous open no longer matches, and
    // failureReported_ is reset so this open may report once.
    ++openCount_;
    failureReported_ = false;
    const bool opened = port_.open(QIODevice::ReadWrite);
    // Success clears the last diagnosis; failure passes QSerialPort's error and text on to be
    // classified.
    openFailure_ = opened ? SerialOpenFailure{}
                          : diagnoseOpenFailure(*device, port_.error(), port_.errorString());
    // The error has been read out above; clearing it keeps it from lingering on the port.
    port_.clearError();
    return opened;
}

QList<SerialPortEntry> QtSerialPort::existingPorts() const {
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QStringList locations;
    for (const QSerialPortInfo& info : ports) locations << info.systemLocation();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QList<SerialPortEntry> entries;
    // For example, if COM3 maps to /dev/ttyUSB0 and that file exists, the entry is {3,
    // "/dev/ttyUSB0", usb}.
    for (int number = kFirstComPort; number <= kLastComPort; ++number) {
        const std::optional<QString> device =
            comPortDevice(number, hostPortNaming(), locations, environment);
        if (device && deviceExists(*device, ports))
            entries.append({number, *device, isUsbAdapter(*device, ports)});
    }
    // USB entries move to the front while each group keeps its ascending port order.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const SerialPortEntry& entry) { return entry.usb; });
    return entries;
}

void QtSerialPort::configureLine() {
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

void QtSerialPort::close() {
    if (!port_.isOpen()) {
        return;
    }
    // A command written just before the close (a restart, say) still has to leave.
    port_.flush();
    port_.close();
    port_.clearError();
    // Counting the close drops any report queued before it.
    ++openCount_;
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

void QtSerialPort::write(const QByteArray& bytes) {
    if (port_.isOpen()) {
        port_.write(bytes);
    }
}

QByteArray QtSerialPort::readAll() {
    return port_.readAll();
}

void QtSerialPort::onPortError(QSerialPort::SerialPortError error) {
    // Only a device failure on an open port is handled, and only the first one per open.
    if (!port_.isOpen() || !isDeviceFailure(error) || failureReported_) {
        return;
    }
    // A vanished device keeps raising read errors; one report is enough, since the link closes
    // the port on it. The report is queued, so that the link closes the port from the event
    // loop and not from inside QSerialPort's own notification.
    failureReported_ = true;
    // Captured now and compared when the queued call runs.
    const quint64 failedOpen = openCount_;
    QMetaObject::invokeMethod(
        this,
        [this, failedOpen] {
            if (port_.isOpen() && openCount_ == failedOpen) {
                emit failed();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace qx
