/*
 * Switches the controller between the two wireless modes in the button table. The chosen mode
 * command and two further commands go out one second apart. Then the link in use is closed, and
 * the form runs the same disconnect as its "切断" button.
 */
#include "operations/WirelessMode.h"

#include <QString>
#include <array>

#include "link/LanLink.h"
#include "link/LinkSend.h"
#include "link/SerialLink.h"
#include "shell/Form1.h"
#include "shell/LongSequence.h"

namespace qx {

namespace {

constexpr int kCommandPauseMs = 1000;
constexpr int kBeforeDisconnectMs = 1000;

constexpr std::array kButtons{
    WirelessModeButton{"Command35", ":TG#"},  // "アクセスポイント"
    WirelessModeButton{"Command36", ":TF#"},  // "ステーション"
};

}  // namespace

std::span<const WirelessModeButton> wirelessModeButtons() {
    return kButtons;
}

void setWirelessMode(Form1& form, const WirelessModeButton& button) {
    const LongSequence sequence(form, QStringLiteral(QT_TRANSLATE_NOOP("Form1", "WiFiモード")));
    if (sequence.refused()) return;
    const LinkSend send = LinkSend::forClick(form);
    // The three commands each take a full second, so three seconds pass before any link is closed.
    for (const char* command : {button.mode, ":Pe#", ":Pz#"}) {
        send(QLatin1String(command));
        form.Wait(kCommandPauseMs);
    }
    if (send.serial())
        form.comm().COMM1close();
    else
        form.frmTerm().NETOffLine1();
    form.Wait(kBeforeDisconnectMs);
    // The disconnect closes both links again and clears the fields and lamps after the link was
    // already shut above.
    form.Command12_Click();
}

}  // namespace qx
