// The main window on the screen it is given (the offscreen platform's screen of the test's run:
// 1366 x 768, 1280 x 720, 1920 x 1080 at 150 % and at 100 %). Where the screen holds the designed
// 826 x 770, the window and every control keep their size and place; otherwise the window fits
// the screen, both strips stay in view and every control of every page can be scrolled to and hit.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "shell/ControlLocking.h"
#include "ui/layout/Form1Layout.h"
#include "ui/window/SequenceProgressBar.h"
#include "window/WindowRig.h"

using namespace qx;
using qx::windowtest::WindowRig;

namespace {

constexpr int kTabsTop = 62, kLowerStripTop = 696;

QRect placeInWindow(QWidget* w, QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QScrollArea* scrollerOf(QTabWidget* tabs, int page) {
    return qobject_cast<QScrollArea*>(tabs->widget(page));
}

// The page (tab index) a control is drawn on, or -1 for the strips.
int pageOf(QTabWidget* tabs, QWidget* w) {
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w)) return i;
    return -1;
}

bool holdsDesign(const QRect& available) {
    return available.width() >= kForm1Width && available.height() >= kForm1Height;
}

// A control the operator may use: shown by design on its page or strip, and not one of the fields
// the design keeps below the window's edge.
bool usable(const ControlDesign& design, QWidget* w, QWidget* window) {
    return design.kind != ControlKind::Page && design.kind != ControlKind::TabControl &&
           w->isVisibleTo(window) && design.geometry.y() < kForm1Height;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        rig_ = std::make_unique<WindowRig>();
        rig_->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig_->window));
        available_ = rig_->window.screen()->availableGeometry();
        qInfo("screen %dx%d (device-independent), window %dx%d", available_.width(),
              available_.height(), rig_->window.width(), rig_->window.height());
    }
    void cleanup() { rig_.reset(); }

    // Where the screen holds the designed size: the window, every control and the tab control
    // exactly as designed, and no scroll bar on any page.
    void designedSizeWhereItFits() {
        if (!holdsDesign(available_)) QSKIP("this screen does not hold 826 x 770");
        Form1Window& window = rig_->window;
        QCOMPARE(window.size(), QSize(kForm1Width, kForm1Height));
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        for (const QString& name : rig_->controls().names()) {
            const ControlDesign& design = rig_->controls().state(name)->design;
            if (design.kind == ControlKind::Page) continue;
            QWidget* w = window.control(name);
            const int page = pageOf(tabs, w);
            if (page >= 0) tabs->setCurrentIndex(page);
            QWidget* parent = design.parent.isEmpty() ? &window : window.control(design.parent);
            QCOMPARE(QRect(w->mapTo(parent, QPoint(0, 0)), w->size()), design.geometry);
        }
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // Every page fits the designed size, so the scroll bars left off hide nothing.
            QVERIFY(scrollerOf(tabs, i)->viewport()->rect().contains(
                scrollerOf(tabs, i)->widget()->geometry()));
            QVERIFY(!scrollerOf(tabs, i)->horizontalScrollBar()->isVisible());
            QVERIFY(!scrollerOf(tabs, i)->verticalScrollBar()->isVisible());
        }
    }

    // Where it does not: the window inside the available area, and the top and lower strips whole
    // inside the window; the fields designed below the window's edge stay unseen.
    void fitsASmallerScreen() {
        if (holdsDesign(available_)) QSKIP("this screen holds 826 x 770");
        Form1Window& window = rig_->window;
        QVERIFY2(available_.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        QVERIFY(window.height() < kForm1Height);
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        for (const QString& name : rig_->controls().names()) {
            const ControlDesign& design = rig_->controls().state(name)->design;
            QWidget* w = window.control(name);
            if (design.geometry.y() >= kForm1Height) {
                QVERIFY2(w->visibleRegion().isEmpty(), qPrintable(name));
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(name));
                continue;
            }
            if (!usable(design, w, &window) || pageOf(tabs, w) >= 0) continue;
            QVERIFY2(window.rect().contains(placeInWindow(w, &window)), qPrintable(name));
            QVERIFY2(!w->visibleRegion().isEmpty(), qPrintable(name));
        }
        // Every page gets the height between the strips, and scrolls.
        QCOMPARE(tabs->geometry().bottom() + 1 + (kForm1Height - kLowerStripTop), window.height());
        QVERIFY(tabs->geometry().top() == kTabsTop);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QScrollArea* scroller = scrollerOf(tabs, i);
            QCOMPARE(scroller->verticalScrollBar()->isVisible(),
                     scroller->widget()->minimumHeight() > scroller->viewport()->height());
            // The screen is wide enough: the window takes the vertical bar's width, and no page
            // scrolls across.
            QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        }
    }

    // On any screen: each control of each page, scrolled into view, is what a click at its middle
    // hits. Controls on panels hidden by design are shown for this.
    void everyControlCanBeScrolledToAndHit() {
        Form1Window& window = rig_->window;
        for (const char* panel : {"Picture6", "Picture7", "Picture4", "Picture9"})
            rig_->controls().setVisible(QLatin1String(panel), true);
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        int checked = 0;
        for (const QString& name : rig_->controls().names()) {
            const ControlDesign& design = rig_->controls().state(name)->design;
            QWidget* w = window.control(name);
            const int page = pageOf(tabs, w);
            if (page < 0 || !usable(design, w, &window)) continue;
            if (design.kind == ControlKind::Panel || design.kind == ControlKind::Frame) continue;
            tabs->setCurrentIndex(page);
            scrollerOf(tabs, page)->ensureWidgetVisible(w, 0, 0);
            QCoreApplication::processEvents();
            const QPoint middle = w->mapTo(&window, w->rect().center());
            QWidget* hit = window.childAt(middle);
            QVERIFY2(hit == w || w->isAncestorOf(hit), qPrintable(name));
            ++checked;
        }
        qInfo("%d controls hit", checked);
        QVERIFY(checked > 100);
    }

    // A control that takes the focus is scrolled into view.
    void focusScrollsIntoView() {
        Form1Window& window = rig_->window;
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        // As after a read: the settings controls unlocked.
        QCoreApplication::processEvents();
        AllDispON(rig_->controls());
        // On each page the control the keyboard reaches that is drawn lowest.
        QHash<int, QWidget*> lowest;
        for (const QString& name : rig_->controls().names()) {
            QWidget* w = window.control(name);
            const int page = pageOf(tabs, w);
            if (page < 0 || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
                !w->isVisibleTo(scrollerOf(tabs, page)))
                continue;
            if (!lowest.value(page) ||
                w->mapTo(&window, QPoint()).y() > lowest[page]->mapTo(&window, QPoint()).y())
                lowest[page] = w;
        }
        QCOMPARE(lowest.size(), tabs->count());
        for (QWidget* w : std::as_const(lowest)) {
            const QByteArray name = w->objectName().toUtf8();
            const int page = pageOf(tabs, w);
            tabs->setCurrentIndex(page);
            scrollerOf(tabs, page)->verticalScrollBar()->setValue(0);
            scrollerOf(tabs, page)->horizontalScrollBar()->setValue(0);
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            w->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QVERIFY(w->hasFocus());
            const QRect inView(w->mapTo(scrollerOf(tabs, page)->viewport(), QPoint(0, 0)),
                               w->size());
            QVERIFY2(scrollerOf(tabs, page)->viewport()->rect().contains(inView), name);
        }
    }

    // Growing the window never grows a control, and the strips stay where the tab control ends.
    void resizingNeverGrowsControls() {
        Form1Window& window = rig_->window;
        window.resize(available_.size());
        QCoreApplication::processEvents();
        for (const QString& name : rig_->controls().names()) {
            const ControlDesign& design = rig_->controls().state(name)->design;
            if (design.kind == ControlKind::Page || design.kind == ControlKind::TabControl)
                continue;
            QCOMPARE(window.control(name)->size(), design.geometry.size());
        }
        QVERIFY(rig_->widget<QTabWidget>("SSTab1")->height() <= 634);
    }

    // In a window narrower than designed (a screen under 826 pixels wide) the progress bar of a
    // long sequence stays right of the page tabs and inside the window.
    void progressBarStaysInViewWhenNarrow() {
        Form1Window& window = rig_->window;
        window.setMinimumSize(0, 0);  // as on a screen that narrow
        window.resize(640, 600);
        QCoreApplication::processEvents();
        window.sequenceProgress().started(QStringLiteral("設定の読み込み（シリアル）"), 46, 9000);
        QCoreApplication::processEvents();
        const QRect bar = window.sequenceProgress().geometry();
        QVERIFY(window.sequenceProgress().isVisible());
        QVERIFY(window.rect().contains(bar));
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        const QRect lastTab = tabs->tabBar()->tabRect(tabs->count() - 1);
        QVERIFY(bar.left() > tabs->tabBar()->mapTo(&window, lastTab.topRight()).x());
        QCOMPARE(bar.top(), kTabsTop);
    }

private:
    std::unique_ptr<WindowRig> rig_;
    QRect available_;
};

QTEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
