#include "ui/window/ControlBinding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/Controls.h"
#include "ui/language/UiText.h"
#include "ui/window/LampWidget.h"

namespace qx {

namespace {

QTabWidget* tabWidgetOf(QWidget* page) {
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs;
    return nullptr;
}

// The tab that holds the page (in the scroll area that lets it scroll), or -1.
int tabOf(QTabWidget* tabs, QWidget* page) {
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page)) return i;
    return -1;
}

void showPage(const Controls::State& state, QWidget* page) {
    QTabWidget* tabs = tabWidgetOf(page);
    const int index = tabOf(tabs, page);
    if (index < 0) return;
    tabs->setTabText(index, uiText(state.text));
    tabs->setTabEnabled(index, state.enabled);
    tabs->setTabVisible(index, state.visible);
}

// The model holds the list's entries as designed; the widget shows them in the window's language.
void showComboText(QComboBox* combo, const ControlDesign& design, const QString& text) {
    const int item = static_cast<int>(design.items.indexOf(text));  // -1: not in the list
    const QString shown = item >= 0 ? combo->itemText(item) : text;
    if (combo->currentText() == shown) return;
    combo->setCurrentIndex(item);
    if (combo->isEditable()) combo->setEditText(shown);
}

// What the model holds for the text a combo box shows: the designed entry for a list entry.
QString comboSource(const QComboBox* combo, const ControlDesign& design, const QString& shown) {
    const int item = combo->currentIndex();
    if (item >= 0 && item < design.items.size() && combo->itemText(item) == shown)
        return design.items.at(item);
    return shown;
}

void showLineText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);  // an unchanged text keeps the cursor
}

// Text, check mark and colour, as the kind of control has them.
void showContent(const Controls::State& state, QWidget* widget) {
    switch (state.design.kind) {
        case ControlKind::Button:
            qobject_cast<QPushButton*>(widget)->setText(uiText(state.text));
            break;
        case ControlKind::TextBox:
            showLineText(qobject_cast<QLineEdit*>(widget), uiFieldText(state.text));
            break;
        case ControlKind::ComboBox:
            showComboText(qobject_cast<QComboBox*>(widget), state.design, state.text);
            break;
        case ControlKind::OptionButton: {
            auto* option = qobject_cast<QRadioButton*>(widget);
            option->setText(uiText(state.text));
            option->setChecked(state.checked);
            break;
        }
        case ControlKind::Shape:
            qobject_cast<LampWidget*>(widget)->setBackColor(state.backColor);
            break;
        case ControlKind::Label:
            qobject_cast<QLabel*>(widget)->setText(uiText(state.text));
            break;
        case ControlKind::Frame:
            qobject_cast<QGroupBox*>(widget)->setTitle(uiText(state.text));
            break;
        case ControlKind::TabControl:
        case ControlKind::Page:
        case ControlKind::Panel:
        case ControlKind::Image:
            break;
    }
}

// A refused value: a red frame around the control and the reason as its tooltip; without one, the
// control's note is its tooltip, or else the tooltip it has by design.
void showMark(const Controls::State& state, QWidget* widget) {
    const QString& tip = !state.mark.isEmpty()   ? state.mark
                         : !state.note.isEmpty() ? state.note
                                                 : state.design.toolTip;
    widget->setToolTip(uiText(tip));
    if (!state.design.toolTip.isEmpty()) widget->setAccessibleName(uiText(state.design.toolTip));
    const bool marked = !state.mark.isEmpty();
    // Restyling on every change would be costly.
    if (widget->property("qxMarked").toBool() == marked) return;
    widget->setProperty("qxMarked", marked);
    widget->setStyleSheet(state.mark.isEmpty()
                              ? QString()
                              : QStringLiteral("%1 { border: 2px solid #d00000; }")
                                    .arg(QLatin1String(widget->metaObject()->className())));
}

}  // namespace

ControlBinding::ControlBinding(Controls& controls, const QHash<QString, QWidget*>& widgets,
                               QObject* parent)
    : QObject(parent), controls_(controls), widgets_(widgets) {
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        listenToOperator(it.key(), it.value());
    connect(&controls_, &Controls::changed, this, &ControlBinding::show);
    showAll();
}

void ControlBinding::retranslate() {
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        auto* combo = qobject_cast<QComboBox*>(it.value());
        const Controls::State* state = controls_.state(it.key());
        if (!combo || !state) continue;
        const QSignalBlocker blocker(combo);
        for (int i = 0; i < combo->count() && i < state->design.items.size(); ++i)
            combo->setItemText(i, uiText(state->design.items.at(i)));
    }
    showAll();
}

void ControlBinding::showAll() {
    for (const QString& name : controls_.names()) show(name);
}

void ControlBinding::show(const QString& name) {
    const Controls::State* state = controls_.state(name);
    QWidget* widget = widgets_.value(name);
    if (!state || !widget) return;
    if (state->design.kind == ControlKind::Page) {
        showPage(*state, widget);
        return;
    }
    const QSignalBlocker blocker(widget);
    showContent(*state, widget);
    showMark(*state, widget);
    widget->setEnabled(state->enabled);
    widget->setHidden(!state->visible);
}

void ControlBinding::listenToOperator(const QString& name, QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { controls_.setText(name, text); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::currentTextChanged, this,
                [this, name, combo](const QString& text) {
                    const Controls::State* state = controls_.state(name);
                    controls_.setText(name, state ? comboSource(combo, state->design, text) : text);
                });
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        // A click always selects, as on the original window; showing the model afterwards undoes
        // the unchecking a click on a selected button would do.
        connect(option, &QRadioButton::clicked, this, [this, name] {
            controls_.setChecked(name, true);
            show(name);
        });
    }
}

}  // namespace qx
