#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/window/EventHooks.h"

class QPushButton;
class QTabWidget;

namespace qx {

class Form1;
class NightLook;
class SequenceProgressBar;
class SettingsRestoreWindow;
class TrafficMonitorWindow;

inline const char* const kTrafficMonitorButton = "Command82";  // "通信ログ"
inline const char* const kNightModeButton = "Command83";       // "夜間"
inline const char* const kLanguageCombo = "Combo10";           // "言語 / Language"
// The key of the window's language in the tool's preferences file: "ja", "en"; absent: the
// system's.
inline const char* const kLanguageKey = "language";

class ControlBinding;
class LanguageSwitch;

// The main window: one widget per control of the layout, kept in step with Form1's control model
// and wired to Form1's handlers. Form_Load is the caller's business (before show); the first show
// queues Form_Activate, and closing the window runs Form_Unload.
//
// The window keeps the designed size where the screen holds it. On a smaller screen it opens at the
// screen's size: the top strip (link, 接続, 切断, legend) and the lower strip (model list and the
// buttons under it) stay in view and each page scrolls inside its tab. It never stretches a
// control.
class Form1Window : public QWidget {
    Q_OBJECT
public:
    explicit Form1Window(Form1& form, QWidget* parent = nullptr);
    ~Form1Window() override;

    // The widget of a control ("Text1(5)", "Command6(11)"), or null.
    QWidget* control(const QString& name) const { return widgets_.value(name); }

    // Runs action on an event of a control, after the window's own handling of that event.
    // Returns false for a control that does not exist or has no such event.
    bool connectEvent(const QString& control, ControlEvent event, std::function<void()> action);

    // The progress of the long sequence that runs, shown only while one does.
    SequenceProgressBar& sequenceProgress() { return *sequenceProgress_; }

    // Night vision ("夜間", Ctrl+Shift+N): red on black for every window of the tool, at once, and
    // remembered in the tool's preferences. It sends nothing and changes no control's state.
    bool nightMode() const;
    void setNightMode(bool on);

    // Sizes the window for a screen's available area (done on the first show): the designed size
    // where the area holds it, otherwise the area's size, placed inside it.
    void fitInto(const QRect& available);
    // What the language combo puts in force; the combo shows the language in force now. Without
    // one (a test of other things) the combo changes nothing.
    void setLanguageSwitch(LanguageSwitch* languages);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createWidgets();
    void wireEvents();
    void openSettingsRestore();
    void openTrafficMonitor();
    void placeAreas();
    void placeSequenceProgress();
    void setUpKeyboard();
    void switchPage(int step);
    void setUpNightMode();
    QTabWidget* tabs() const;
    void chooseLanguage();

    Form1& form_;
    QHash<QString, QWidget*> widgets_;
    ControlBinding* binding_ = nullptr;
    LanguageSwitch* languages_ = nullptr;
    bool activationQueued_ = false;
    bool fitted_ = false;
    QWidget* lowerStrip_;
    NightLook* nightLook_;
    QPushButton* nightButton_ = nullptr;
    QPointer<SettingsRestoreWindow> restoreWindow_;
    SequenceProgressBar* sequenceProgress_;
    QPointer<TrafficMonitorWindow> trafficMonitor_;
};

}  // namespace qx
