/*
 * Lists a restore plan's rows in a table (the setting, its value in the window, its value in the
 * file, a tick to write it, the result) and runs the restore over the ticked rows. The plan is
 * moved in and kept, and the operator's ticks are stored in its rows. runRestore hands the form,
 * the plan and this window to qx::runRestore; this window's stepReached and rowChanged then move
 * the progress bar and refresh a row. running_, cancelRequested_ and closeWhenDone_ decide which
 * buttons are enabled and whether a close waits until the restore returns. Texts and row colours
 * are redone on language and style changes.
 */
#include "ui/window/SettingsRestoreWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/look/NightLook.h"
#include "ui/language/UiText.h"

namespace qx {

namespace {

const QString kMasked = QStringLiteral("••••••••");

// What a lamp's saved state reads as.
QString lampText(const QString& value) {
    // Known saved lamp values become translated words; any other value is shown as it was saved.
    if (value == QLatin1String(kLampLitValue))
        return QCoreApplication::translate("qx::SettingsRestoreWindow", "点灯");
    if (value == QLatin1String(kLampUnlitValue))
        return QCoreApplication::translate("qx::SettingsRestoreWindow", "消灯");
    if (value == QLatin1String(kLampNotReadValue))
        return QCoreApplication::translate("qx::SettingsRestoreWindow", "未読込");
    return value;
}

QString shownValue(const RestoreRow& row, const std::optional<QString>& value, bool unmasked) {
    // An absent value shows a dash. An empty secret is shown empty rather than masked, so a blank
    // password stays visibly blank.
    if (!value) return QStringLiteral("—");
    if (row.setting->secret && !unmasked && !value->isEmpty()) return kMasked;
    // Lamp rows are told apart by their control's name beginning with Shape.
    return QString(row.setting->control).startsWith(QLatin1String("Shape")) ? lampText(*value)
                                                                            : *value;
}

// Light backgrounds that tell the rows' outcomes apart at a glance.
QColor dayRowColor(const RestoreRow& row) {
    switch (row.state) {
        case RestoreState::Verified:
            return QColor(0xd8, 0xf0, 0xd8);
        case RestoreState::NotVerified:
        case RestoreState::NoAnswer:
        case RestoreState::NotConnected:
            return QColor(0xf8, 0xd8, 0xd8);
        case RestoreState::Written:
        case RestoreState::Cancelled:
        case RestoreState::WrittenUnchecked:
            return QColor(0xf8, 0xf0, 0xd0);
        case RestoreState::Idle:
            break;
    }
    // An Idle row with a setIndex of 0 or more and a problem gets the same pale yellow as a
    // written row. Otherwise read-only rows are grey and the rest white.
    if (row.setIndex >= 0 && !row.problem.isEmpty()) return QColor(0xf8, 0xf0, 0xd0);
    if (!row.writable()) return QColor(0xee, 0xee, 0xee);
    return QColor(Qt::white);
}

// At night the same outcomes in dark reds under the red text: verified darkest but the plain
// rows, a failure brightest.
QColor nightRowColor(QColor day) {
    // Matched on the day colour, so each day colour needs an entry here; any other colour, white
    // included, becomes black.
    if (day == QColor(0xd8, 0xf0, 0xd8)) return QColor(56, 0, 0);
    if (day == QColor(0xf8, 0xd8, 0xd8)) return QColor(104, 0, 0);
    if (day == QColor(0xf8, 0xf0, 0xd0)) return QColor(80, 0, 0);
    if (day == QColor(0xee, 0xee, 0xee)) return QColor(24, 0, 0);
    return QColor(0, 0, 0);
}

QColor rowColor(const RestoreRow& row) {
    const QColor day = dayRowColor(row);
    return nightLookOn() ? nightRowColor(day) : day;
}

// Builds the file path, then either the file's problem in red or its saved time, tool and link,
// then any unknown keys, then what a restore writes. These are joined as rich-text lines, with
// every inserted value HTML-escaped.
QString headerText(const RestorePlan& plan) {
    const SettingsBackup& backup = plan.file.backup;
    QStringList lines;
    lines << QCoreApplication::translate("qx::SettingsRestoreWindow", "ファイル: %1")
                 .arg(plan.path.toHtmlEscaped());
    if (!plan.file.problem.isEmpty()) {
        lines << QStringLiteral("<font color=\"#c00000\">%1</font>")
                     .arg(uiText(plan.file.problem).toHtmlEscaped());
    } else {
        // The saved values are the file's own: the tool and the link as they were written.
        lines << QCoreApplication::translate("qx::SettingsRestoreWindow",
                                             "保存日時: %1　　ツール: %2　　接続: %3")
                     .arg(backup.saved, backup.tool, uiText(backup.link))
                     .toHtmlEscaped();
    }
    if (!plan.file.unknownKeys.isEmpty())
        lines << QCoreApplication::translate("qx::SettingsRestoreWindow",
                                             "このツールの知らない項目（使いません）: %1")
                     .arg(plan.file.unknownKeys.join(QStringLiteral(", ")))
                     .toHtmlEscaped();
    lines << QCoreApplication::translate(
        "qx::SettingsRestoreWindow",
        "チェックした項目をSETボタンと同じコマンドで書き込み、読み直して確かめます。"
        "モーターギア・工場出荷時設定・再起動・WiFiモードは書き込みません。");
    return lines.join(QStringLiteral("<br>"));
}

QTableWidgetItem* readOnlyItem() {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

SettingsRestoreWindow::SettingsRestoreWindow(Form1& form, RestorePlan plan, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), plan_(std::move(plan)) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent) setFont(parent->font());  // a window of its own does not inherit the font
    resize(820, 640);

