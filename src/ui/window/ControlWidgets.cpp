#include "ui/window/ControlWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include "ui/language/UiText.h"
#include "ui/window/ClickableLabel.h"
#include "ui/window/LampWidget.h"
#include "ui/window/PictureWidget.h"

namespace qx {

namespace {

// A page scrolls inside its tab when the window is smaller than designed; at the designed size
// the scroll area shows the whole page and nothing of itself.
QWidget* createPage(const ControlDesign& design, QWidget* parent) {
    auto* page = new QWidget;
    auto* tabs = qobject_cast<QTabWidget*>(parent);
    if (!tabs) {
        page->setParent(parent);
        return page;
    }
    auto* scroller = new QScrollArea;
    scroller->setObjectName(design.name + QStringLiteral(".scroll"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    scroller->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    tabs->addTab(scroller, uiText(design.text));
    return page;
}

QWidget* createPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

QWidget* createComboBox(const ControlDesign& design, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);  // Enter keeps the list as designed
    for (const QString& item : design.items) combo->addItem(uiText(item));
    combo->setCurrentIndex(-1);
    return combo;
}

QWidget* createOptionButton(const ControlDesign& design, QWidget* parent) {
    auto* option = new QRadioButton(uiText(design.text), parent);
    option->setAutoExclusive(false);  // the model unchecks the others of the group
    return option;
}

QWidget* createLabel(const ControlDesign& design, QWidget* parent) {
    auto* label = new ClickableLabel(uiText(design.text), parent);
    label->setWordWrap(design.geometry.height() >= 30);  // room for two lines
    return label;
}

QWidget* createWidget(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
        case ControlKind::TabControl:
            return new QTabWidget(parent);
        case ControlKind::Page:
            return createPage(design, parent);
        case ControlKind::Panel:
            return createPanel(parent);
        case ControlKind::Frame:
            return new QGroupBox(uiText(design.text), parent);
        case ControlKind::Button:
            return new QPushButton(uiText(design.text), parent);
        case ControlKind::TextBox:
            return new QLineEdit(design.text, parent);
        case ControlKind::ComboBox:
            return createComboBox(design, parent);
        case ControlKind::OptionButton:
            return createOptionButton(design, parent);
        case ControlKind::Shape:
            return new LampWidget(parent);
        case ControlKind::Label:
            return createLabel(design, parent);
        case ControlKind::Image:
            return new PictureWidget(parent);
    }
    return new QWidget(parent);
}

// The few controls that need to stand out.
void applyLook(const QString& name, QWidget* widget) {
    if (name == QLatin1String("Picture7")) {
        widget->setAutoFillBackground(true);
        showWritingPanel(widget, false);
    } else if (name == QLatin1String("Label3")) {
        auto* label = qobject_cast<QLabel*>(widget);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
    } else if (name == QLatin1String("Combo10")) {
        qobject_cast<QComboBox*>(widget)->setEditable(false);  // a choice, nothing to type
    }
}

}  // namespace

// "書き込み中" is seen at a glance while writing: amber by day, a brighter red than the page at
// night.
void showWritingPanel(QWidget* panel, bool night) {
    if (!panel) return;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, night ? QColor(96, 0, 0) : QColor(255, 214, 102));
    panel->setPalette(palette);
}

QWidget* createControlWidget(const ControlDesign& design, QWidget* parent) {
    QWidget* widget = createWidget(design, parent);
    widget->setObjectName(design.name);
    widget->setAccessibleDescription(design.name);
    if (design.kind != ControlKind::Page) widget->setGeometry(design.geometry);
    applyLook(design.name, widget);
    return widget;
}

}  // namespace qx
