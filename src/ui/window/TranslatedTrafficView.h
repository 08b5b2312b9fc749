#pragma once

#include <QIdentityProxyModel>
#include <optional>

namespace qx {

// The traffic log as the monitor shows it: the headers and the tool's own words (the link, the
// kind of event, "(なし)", the text of a Diagnosis or Note row) in the window's language; the
// commands and replies, indexes and control names exactly as they are.
class TranslatedTrafficView : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tells the view that every word may read differently now.
    void languageChanged();

private:
    std::optional<QString> toolWords(const QModelIndex& index) const;
};

}  // namespace qx
