#include "ui/window/Form1Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "shell/Form1.h"
#include "shell/ToolPreferences.h"
#include "ui/language/Language.h"
#include "ui/language/UiText.h"
#include "ui/layout/Form1Layout.h"
#include "ui/look/NightLook.h"
#include "ui/window/ControlBinding.h"
#include "ui/window/ControlWidgets.h"
#include "ui/window/Form1Events.h"
#include "ui/window/ReadingOrder.h"
#include "ui/window/SequenceProgressBar.h"
#include "ui/window/SettingsRestoreWindow.h"
#include "ui/window/TrafficMonitorWindow.h"
#include "ui/window/WindowFit.h"

namespace qx {

namespace {

// The layout's sizes are measured for a 12-pixel font; the IPA Gothic face shows the Japanese
// captions where the system has it.
QFont windowFont(QFont font) {
    const QStringList families = QFontDatabase::families();
    for (const char* preferred : {"IPAGothic", "IPAPGothic"}) {
        if (families.contains(QLatin1String(preferred))) {
            font.setFamily(QLatin1String(preferred));
            break;
        }
    }
    font.setPixelSize(12);
    return font;
}

// The tab control's designed place; the lower strip is everything below it.
const QRect kTabsPlace(4, 62, 818, 634);
const int kLowerStripTop = kTabsPlace.bottom() + 1;
const int kLowerStripHeight = kForm1Height - kLowerStripTop;
// The least room the window asks for: both strips and a little of a page.
const QSize kSmallestWindow(kForm1Width, kLowerStripTop + kLowerStripHeight - 480);
const char* const kNightKey = "night";

// The preference as written: "1" is night, anything else (or nothing) day.
bool nightPreference(const QString& folder) {
    return ToolPreferences::load(folder).value(QLatin1String(kNightKey)) == QLatin1String("1");
}

void saveNightPreference(const QString& folder, bool on) {
    ToolPreferences preferences = ToolPreferences::load(folder);
    preferences.setValue(QLatin1String(kNightKey), on ? QStringLiteral("1") : QStringLiteral("0"));
    preferences.save();
}

// The controls the keyboard reaches, in reading order within `area`: where they are drawn counts,
// not which panel holds them.
QList<QWidget*> focusChain(const QList<QWidget*>& controls, QWidget* area) {
    QList<QWidget*> reachable;
    QList<QRect> places;
    for (QWidget* w : controls) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !area->isAncestorOf(w)) continue;
        reachable << w;
        places << QRect(w->mapTo(area, QPoint(0, 0)), w->size());
    }
    QList<QWidget*> chain;
    for (int i : readingOrder(places)) chain << reachable[i];
    return chain;
}

}  // namespace

