#include "ui/window/TranslatedTrafficView.h"

#include "link/TrafficLog.h"
#include "ui/language/UiText.h"

namespace qx {

QVariant TranslatedTrafficView::data(const QModelIndex& index, int role) const {
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole) return value;
    switch (index.column()) {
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
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

}  // namespace qx
