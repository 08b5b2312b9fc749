/*
 * A proxy that passes the traffic log through unchanged except for the display text. data runs the
 * link, event and destination columns, and the text of rows in the tool's own words, through
 * uiText. headerData does the same for the horizontal headers. languageChanged re-announces every
 * header and cell, so an attached view repaints after a switch.
 */
#include "ui/window/TranslatedTrafficView.h"

#include "link/TrafficLog.h"
#include "ui/language/UiText.h"

namespace qx {

// A row of the tool's own words (why a connect failed, what "検出" tried, an automatic backup)
// in the window's language; nothing for a row of the wire.
std::optional<QString> TranslatedTrafficView::toolWords(const QModelIndex& index) const {
    // With no TrafficLog as the source there is no record to check, so the text column keeps the
    // source's value.
    const auto* log = qobject_cast<const TrafficLog*>(sourceModel());
    if (!log) return std::nullopt;
    const TrafficRecord& record = log->row(mapToSource(index).row()).record;
    if (!isToolWords(record.event)) return std::nullopt;
    return oneLine(uiText(record.text));
}

QVariant TranslatedTrafficView::data(const QModelIndex& index, int role) const {
    // Fetched first for every role, so other roles and columns pass through exactly as the log
    // gives them.
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole) return value;
    switch (index.column()) {
        case TrafficLog::Text:
            if (const std::optional<QString> words = toolWords(index)) return *words;
            return value;
        case TrafficLog::LinkColumn:
        case TrafficLog::Event:
        case TrafficLog::Destination:
            return uiText(value.toString());
        default:
            return value;
    }
}

QVariant TranslatedTrafficView::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    const QVariant value = QIdentityProxyModel::headerData(section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return value;
    return uiText(value.toString());
}

void TranslatedTrafficView::languageChanged() {
    // Both guards skip an empty range, where the last index would be -1.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

}  // namespace qx
