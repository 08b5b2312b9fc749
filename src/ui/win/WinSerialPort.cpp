#include "ui/win/WinSerialPort.h"

#include <QMetaObject>
#include <QProcessEnvironment>
#include <QSerialPortInfo>
#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>

#include "ui/qt/ComPortMapping.h"

namespace qx {

namespace {

constexpr DWORD kQueueBytes = 4096;
// A write still on its way when the port closes (a restart command, say) gets this long to leave:
// at 9600 baud a whole command takes a few tens of milliseconds.
constexpr DWORD kCloseWriteMs = 1000;
constexpr int kReadRetryMs = 10;

// ReadIntervalTimeout = MAXDWORD with both total time-outs 0: Windows completes a read at once
// with the bytes already received, or with none; the receive event then says when to read again.
// (MAXDWORD, MAXDWORD, n, "wait for the first byte", would be the other choice, but under Wine
// such a read never completes.) Writes have no time-out.
COMMTIMEOUTS returnAtOnceTimeouts() {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 0;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = 0;
    return timeouts;
}

// 9600 8N1, binary, no flow control of any kind. DTR and RTS are raised, as opening a serial
// device does on Linux.
void setLine(DCB& dcb) {
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fAbortOnError = FALSE;
}

// Posted and not finished yet: the completion comes through the operation's event.
bool startedOrDone(BOOL result) {
    return result || GetLastError() == ERROR_IO_PENDING;
}

// The system's own words for an error code.
QString systemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const QString message =
        length ? QString::fromWCharArray(buffer, length).trimmed() : QString::number(error);
    LocalFree(buffer);
    return message;
}

// A COM port the system has now: the device map knows its name, or, where it has no map of the
// ports (Wine), an open of the port finds it, free or held by another program.
bool comPortPresent(int number) {
    const std::wstring name = QStringLiteral("COM%1").arg(number).toStdWString();
    wchar_t target[512];
    if (QueryDosDeviceW(name.c_str(), target, 512) != 0) return true;
    const std::wstring device = L"\\\\.\\" + name;
    const HANDLE handle =
        CreateFileW(device.c_str(), 0, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return true;
}

}  // namespace

SerialOpenFailure windowsOpenFailure(DWORD error, int portNumber) {
    using Kind = SerialOpenFailure::Kind;
    if (error == 0) return {};
    SerialOpenFailure failure{
        Kind::Other, QStringLiteral("COM%1").arg(portNumber), systemMessage(error), 0, {}};
    // A COM port belongs to one program at a time: another one's open is refused as access.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        failure.kind = Kind::Missing;
    else if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        failure.kind = Kind::InUse;
    return failure;
}

WinSerialPort::WinSerialPort(QObject* parent) : SerialPort(parent), readRetry_(new QTimer(this)) {
    initOperation(read_, &WinSerialPort::onReadDone);
    initOperation(receiveEvent_, &WinSerialPort::onReceiveEvent);
    initOperation(write_, &WinSerialPort::onWriteDone);
    readRetry_->setSingleShot(true);
    readRetry_->setInterval(kReadRetryMs);
    connect(readRetry_, &QTimer::timeout, this, &WinSerialPort::postRead);
}

WinSerialPort::~WinSerialPort() {
    close();
    for (Operation* operation : {&read_, &receiveEvent_, &write_}) {
        delete operation->notifier;
        CloseHandle(operation->overlapped.hEvent);
    }
}

void WinSerialPort::initOperation(Operation& operation, void (WinSerialPort::*done)()) {
    operation.overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    operation.notifier = new QWinEventNotifier(operation.overlapped.hEvent);
    operation.notifier->setEnabled(false);
    connect(operation.notifier, &QWinEventNotifier::activated, this, done);
}

void WinSerialPort::setPortNumber(int number) {
    portNumber_ = number;
}

int WinSerialPort::portNumber() const {
    return portNumber_;
}

bool WinSerialPort::open() {
    if (isOpen()) return true;
    const std::optional<QString> device = comPortDevice(portNumber_, PortNaming::Windows, {},
                                                        QProcessEnvironment::systemEnvironment());
    if (!device) {
        lastOpenError_ = ERROR_FILE_NOT_FOUND;
        return false;
    }
    return openDevice(*device);
}

bool WinSerialPort::openDevice(const QString& device) {
    if (isOpen()) return true;
    handle_ =
        CreateFileW(reinterpret_cast<const wchar_t*>(device.utf16()), GENERIC_READ | GENERIC_WRITE,
                    0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        lastOpenError_ = GetLastError();
        return false;
    }
    if (!configureLine()) {
        lastOpenError_ = GetLastError();
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return false;
    }
    lastOpenError_ = 0;
    ++openCount_;
    failureReported_ = false;
    received_.clear();
    postRead();
    return true;
}

bool WinSerialPort::configureLine() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle_, &dcb)) return false;
    setLine(dcb);
    COMMTIMEOUTS timeouts = returnAtOnceTimeouts();
    // The receive event is only waited for after a read that came back empty.
    return SetCommState(handle_, &dcb) && SetCommTimeouts(handle_, &timeouts) &&
           SetupComm(handle_, kQueueBytes, kQueueBytes) && SetCommMask(handle_, EV_RXCHAR);
}

