/*
 * Holds the run-time state of each window control, seeded from its design and keyed by name, and
 * announces each real change through the changed signal. For unknown names the readers return a
 * neutral value (empty text, false, 0) and the setters return false. A setter emits only when the
 * stored value differs from the new one. order_ keeps the layout order of first appearance;
 * names() returns it and setChecked walks it.
 */
#include "ui/Controls.h"

namespace qx {

Controls::Controls(const std::vector<ControlDesign>& layout, QObject* parent) : QObject(parent) {
    for (const ControlDesign& design : layout) {
        State s;
        s.design = design;
        s.text = design.text;
        s.enabled = design.enabled;
        s.visible = design.visible;
        s.checked = design.checked;
        s.backColor = design.backColor;
        // A duplicate name keeps the place of its first appearance in order_, but the design that
        // comes last replaces the stored state.
        if (!states_.contains(design.name)) order_.append(design.name);
        states_.insert(design.name, s);
    }
}

const Controls::State* Controls::state(const QString& name) const {
    auto it = states_.constFind(name);
    // The pointer points into states_, so an insertion into the hash may move it; only the
    // constructor inserts.
    return it == states_.constEnd() ? nullptr : &it.value();
}

Controls::State* Controls::find(const QString& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it.value();
}

QString Controls::text(const QString& name) const {
    const State* s = state(name);
    return s ? s->text : QString();
}

bool Controls::enabled(const QString& name) const {
    const State* s = state(name);
    return s && s->enabled;
}

bool Controls::visible(const QString& name) const {
    const State* s = state(name);
    return s && s->visible;
}

bool Controls::checked(const QString& name) const {
    const State* s = state(name);
    return s && s->checked;
}

quint32 Controls::backColor(const QString& name) const {
    const State* s = state(name);
    return s ? s->backColor : 0;
}

QStringList Controls::items(const QString& name) const {
    const State* s = state(name);
    return s ? s->design.items : QStringList();
}

QString Controls::mark(const QString& name) const {
    const State* s = state(name);
    return s ? s->mark : QString();
}

QString Controls::note(const QString& name) const {
    const State* s = state(name);
    return s ? s->note : QString();
}

bool Controls::setText(const QString& name, const QString& text) {
    State* s = find(name);
    if (!s) return false;
    // Only a real change clears the mark and notifies. Setting the same text again leaves a
    // refusal mark in place, because the refused value is still there.
    if (s->text != text) {
        s->text = text;
        s->mark.clear();
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setMark(const QString& name, const QString& reason) {
    State* s = find(name);
    if (!s) return false;
    if (s->mark != reason) {
        s->mark = reason;
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setNote(const QString& name, const QString& note) {
    State* s = find(name);
    if (!s) return false;
    if (s->note != note) {
        s->note = note;
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setEnabled(const QString& name, bool enabled) {
    State* s = find(name);
    if (!s) return false;
    if (s->enabled != enabled) {
        s->enabled = enabled;
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setVisible(const QString& name, bool visible) {
    State* s = find(name);
    if (!s) return false;
    if (s->visible != visible) {
        s->visible = visible;
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setChecked(const QString& name, bool checked) {
    State* s = find(name);
    if (!s) return false;
    // Unchecking never touches the group. Checking first clears each other checked member of the
    // same group, in layout order, with a changed signal for each, and only then sets this
    // control, so listeners see the old choice go off first. A control with an empty group stands
    // alone.
    if (checked && !s->design.group.isEmpty()) {
        for (const QString& other : order_) {
            State& o = states_[other];
            if (other != name && o.design.group == s->design.group && o.checked) {
                o.checked = false;
                Q_EMIT changed(other);
            }
        }
    }
    if (s->checked != checked) {
        s->checked = checked;
        Q_EMIT changed(name);
    }
    return true;
}

bool Controls::setBackColor(const QString& name, quint32 color) {
    State* s = find(name);
    if (!s) return false;
    if (s->backColor != color) {
        s->backColor = color;
        Q_EMIT changed(name);
    }
    return true;
}

}  // namespace qx
