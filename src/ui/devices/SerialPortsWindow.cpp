/*
 * Shows the rows of a RowSource in a read-only four-column table with a note above it. The rows
 * are read again when the window is shown, when the language changes, and shortly after a watched
 * folder changes. refresh refills the table and records whether it came out empty. showTexts then
 * sets the title, the headers and the note, and picks the note from that flag, so it has to run
 * after the rows are read.
 */
#include "ui/devices/SerialPortsWindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/language/UiText.h"

namespace qx {

namespace {

// Wait after a folder change before the list is read. Each new change restarts the single-shot
// timer, so a burst of changes gives a single refresh.
constexpr int kSettleMs = 300;

constexpr int kColumns = 4;

}  // namespace

SerialPortsWindow::SerialPortsWindow(RowSource rows, const QStringList& watchedFolders,
                                     QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)) {
    setObjectName(QStringLiteral("SerialPorts"));
    note_.setWordWrap(true);
    table_.setColumnCount(kColumns);
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.setSelectionBehavior(QAbstractItemView::SelectRows);
    table_.verticalHeader()->hide();
    table_.horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&note_);
    layout->addWidget(&table_);
    resize(640, 260);

    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &SerialPortsWindow::refresh);
    // An empty folder list adds no paths, so a folder change never triggers a refresh.
    if (!watchedFolders.isEmpty()) watcher_.addPaths(watchedFolders);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            [this] { settle_.start(kSettleMs); });
    refresh();
}

SerialPortsWindow::RowSource SerialPortsWindow::systemRows() {
    return [] {
        return serialPortRows(systemSerialPorts(), hostPortNaming(),
                              QProcessEnvironment::systemEnvironment());
    };
}

void SerialPortsWindow::refresh() {
    const QList<SerialPortRow> rows = rows_();
    // setItem takes ownership of each new item and replaces the item that was in that cell; rows
    // beyond the new count are dropped by setRowCount.
    table_.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SerialPortRow& row = rows[r];
        // The system's own description of a device is shown as it comes.
        const QStringList cells{row.com, row.device, uiText(row.description), row.usbId};
        for (int c = 0; c < cells.size(); ++c) table_.setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table_.resizeColumnsToContents();
    empty_ = rows.isEmpty();
    showTexts();
}

// Every text of the window in the language in force; again on a LanguageChange.
void SerialPortsWindow::showTexts() {
    setWindowTitle(tr("シリアルポート"));
    table_.setHorizontalHeaderLabels(
        {QStringLiteral("COM"), tr("デバイス"), tr("説明"), QStringLiteral("USB ID")});
    note_.setText(empty_ ? tr("シリアルポートが見つかりません。")
                         : tr("COM 番号は「接続」の前に選ぶポートの番号です。"
                              "QUORVELX_COM<n> で別の装置を指定できます。"));
}

void SerialPortsWindow::changeEvent(QEvent* event) {
    // A language change reads the rows again as well, because the description column goes through
    // uiText.
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void SerialPortsWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

}  // namespace qx
