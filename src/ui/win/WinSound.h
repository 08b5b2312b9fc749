#pragma once

#include <QString>
#include <functional>
#include <map>

#include "ui/platform/Sound.h"

namespace qx {

// The sound cues through the media control interface: each file is opened once under an alias of
// its own ("open … alias qxcueN"), played with "play qxcueN from 0", so that a replay restarts it,
// and closed with the sound system. A missing file, a file the system cannot decode, or no audio
// device plays nothing. The beep is the system's default sound (MessageBeep).
class WinSound : public Sound {
public:
    // The command string interface; tests pass a recorder instead of the system's.
    using SendCommand = std::function<bool(const QString& command)>;

    WinSound();
    explicit WinSound(SendCommand send);
    ~WinSound() override;
    WinSound(const WinSound&) = delete;
    WinSound& operator=(const WinSound&) = delete;

    void play(const QString& filePath) override;
    void prepare(const QString& filePath) override;
    void beep() override;

    // The alias of an opened file, or empty when it is not open (missing, or refused).
    QString aliasOf(const QString& filePath) const;

private:
    QString openedAlias(const QString& filePath);

    SendCommand send_;
    // Each file's alias; an empty alias marks a file the system refused, not tried again.
    std::map<QString, QString> aliases_;
    int nextAlias_ = 1;
};

// The command that opens a sound file under an alias (mp3 through the MPEG video device).
QString mciOpenCommand(const QString& filePath, const QString& alias);

}  // namespace qx
