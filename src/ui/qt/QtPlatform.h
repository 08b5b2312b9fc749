#pragma once

#include "ui/platform/Platform.h"
#include "ui/qt/QtClock.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/QtFileDialogs.h"
#include "ui/qt/QtFolders.h"
#include "ui/qt/QtMessageBoxes.h"
#include "ui/qt/QtPinger.h"
#include "ui/qt/QtScheduler.h"
#include "ui/qt/QtTcpClient.h"

// The serial port and the sound cues: Qt Serial Port and Qt Multimedia off Windows; on Windows
// the Win32 API directly, since its COM ports are the design's and Qt Multimedia is not there.
#ifdef Q_OS_WIN
#include "ui/win/WinSerialPort.h"
#include "ui/win/WinSound.h"
#else
#include "ui/qt/QtSerialPort.h"
#include "ui/qt/QtSound.h"
#endif

namespace qx {

#ifdef Q_OS_WIN
using SystemSerialPort = WinSerialPort;
using SystemSound = WinSound;
#else
using SystemSerialPort = QtSerialPort;
using SystemSound = QtSound;
#endif

// The real platform: one Qt implementation of each facility, for the program and for the
// end-to-end tests. Create it after the QApplication.
class QtPlatform {
public:
    QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }

    QtScheduler& scheduler() { return scheduler_; }
    SystemSerialPort& serial() { return serial_; }
    QtTcpClient& tcp() { return tcp_; }
    SystemSound& sound() { return sound_; }
    QtPinger& pinger() { return pinger_; }
    QtFolders& folders() { return folders_; }

private:
    QtScheduler scheduler_;
    QtClock clock_;
    SystemSerialPort serial_;
    QtTcpClient tcp_;
    QtMessageBoxes messages_;
    SystemSound sound_;
    QtPinger pinger_;
    QtDesktop desktop_;
    QtFolders folders_;
    QtFileDialogs files_;
    Platform platform_;
};

}  // namespace qx