    header_ = new QLabel;
    header_->setWordWrap(true);
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One table row per plan row, in the plan's order.
    table_ = new QTableWidget(int(plan_.rows.size()), ColumnCount);
    showPasswords_ = new QCheckBox;
    onlyDifferences_ = new QCheckBox;
    progress_ = new QProgressBar;
    // A range of 0..1 at 0 with no text leaves the bar blank until the first step.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setFormat(QString());  // empty until a restore runs
    write_ = new QPushButton;
    cancel_ = new QPushButton;
    close_ = new QPushButton;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showPasswords_);
    buttons->addWidget(onlyDifferences_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(write_);
    buttons->addWidget(cancel_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // The items must exist before showTexts writes captions into them. showRunning then enables
    // Write only if the plan already has a ticked writable row.
    buildTable();
    showTexts();
    showRunning();
    connect(showPasswords_, &QCheckBox::toggled, this, [this] { showValues(); });
    connect(onlyDifferences_, &QCheckBox::toggled, this, [this] { showValues(); });
    // Only operator clicks arrive here, since every change the code makes to the items is made
    // under a QSignalBlocker.
    connect(table_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { tickChanged(item); });
    connect(write_, &QPushButton::clicked, this, [this] { runRestore(); });
    // Cancel only sets the flag and disables itself; the restore running inside runRestore is not
    // stopped here.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelRequested_ = true;
        showRunning();
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Every text of the window in the language in force; again on a LanguageChange.
void SettingsRestoreWindow::showTexts() {
    setWindowTitle(tr("設定復元"));
    header_->setText(headerText(plan_));
    showPasswords_->setText(tr("パスワードを表示"));
    onlyDifferences_->setText(tr("違いのある項目だけ表示"));
    write_->setText(tr("書き込み"));
    cancel_->setText(tr("中止"));
    close_->setText(tr("閉じる"));
    // Blocked because renaming items emits itemChanged, which would otherwise reach tickChanged.
    const QSignalBlocker blocker(table_);
    table_->setHorizontalHeaderLabels(
        {tr("項目"), tr("現在の値"), tr("ファイルの値"), tr("書込"), tr("結果")});
    for (int row = 0; row < int(plan_.rows.size()); ++row)
        table_->item(row, Setting)
            ->setText(uiText(QString::fromUtf8(plan_.rows[row].setting->caption)));
    showValues();
}

void SettingsRestoreWindow::buildTable() {
    const QSignalBlocker blocker(table_);
    table_->verticalHeader()->hide();
    // The row height follows the font, with 8 pixels of room.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->setWordWrap(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < int(plan_.rows.size()); ++row) {
        for (int column = 0; column < ColumnCount; ++column)
            table_->setItem(row, column, readOnlyItem());
        // Only writable rows get a checkbox; the others have no check state at all.
        if (plan_.rows[row].writable())
            table_->item(row, Write)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The control's name appears as a tooltip on the caption.
        table_->item(row, Setting)->setToolTip(QLatin1String(plan_.rows[row].setting->control));
        showRow(row);
    }
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(Setting, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(InWindow, QHeaderView::Interactive);
    header->setSectionResizeMode(InFile, QHeaderView::Interactive);
    header->setSectionResizeMode(Write, QHeaderView::ResizeToContents);
    // The Result column takes the remaining width.
    header->setStretchLastSection(true);
    table_->setColumnWidth(InWindow, 150);
    table_->setColumnWidth(InFile, 150);
}

void SettingsRestoreWindow::showRow(int row) {
    // Blocked so that setCheckState does not call tickChanged back.
    const QSignalBlocker blocker(table_);
    const RestoreRow& r = plan_.rows[row];
    const bool unmasked = showPasswords_->isChecked();
    table_->item(row, InWindow)->setText(shownValue(r, r.windowValue, unmasked));
    table_->item(row, InFile)->setText(shownValue(r, r.fileValue, unmasked));
    if (r.writable())
        table_->item(row, Write)->setCheckState(r.ticked ? Qt::Checked : Qt::Unchecked);
    const QString status = uiText(rowStatus(r));
    table_->item(row, Result)->setText(status);
    table_->item(row, Result)->setToolTip(status);
    const QColor color = rowColor(r);
    for (int column = 0; column < ColumnCount; ++column)
        table_->item(row, column)->setBackground(color);
    // A row counts as differing if its values differ, it has a problem, it has an outcome or it is
    // ticked, so ticked and finished rows stay visible under the filter. A row with equal values,
    // Idle state, no tick and no problem is hidden when the box is checked.
    const bool differs = r.fileValue != r.windowValue || !r.problem.isEmpty() ||
                         r.state != RestoreState::Idle || r.ticked;
    table_->setRowHidden(row, onlyDifferences_->isChecked() && !differs);
}

void SettingsRestoreWindow::showOnlyDifferences(bool only) {
    // Goes through the check box, whose toggled signal runs showValues; setting the state it
    // already has changes nothing.
    onlyDifferences_->setChecked(only);
}

void SettingsRestoreWindow::showValues() {
    for (int row = 0; row < int(plan_.rows.size()); ++row) showRow(row);
}

// The operator's tick, kept in the plan; while the restore runs the ticks stay as they were.
void SettingsRestoreWindow::tickChanged(QTableWidgetItem* item) {
    if (item->column() != Write) return;
    RestoreRow& row = plan_.rows[item->row()];
    // During a restore the plan keeps its tick, and showRow below puts the box back to match it.
    if (!running_) row.ticked = item->checkState() == Qt::Checked;
    showRow(item->row());
    // Write is enabled while nothing runs and any writable row is ticked.
    showRunning();
}

void SettingsRestoreWindow::showRunning() {
    const bool anyTicked =
        std::any_of(plan_.rows.begin(), plan_.rows.end(),
                    [](const RestoreRow& r) { return r.ticked && r.writable(); });
    write_->setEnabled(!running_ && anyTicked);
    // Cancel can be pressed once per run; the next runRestore clears the request.
    cancel_->setEnabled(running_ && !cancelRequested_);
    close_->setEnabled(!running_);
}

void SettingsRestoreWindow::runRestore() {
    running_ = true;
    cancelRequested_ = false;
    showRunning();
    // The restore runs within this call, and running_ holds for its whole length. A close asked
    // for meanwhile reaches closeEvent, which puts it off.
    qx::runRestore(form_, plan_, *this);
    running_ = false;
    showRunning();
    // A close put off by closeEvent now goes through, since running_ is false and closeEvent
    // accepts it.
    if (closeWhenDone_) close();
}

void SettingsRestoreWindow::stepReached(int step, int steps) {
    progress_->setFormat(QStringLiteral("%v / %m"));
    progress_->setRange(0, qMax(1, steps));
    // A zero-step restore shows 1 / 1 on a 0..1 range rather than an empty bar; otherwise the bar
    // reads, for example, 3 / 12.
    progress_->setValue(steps == 0 ? 1 : step);
}

void SettingsRestoreWindow::rowChanged(int row) {
    showRow(row);
    // The table scrolls to the row that changed.
    table_->scrollToItem(table_->item(row, Setting));
}

// The texts follow the language, the rows' colours the night look, as they come and go.
void SettingsRestoreWindow::changeEvent(QEvent* event) {
    // The base class runs first. A StyleChange then redraws every row, so rowColor picks the day
    // or night colours.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) showTexts();
    if (event->type() == QEvent::StyleChange && table_)
        for (int row = 0; row < table_->rowCount(); ++row) showRow(row);
}

void SettingsRestoreWindow::closeEvent(QCloseEvent* event) {
    // With no restore running, the window simply closes and, by WA_DeleteOnClose, is deleted.
    if (!running_) {
        event->accept();
        return;
    }
    // The restore is inside a wait: it is told to stop, and the window closes once it has.
    cancelRequested_ = true;
    closeWhenDone_ = true;
    showRunning();
    // Ignored so the window stays open; runRestore closes it once the restore returns.
    event->ignore();
}

}  // namespace qx
