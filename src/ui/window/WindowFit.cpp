/*
 * Works out the main window's opening size, minimum and place from the screen's free area and the
 * window frame.
 */
#include "ui/window/WindowFit.h"

#include <algorithm>

namespace qx {

WindowFit windowFit(QSize designed, QRect available, QMargins frame, QSize smallest,
                    int scrollBar) {
    // At least 1 x 1, so a frame bigger than the area still leaves a bound.
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    WindowFit fit;
    // Never asked to be bigger than the screen allows.
    fit.minimum = smallest.boundedTo(room);
    if (room.width() >= designed.width() && room.height() >= designed.height()) {
        fit.size = designed;
        return fit;
    }
    fit.designed = false;
    // Example: designed 900x800 in a room of 1300x650 gives a width of 900 plus scrollBar and a
    // height of 650.
    const int width = designed.width() + (room.height() < designed.height() ? scrollBar : 0);
    fit.size = QSize(width, designed.height()).boundedTo(room);
    const int frameWidth = fit.size.width() + frame.left() + frame.right();
    fit.place =
        QPoint(available.x() + std::max(0, (available.width() - frameWidth) / 2), available.y());
    return fit;
}

}  // namespace qx
