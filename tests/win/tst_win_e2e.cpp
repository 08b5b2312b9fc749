#include <qt_windows.h>

#include <QAbstractButton>
#include <QFile>
#include <QtTest>

#include "BoxAnswerer.h"
#include "Program.h"
#include "fakes/TestRig.h"

using namespace qx;

namespace {

// Controls whose text follows the PC's clock and time zone, not the controller: the clock labels,
// and the UTC offset, date and time the read-all sets and reads back.
const QStringList kClockControls{"Label4",   "Label5",    "Label6",
                                 "Text1(7)", "Text1(14)", "Text1(15)"};
// The simulator may read a command a little early after a late one; a whole read may take a
// little longer than its waits, never less.
constexpr int kEarlinessMs = 25;
constexpr double kSlowestRatio = 1.05;

struct Sent {
    qint64 atMs;
    QString command;
};

// The simulator's log: "<ms> <command>" a line (QX_TEST_SIM_LOG, a Windows path).
QList<Sent> simulatorLog() {
    QList<Sent> commands;
    QFile file(qEnvironmentVariable("QX_TEST_SIM_LOG"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return commands;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const qsizetype space = line.indexOf(u' ');
        if (space > 0) commands.append({line.left(space).toLongLong(), line.mid(space + 1)});
    }
    return commands;
}

// Where the simulator listens on port 9999.
QString lanAddress() {
    return qEnvironmentVariable("QX_TEST_LAN_ADDRESS", QStringLiteral("127.0.0.1"));
}

// Every control's text, but for those that follow the clock.
QMap<QString, QString> controllerTexts(const Controls& controls) {
    QMap<QString, QString> texts;
    for (const QString& name : controls.names())
        if (!kClockControls.contains(name)) texts.insert(name, controls.text(name));
    return texts;
}

// The same read on the virtual clock, against the simulated controller in this process: the
// commands it sends with their times, and what every field holds after it.
struct VirtualRead {
    QList<Sent> sent;
    QMap<QString, QString> texts;
    double waitsMs = 0;  // how long the read takes on the virtual clock: its waits added up
};

// The CPU time this process has used, in milliseconds.
double processCpuMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& t) {
        return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return double(ticks(kernel) + ticks(user)) / 10000.0;
}

VirtualRead readOnTheVirtualClock(bool overLan) {
    test::TestRig rig;
    rig.attachSimulator();
    rig.form->Form_Load();
    rig.form->Form_Activate();
    rig.clock.advance(4000);
    rig.log.clear();
    const double start = rig.clock.nowMs();
    if (overLan) {
        // As the operator does: the address, then the link.
        rig.controls().setText(QStringLiteral("Text13"), lanAddress());
        rig.pinger.status = 0;
        rig.controls().setChecked(QStringLiteral("Option8"), true);
        rig.form->Option8_Click();
        rig.form->Command61_Click();
    } else {
        rig.form->Command11_Click();
    }
    VirtualRead read;
    read.waitsMs = rig.clock.nowMs() - start;
    for (const QString& row :
         rig.log.timedOf(overLan ? QStringLiteral("lan") : QStringLiteral("serial")))
        read.sent.append({row.section(u' ', 0, 0).toLongLong(), row.section(u' ', 1)});
    read.texts = controllerTexts(rig.controls());
    return read;
}

// The commands the simulator received from `from` on, against those of the virtual read: the same
// commands (the clock's values aside) and the same waits between them.
void compareWithVirtualRead(const QList<Sent>& received, qsizetype from,
                            const VirtualRead& virtualRead) {
    const QList<Sent>& expected = virtualRead.sent;
    QVERIFY2(
        received.size() - from >= expected.size(),
        qPrintable(
            QStringLiteral("%1 of %2 commands").arg(received.size() - from).arg(expected.size())));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Sent& got = received[from + i];
        const Sent& want = expected[i];
        // ":SG", ":SC" and ":SL" carry the PC's offset, date and time.
        const bool clockValue = want.command.startsWith(QLatin1String(":S")) &&
                                want.command.size() > 3 &&
                                QStringLiteral("GCL").contains(want.command.at(2));
        QCOMPARE(clockValue ? got.command.left(3) : got.command,
                 clockValue ? want.command.left(3) : want.command);
        if (i == 0) continue;
        // Each wait is waited in full.
        const qint64 gap = got.atMs - received[from + i - 1].atMs;
        const qint64 wantGap = want.atMs - expected[i - 1].atMs;
        QVERIFY2(gap >= wantGap - kEarlinessMs,
                 qPrintable(QStringLiteral("before %1: %2 ms, the wait is %3 ms")
                                .arg(want.command)
                                .arg(gap)
                                .arg(wantGap)));
    }
    const qint64 span = received[from + expected.size() - 1].atMs - received[from].atMs;
    const qint64 wantSpan = expected.last().atMs - expected.first().atMs;
    qInfo("%lld commands over %lld ms; the waits add up to %lld ms", qint64(expected.size()), span,
          wantSpan);
    QVERIFY2(span <= wantSpan * kSlowestRatio, qPrintable(QString::number(span)));
}