Form1Window::Form1Window(Form1& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      lowerStrip_(new QWidget(this)),
      nightLook_(new NightLook(this)),
      sequenceProgress_(new SequenceProgressBar(this)) {
    setWindowTitle(uiText(QString::fromUtf8(kForm1Title)));
    resize(kForm1Width, kForm1Height);
    setMinimumSize(kSmallestWindow);
    setFont(windowFont(font()));
    lowerStrip_->setObjectName(QStringLiteral("lowerStrip"));
    createWidgets();
    // The binding connects first, so that a handler finds the operator's edit in the model.
    binding_ = new ControlBinding(form_.controls(), widgets_, this);
    wireEvents();
    sequenceProgress_->raise();
    form_.setSequenceProgress(sequenceProgress_);
    placeAreas();
    setUpKeyboard();
    setUpNightMode();
}

Form1Window::~Form1Window() {
    form_.setSequenceProgress(nullptr);
}

void Form1Window::createWidgets() {
    const Controls& controls = form_.controls();
    lowerStrip_->setGeometry(0, kLowerStripTop, kForm1Width, kLowerStripHeight);
    for (const QString& name : controls.names()) {
        const ControlDesign& design = controls.state(name)->design;
        // The lower strip moves as one with the bottom of the tab control. The fields designed
        // below the window's edge sit below the strip's edge, where it cuts them off at any size.
        const bool inLowerStrip = design.parent.isEmpty() && design.geometry.y() >= kLowerStripTop;
        QWidget* parent = inLowerStrip              ? lowerStrip_
                          : design.parent.isEmpty() ? this
                                                    : widgets_.value(design.parent, this);
        QWidget* widget = createControlWidget(design, parent);
        if (inLowerStrip) widget->move(design.geometry.topLeft() - QPoint(0, kLowerStripTop));
        if (inLowerStrip && design.geometry.y() >= kForm1Height)
            widget->setFocusPolicy(Qt::NoFocus);
        widgets_.insert(name, widget);
    }
    // A page scrolls once its tab is smaller than what is drawn on it.
    QHash<QWidget*, QRect> drawn;
    for (const QString& name : controls.names()) {
        const ControlDesign& design = controls.state(name)->design;
        QWidget* parent = widgets_.value(design.parent);
        if (parent && controls.state(design.parent)->design.kind == ControlKind::Page)
            drawn[parent] |= design.geometry;
    }
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        it.key()->setMinimumSize(it.value().right() + 1, it.value().bottom() + 1);
}

QTabWidget* Form1Window::tabs() const {
    return qobject_cast<QTabWidget*>(widgets_.value(QStringLiteral("SSTab1")));
}

// The tab control takes the height between the strips, up to its designed size; its pages
// scroll when it is smaller.
void Form1Window::placeAreas() {
    const int tabsHeight =
        std::clamp(height() - kTabsPlace.top() - kLowerStripHeight, 0, kTabsPlace.height());
    // A page that scrolls down may take the width of its scroll bar where the window has it.
    const int scrollBar =
        tabsHeight < kTabsPlace.height() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int tabsWidth =
        std::clamp(width() - 2 * kTabsPlace.left(), 0, kTabsPlace.width() + scrollBar);
    QTabWidget* t = tabs();
    t->setGeometry(kTabsPlace.left(), kTabsPlace.top(), tabsWidth, tabsHeight);
    // At the designed size every page fits: no scroll bar, whatever the layout's order of events.
    const Qt::ScrollBarPolicy bars = QSize(tabsWidth, tabsHeight) == kTabsPlace.size()
                                         ? Qt::ScrollBarAlwaysOff
                                         : Qt::ScrollBarAsNeeded;
    for (int i = 0; i < t->count(); ++i)
        if (auto* scroller = qobject_cast<QScrollArea*>(t->widget(i))) {
            scroller->setHorizontalScrollBarPolicy(bars);
            scroller->setVerticalScrollBarPolicy(bars);
        }
    lowerStrip_->move(0, kTabsPlace.top() + tabsHeight);
    placeSequenceProgress();
}

// Right of the page tabs as designed; in a narrower window it gives up width first, then moves
// left so that it stays in view.
void Form1Window::placeSequenceProgress() {
    constexpr int kMargin = 6, kNarrowest = 120;
    QRect place = kSequenceProgressPlace;
    const int room = width() - kMargin - place.left();
    if (room < place.width()) place.setWidth(std::max(room, kNarrowest));
    if (place.right() > width() - kMargin) place.moveRight(width() - kMargin);
    sequenceProgress_->setGeometry(place);
}

void Form1Window::fitInto(const QRect& available) {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const WindowFit fit =
        windowFit(QSize(kForm1Width, kForm1Height), available, frame, kSmallestWindow,
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setMinimumSize(fit.minimum);
    resize(fit.size);
    if (!fit.designed) move(fit.place);
}

// Tab in reading order, page by page; Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab, Ctrl+PgUp) turn the
// pages; Enter never presses a button that has no focus.
void Form1Window::setUpKeyboard() {
    const QList<QWidget*> controls = widgets_.values();
    for (QWidget* w : controls)
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    QList<QWidget*> chain;
    QList<QWidget*> top;
    for (QWidget* w : focusChain(controls, this))
        if (w->mapTo(this, QPoint(0, 0)).y() < kTabsPlace.top() && !lowerStrip_->isAncestorOf(w))
            top << w;
    chain << top << tabs();
    for (int i = 0; i < tabs()->count(); ++i) chain << focusChain(controls, tabs()->widget(i));
    chain << focusChain(controls, lowerStrip_);
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    const auto pageKeys = [this](std::initializer_list<QKeyCombination> keys, int step) {
        for (QKeyCombination key : keys)
            new QShortcut(QKeySequence(key), this, [this, step] { switchPage(step); });
    };
    pageKeys({Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, +1);
    pageKeys({Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
              Qt::CTRL | Qt::Key_PageUp},
             -1);

    // A control that takes the focus scrolls into view within its page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !isAncestorOf(now)) return;
        for (QWidget* w = now->parentWidget(); w && w != this; w = w->parentWidget())
            if (auto* scroller = qobject_cast<QScrollArea*>(w)) {
                scroller->ensureWidgetVisible(now, 8, 8);
                return;
            }
    });
}

// The next (+1) or previous (-1) page that can be shown, round the end.
void Form1Window::switchPage(int step) {
    QTabWidget* t = tabs();
    const int count = t->count();
    for (int i = 1; i < count; ++i) {
        const int index = ((t->currentIndex() + step * i) % count + count) % count;
        if (t->isTabEnabled(index) && t->isTabVisible(index)) {
            t->setCurrentIndex(index);
            return;
        }
    }
}

void Form1Window::setUpNightMode() {
    nightButton_ = qobject_cast<QPushButton*>(widgets_.value(QLatin1String(kNightModeButton)));
    nightButton_->setCheckable(true);
    nightButton_->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was
    connect(nightButton_, &QPushButton::toggled, this, &Form1Window::setNightMode);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this,
                  [this] { setNightMode(!nightMode()); });
    if (nightPreference(form_.platform().folders.settingsFolder())) {
        nightLook_->setOn(true);
        const QSignalBlocker blocker(nightButton_);
        nightButton_->setChecked(true);
        showWritingPanel(widgets_.value(QStringLiteral("Picture7")), true);
    }
}

