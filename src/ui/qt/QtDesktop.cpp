/*
 * Carries out the Desktop requests with Qt and the system. Links open through QDesktopServices.
 * The device list is the Windows device manager, or elsewhere a SerialPortsWindow that is made on
 * first use and kept. How the program ends depends on the QtScheduler's nesting depth.
 */
#include "ui/qt/QtDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "ui/devices/SerialPortRows.h"
#include "ui/devices/SerialPortsWindow.h"
#include "ui/qt/QtScheduler.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
// The shell's functions need the Windows types first.
#include <shellapi.h>
#endif

namespace qx {

QtDesktop::QtDesktop(const QtScheduler& scheduler) : scheduler_(scheduler) {}

QtDesktop::~QtDesktop() = default;

bool QtDesktop::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool QtDesktop::openDeviceList() {
#ifdef Q_OS_WIN
    // The shell's "open" verb on the console file starts the device manager; a result above 32
    // means it started.
    const HINSTANCE started =
        ShellExecuteW(nullptr, L"open", L"devmgmt.msc", nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecuteW reports through its HINSTANCE, so the handle is cast to an integer to compare
    // it with 32.
    return reinterpret_cast<INT_PTR>(started) > 32;
#else
    // One window is reused: later calls raise and activate it rather than opening another.
    if (!serialPorts_) serialPorts_ = std::make_unique<SerialPortsWindow>();
    serialPorts_->show();
    serialPorts_->raise();
    serialPorts_->activateWindow();
    return true;
#endif
}

QStringList QtDesktop::serialPortList() const {
    QStringList lines;
    const QList<SerialPortRow> rows = serialPortRows(systemSerialPorts(), hostPortNaming(),
                                                     QProcessEnvironment::systemEnvironment());
    for (const SerialPortRow& row : rows)
        lines << QStringList{row.com, row.device, row.description, row.usbId}.join(u'\t');
    return lines;
}

void QtDesktop::endProgram() {
    // At depth 0 only the main event loop runs, so leaving it lets main return normally.
    if (scheduler_.nestingDepth() == 0) {
        QCoreApplication::exit(0);
        return;
    }
    std::fflush(nullptr);
    // std::exit does not unwind the stack, so objects in the frames of the nested loops are never
    // destroyed.
    std::exit(0);
}

}  // namespace qx
