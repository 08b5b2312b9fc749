#pragma once

#include <memory>

#include "ui/platform/FileDialogs.h"

class QFileDialog;
class QFileIconProvider;

namespace qx {

// QFileDialog over the active window. The first dialog starts in the folder its caller suggests
// when it exists, else in the user's documents folder; later ones start where the last file was
// chosen. At night it is Qt's own dialog, which takes the night look (the system's dialog cannot
// be tinted).
class QtFileDialogs : public FileDialogs {
public:
    QtFileDialogs();
    ~QtFileDialogs() override;

    std::optional<QString> saveFileName(const QString& title, const QString& suggestedName,
                                        const QString& filter) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& folder = {}) override;

private:
    QString startFolder(const QString& suggested = {}) const;
    // The file the operator chose in the dialog, remembered as the next dialog's folder.
    std::optional<QString> chosen(QFileDialog& dialog);

    QString lastFolder_;
    std::unique_ptr<QFileIconProvider> nightIcons_;
};

}  // namespace qx