bool Form1Window::nightMode() const {
    return nightLook_->isOn();
}

void Form1Window::setNightMode(bool on) {
    {
        const QSignalBlocker blocker(nightButton_);
        nightButton_->setChecked(on);
    }
    if (on == nightLook_->isOn()) return;
    nightLook_->setOn(on);
    showWritingPanel(widgets_.value(QStringLiteral("Picture7")), on);
    saveNightPreference(form_.platform().folders.settingsFolder(), on);
}

void Form1Window::wireEvents() {
    for (const EventRoute& route : form1EventRoutes()) {
        Form1& form = form_;
        if (!connectEvent(route.control, route.event, [&form, route] { route.run(form); }))
            qWarning("Form1Window: no event for %s", qPrintable(route.control));
    }
    connectEvent(QLatin1String(kRestoreButton), ControlEvent::Click,
                 [this] { openSettingsRestore(); });
    connectEvent(QLatin1String(kTrafficMonitorButton), ControlEvent::Click,
                 [this] { openTrafficMonitor(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] { openTrafficMonitor(); });
    connectEvent(QLatin1String(kLanguageCombo), ControlEvent::Select, [this] { chooseLanguage(); });
}

void Form1Window::setLanguageSwitch(LanguageSwitch* languages) {
    languages_ = languages;
    if (languages_)
        form_.controls().setText(QLatin1String(kLanguageCombo),
                                 languageEntry(languages_->current()));
}

// The operator's choice of language: in force at once in every window, and remembered in the
// tool's preferences file (the system's language no longer counts).
void Form1Window::chooseLanguage() {
    const std::optional<Language> language =
        languageFromEntry(form_.controls().text(QLatin1String(kLanguageCombo)));
    if (!language || !languages_) return;
    if (*language != languages_->current()) languages_->use(*language);
    ToolPreferences preferences = ToolPreferences::load(form_.platform().folders.settingsFolder());
    if (preferences.value(QLatin1String(kLanguageKey)) == languageCode(*language)) return;
    preferences.setValue(QLatin1String(kLanguageKey), languageCode(*language));
    preferences.save();
}

void Form1Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(uiText(QString::fromUtf8(kForm1Title)));
        binding_->retranslate();
    }
    QWidget::changeEvent(event);
}

// "設定復元…": a backup chosen in the file dialog, shown beside the window. One restore runs at
// a time; while it runs the button brings its window to the front.
void Form1Window::openSettingsRestore() {
    if (restoreWindow_ && restoreWindow_->running()) {
        restoreWindow_->raise();
        restoreWindow_->activateWindow();
        return;
    }
    std::optional<RestorePlan> plan = chooseRestoreFile(form_);
    if (!plan) return;
    if (restoreWindow_) restoreWindow_->close();
    restoreWindow_ = new SettingsRestoreWindow(form_, std::move(*plan), this);
    restoreWindow_->show();
}

// "通信ログ" (or Ctrl+L): the traffic monitor beside the window; one at a time, brought to the
// front when it is open already. It records from the moment it opens.
void Form1Window::openTrafficMonitor() {
    if (!trafficMonitor_) {
        trafficMonitor_ = new TrafficMonitorWindow(form_, this);
        trafficMonitor_->show();
    }
    trafficMonitor_->raise();
    trafficMonitor_->activateWindow();
}

bool Form1Window::connectEvent(const QString& control, ControlEvent event,
                               std::function<void()> action) {
    return hookEvent(widgets_.value(control), event, std::move(action));
}

void Form1Window::showEvent(QShowEvent* event) {
    if (!fitted_ && screen()) {
        fitted_ = true;
        fitInto(screen()->availableGeometry());
    }
    QWidget::showEvent(event);
    if (activationQueued_) return;
    activationQueued_ = true;
    // Queued, so that the activation steps (and their waits) run once the window is up.
    QTimer::singleShot(0, this, [this] { form_.Form_Activate(); });
}

void Form1Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeAreas();
}

void Form1Window::closeEvent(QCloseEvent* event) {
    form_.Form_Unload();
    event->accept();
}

}  // namespace qx
