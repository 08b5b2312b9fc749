// Dark title bars on Windows 10 and 11: the desktop window manager draws the frame, and takes the
// choice through one window attribute. Windows 10 before 20H1 knows it under number 19.
#include <windows.h>
// dwmapi.h needs the types of windows.h.
#include <dwmapi.h>

#include <QWidget>

#include "ui/look/TitleBar.h"

namespace qx {

namespace {

constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr DWORD kUseImmersiveDarkModeBefore20H1 = 19;

}  // namespace

void setDarkTitleBar(QWidget& window, bool dark) {
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    const BOOL value = dark ? TRUE : FALSE;
    if (FAILED(DwmSetWindowAttribute(handle, kUseImmersiveDarkMode, &value, sizeof value)))
        DwmSetWindowAttribute(handle, kUseImmersiveDarkModeBefore20H1, &value, sizeof value);
}

}  // namespace qx
