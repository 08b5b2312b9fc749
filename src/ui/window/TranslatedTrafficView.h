#pragma once

#include <QIdentityProxyModel>

namespace qx {

// The traffic log as the monitor shows it: the headers and the tool's own words (the link, the
// kind of event, "(なし)") in the window's language; the commands and replies, indexes and control
// names exactly as they are.
class TranslatedTrafficView : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tells the view that every word may read differently now.
    void languageChanged();
};

}  // namespace qx
