/*
 * Drives the panel's single-command buttons from one table. Each entry gives the control, the
 * route (the chosen link or the serial port alone), the command, an optional QueryIndex, an
 * optional read-back with its waits, what happens to the poll, and a lamp pair. A press runs in a
 * fixed order: the poll stops, the commands go out, the read-back waits run, the lamps are
 * coloured, and the poll restarts.
 */
#include "operations/OneShotButtons.h"

#include <functional>

#include "link/LinkSend.h"
#include "link/SerialLink.h"
#include "read/QueryIndex.h"
#include "shell/Form1.h"
#include "shell/LongSequence.h"

namespace qx {

namespace {

// A restart always sets 1000 ms, whatever the interval was before the press.
constexpr int kPollIntervalMs = 1000;

constexpr SendForm Serial = SendForm::SerialOnly;
constexpr SendForm Link = SendForm::Link;
constexpr Poll Keep = Poll::Untouched;
constexpr Poll Stop = Poll::Stop;
constexpr Poll Restart = Poll::StopAndRestart;

// The motor ON button (Command10) lights no lamp: the direction lamps are the RA and DEC direction
// that the controller model write sends, and starting the motor does not choose a direction.
// The pause-at-flip pair is coloured here because its state is never read back.
// clang-format off
constexpr OneShotButton kButtons[] = {
    // control    send    command     idx read-back               poll     lamps (lit, unlit)
    {"Command1",  Serial, ":TA#",     0,  {},                     Restart, {"Shape1", "Shape2"}},
    {"Command2",  Serial, ":TB#",     0,  {},                     Restart, {"Shape2", "Shape1"}},
    {"Command3",  Serial, ":TC#",     0,  {},                     Restart, {"Shape3", "Shape4"}},
    {"Command4",  Serial, ":TD#",     0,  {},                     Restart, {"Shape4", "Shape3"}},
    {"Command10", Link,   ":Te#",     0,  {},                     Restart, {}},
    {"Command9",  Link,   ":Td#",     0,  {},                     Restart, {}},
    {"Command27", Link,   ":TQ#",     0,  {},                     Keep,    {}},
    {"Command49", Link,   ":TK#",     0,  {},                     Keep,    {}},
    {"Command26", Link,   ":TL#",     0,  {},                     Keep,    {}},
    {"Command25", Link,   ":TS#",     0,  {},                     Keep,    {}},
    {"Command24", Link,   ":T0#",     0,  {},                     Keep,    {}},
    {"Command43", Link,   ":R0#",     0,  {},                     Keep,    {}},
    {"Command42", Link,   ":R1#",     0,  {},                     Keep,    {}},
    {"Command41", Link,   ":R2#",     0,  {},                     Keep,    {}},
    {"Command40", Link,   ":R3#",     0,  {},                     Keep,    {}},
    {"Command47", Link,   ":R5#",     0,  {},                     Keep,    {}},
    {"Command46", Link,   ":R6#",     0,  {},                     Keep,    {}},
    {"Command45", Link,   ":R7#",     0,  {},                     Keep,    {}},
    {"Command50", Link,   ":R8#",     0,  {},                     Keep,    {}},
    {"Command30", Serial, ":=SD#",    0,  {},                     Keep,    {}, ":RG#"},
    {"Command31", Serial, ":RC#",     0,  {},                     Keep,    {}},
    {"Command32", Serial, ":RM#",     0,  {},                     Keep,    {}},
    {"Command33", Serial, ":RS#",     0,  {},                     Keep,    {}},
    {"Command23", Link,   ":T+#",     0,  {},                     Keep,    {}},
    {"Command22", Link,   ":T-#",     0,  {},                     Keep,    {}},
    {"Command54", Link,   ":TR#",     0,  {},                     Keep,    {}},
    {"Command8",  Serial, ":TV#",     0,  {},                     Keep,    {"Shape5", "Shape6"}},
    {"Command7",  Serial, ":TW#",     0,  {},                     Keep,    {"Shape6", "Shape5"}},
    {"Command21", Serial, ":TX#",     26, {3000, ":GXEI#", 3000}, Restart, {}},
    {"Command20", Serial, ":TY#",     26, {3000, ":GXEI#", 3000}, Restart, {}},
    {"Command15", Serial, ":SX95,1#", 27, {3000, ":GX95#"},       Stop,    {}},
    {"Command16", Serial, ":SX95,0#", 27, {2000, ":GX95#"},       Stop,    {}},
    {"Command17", Link,   ":SX98,1#", 28, {},                     Stop,    {"Shape11", "Shape12"}},
    {"Command18", Link,   ":SX98,0#", 28, {},                     Stop,    {"Shape12", "Shape11"}},
    {"Command13", Link,   ":SX97,1#", 29, {2000, ":GXEP#"},       Stop,    {}},
    {"Command14", Link,   ":SX97,0#", 29, {3000, ":GXEP#"},       Stop,    {}},
};
// clang-format on

// The send of one click: the chosen link (connected first on the LAN), or the serial port alone.
std::function<void(const QString&)> senderFor(Form1& form, SendForm send) {
    // The serial form captures the form by reference, so it must not outlive it; Comm::send drops
    // the command while the port is closed.
    if (send == SendForm::Link) return LinkSend::forClick(form);
    return [&form](const QString& command) { form.comm().send(command); };
}

}  // namespace

std::span<const OneShotButton> oneShotButtons() {
    return kButtons;
}

// Buttons with a read-back query start with UnlessOneRuns and the rest with NotASequence; a
// refused sequence makes the press do nothing at all.
void pressOneShotButton(Form1& form, const OneShotButton& button) {
    // Only a button that reads its state back waits.
    const LongSequence sequence(form, QStringLiteral(QT_TRANSLATE_NOOP("Form1", "読み返し")),
                                button.readBack.query ? LongSequence::Start::UnlessOneRuns
                                                      : LongSequence::Start::NotASequence);
    if (sequence.refused()) return;
    // QueryIndex is set before any command goes out, so the replies that follow are stored where
    // it points; a table value of 0 leaves it as it was, e.g. Command21 sets 26 before ":TX#".
    if (button.queryIndex != 0) QueryIndex = button.queryIndex;
    // Both Stop and StopAndRestart halt the poll before sending; Stop leaves it at 0 after the
    // press.
    if (button.poll != Poll::Untouched) form.setTimer1Interval(0);
    const std::function<void(const QString&)> send = senderFor(form, button.send);
    send(QLatin1String(button.command));
    // Only Command30 has a second command: ":RG#" goes straight after ":=SD#" with no wait.
    if (button.thenCommand) send(QLatin1String(button.thenCommand));
    if (const ReadBack& readBack = button.readBack; readBack.query) {
        // Command21 waits 3000 ms, sends ":GXEI#", then waits 3000 ms more; an after-wait of 0 or
        // less skips the second wait.
        form.Wait(readBack.waitBeforeMs);
        send(QLatin1String(readBack.query));
        if (readBack.waitAfterMs > 0) form.Wait(readBack.waitAfterMs);
    }
    // Lamps are coloured as a pair: Command1 lights Shape1 and unlights Shape2, and Command2 does
    // the reverse; an entry with no lit lamp leaves every lamp alone.
    if (button.lamps.lit) {
        form.controls().setBackColor(QLatin1String(button.lamps.lit), kLampLit);
        form.controls().setBackColor(QLatin1String(button.lamps.unlit), kLampUnlit);
    }
    // The poll restarts only after every wait of the press has passed.
    if (button.poll == Poll::StopAndRestart) form.setTimer1Interval(kPollIntervalMs);
}

// Each control name appears once in the table, so at most one entry runs, and an unknown name does
// nothing.
void pressOneShotButton(Form1& form, const QString& control) {
    for (const OneShotButton& button : kButtons)
        if (control == QLatin1String(button.control)) pressOneShotButton(form, button);
}

// The heading is ignored; only Picture9 is made visible.
void showFineTrimPanel(Form1& form, int /*heading*/) {
    form.controls().setVisible(QStringLiteral("Picture9"), true);
}

}  // namespace qx
