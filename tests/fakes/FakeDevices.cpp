/*
 * Fakes for the serial port, TCP client, message boxes and sound record what the program does into
 * the shared EventLog and let the test act as the far end. Bytes the test delivers are kept only
 * while the port is open or the client is connected, and readAll hands each byte over once. The
 * TCP client's connect result arrives later through the VirtualScheduler. Each connect or close
 * raises an attempt counter, so a callback posted for an earlier attempt does nothing.
 */
#include "fakes/FakeDevices.h"

#include <QFileInfo>
#include <algorithm>

namespace qx::test {

bool FakeSerialPort::open() {
    // A port opens only if its number is in availablePorts. Otherwise the failure comes from
    // openFailures, or defaults to Missing; for example, port 3 with no entry gives "/dev/fake3".
    open_ = availablePorts.contains(number_);
    failure_ = open_ ? SerialOpenFailure{}
                     : openFailures.value(number_, {SerialOpenFailure::Kind::Missing,
                                                    QStringLiteral("/dev/fake%1").arg(number_),
                                                    QStringLiteral("No such file or directory"),
                                                    0,
                                                    {}});
    log_.add(QStringLiteral("port"), open_ ? QStringLiteral("open COM%1").arg(number_)
                                           : QStringLiteral("cannot open COM%1").arg(number_));
    return open_;
}

QList<SerialPortEntry> FakeSerialPort::existingPorts() const {
    QList<SerialPortEntry> entries;
    for (int number = 1; number <= 19; ++number) {
        const SerialOpenFailure::Kind failure = openFailures.value(number).kind;
        // Only numbers 1 to 19 are listed: a port appears if it opens, or if its scripted failure
        // is neither None nor Missing.
        const bool present =
            availablePorts.contains(number) || (failure != SerialOpenFailure::Kind::None &&
                                                failure != SerialOpenFailure::Kind::Missing);
        if (present)
            entries.append(
                {number, QStringLiteral("/dev/fake%1").arg(number), usbPorts.contains(number)});
    }
    // USB ports move to the front, and each group keeps its numeric order.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const SerialPortEntry& entry) { return entry.usb; });
    return entries;
}

void FakeSerialPort::close() {
    if (open_) log_.add(QStringLiteral("port"), QStringLiteral("close"));
    open_ = false;
    input_.clear();
}

void FakeSerialPort::write(const QByteArray& bytes) {
    log_.add(QStringLiteral("serial"), QString::fromLatin1(bytes));
    if (onWrite) onWrite(bytes);
}

void FakeSerialPort::deliver(const QByteArray& bytes) {
    if (!open_) return;
    input_ += bytes;
    Q_EMIT readyRead();
}

void FakeSerialPort::vanish() {
    if (open_) Q_EMIT failed();
}

void FakeTcpClient::setState(int s) {
    if (state_ == s) return;
    state_ = s;
    Q_EMIT stateChanged();
}

void FakeTcpClient::close() {
    // Raising the attempt makes any pending connect callback see a stale number and return.
    ++attempt_;
    input_.clear();
    setState(Closed);
}

void FakeTcpClient::connectToHost(const QString& host, quint16 port) {
    ++connectAttempts;
    log_.add(QStringLiteral("tcp"), QStringLiteral("connect %1:%2").arg(host).arg(port));
    const quint64 attempt = ++attempt_;
    // With refusesAtOnce the state is Error before this returns, but errorOccurred waits for the
    // scheduler and is dropped if a later connect or close came first.
    if (!reachable && refusesAtOnce) {
        setState(Error);
        clock_.post(0, [this, attempt] {
            if (attempt == attempt_) Q_EMIT errorOccurred();
        });
        return;
    }
    setState(Connecting);
    // No callback is posted, so the state stays Connecting until close or another connect.
    if (blackHoled) return;
    clock_.post(connectDelayMs, [this, attempt] {
        if (attempt != attempt_) return;
        if (reachable) {
            setState(Connected);
        } else {
            setState(Error);
            Q_EMIT errorOccurred();
        }
    });
}

void FakeTcpClient::send(const QByteArray& bytes) {
    log_.add(QStringLiteral("lan"), QString::fromLatin1(bytes));
    if (onSend) onSend(bytes);
}

void FakeTcpClient::deliver(const QByteArray& bytes) {
    // Bytes that arrive while not Connected are dropped, not buffered.
    if (state_ != Connected) return;
    input_ += bytes;
    Q_EMIT dataArrived();
}

void FakeTcpClient::peerCloses() {
    setState(Closing);
}

MessageBoxes::Answer ScriptedMessageBoxes::show(const QString& text, const QString& title,
                                                Buttons) {
    log_.add(QStringLiteral("message"), title + QLatin1Char('|') + text);
    // Scripted answers are used in order, one per box shown.
    return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
}

void RecordingSound::play(const QString& filePath) {
    log_.add(QStringLiteral("sound"), QFileInfo(filePath).fileName());
}

void RecordingSound::prepare(const QString& filePath) {
    prepared << QStringLiteral("%1 %2")
                    .arg(qRound64(clock_.nowMs()))
                    .arg(QFileInfo(filePath).fileName());
}

}  // namespace qx::test
