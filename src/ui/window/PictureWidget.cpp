/*
 * Paints a shaded panel with two rows of four rounded keys and emits clicked on a left-button
 * release inside it. By day the panel is painted straight onto the widget. At night the same
 * painting goes into an off-screen image, which nightTinted turns red before it is drawn. In both
 * cases the frame is painted last, over the picture.
 */
#include "ui/window/PictureWidget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "ui/look/NightLook.h"

namespace qx {

PictureWidget::PictureWidget(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::PointingHandCursor);
}

// At night the picture is drawn as by day and shown in shades of red.
void PictureWidget::paintEvent(QPaintEvent* event) {
    if (!nightLookOn()) {
        QPainter painter(this);
        paintPicture(painter);
    } else {
        // The image is sized in device pixels and carries the ratio, so paintPicture works in
        // widget coordinates and stays sharp on dense screens. The transparent fill keeps the
        // corners outside the rounded panel empty.
        QImage picture(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(devicePixelRatio());
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        paintPicture(onPicture);
        // The painter on the image is finished before the image is tinted.
        onPicture.end();
        QPainter(this).drawImage(0, 0, nightTinted(picture));
    }
    QFrame::paintEvent(event);
}

// A panel of small keys: enough to show where the picture sits and that it can be clicked.
void PictureWidget::paintPicture(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(232, 238, 246));
    shade.setColorAt(1, QColor(188, 200, 218));
    painter.setPen(QPen(QColor(110, 120, 140), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(area, 4, 4);

    const int columns = 4, rows = 2;
    // Each key gets an equal cell of the area less a 4-pixel margin and is drawn 2 pixels inside
    // it: a 100×40 widget gives a 97×37 area, cells of 22.25×14.5 and keys of 18.25×10.5.
    const qreal keyW = (area.width() - 8) / columns, keyH = (area.height() - 8) / rows;
    painter.setBrush(QColor(90, 104, 128));
    painter.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.drawRoundedRect(QRectF(area.left() + 4 + c * keyW + 2,
                                           area.top() + 4 + r * keyH + 2, keyW - 4, keyH - 4),
                                    2, 2);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release dragged off the panel emits nothing, so a press can be abandoned by moving away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace qx
