/*
 * Builds each QFileDialog on the stack over the active window and runs it modally through
 * chosen(). chosen() applies the night look when it is on and records the folder of the accepted
 * file in lastFolder_. startFolder puts that remembered folder before the caller's suggestion, so
 * openFileName's folder counts only until a first file is chosen. The icon provider lives as long
 * as this object, because a dialog is given only a pointer to it.
 */
#include "ui/qt/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/language/UiText.h"
#include "ui/look/NightLook.h"

namespace qx {

QtFileDialogs::QtFileDialogs() : nightIcons_(std::make_unique<NightIconProvider>()) {}

QtFileDialogs::~QtFileDialogs() = default;

QString QtFileDialogs::startFolder(const QString& suggested) const {
    // Once any file has been chosen, its folder wins over every suggestion.
    if (!lastFolder_.isEmpty()) return lastFolder_;
    // A suggestion that is empty, missing or a file rather than a folder falls through to the
    // documents folder.
    if (!suggested.isEmpty() && QFileInfo(suggested).isDir()) return suggested;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> QtFileDialogs::chosen(QFileDialog& dialog) {
    if (nightLookOn()) {
        // Only Qt's own dialog uses the application style and the icon provider; the system dialog
        // would stay in its day colours.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setIconProvider(nightIcons_.get());
    }
    // A cancelled dialog, or one accepted with nothing selected, gives nothing and leaves
    // lastFolder_ as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // absolutePath is the chosen file's folder: "/home/op/cfg/a.json" gives "/home/op/cfg".
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

// The save dialog takes no caller folder: it starts from lastFolder_ or the documents folder, with
// the suggested name joined on as the first selection.
std::optional<QString> QtFileDialogs::saveFileName(const QString& title,
                                                   const QString& suggestedName,
                                                   const QString& filter) {
    // The file name suggested is data: the same in every language.
    QFileDialog dialog(QApplication::activeWindow(), uiText(title),
                       QDir(startFolder()).filePath(suggestedName), uiText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the suggested one, before the dialog asks whether to
    // replace a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    return chosen(dialog);
}

std::optional<QString> QtFileDialogs::openFileName(const QString& title, const QString& filter,
                                                   const QString& folder) {
    // Title and filter go through uiText, so both show in the operator's language.
    QFileDialog dialog(QApplication::activeWindow(), uiText(title), startFolder(folder),
                       uiText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only one file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

}  // namespace qx
