/*
 * Plays sound files through the media control interface's command strings. Each file path is
 * opened once under a numbered alias and kept in a map; play and prepare both go through
 * openedAlias, and the destructor closes every alias that opened. A refused open is stored as an
 * empty alias, so that file is not tried again, while a path that is not yet a file is not stored
 * at all.
 */
#include "ui/win/WinSound.h"

#include <qt_windows.h>
// The media control interface needs the Windows types first.
#include <mmsystem.h>

#include <QDir>
#include <QFileInfo>

namespace qx {

namespace {

// Success is a zero return; no reply buffer or callback window is asked for.
bool sendToMci(const QString& command) {
    return mciSendStringW(reinterpret_cast<const wchar_t*>(command.utf16()), nullptr, 0, nullptr) ==
           0;
}

}  // namespace

QString mciOpenCommand(const QString& filePath, const QString& alias) {
    // Quoted, since a settings or program folder may hold spaces.
    return QStringLiteral("open \"%1\" type mpegvideo alias %2")
        .arg(QDir::toNativeSeparators(filePath), alias);
}

WinSound::WinSound() : WinSound(sendToMci) {}

WinSound::WinSound(SendCommand send) : send_(std::move(send)) {}

// Only non-empty aliases were opened, so only those get a close.
WinSound::~WinSound() {
    for (const auto& [file, alias] : aliases_) {
        if (!alias.isEmpty()) send_(QStringLiteral("close ") + alias);
    }
}

void WinSound::play(const QString& filePath) {
    const QString alias = openedAlias(filePath);
    if (!alias.isEmpty()) send_(QStringLiteral("play %1 from 0").arg(alias));
}

void WinSound::prepare(const QString& filePath) {
    openedAlias(filePath);
}

void WinSound::beep() {
    MessageBeep(MB_OK);
}

QString WinSound::aliasOf(const QString& filePath) const {
    const auto found = aliases_.find(filePath);
    return found == aliases_.end() ? QString() : found->second;
}

QString WinSound::openedAlias(const QString& filePath) {
    if (!QFileInfo(filePath).isFile()) return {};  // looked for again: it may come later
    const auto found = aliases_.find(filePath);
    if (found != aliases_.end()) return found->second;
    // Numbers rise and are never reused: the first file gets qxcue1, the next qxcue2, and a
    // refused file still uses up its number.
    QString alias = QStringLiteral("qxcue%1").arg(nextAlias_++);
    if (!send_(mciOpenCommand(filePath, alias))) alias.clear();
    aliases_.emplace(filePath, alias);
    return alias;
}

}  // namespace qx
