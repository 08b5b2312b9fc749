/*
 * Searches the serial ports for one where the controller answers a probe. findControllerPort holds
 * a LongSequence for the whole search, refuses while the link is open, and disables the port box
 * and the finder button. Inside one LentPort scope it tries each existing port once per device,
 * stopping at the first that answers. Each trial becomes an operator line through portTrialText
 * and a row of the traffic log. LentPort's destructor closes the port and restores the operator's
 * number before choosePort writes any new choice into Combo1.
 */
#include "shell/PortFinder.h"

#include <QStringList>

#include "link/ConnectDiagnosis.h"
#include "link/SerialLink.h"
#include "link/TrafficObserver.h"
#include "link/TrafficText.h"
#include "shell/Form1.h"
#include "shell/LongSequence.h"

namespace qx {

namespace {

const QString kFinder = QStringLiteral("Command84");
const QString kPortBox = QStringLiteral("Combo1");
// Only the last 64 bytes of an answering reply are shown, which keeps a long stream from another
// device to one line's end.
constexpr int kShownReplyBytes = 64;

// Every line is one format with its values, so that the window can show it in its language (the
// formats are listed in ui/language/UiText.cpp as well).
const char* const kAnswered = QT_TRANSLATE_NOOP("Form1", "%1: 応答 %2");
const char* const kSilent = QT_TRANSLATE_NOOP("Form1", "%1: 応答なし");
const char* const kBusy = QT_TRANSLATE_NOOP("Form1", "%1: 使用中");
const char* const kBusyBecause = QT_TRANSLATE_NOOP("Form1", "%1: 使用中（%2）");
const char* const kHolder = QT_TRANSLATE_NOOP("Form1", "%1, プロセス ID %2");
const char* const kNotOpened = QT_TRANSLATE_NOOP("Form1", "%1: 開けません（%2）");
const char* const kChosen = QT_TRANSLATE_NOOP("Form1", "COM%1 を選びました。");
const char* const kNothingToTry = QT_TRANSLATE_NOOP("Form1", "試せるポートがありません。");
const char* const kNoneAnswered =
    QT_TRANSLATE_NOOP("Form1", "コントローラーが応答するポートはありません。");
// A row of the traffic log: what "検出" found.
const char* const kTrafficRow = QT_TRANSLATE_NOOP("Form1", "検出 %1");

// The formats are UTF-8 literals only marked for translation; this turns one into a QString
// without translating it here.
QString text(const char* format) {
    return QString::fromUtf8(format);
}

// Without a device path the label is the plain "COM3" form; otherwise serialPortLabel joins number
// and device.
QString portLabel(const PortTrial& trial) {
    const QString com = QStringLiteral("COM%1").arg(trial.number);
    return trial.device.isEmpty() ? com : serialPortLabel(trial.number, trial.device);
}

// Empty when no holder process is known (holderPid zero or below), so portTrialText falls back to
// the short kBusy line.
QString busyReason(const SerialOpenFailure& failure) {
    if (failure.holderPid <= 0) return {};
    return text(kHolder).arg(failure.holderName, QString::number(failure.holderPid));
}

// Lends the closed port to the search for as long as it lives, and gives back the number the
// operator had chosen unless the search chooses another.
class LentPort {
public:
    // The number is captured before any trial changes it, and Comm is told the port is lent for
    // the search.
    explicit LentPort(Form1& form)
        : form_(form), chosenBefore_(form.platform().serial.portNumber()) {
        form_.comm().setPortLent(true);
    }
    // Runs at the end of the search scope, so a number the search found is set afterwards by
    // choosePort and is not overwritten here.
    ~LentPort() {
        SerialPort& port = form_.platform().serial;
        if (port.isOpen()) port.close();
        port.setPortNumber(chosenBefore_);
        form_.comm().setPortLent(false);
    }
    LentPort(const LentPort&) = delete;
    LentPort& operator=(const LentPort&) = delete;

private:
    Form1& form_;
    int chosenBefore_;
};

// A trial starts as Silent: an opened port that gives no '#'-ended reply in time, or that reports
// a failure, stays Silent. tookMs is measured on the scheduler's clock, failed opens included.
PortTrial tryPort(Form1& form, const SerialPortEntry& entry) {
    SerialPort& port = form.platform().serial;
    Scheduler& scheduler = form.platform().scheduler;
    PortTrial trial{entry.number, entry.device, PortTrial::Outcome::Silent, {}, 0};
    const double start = scheduler.nowMs();
    port.setPortNumber(entry.number);
    // InUse becomes Busy with the holder as its reason; any other failure becomes NotOpened with
    // the system's message.
    if (!port.open()) {
        const SerialOpenFailure failure = port.openFailure();
        const bool busy = failure.kind == SerialOpenFailure::Kind::InUse;
        trial.outcome = busy ? PortTrial::Outcome::Busy : PortTrial::Outcome::NotOpened;
        trial.reply = busy ? busyReason(failure) : failure.systemMessage;
        trial.tookMs = scheduler.nowMs() - start;
        return trial;
    }
    // Bytes already waiting came before the probe was sent, so they are dropped.
    QByteArray received = port.readAll();  // whatever waited in the port is not an answer
    received.clear();
    bool failed = false;
    // The lambdas capture the locals by reference, so both connections are cut before this
    // function returns; a later readyRead would otherwise write into a dead local.
    const QMetaObject::Connection reading =
        QObject::connect(&port, &SerialPort::readyRead, &form, [&] { received += port.readAll(); });
    const QMetaObject::Connection failing =
        QObject::connect(&port, &SerialPort::failed, &form, [&] { failed = true; });
    port.write(kPortProbeCommand.toLatin1());
    // waitUntil lets the scheduler run events, which is how readyRead fills received; a failure
    // ends the wait early but is not counted as an answer.
    const bool answered =
        scheduler.waitUntil([&] { return received.endsWith('#') || failed; }, kPortProbeReplyMs);
    QObject::disconnect(reading);
    QObject::disconnect(failing);
    port.close();
    if (answered && !failed) {
        // Another device may answer with anything: shown readable, and its end only.
        trial.outcome = PortTrial::Outcome::Answered;
        trial.reply =
            visibleControlCharacters(QString::fromLatin1(received.right(kShownReplyBytes)));
    }
    trial.tookMs = scheduler.nowMs() - start;
    return trial;
}

// A row goes to the log only when an observer is returned.
void tellTrafficLog(Form1& form, const QString& line) {
    if (TrafficObserver* observer = form.trafficObserver())
        observer->record({Link::Serial, TrafficEvent::Diagnosis, text(kTrafficRow).arg(line)});
}

// Sets the box's text and runs its lost-focus handler, as an operator's edit of the box would.
void choosePort(Form1& form, int number) {
    form.controls().setText(kPortBox, QStringLiteral("COM%1").arg(number));
    form.Combo1_LostFocus();
}

}  // namespace

QString portTrialText(const PortTrial& trial) {
    const QString port = portLabel(trial);
    switch (trial.outcome) {
        case PortTrial::Outcome::Answered:
            return text(kAnswered).arg(port, trial.reply);
        case PortTrial::Outcome::Silent:
            return text(kSilent).arg(port);
        case PortTrial::Outcome::Busy:
            // A Busy trial with a known holder gets the longer line with the reason in brackets.
            return trial.reply.isEmpty() ? text(kBusy).arg(port)
                                         : text(kBusyBecause).arg(port, trial.reply);
        case PortTrial::Outcome::NotOpened:
            return text(kNotOpened).arg(port, trial.reply);
    }
    return {};
}

QList<PortTrial> findControllerPort(Form1& form) {
    const LongSequence sequence(form, QStringLiteral(QT_TRANSLATE_NOOP("Form1", "ポートの検出")));
    if (sequence.refused()) return {};
    // An open link means the port is in use by this program; the search beeps and returns no
    // trials, as a refused sequence does.
    if (form.comm().portOpen()) {
        form.platform().sound.beep();
        return {};
    }
    Controls& controls = form.controls();
    // A mark left by an earlier search that found nothing is cleared first.
    controls.setMark(kPortBox, {});
    // The port box first: were the focus handed to it, leaving it would save it meanwhile.
    controls.setEnabled(kPortBox, false);
    controls.setEnabled(kFinder, false);

    QList<PortTrial> trials;
    QStringList lines;
    std::optional<int> found;
    {
        const LentPort lent(form);
        // For example, if COM3 and COM5 both map to one device, only COM3 is opened and COM5 is
        // skipped.
        QStringList devicesTried;  // a device that two numbers stand for is asked once
        for (const SerialPortEntry& entry : form.platform().serial.existingPorts()) {
            if (devicesTried.contains(entry.device)) continue;
            devicesTried << entry.device;
            trials << tryPort(form, entry);
            lines << portTrialText(trials.last());
            tellTrafficLog(form, lines.last());
            if (trials.last().outcome == PortTrial::Outcome::Answered) {
                found = entry.number;
                break;
            }
        }
    }
    // A found port ends the lines with the choice; otherwise the last line says either that no
    // port existed to try or that none answered, and the box is marked with all lines.
    if (found) {
        lines << text(kChosen).arg(*found);
        choosePort(form, *found);
    } else {
        lines << text(trials.isEmpty() ? kNothingToTry : kNoneAnswered);
        controls.setMark(kPortBox, lines.join(QLatin1Char('\n')));
    }
    // The earlier lines were logged one by one in the loop; only the closing verdict is added
    // here.
    tellTrafficLog(form, lines.last());
    controls.setNote(kFinder, lines.join(QLatin1Char('\n')));
    controls.setEnabled(kPortBox, true);
    // The finder stays disabled if the link is open by now.
    controls.setEnabled(kFinder, !form.comm().portOpen());
    return trials;
}

void Command84_Click(Form1& form) {
    findControllerPort(form);
}

}  // namespace qx
