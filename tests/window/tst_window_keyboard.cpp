// The keyboard on the main window: Tab in reading order on each page (each field before its SET
// button), Ctrl+Tab / Ctrl+PgDn and back to turn the pages, and Enter in a field never pressing a
// button.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "shell/ControlLocking.h"
#include "window/WindowRig.h"

using namespace qx;
using qx::windowtest::WindowRig;

namespace {

// The controls Tab reaches on the current page, from its first one round to where it began.
QList<QWidget*> tabChainOf(QWidget* page) {
    QList<QWidget*> chain;
    QWidget* first = nullptr;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->isVisibleTo(page) || !w->isEnabled()) continue;
        if (w->focusProxy()) continue;  // the text field of an editable list: the list has it
        if (!first) first = w;
        chain << w;
    }
    return chain;
}

QPoint middleIn(QWidget* w, QWidget* page) {
    return w->mapTo(page, w->rect().center());
}

QString nameOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->accessibleDescription().isEmpty()) return w->accessibleDescription();
    return QString();
}

}  // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        rig_ = std::make_unique<WindowRig>();
        rig_->window.show();
        QVERIFY(QTest::qWaitForWindowActive(&rig_->window));
        QCoreApplication::processEvents();
        AllDispON(rig_->controls());  // as after a read
    }
    void cleanup() { rig_.reset(); }

    // On every page Tab goes down the rows, and along each row from left to right: a SET button
    // comes right after the field of its row.
    void tabFollowsReadingOrder() {
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        int setButtons = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget* page = tabs->widget(i);
            const QList<QWidget*> chain = tabChainOf(page);
            QVERIFY(chain.size() > 5);
            for (qsizetype k = 1; k < chain.size(); ++k) {
                const QPoint a = middleIn(chain[k - 1], page), b = middleIn(chain[k], page);
                const bool sameRow = std::abs(a.y() - b.y()) <= 6;
                QVERIFY2(sameRow ? a.x() < b.x() : a.y() < b.y(),
                         qPrintable(nameOf(chain[k - 1]) + " before " + nameOf(chain[k])));
                auto* button = qobject_cast<QPushButton*>(chain[k]);
                if (!button || button->text() != QLatin1String("SET")) continue;
                // The field drawn right before the button (a few pixels to its left, same row),
                // where it has one, comes right before it.
                const QRect place(button->mapTo(page, QPoint()), button->size());
                for (QWidget* w : chain) {
                    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) continue;
                    const QRect field(w->mapTo(page, QPoint()), w->size());
                    const int gap = place.left() - field.right();
                    if (gap < 0 || gap > 8 || std::abs(field.center().y() - place.center().y()) > 6)
                        continue;
                    ++setButtons;
                    QVERIFY2(chain[k - 1] == w,
                             qPrintable(nameOf(button) + " after " + nameOf(chain[k - 1])));
                }
            }
        }
        QVERIFY(setButtons > 20);
    }

    // The real key presses: Tab from a field reaches the SET button of its row next.
    void tabKeyMovesToTheSetButton() {
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        const QList<QWidget*> chain = tabChainOf(tabs->widget(0));
        int pressed = 0;
        for (qsizetype k = 1; k < chain.size(); ++k) {
            auto* button = qobject_cast<QPushButton*>(chain[k]);
            if (!button || button->text() != QLatin1String("SET")) continue;
            chain[k - 1]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(button));
            ++pressed;
        }
        QVERIFY(pressed > 5);
    }

    // Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back, round
    // the ends, wherever the focus is (a field, the lower strip).
    void ctrlTabTurnsPages_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("Ctrl+Tab in a field")
            << "Text1(1)" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+PgDn on a button")
            << "Command28" << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << "Text1(1)" << int(Qt::Key_Backtab)
                                        << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::newRow("Ctrl+PgUp")
            << "Combo2" << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
    }
    void ctrlTabTurnsPages() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, step);
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        tabs->setCurrentIndex(0);
        QWidget* w = rig_->window.control(focus);
        (w->focusProxy() ? w->focusProxy() : w)->setFocus(Qt::OtherFocusReason);
        int expected = 0;
        for (int turn = 0; turn < 6; ++turn) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
            expected = (expected + step + 5) % 5;
            QCOMPARE(tabs->currentIndex(), expected);
        }
    }

    // Enter (or the keypad's Enter) in any field presses no button, so no SET is sent by mistake.
    void enterPressesNoButton() {
        QList<QSignalSpy*> spies;
        const auto buttons = rig_->window.findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
            spies << new QSignalSpy(b, &QPushButton::clicked);
        }
        auto* tabs = rig_->widget<QTabWidget>("SSTab1");
        const auto fields = rig_->window.findChildren<QLineEdit*>();
        for (QLineEdit* field : fields) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
            if (!field->isVisible() || !field->isEnabled()) continue;
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        }
        for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        QVERIFY(rig_->fakes.log.of(QStringLiteral("serial")).isEmpty());
    }

private:
    std::unique_ptr<WindowRig> rig_;
};

QTEST_MAIN(WindowKeyboardTest)
#include "tst_window_keyboard.moc"