void WinSerialPort::close() {
    if (!isOpen()) return;
    readRetry_->stop();
    finishWrites(kCloseWriteMs);
    for (Operation* operation : {&read_, &receiveEvent_, &write_}) cancelAndSettle(*operation);
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    writing_.clear();
    queuedWrites_.clear();
    ++openCount_;
}

// Waits (bounded) for the write in progress and those queued behind it, so that a command written
// just before the close still leaves.
void WinSerialPort::finishWrites(DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (write_.pending) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline ||
            WaitForSingleObject(write_.overlapped.hEvent, static_cast<DWORD>(deadline - now)) !=
                WAIT_OBJECT_0)
            return;
        onWriteDone();
    }
}

// Cancels an operation in progress and waits until the system no longer uses its OVERLAPPED.
void WinSerialPort::cancelAndSettle(Operation& operation) {
    operation.notifier->setEnabled(false);
    if (!operation.pending) return;
    CancelIoEx(handle_, &operation.overlapped);
    DWORD bytes = 0;
    GetOverlappedResult(handle_, &operation.overlapped, &bytes, TRUE);
    ResetEvent(operation.overlapped.hEvent);
    operation.pending = false;
}

std::optional<DCB> WinSerialPort::lineState() const {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!isOpen() || !GetCommState(handle_, &dcb)) return std::nullopt;
    return dcb;
}

bool WinSerialPort::isOpen() const {
    return handle_ != INVALID_HANDLE_VALUE;
}

void WinSerialPort::write(const QByteArray& bytes) {
    if (!isOpen() || bytes.isEmpty()) return;
    queuedWrites_ += bytes;
    if (!write_.pending) startWrite();
}

SerialOpenFailure WinSerialPort::openFailure() const {
    return windowsOpenFailure(lastOpenError_, portNumber_);
}

