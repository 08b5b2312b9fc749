#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace qx {

// Why the last open() of a SerialPort failed, as the system told it. The window turns it into
// advice for the operator (link/PortDiagnosis.h).
struct SerialOpenFailure {
    enum class Kind {
        None,          // the last open succeeded, or no open was tried yet
        Missing,       // no device takes the number's place, or it is gone (unplugged adapter).
                       // Linux: ENOENT/ENODEV; Windows: ERROR_FILE_NOT_FOUND
        InUse,         // another program holds the port. Linux: its lock file (LCK..<name> in
                       // /var/lock or /run/lock) names a running process, or EBUSY;
                       // Windows: ERROR_ACCESS_DENIED (a COM port belongs to one program)
        NoPermission,  // Linux: EACCES on the device (the user is not in its group, "dialout")
        Other          // anything else: systemMessage says what
    };
    Kind kind = Kind::None;
    QString device;         // what the number stands for ("/dev/ttyUSB0", "COM3"); may be empty
    QString systemMessage;  // the system's own words, for Other (and shown with the others)
    qint64 holderPid = 0;   // InUse: the holding process where known, else 0
    QString holderName;     // InUse: its program name where known
};

// A COM number that maps to a device present now.
struct SerialPortEntry {
    int number = 0;    // 1..19
    QString device;    // "/dev/ttyUSB0", "/dev/pts/4", "COM3"
    bool usb = false;  // a USB adapter (the controller's usual cable)
};

// One serial port, 9600 baud, 8 data bits, no parity, one stop bit. The port is chosen by its
// number 1..19 ("COM1".."COM19"); how a number maps to a device is the adapter's business.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setPortNumber(int number) = 0;  // takes effect at the next open
    virtual int portNumber() const = 0;
    virtual bool open() = 0;  // false when the device is missing or busy: openFailure() says why
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual QByteArray readAll() = 0;

    // Why the last open() failed; Kind::None after one that succeeded.
    virtual SerialOpenFailure openFailure() const = 0;
    // The COM numbers that map to a present device, USB adapters first, each group by number.
    // Unix: the system's serial ports as the numbers map them and every QUORVELX_COM<n> override
    // whose device exists; Windows: the system's COM1..COM19.
    virtual QList<SerialPortEntry> existingPorts() const = 0;

Q_SIGNALS:
    void readyRead();
    // The device failed while open (unplugged adapter, closed pty peer, I/O error).
    void failed();
};

}  // namespace qx
