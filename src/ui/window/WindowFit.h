#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace qx {

// How big the main window opens on a screen and where: `size` is the window's inside (without the
// frame); `place` is where the frame's top left goes, or nothing to leave the place to the system,
// as the tool always has when the designed size fits.
struct WindowFit {
    QSize size;
    QSize minimum;
    bool designed = true;
    QPoint place;
};

// `available` is the screen's area for windows (without task bars), `frame` the window system's
// frame around the window. The designed size where both fit; otherwise the room there is, never
// more than designed in either direction, centred across and at the top of the area. A window
// shorter than designed is `scrollBar` wider where there is room, for the pages' scroll bar.
WindowFit windowFit(QSize designed, QRect available, QMargins frame, QSize smallest, int scrollBar);

}  // namespace qx
