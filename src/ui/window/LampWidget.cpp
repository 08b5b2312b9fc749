#include "ui/window/LampWidget.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "ui/Controls.h"
#include "ui/look/NightLook.h"
#include "ui/window/BgrColor.h"

namespace qx {

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {
    setBackColor(0);
}

void LampWidget::setBackColor(quint32 bgr) {
    backColor_ = bgr;
    setAccessibleName(bgrText(bgr));
    setProperty("backColor", QVariant::fromValue(bgr));
    update();
}

void LampWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (nightLookOn()) {
        paintAtNight(painter);
        return;
    }
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(colorFromBgr(backColor_));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// In red light the three colours look alike, so shape and brightness tell the states: a lit lamp
// is a filled bright disc, an unlit one a dark ring, one not read yet a ring with a dot in it.
void LampWidget::paintAtNight(QPainter& painter) {
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (backColor_ == kLampLit) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(disc);
        return;
    }
    const QColor ring(120, 0, 0);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (backColor_ == kLampNotRead) {
        const qreal r = std::max(1.5, disc.width() / 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ring);
        painter.drawEllipse(disc.center(), r, r);
    }
}

void LampWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) update();  // the night look comes and goes
    QWidget::changeEvent(event);
}

}  // namespace qx