// COM1..COM19 as the system has them now, USB adapters (their vendor id known) first.
QList<SerialPortEntry> WinSerialPort::existingPorts() const {
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    QList<SerialPortEntry> entries;
    for (int number = kFirstComPort; number <= kLastComPort; ++number) {
        const QString name = QStringLiteral("COM%1").arg(number);
        const auto info = std::find_if(infos.begin(), infos.end(), [&](const QSerialPortInfo& i) {
            return i.portName().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (info == infos.end() && !comPortPresent(number)) continue;
        entries.append({number, name, info != infos.end() && info->hasVendorIdentifier()});
    }
    std::stable_partition(entries.begin(), entries.end(),
                          [](const SerialPortEntry& entry) { return entry.usb; });
    return entries;
}

QByteArray WinSerialPort::readAll() {
    return std::exchange(received_, QByteArray());
}

void WinSerialPort::postRead() {
    if (!isOpen() || read_.pending) return;
    ResetEvent(read_.overlapped.hEvent);
    if (!startedOrDone(
            ReadFile(handle_, readBuffer_, sizeof readBuffer_, nullptr, &read_.overlapped))) {
        reportFailure();
        return;
    }
    read_.pending = true;
    read_.notifier->setEnabled(true);
}

void WinSerialPort::onReadDone() {
    DWORD bytes = 0;
    if (!GetOverlappedResult(handle_, &read_.overlapped, &bytes, FALSE)) {
        const DWORD error = GetLastError();
        if (error == ERROR_IO_INCOMPLETE) return;  // woken before the read completed
        read_.pending = false;
        read_.notifier->setEnabled(false);
        if (error != ERROR_OPERATION_ABORTED) reportFailure();
        return;
    }
    read_.pending = false;
    read_.notifier->setEnabled(false);
    ResetEvent(read_.overlapped.hEvent);
    if (bytes == 0) {
        waitForReceiveEvent();
        return;
    }
    received_.append(readBuffer_, static_cast<qsizetype>(bytes));
    postRead();
    emit readyRead();
}

// After an empty read: the next bytes announce themselves by the receive event. An event that
// came while nothing waited for it is kept by the driver, so none is lost between the read and
// this wait.
void WinSerialPort::waitForReceiveEvent() {
    if (!isOpen()) return;
    eventMask_ = 0;
    ResetEvent(receiveEvent_.overlapped.hEvent);
    if (!startedOrDone(WaitCommEvent(handle_, &eventMask_, &receiveEvent_.overlapped))) {
        readRetry_->start();  // no receive event here: read again after a pause
        return;
    }
    receiveEvent_.pending = true;
    receiveEvent_.notifier->setEnabled(true);
}

void WinSerialPort::onReceiveEvent() {
    DWORD unused = 0;
    if (!GetOverlappedResult(handle_, &receiveEvent_.overlapped, &unused, FALSE) &&
        GetLastError() == ERROR_IO_INCOMPLETE)
        return;
    receiveEvent_.pending = false;
    receiveEvent_.notifier->setEnabled(false);
    ResetEvent(receiveEvent_.overlapped.hEvent);
    // A wait that returns with no event (modem-line queries failing on a pseudo-terminal) would
    // turn the chain into a busy loop: read again only after a pause then.
    if (eventMask_ & EV_RXCHAR)
        postRead();
    else
        readRetry_->start();
}

void WinSerialPort::startWrite() {
    writing_ = std::exchange(queuedWrites_, QByteArray());
    ResetEvent(write_.overlapped.hEvent);
    if (!startedOrDone(WriteFile(handle_, writing_.constData(), static_cast<DWORD>(writing_.size()),
                                 nullptr, &write_.overlapped))) {
        writing_.clear();
        reportFailure();
        return;
    }
    write_.pending = true;
    write_.notifier->setEnabled(true);
}

void WinSerialPort::onWriteDone() {
    DWORD bytes = 0;
    if (!GetOverlappedResult(handle_, &write_.overlapped, &bytes, FALSE)) {
        const DWORD error = GetLastError();
        if (error == ERROR_IO_INCOMPLETE) return;
        write_.pending = false;
        write_.notifier->setEnabled(false);
        writing_.clear();
        if (error != ERROR_OPERATION_ABORTED) reportFailure();
        return;
    }
    write_.pending = false;
    write_.notifier->setEnabled(false);
    ResetEvent(write_.overlapped.hEvent);
    writing_.clear();
    if (!queuedWrites_.isEmpty()) startWrite();
}

// A vanished device fails every operation; one report is enough, since the link closes the port
// on it. The report is queued, so that the link closes the port from the event loop and not from
// inside this port's own completion handling.
void WinSerialPort::reportFailure() {
    if (!isOpen() || failureReported_) return;
    failureReported_ = true;
    const quint64 failedOpen = openCount_;
    QMetaObject::invokeMethod(
        this,
        [this, failedOpen] {
            if (isOpen() && openCount_ == failedOpen) emit failed();
        },
        Qt::QueuedConnection);
}

}  // namespace qx
