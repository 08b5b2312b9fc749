/*
 * Wraps Fusion in a proxy that keeps its output red. Each picture the style hands out or draws
 * goes through nightTinted. After every primitive, control and complex control Fusion paints, the
 * same rectangle is multiplied by pure red, so any green or blue Fusion mixed in is taken out. The
 * palette it offers is nightPalette, and dialog button boxes are told to show no icons.
 */
#include "ui/look/NightStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/look/NightLook.h"

namespace qx {

namespace {

// Keeps the red of what was drawn in `rect` and takes out its green and blue: whatever colour the
// base style mixed in (a white contrast line, a lightened highlight) becomes its red part.
void keepOnlyRed(QPainter* painter, const QRect& rect) {
    // With no painter, an inactive painter or an empty rect there is nothing to multiply, so the
    // call does nothing.
    if (!painter || !painter->isActive() || rect.isEmpty()) return;
    // Saving and restoring keeps the Multiply mode from leaking into whatever the caller paints
    // next.
    painter->save();
    // Multiply scales each colour channel by the fill's channel over 255, so red stays as drawn
    // and green and blue become 0: a pixel (200, 180, 180) ends as (200, 0, 0).
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    painter->fillRect(rect, QColor(255, 0, 0));
    painter->restore();
}

// A null option gives an empty rect, which keepOnlyRed then skips.
QRect optionRect(const QStyleOption* option) {
    return option ? option->rect : QRect();
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style it is given, so it lives and dies with this
// style.
NightStyle::NightStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("night"));
}

QPalette NightStyle::standardPalette() const {
    return nightPalette();
}

QIcon NightStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    return nightIcon(QProxyStyle::standardIcon(icon, option, widget));
}

QPixmap NightStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                   const QWidget* widget) const {
    const QPixmap day = QProxyStyle::standardPixmap(pixmap, option, widget);
    // A null pixmap is returned as it is; there is nothing in it to tint.
    return day.isNull() ? day : QPixmap::fromImage(nightTinted(day.toImage()));
}

QPixmap NightStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                        const QStyleOption* option) const {
    // The variant the base style derives for the mode (disabled, active, selected) is tinted only
    // after it is made, so it ends in shades of red too.
    const QPixmap day = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    return day.isNull() ? day : QPixmap::fromImage(nightTinted(day.toImage()));
}

int NightStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    // Buttons of dialogs without their coloured symbols.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void NightStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // The base style paints first and the rect is reddened afterwards; the other order would let
    // Fusion's colours through.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    keepOnlyRed(painter, optionRect(option));
}

void NightStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    keepOnlyRed(painter, optionRect(option));
}

void NightStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    keepOnlyRed(painter, optionRect(option));
}

void NightStyle::drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                                const QPixmap& pixmap) const {
    // Here the picture is tinted before the base style draws it, because no rect pass follows this
    // call.
    const QPixmap red =
        pixmap.isNull() ? pixmap : QPixmap::fromImage(nightTinted(pixmap.toImage()));
    QProxyStyle::drawItemPixmap(painter, rect, alignment, red);
}

}  // namespace qx
