#include "ui/look/NightLook.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include "ui/look/NightStyle.h"
#include "ui/look/TitleBar.h"

namespace qx {

namespace {

QColor red(int level) {
    return QColor(level, 0, 0);
}

}  // namespace

QPalette nightPalette() {
    QPalette p;
    const auto both = [&p](QPalette::ColorRole role, int active, int disabled) {
        p.setColor(QPalette::Active, role, red(active));
        p.setColor(QPalette::Inactive, role, red(active));
        p.setColor(QPalette::Disabled, role, red(disabled));
    };
    both(QPalette::Window, 16, 16);
    both(QPalette::WindowText, 210, 96);
    both(QPalette::Base, 0, 10);
    both(QPalette::AlternateBase, 24, 20);
    both(QPalette::ToolTipBase, 28, 28);
    both(QPalette::ToolTipText, 210, 96);
    both(QPalette::PlaceholderText, 110, 70);
    both(QPalette::Text, 210, 96);
    both(QPalette::Button, 40, 26);
    both(QPalette::ButtonText, 210, 96);
    both(QPalette::BrightText, 255, 120);
    both(QPalette::Light, 90, 50);
    both(QPalette::Midlight, 64, 40);
    both(QPalette::Mid, 48, 32);
    both(QPalette::Dark, 30, 20);
    both(QPalette::Shadow, 0, 0);
    both(QPalette::Highlight, 120, 50);
    both(QPalette::HighlightedText, 255, 120);
    both(QPalette::Link, 235, 110);
    both(QPalette::LinkVisited, 170, 90);
    return p;
}

QImage nightTinted(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // The eye's weights of the three colours: a blue symbol stays visible, if dim.
            const int level = (qRed(c) * 11 + qGreen(c) * 16 + qBlue(c) * 5) / 32;
            line[x] = qRgba(level, 0, 0, qAlpha(c));
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

QIcon nightIcon(const QIcon& icon) {
    if (icon.isNull()) return icon;
    QIcon red;
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) sizes = {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
    for (const QSize& size : sizes)
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            red.addPixmap(QPixmap::fromImage(nightTinted(icon.pixmap(size, mode).toImage())), mode);
    return red;
}

QIcon NightIconProvider::icon(IconType type) const {
    return nightIcon(QFileIconProvider::icon(type));
}

QIcon NightIconProvider::icon(const QFileInfo& info) const {
    return nightIcon(QFileIconProvider::icon(info));
}

bool nightLookOn() {
    return qobject_cast<const NightStyle*>(QApplication::style()) != nullptr;
}

NightLook::NightLook(QObject* parent)
    : QObject(parent),
      dayStyle_(QApplication::style()->name()),
      dayPalette_(QApplication::palette()),
      dayToolTipPalette_(QToolTip::palette()),
      dayNativeDialogsOff_(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) {
    qApp->installEventFilter(this);
}

NightLook::~NightLook() {
    setOn(false);
}

void NightLook::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
        QApplication::setStyle(new NightStyle);
        QApplication::setPalette(nightPalette());
        QToolTip::setPalette(nightPalette());
    } else {
        QApplication::setStyle(dayStyle_);
        QApplication::setPalette(dayPalette_);
        QToolTip::setPalette(dayToolTipPalette_);
    }
    // A new style may already bring its palette to the application without telling the windows
    // that are open; each widget takes the application's palette again. A widget with a style
    // sheet (a refused value's frame) holds the palette it had when the sheet was applied, so its
    // sheet lets go of it first and applies itself again after.
    QList<QWidget*> sheeted;
    for (QWidget* widget : QApplication::allWidgets())
        if (!widget->styleSheet().isEmpty()) sheeted << widget;
    for (QWidget* widget : sheeted) widget->style()->unpolish(widget);
    QEvent paletteChange(QEvent::ApplicationPaletteChange);
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &paletteChange);
    for (QWidget* widget : sheeted) widget->style()->polish(widget);
    // The system's own dialogs cannot be tinted: Qt's own take the palette.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, on || dayNativeDialogsOff_);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) setDarkTitleBar(*window, on);
}

// Windows and boxes opened while night lasts get the dark title bar as they appear.
bool NightLook::eventFilter(QObject* watched, QEvent* event) {
    if (!on_ || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget->isWindow()) setDarkTitleBar(*widget, true);
    if (event->type() == QEvent::Paint && widget != paintingField_ &&
        qobject_cast<QLineEdit*>(widget)) {
        // Qt draws the text cursor by inverting what lies under it: a white or cyan bar on the
        // black field. The field paints as usual, then keeps only the red of it.
        paintingField_ = widget;
        QCoreApplication::sendEvent(widget, event);
        paintingField_ = nullptr;
        QPainter painter(widget);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), QColor(255, 0, 0));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qx
