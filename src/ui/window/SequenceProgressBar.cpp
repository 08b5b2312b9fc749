/*
 * Shows a running sequence's translated name and step count over a thin bar, hidden except between
 * started and finished. stepReached keeps the last reached count, step total and wait. With those
 * values and nameSource_, showTexts can reword both labels on a LanguageChange without waiting for
 * the next step.
 */
#include "ui/window/SequenceProgressBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include "ui/language/UiText.h"

namespace qx {

namespace {

constexpr int kTextPixels = 10;  // smaller than the window's 12, so that a long name fits
constexpr int kBarHeight = 6;

// Only the size is its own: the face comes from the window.
QLabel* smallLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont size;
    size.setPixelSize(kTextPixels);
    label->setFont(size);
    return label;
}

}  // namespace

QString progressCount(int reached, int steps, int msLeft) {
    // Whole seconds, rounded up and never negative: 1 ms and 1000 ms give 1, 1001 ms gives 2, and
    // 0 or less gives 0.
    const int seconds = (qMax(msLeft, 0) + 999) / 1000;
    return QCoreApplication::translate("qx::SequenceProgressBar", "%1/%2　残り %3 秒")
        .arg(reached)
        .arg(steps)
        .arg(seconds);
}

SequenceProgressBar::SequenceProgressBar(QWidget* parent)
    : QWidget(parent),
      name_(smallLabel(this)),
      count_(smallLabel(this)),
      bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("SequenceProgress"));
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(kBarHeight);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(name_, 0, 0);
    layout->addWidget(count_, 0, 1);
    layout->addWidget(bar_, 1, 0, 1, 2);
    hide();
}

void SequenceProgressBar::started(const QString& name, int steps, int msLeft) {
    nameSource_ = name;
    name_->setText(uiText(name));
    // Goes through stepReached at 0, so the bar and the count are right before the widget appears.
    stepReached(0, steps, msLeft);
    show();
    // Raised so that sibling widgets drawn later do not cover it.
    raise();
}

void SequenceProgressBar::stepReached(int reached, int steps, int msLeft) {
    // The range never drops to 0..0, and the value never passes the maximum: 50 reached of 46
    // shows a full bar, and 0 steps gives a 0..1 range.
    bar_->setRange(0, qMax(steps, 1));
    bar_->setValue(qMin(reached, steps));
    reached_ = reached;
    steps_ = steps;
    msLeft_ = msLeft;
    count_->setText(progressCount(reached, steps, msLeft));
}

void SequenceProgressBar::showTexts() {
    name_->setText(uiText(nameSource_));
    count_->setText(progressCount(reached_, steps_, msLeft_));
}

void SequenceProgressBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showTexts();
    QWidget::changeEvent(event);
}

void SequenceProgressBar::finished() {
    hide();
}

QString SequenceProgressBar::name() const {
    return name_->text();
}

QString SequenceProgressBar::count() const {
    return count_->text();
}

int SequenceProgressBar::percent() const {
    // Integer percent of the bar's maximum: 12 of 46 gives 26. A maximum of 0 gives 0 rather than
    // a division.
    return bar_->maximum() > 0 ? bar_->value() * 100 / bar_->maximum() : 0;
}

}  // namespace qx
