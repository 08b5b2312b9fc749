/*
 * Keeps a bounded, pausable table of traffic rows for the traffic monitor and serves it to Qt
 * views. Each recorded row gets a time measured from the model's creation, and every insert and
 * removal is announced so that attached views stay in step. The same cell texts feed the
 * tab-separated copy and the saved file.
 */
#include "link/TrafficLog.h"

#include "shell/SettingsFiles.h"
#include "ui/platform/FileDialogs.h"

namespace qx {

// startMs_ is read from the clock once, here, so row times count from construction; e.g. a model
// built at 5000 ms that records at 5123.6 ms shows 124 in the time column.
TrafficLog::TrafficLog(std::function<double()> nowMs, int capacity, QObject* parent)
    : QAbstractTableModel(parent),
      nowMs_(std::move(nowMs)),
      startMs_(nowMs_()),
      capacity_(capacity) {}

void TrafficLog::record(const TrafficRecord& record) {
    // While paused, records are thrown away rather than queued, so they never appear later.
    if (paused_) return;
    // At capacity the oldest row is removed first, with its own notification, so the count stays
    // at capacity and views lose row 0 before the new last row arrives.
    if (int(rows_.size()) >= capacity_) {
        beginRemoveRows({}, 0, 0);
        rows_.pop_front();
        endRemoveRows();
    }
    const int last = int(rows_.size());
    beginInsertRows({}, last, last);
    rows_.push_back({nowMs_() - startMs_, record});
    endInsertRows();
}

void TrafficLog::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString TrafficLog::rowsText(const QList<int>& rows) const {
    QString text;
    // Rows come in the order given, each ending with a newline, the last one included; an empty
    // list gives an empty string.
    for (int r : rows) text += trafficRowText(row(r)) + QLatin1Char('\n');
    return text;
}

QString TrafficLog::allRowsText() const {
    QList<int> all;
    for (int r = 0; r < rowCount(); ++r) all << r;
    return rowsText(all);
}

int TrafficLog::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for children, and a flat table has none.
    return parent.isValid() ? 0 : int(rows_.size());
}

int TrafficLog::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TrafficLog::cellText(const TrafficRow& row, int column) const {
    switch (column) {
        case Time:
            return QString::number(qRound64(row.atMs));
        case LinkColumn:
            return linkName(row.record.link);
        case Event:
            return eventName(row.record.event);
        case Text:
            return wireText(row.record);
        case Index:
            return queryIndexText(row.record);
        case Destination:
            return destinationText(row.record);
    }
    return {};
}

QVariant TrafficLog::data(const QModelIndex& index, int role) const {
    // Rows past the end and roles other than display and alignment give an empty value; the time
    // and index columns are right-aligned because they hold numbers.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return cellText(row(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && (index.column() == Time || index.column() == Index))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TrafficLog::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Time:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "時刻(ms)"));
        case LinkColumn:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "回線"));
        case Event:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "種類"));
        case Text:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "内容"));
        case Index:
            return QStringLiteral("QueryIndex");
        case Destination:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "行き先"));
    }
    return {};
}

TrafficSave saveTrafficLog(const TrafficLog& log, FileDialogs& dialogs) {
    const std::optional<QString> path = dialogs.saveFileName(
        QStringLiteral(QT_TRANSLATE_NOOP("Form1", "通信ログ保存")),
        QStringLiteral("QuorvelX-traffic.txt"),
        QStringLiteral(QT_TRANSLATE_NOOP("Form1", "テキストファイル (*.txt)")));
    // A cancelled dialog writes nothing; otherwise every row is written as UTF-8 in one atomic
    // save.
    if (!path) return TrafficSave::Cancelled;
    return saveFileAtomically(*path, log.allRowsText().toUtf8(), FileAccess::Default)
               ? TrafficSave::Saved
               : TrafficSave::Failed;
}

}  // namespace qx
