#pragma once

#include <QList>
#include <QString>

namespace qx {

class Form1;

// What one port did when it was tried for the controller.
struct PortTrial {
    enum class Outcome {
        Answered,  // a reply ended by "#" came within the time
        Silent,    // opened, but nothing ended by "#" came
        Busy,      // another program holds it
        NotOpened  // it did not open for another reason
    };
    int number = 0;
    QString device;
    Outcome outcome = Outcome::Silent;
    QString reply;  // Answered: the reply as it came; Busy/NotOpened: the reason
    double tookMs = 0;
};

// The question put to each port: the controller's version, which changes nothing.
inline const QString kPortProbeCommand = QStringLiteral(":GVP#");
// How long a port is given to answer it.
constexpr int kPortProbeReplyMs = 500;

// One line per trial, as the operator reads it ("COM3（/dev/ttyUSB0）: 応答 Kestrana#").
QString portTrialText(const PortTrial& trial);

// "検出" (Command84): tries each COM number that maps to a present device, USB adapters first:
// opens it at 9600 8N1, asks kPortProbeCommand, waits up to kPortProbeReplyMs for a reply ended
// by "#", closes it. The first that answers is chosen in Combo1 (and saved, as a choice there
// is). What was tried is the button's tooltip and rows of the traffic log; when no port
// answered, Combo1 is marked with it. The link's parser never sees these replies. Refused with a
// beep while another sequence runs or the port is open. Returns the trials.
QList<PortTrial> findControllerPort(Form1& form);
// The click of "検出".
void Command84_Click(Form1& form);

}  // namespace qx
