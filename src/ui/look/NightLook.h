#pragma once

#include <QColor>
#include <QFileIconProvider>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QString>

class QWidget;

namespace qx {

// Night vision: everything the tool draws is red on black, so that the operator's eyes stay
// adapted to the dark. The look is the application's style and palette (Fusion, red on black), so
// every window and box opened later takes it too; nothing is styled widget by widget.

// Red on black: every role has no green and no blue; disabled roles are a dimmer red.
QPalette nightPalette();
// The picture in shades of red: each pixel's brightness becomes its red, green and blue become 0.
QImage nightTinted(const QImage& image);
QIcon nightIcon(const QIcon& icon);
// Whether the application shows the night look now.
bool nightLookOn();

// The pictures of files and folders in Qt's own file dialog, in shades of red.
class NightIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
};

// Switches the application's look. It remembers the day look (style, palette, tooltips, native
// dialogs) at its making and gives it back exactly when night ends. While night lasts, every
// top-level window that is shown gets a dark title bar where the window system draws one.
class NightLook : public QObject {
    Q_OBJECT
public:
    explicit NightLook(QObject* parent = nullptr);
    ~NightLook() override;

    bool isOn() const { return on_; }
    void setOn(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool on_ = false;
    QString dayStyle_;
    QPalette dayPalette_;
    QPalette dayToolTipPalette_;
    bool dayNativeDialogsOff_ = false;
    QWidget* paintingField_ = nullptr;  // the text field whose own painting runs
};

}  // namespace qx
