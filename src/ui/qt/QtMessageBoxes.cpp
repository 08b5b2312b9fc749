#include "ui/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/language/UiText.h"

namespace qx {

MessageBoxes::Answer QtMessageBoxes::show(const QString& text, const QString& title,
                                          Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    // The core words its boxes in Japanese; they are shown in the window's language.
    box.setWindowTitle(uiText(title));
    box.setText(uiText(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    if (buttons == Buttons::OkCancel) {
        // Escape and the title bar's close button both press Cancel.
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    }
    box.exec();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

}  // namespace qx
