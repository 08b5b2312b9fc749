#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "ui/win/WinSerialPort.h"

using namespace qx;

// The Win32 serial port against the simulator program, through the COM port named by
// QX_TEST_COM_NUMBER (scripts/test-windows.sh links it to the simulator's pseudo-terminal in the
// Wine prefix and starts the simulator with ":GXE4#=split:150,2" and ":GXE5#=drop"). The cases
// run in order: the drop comes last, since it takes the device away.
class WinSerialPortTest : public QObject {
    Q_OBJECT
private:
    int comNumber_ = 0;

    // Sends a query and collects what arrives until a "#" ends it; each readyRead's bytes apart.
    QList<QByteArray> ask(WinSerialPort& port, const QByteArray& query, int timeoutMs = 3000) {
        QList<QByteArray> pieces;
        QObject::connect(&port, &SerialPort::readyRead, &port, [&] { pieces << port.readAll(); });
        port.write(query);
        QElapsedTimer waited;
        waited.start();
        while (!pieces.join().endsWith('#') && waited.elapsed() < timeoutMs) QTest::qWait(5);
        QObject::disconnect(&port, &SerialPort::readyRead, &port, nullptr);
        return pieces;
    }

private Q_SLOTS:
    void initTestCase() {
        comNumber_ = qEnvironmentVariableIntValue("QX_TEST_COM_NUMBER");
        if (comNumber_ == 0) QSKIP("QX_TEST_COM_NUMBER names no COM port linked to the simulator");
    }

    void opensAt9600_8N1() {
        WinSerialPort port;
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        QCOMPARE(port.lastOpenError(), DWORD(0));
        const std::optional<DCB> line = port.lineState();
        QVERIFY(line);
        QCOMPARE(line->BaudRate, DWORD(CBR_9600));
        QCOMPARE(int(line->ByteSize), 8);
        QCOMPARE(int(line->Parity), NOPARITY);
        QCOMPARE(int(line->StopBits), ONESTOPBIT);
        QCOMPARE(int(line->fOutxCtsFlow), 0);
        QCOMPARE(int(line->fOutX), 0);
        QCOMPARE(int(line->fInX), 0);
        port.close();
        QVERIFY(!port.isOpen());
        // Closed, it opens again.
        QVERIFY(port.open());
    }

    // Replies come back whole, each ended by "#", one query after the other.
    void framedReplies() {
        WinSerialPort port;
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        QCOMPARE(ask(port, ":GVP#").join(), QByteArray("Kestrana#"));
        QCOMPARE(ask(port, ":GXE1#").join(), QByteArray("800#"));
        QCOMPARE(ask(port, ":Gt#").join(), QByteArray("+35*40#"));
    }

    // A reply that the controller sends in two packets 150 ms apart arrives as two deliveries,
    // each as soon as it is there.
    void replySplitInTwoPackets() {
        WinSerialPort port;
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        QElapsedTimer elapsed;
        elapsed.start();
        const QList<QByteArray> pieces = ask(port, ":GXE4#");
        QCOMPARE(pieces.join(), QByteArray("12800#"));
        QVERIFY2(pieces.size() >= 2, qPrintable(QString::number(pieces.size())));
        QCOMPARE(pieces.first(), QByteArray("12"));
    }

    // Idle and open, the port waits without spinning: a tenth of the time as CPU would already
    // be a busy loop.
    void idleWithoutBusyLoop() {
        WinSerialPort port;
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernelBefore, &userBefore);
        QTest::qWait(2000);
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernelAfter, &userAfter);
        const auto ticks = [](const FILETIME& t) {
            return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        };
        const quint64 cpu100ns =
            ticks(kernelAfter) - ticks(kernelBefore) + ticks(userAfter) - ticks(userBefore);
        qInfo("CPU while idle for 2 s: %llu ms", cpu100ns / 10000);
        QVERIFY(cpu100ns / 10000 < 200);
    }

    // A port that is not there does not open, and says so; the port the simulator serves is
    // among the existing ones.
    void missingPortAndExistingPorts() {
        WinSerialPort port;
        port.setPortNumber(19);  // nothing is linked as COM19
        QVERIFY(!port.open());
        QVERIFY(!port.isOpen());
        QCOMPARE(port.openFailure().kind, SerialOpenFailure::Kind::Missing);
        QCOMPARE(port.openFailure().device, QStringLiteral("COM19"));
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        QCOMPARE(port.openFailure().kind, SerialOpenFailure::Kind::None);
        bool listed = false;
        for (const SerialPortEntry& entry : port.existingPorts())
            listed = listed || entry.number == comNumber_;
        QVERIFY(listed);
    }

    // What the system's error codes mean. (Wine does not keep a COM port to one program, so a
    // second open cannot be refused there as on Windows.)
    void openErrorsTellWhy_data() {
        QTest::addColumn<quint32>("error");
        QTest::addColumn<int>("kind");
        QTest::newRow("no such port")
            << quint32(ERROR_FILE_NOT_FOUND) << int(SerialOpenFailure::Kind::Missing);
        QTest::newRow("held by another program")
            << quint32(ERROR_ACCESS_DENIED) << int(SerialOpenFailure::Kind::InUse);
        QTest::newRow("shared") << quint32(ERROR_SHARING_VIOLATION)
                                << int(SerialOpenFailure::Kind::InUse);
        QTest::newRow("anything else")
            << quint32(ERROR_GEN_FAILURE) << int(SerialOpenFailure::Kind::Other);
    }
    void openErrorsTellWhy() {
        QFETCH(quint32, error);
        QFETCH(int, kind);
        const SerialOpenFailure failure = windowsOpenFailure(error, 4);
        QCOMPARE(int(failure.kind), kind);
        QCOMPARE(failure.device, QStringLiteral("COM4"));
        QVERIFY(!failure.systemMessage.isEmpty());  // the system's own words
        QCOMPARE(int(windowsOpenFailure(0, 4).kind), int(SerialOpenFailure::Kind::None));
    }

    // The simulator drops its device instead of answering: the port reports it once.
    void vanishingDeviceReportedOnce() {
        WinSerialPort port;
        port.setPortNumber(comNumber_);
        QVERIFY(port.open());
        QSignalSpy failed(&port, &SerialPort::failed);
        port.write(":GXE5#");
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QTest::qWait(500);
        QCOMPARE(failed.size(), 1);
        port.close();
        QVERIFY(!port.isOpen());
    }
};

QTEST_GUILESS_MAIN(WinSerialPortTest)
#include "tst_win_serial_port.moc"
