#pragma once

class QWidget;

namespace qx {

// Asks the window system to draw the title bar of a top-level window dark (night) or as usual.
// Where the window system has no such choice, or refuses it, nothing happens.
void setDarkTitleBar(QWidget& window, bool dark);

}  // namespace qx
