#pragma once

#include <QString>
#include <QStringList>

namespace qx {

// Opening things outside the program: the controller's web page, the system's device list.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QString& url) = 0;
    virtual bool openDeviceList() = 0;
    // Ends the process now (after the window's own shutdown steps have run).
    virtual void endProgram() = 0;
    // The system's serial ports as the device list shows them, one line each, its columns
    // separated by tabs: the COM number the tool opens it as ("-" for none), the device, its
    // description and USB ids: "COM1\t/dev/ttyUSB0\tFT232R USB UART\t0403:6001".
    virtual QStringList serialPortList() const = 0;
};

}  // namespace qx