void compareTexts(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected) {
    QStringList differences;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (actual.value(it.key()) != it.value())
            differences << QStringLiteral("%1: \"%2\", expected \"%3\"")
                               .arg(it.key(), actual.value(it.key()), it.value());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

}  // namespace

// The Windows program under Wine, on the windows platform of a virtual X server, against the
// simulator program on Linux (scripts/test-windows.sh): over the COM port QX_TEST_COM_NUMBER (10,
// the window's first choice) linked to the simulator's pseudo-terminal, and over TCP to port 9999
// of QX_TEST_LAN_ADDRESS.
class WindowsEndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIntValue("QX_TEST_COM_NUMBER") == 0 ||
            qEnvironmentVariableIsEmpty("QX_TEST_SIM_LOG"))
            QSKIP("needs the simulator: QX_TEST_COM_NUMBER and QX_TEST_SIM_LOG");
    }

    // "接続" on the serial link: the time is set, the 44 queries of the first pass go out with
    // their waits, ":Pe#" last, and every field holds what the same read gives on the virtual
    // clock.
    void serialReadAllThroughComPort() {
        const VirtualRead expected = readOnTheVirtualClock(false);
        BoxAnswerer boxes;  // a box here means the port did not open: answered, and a failure
        Program program;
        // The port the window starts with, COM10: a name that opens only as \\.\COM10.
        QCOMPARE(program.text(QStringLiteral("Combo1")),
                 QStringLiteral("COM%1").arg(qEnvironmentVariableIntValue("QX_TEST_COM_NUMBER")));

        const qsizetype before = simulatorLog().size();
        QElapsedTimer elapsed;
        const double cpuBefore = processCpuMs();
        elapsed.start();
        program.widget<QAbstractButton>(QStringLiteral("Command11"))->click();
        const double wallMs = double(elapsed.nsecsElapsed()) / 1e6;
        const double cpuMs = processCpuMs() - cpuBefore;
        // The figures of docs/performance.md: wall over the waits, and CPU as a share of wall.
        qInfo(
            "serial read-all: wall %.0f ms, waits %.0f ms, wall/waits %.4f, CPU %.0f ms (%.2f %%)",
            wallMs, expected.waitsMs, wallMs / expected.waitsMs, cpuMs, 100 * cpuMs / wallMs);
        QCOMPARE(boxes.seen, QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(simulatorLog().size() >= before + expected.sent.size(), 3000);
        compareWithVirtualRead(simulatorLog(), before, expected);
        compareTexts(controllerTexts(program.form->controls()), expected.texts);
        QCOMPARE(program.form->timer1Interval(), 1000);
        program.widget<QAbstractButton>(QStringLiteral("Command12"))->click();
    }

    // "接続" on the LAN: the echo, port 9999, the same commands and waits, and the same fields.
    void lanReadAllOverTcp() {
        const VirtualRead expected = readOnTheVirtualClock(true);
        BoxAnswerer boxes;
        Program program;
        program.form->controls().setText(QStringLiteral("Text13"), lanAddress());
        QVERIFY(program.click(QStringLiteral("Option8")));
        const qsizetype before = simulatorLog().size();
        program.widget<QAbstractButton>(QStringLiteral("Command61"))->click();
        QCOMPARE(boxes.seen, QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(simulatorLog().size() >= before + expected.sent.size(), 3000);
        compareWithVirtualRead(simulatorLog(), before, expected);
        compareTexts(controllerTexts(program.form->controls()), expected.texts);
    }
};

QTEST_MAIN(WindowsEndToEndTest)
#include "tst_win_e2e.moc"
