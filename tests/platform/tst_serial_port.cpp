/*
 * Exercises QtSerialPort against a live pair of pseudo-terminals made by socat, and lockFileHolder
 * against lock files written by hand. Each port test builds a SerialFixture. It starts a PtyPair,
 * points QUORVELX_COM3 at the near terminal and opens the far one with a plain QSerialPort, and
 * the port under test then opens by number. Reads go through receive, which runs the QtScheduler
 * until enough bytes have arrived or kLimitMs has passed. init skips every test when socat is not
 * installed.
 */
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "ui/qt/QtScheduler.h"
#include "ui/qt/QtSerialPort.h"
#include "ui/qt/SerialOpenDiagnosis.h"

using namespace qx;

// Limit in milliseconds for each wait on socat's startup, on bytes or on a failure report.
static constexpr double kLimitMs = 5000;

// Two pseudo-terminals joined by socat: what is written to one comes out of the other, as over
// a null-modem cable. Killing socat is pulling the cable's adapter.
class PtyPair {
public:
    // Kills socat when the pair is destroyed, so that no process outlives a test that returned
    // early from a failed QVERIFY.
    ~PtyPair() { stop(); }

    bool start(QtScheduler& scheduler) {
        // "-d -d" makes socat print each terminal it creates and the start of its transfer loop on
        // stderr. raw and echo=0 let bytes pass through unchanged.
        socat_.start(QStringLiteral("socat"), {"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        QString log;
        scheduler.waitUntil(
            [&] {
                // stderr is gathered across polls because its lines may arrive in pieces. The wait
                // also ends if socat exits before it starts its loop.
                log += QString::fromLocal8Bit(socat_.readAllStandardError());
                return log.contains(QStringLiteral("starting data transfer loop")) ||
                       socat_.state() == QProcess::NotRunning;
            },
            kLimitMs);
        // Each "PTY is <path>" line gives one device, in the order socat prints them: the first is
        // near, the second far.
        static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
        for (const QRegularExpressionMatch& match : ptyLine.globalMatch(log)) {
            devices_ << match.captured(1);
        }
        // Start succeeds only when exactly two terminals were named.
        return devices_.size() == 2;
    }

    void stop() {
        // The state check makes a second call do nothing, as when the destructor runs after a test
        // has stopped socat. waitForFinished lets the process end before the test goes on.
        if (socat_.state() != QProcess::NotRunning) {
            socat_.kill();
            socat_.waitForFinished();
        }
    }

    // value() gives an empty string if start found fewer devices.
    QString near() const { return devices_.value(0); }
    QString far() const { return devices_.value(1); }

private:
    QProcess socat_;
    QStringList devices_;
};

// The adapter on COM3 (through QUORVELX_COM3) and a plain serial port on the other end.
class SerialFixture {
public:
    // Must agree with the variable name QUORVELX_COM3 that start sets and the destructor clears.
    static constexpr int kComPort = 3;

    // The spies connect at construction, before any open, so they count every readyRead and failed
    // signal of the port.
    SerialFixture()
        : readyRead(&port, &SerialPort::readyRead), failed(&port, &SerialPort::failed) {}
    // Cleared so that a later test does not find the mapping.
    ~SerialFixture() { qunsetenv("QUORVELX_COM3"); }

    bool start() {
        if (!pty.start(scheduler)) {
            return false;
        }
        // The variable needs the near terminal's path, so the pair must be started first. The port
        // under test only gets its number here, and each test opens it itself.
        qputenv("QUORVELX_COM3", pty.near().toLocal8Bit());
        port.setPortNumber(kComPort);
        far.setPortName(pty.far());
        return far.open(QIODevice::ReadWrite);
    }

    // Reads from the far end (QSerialPort) or from the port under test.
    template <typename Device>
    QByteArray receive(Device& device, qsizetype size) {
        QByteArray received;
        scheduler.waitUntil(
            [&] {
                // Each poll may return only part of the data, so bytes are collected until there
                // are enough. After a timeout the short result is returned and makes the
                // comparison fail.
                received += device.readAll();
                return received.size() >= size;
            },
            kLimitMs);
        return received;
    }

    QtScheduler scheduler;
    PtyPair pty;
    QtSerialPort port;
    QSerialPort far;
    QSignalSpy readyRead;
    QSignalSpy failed;
};

static QByteArray everyByte() {
    QByteArray bytes;
    // All 256 byte values, so that any byte altered on the way shows up as a mismatch.
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

class SerialPortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so lockFileHolder is skipped too without socat, although it does not
    // use it.
    void init() {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) {
            QSKIP("socat is not installed");
        }
    }

    void bytesPassUnchangedBothWays() {
        SerialFixture f;
        QVERIFY(f.start());
        QVERIFY(f.port.open());
        QVERIFY(f.port.isOpen());
        QCOMPARE(f.port.portNumber(), SerialFixture::kComPort);

        f.port.write(everyByte());
        QCOMPARE(f.receive(f.far, 256), everyByte());

        f.far.write(everyByte());
        QCOMPARE(f.receive(f.port, 256), everyByte());
        // readyRead must have fired for the bytes that came into the port.
        QVERIFY(f.readyRead.count() > 0);
    }

    void whatIsWrittenJustBeforeCloseStillLeaves() {
        SerialFixture f;
        QVERIFY(f.start());
        QVERIFY(f.port.open());
        // close must still send what was written just before it: the 9 bytes reach the far end
        // after the port is closed.
        f.port.write(":RESTART#");
        f.port.close();
        QVERIFY(!f.port.isOpen());
        QCOMPARE(f.receive(f.far, 9), QByteArray(":RESTART#"));
    }

    void reopensAfterClose() {
        SerialFixture f;
        QVERIFY(f.start());
        QVERIFY(f.port.open());
        f.port.close();
        QVERIFY(f.port.open());
        f.far.write("1#");
        QCOMPARE(f.receive(f.port, 2), QByteArray("1#"));
    }

    void openFailsWithoutTheDevice() {
        QtSerialPort port;
        // The variable is unset right after open so that it does not reach later tests.
        // existingPorts must then leave out COM4, whose device does not exist.
        qputenv("QUORVELX_COM4", "/dev/pts/no-such-terminal");
        port.setPortNumber(4);
        const bool opened = port.open();
        qunsetenv("QUORVELX_COM4");
        QVERIFY(!opened);
        QVERIFY(!port.isOpen());
        QCOMPARE(port.openFailure().kind, SerialOpenFailure::Kind::Missing);
        QCOMPARE(port.openFailure().device, QString("/dev/pts/no-such-terminal"));
        for (const SerialPortEntry& entry : port.existingPorts()) QVERIFY(entry.number != 4);
    }

    void openFailsWhenTheDeviceIsBusy() {
        SerialFixture f;
        QVERIFY(f.start());
        QVERIFY(f.port.open());
        // A second port on the same number must fail while the first holds it, without closing the
        // first. Once the first is closed, the second opens and its failure kind goes back to
        // None.
        QtSerialPort second;
        second.setPortNumber(SerialFixture::kComPort);
        QVERIFY(!second.open());
        QVERIFY(f.port.isOpen());
        // The lock file names the holder: this program.
        const SerialOpenFailure failure = second.openFailure();
        QCOMPARE(failure.kind, SerialOpenFailure::Kind::InUse);
        QCOMPARE(failure.holderPid, QCoreApplication::applicationPid());
        QCOMPARE(failure.holderName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        f.port.close();
        QVERIFY(second.open());
        QCOMPARE(second.openFailure().kind, SerialOpenFailure::Kind::None);
    }

    // The holder named by a lock file, as Qt programs (QLockFile) and uucp-style programs write
    // it; a lock whose process has ended holds nothing.
    void lockFileHolder_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("name");
        // The rows use this process's pid, so the process named in the lock is alive.
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        QTest::newRow("QLockFile") << pid + "\nstellarium\nhost\n" << true << "stellarium";
        // With no name in the file, the expected name is this executable's file name cut to 15
        // characters.
        QTest::newRow("uucp, padded pid, no name")
            << "     " + pid + "\n"
            << true << QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
        // Runs true to completion, so its pid names a process that has ended; such a lock must
        // give no holder.
        QProcess ended;
        ended.start("true");
        ended.waitForFinished();
        QTest::newRow("stale") << QByteArray::number(ended.processId()) + "\nold\n" << false << "";
    }
    void lockFileHolder() {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(QString, name);
        // Both the device and the lock file carry this pid, so parallel runs do not share a lock.
        // The device itself is never created; only the lock file is read.
        const QString device =
            QStringLiteral("/dev/qx-lock-test-%1").arg(QCoreApplication::applicationPid());
        QFile lock("/run/lock/LCK..qx-lock-test-" +
                   QString::number(QCoreApplication::applicationPid()));
        if (!lock.open(QIODevice::WriteOnly)) QSKIP("no writable /run/lock");
        lock.write(content);
        lock.close();
        const std::optional<PortHolder> holder = qx::lockFileHolder(device);
        // Removed before the checks, because a failing QCOMPARE returns early and would leave the
        // file behind.
        lock.remove();
        QCOMPARE(holder.has_value(), held);
        if (!held) return;
        QCOMPARE(holder->pid, QCoreApplication::applicationPid());
        QCOMPARE(holder->name, name);
    }

    // An override whose device exists is a port to try, after the USB adapters.
    void overridesAreExistingPorts() {
        SerialFixture f;
        QVERIFY(f.start());
        // The override makes the near terminal COM3. It must be listed with that device and not as
        // USB, and every USB entry must come before every other entry.
        const QList<SerialPortEntry> ports = f.port.existingPorts();
        const auto it = std::find_if(ports.begin(), ports.end(), [](const SerialPortEntry& e) {
            return e.number == SerialFixture::kComPort;
        });
        QVERIFY(it != ports.end());
        QCOMPARE(it->device, f.pty.near());
        QVERIFY(!it->usb);
        QVERIFY(std::is_partitioned(ports.begin(), ports.end(),
                                    [](const SerialPortEntry& e) { return e.usb; }));
    }

    // The link closes the port on the first report; either way there is only one.
    void vanishedDeviceIsReportedOnce_data() {
        QTest::addColumn<bool>("closeOnFailure");
        QTest::newRow("link closes the port") << true;
        QTest::newRow("port left open") << false;
    }
    void vanishedDeviceIsReportedOnce() {
        QFETCH(bool, closeOnFailure);
        SerialFixture f;
        QVERIFY(f.start());
        QVERIFY(f.port.open());
        if (closeOnFailure) {
            // The spy was connected earlier, so it still counts the report that this close
            // answers.
            connect(&f.port, &SerialPort::failed, &f.port, &SerialPort::close);
        }
        // Killing socat removes both terminals, as when the adapter is pulled.
        f.pty.stop();
        QVERIFY(f.scheduler.waitUntil([&] { return f.failed.count() > 0; }, kLimitMs));
        // Waits a further 200 ms so that a second report would be counted.
        f.scheduler.wait(200);
        QCOMPARE(f.failed.count(), 1);
        // The port is still open only when nothing closed it on failure; it is closed here either
        // way.
        QCOMPARE(f.port.isOpen(), !closeOnFailure);
        f.port.close();
    }
};

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
