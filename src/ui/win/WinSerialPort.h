#pragma once

#include <qt_windows.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "ui/platform/SerialPort.h"

class QTimer;
class QWinEventNotifier;

namespace qx {

// The controller's serial port through the Win32 API: \\.\COMn at 9600 baud, 8 data bits, no
// parity, one stop bit, no flow control. All I/O is overlapped and completes on the window's
// thread: a QWinEventNotifier watches the event of each operation, so nothing blocks and nothing
// spins.
//
// Reading is a chain: post a read, handle its completion, post the next. With the time-outs
// chosen in open(), Windows completes a read at once, with what the driver holds or with nothing;
// after an empty read the port waits for the receive event (EV_RXCHAR) before reading again.
// Wine, on a COM port linked to a pseudo-terminal, keeps the same read pending until bytes come
// and never gives a receive event: the chain works unchanged there, since its reads are never
// empty. The modem lines are never asked for.
class WinSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit WinSerialPort(QObject* parent = nullptr);
    ~WinSerialPort() override;

    void setPortNumber(int number) override;
    int portNumber() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    SerialOpenFailure openFailure() const override;
    QList<SerialPortEntry> existingPorts() const override;

    // The system's error code of the last open that failed, 0 after one that succeeded.
    DWORD lastOpenError() const { return lastOpenError_; }
    // The line as the system has it now; nothing while the port is closed.
    std::optional<DCB> lineState() const;

private:
    // One overlapped operation: its OVERLAPPED with a manual-reset event, watched by a notifier.
    struct Operation {
        OVERLAPPED overlapped{};
        QWinEventNotifier* notifier = nullptr;
        bool pending = false;
    };

    bool openDevice(const QString& device);  // "\\.\COMn"
    bool configureLine();
    void postRead();
    void onReadDone();
    void waitForReceiveEvent();
    void onReceiveEvent();
    void startWrite();
    void onWriteDone();
    void finishWrites(DWORD milliseconds);
    void cancelAndSettle(Operation& operation);
    void reportFailure();
    void initOperation(Operation& operation, void (WinSerialPort::*done)());

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    int portNumber_ = 10;  // the serial control's number before any choice
    DWORD lastOpenError_ = 0;

    Operation read_;
    Operation receiveEvent_;
    Operation write_;
    char readBuffer_[1024];
    DWORD eventMask_ = 0;
    QByteArray received_;
    QByteArray writing_;       // the bytes of the write in progress; kept until it completes
    QByteArray queuedWrites_;  // written while a write was in progress
    // Where a receive wait returns at once with no event (a pseudo-terminal under Wine, should one
    // ever complete a read empty), the next read comes after this short pause instead.
    QTimer* readRetry_;
    quint64 openCount_ = 0;
    bool failureReported_ = false;
};

// What an open that failed with a system error code means for the operator: the port is missing,
// or held by another program (a COM port belongs to one program at a time), or the system's own
// message says what.
SerialOpenFailure windowsOpenFailure(DWORD error, int portNumber);

}  // namespace qx
