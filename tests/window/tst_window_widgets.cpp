// The widgets of the main window: one per control, addressable by name, kept in step with the
// control model both ways.

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "ui/layout/Form1Layout.h"
#include "ui/window/LampWidget.h"
#include "ui/window/PictureWidget.h"
#include "window/WindowRig.h"

using namespace qx;
using qx::windowtest::WindowRig;

namespace {

// What a widget shows as its text, whatever kind of widget it is.
QString shownText(QWidget* w) {
    // The casts run from the most specific kind to the widest, and QLineEdit and QComboBox come
    // before QAbstractButton. Any widget kind not listed yields an empty string, so a compare
    // against "" also passes for such a widget.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return QString();
}

}  // namespace

// Each private slot is run as one test, and a slot ending in _data supplies rows to the test slot
// of the same name without that suffix. Every test builds its own WindowRig, so no state carries
// from one test to the next.
class WindowWidgetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasExactlyOneWidget() {
        WindowRig rig;
        const QStringList names = rig.controls().names();
        // The model must hold exactly as many names as form1Layout() has entries.
        QCOMPARE(names.size(), int(form1Layout().size()));
        for (const QString& name : names) {
            // findChildren searches the whole widget tree by object name. Finding exactly one
            // match means no two widgets share a control's name.
            const QList<QWidget*> found = rig.window.findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, qPrintable(name));
            QCOMPARE(found.first()->accessibleDescription(), name);
            // The window's lookup by name must return the very widget that the tree search found.
            QCOMPARE(rig.window.control(name), found.first());
        }
    }

    void windowFrame() {
        WindowRig rig;
        QCOMPARE(rig.window.windowTitle(), QString::fromUtf8(kForm1Title));
        // 826 by 770 is the designed size. The minimum may be no wider than it and must be
        // strictly shorter than it.
        QCOMPARE(rig.window.size(), QSize(826, 770));
        // Resizable, for screens that do not hold the designed size, and never forced bigger.
        QVERIFY(rig.window.minimumWidth() <= 826 && rig.window.minimumHeight() < 770);
        QCOMPARE(rig.window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // Each row pairs a control name with the exact class name that its metaObject reports. A
    // subclass therefore fails: Picture6 must be a plain QFrame, not something derived from it.
    void widgetKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::newRow("tab control") << "SSTab1"
                                     << "QTabWidget";
        QTest::newRow("button") << "Command6(11)"
                                << "QPushButton";
        QTest::newRow("caption button") << "Command5(5)"
                                        << "QPushButton";
        QTest::newRow("text box") << "Text1(5)"
                                  << "QLineEdit";
        QTest::newRow("combo box") << "Combo4"
                                   << "QComboBox";
        QTest::newRow("option button") << "Option1(3)"
                                       << "QRadioButton";
        QTest::newRow("frame") << "Frame1"
                               << "QGroupBox";
        QTest::newRow("panel") << "Picture6"
                               << "QFrame";
        QTest::newRow("lamp") << "Shape3"
                              << "qx::LampWidget";
        QTest::newRow("picture") << "Image1"
                                 << "qx::PictureWidget";
        QTest::newRow("label") << "Label4"
                               << "qx::ClickableLabel";
    }

    void widgetKinds() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        WindowRig rig;
        QWidget* w = rig.window.control(name);
        QVERIFY(w);
        // className() gives the most-derived class, with its namespace, which is why the rows
        // spell qx::LampWidget in full.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    }

    void pagesAreTabsInOrder() {
        WindowRig rig;
        auto* tabs = rig.widget<QTabWidget>("SSTab1");
        QVERIFY(tabs);
        // The tab widget must hold five pages. Each tab holds a QScrollArea whose content is named
        // by element("Picture2", i), and the tab caption is the model's text for that element.
        QCOMPARE(tabs->count(), 5);
        for (int i = 0; i < 5; ++i) {
            // Each page scrolls inside its tab.
            auto* scroller = qobject_cast<QScrollArea*>(tabs->widget(i));
            QVERIFY(scroller);
            QCOMPARE(scroller->widget()->objectName(), element("Picture2", i));
            QCOMPARE(tabs->tabText(i), rig.controls().text(element("Picture2", i)));
        }
    }

    void designedStateIsShown() {
        WindowRig rig;
        // isHidden reads the widget's own hidden flag, so it can be checked before the window is
        // ever shown.
        QVERIFY(rig.window.control("Text13")->isHidden());
        QVERIFY(rig.window.control("Picture6")->isHidden());
        QVERIFY(!rig.window.control("Combo1")->isHidden());
        QCOMPARE(shownText(rig.window.control("Text13")), QStringLiteral("192.168.1.1"));
        QCOMPARE(shownText(rig.window.control("Combo1")), QStringLiteral("COM10"));
        QCOMPARE(shownText(rig.window.control("Text1(99)")), QStringLiteral("Text1"));
        QCOMPARE(shownText(rig.window.control("Text2")), QStringLiteral("200"));
        QVERIFY(rig.widget<QRadioButton>("Option7")->isChecked());
        QVERIFY(!rig.widget<QRadioButton>("Option8")->isChecked());
        QVERIFY(rig.widget<QRadioButton>("Option1(0)")->isChecked());
        auto* combo = rig.widget<QComboBox>("Combo2");
        QVERIFY(combo->isEditable());
        // Combo2 is editable and must list five entries, the last being "USER".
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->itemText(4), QStringLiteral("USER"));
    }

    void modelTextIsShown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("text box") << "Text1(5)"
                                  << "+139*45";
        // The two Combo4 rows differ only by a leading space, so the text is compared exactly,
        // with no trimming on either side.
        QTest::newRow("combo list entry") << "Combo4"
                                          << " 16";
        QTest::newRow("combo other text") << "Combo4"
                                          << "16";
        QTest::newRow("combo emptied") << "Combo3"
                                       << "";
        QTest::newRow("label") << "Label4"
                               << "現在時間JST：   2024/3/5 9:7:5.42";
        QTest::newRow("button caption") << "Command60"
                                        << "NG";
        QTest::newRow("progress caption") << "Command19"
                                          << "書込中...";
        QTest::newRow("frame title") << "Frame1"
                                     << "時計";
    }

    void modelTextIsShown() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        WindowRig rig;
        // setText must report success for each of these names before the widget's text is read
        // back.
        QVERIFY(rig.controls().setText(name, text));
        QCOMPARE(shownText(rig.window.control(name)), text);
    }

    void typingInATextBoxReachesTheModel() {
        WindowRig rig;
        auto* edit = rig.widget<QLineEdit>("Text1(5)");
        // The spy counts the model's changed signals that fire while the keys are typed.
        QSignalSpy changes(&rig.controls(), &Controls::changed);
        QTest::keyClicks(edit, "-75");
        QCOMPARE(rig.controls().text("Text1(5)"), QStringLiteral("-75"));
        // Three keys give three changes. If the widget's update from the model were reported again
        // as an edit, the count would rise above three.
        QCOMPARE(changes.count(), 3);  // one per key, none echoed back
        QCOMPARE(edit->text(), QStringLiteral("-75"));
    }

    void choosingAndTypingInAComboReachTheModel() {
        WindowRig rig;
        auto* combo = rig.widget<QComboBox>("Combo4");
        // Choosing a list entry by index must store that entry's exact text, leading space
        // included.
        combo->setCurrentIndex(combo->findText(" 32"));
        QCOMPARE(rig.controls().text("Combo4"), QStringLiteral(" 32"));

        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), "64");
        QCOMPARE(rig.controls().text("Combo4"), QStringLiteral("64"));
        // Combo4 holds eight entries, and clearing and typing must leave that count unchanged.
        QCOMPARE(combo->count(), 8);  // typing never adds to the list
    }

    void aModelChangeIsShownOnceAndNotEchoed() {
        WindowRig rig;
        QSignalSpy changes(&rig.controls(), &Controls::changed);
        rig.controls().setText("Combo8", " 3");
        rig.controls().setText("Combo8", "7");  // not in the list: the list choice is dropped
        rig.controls().setText("Text1(0)", "400");
        // There are three setText calls and exactly three signals, one each, with nothing extra
        // when the combo redraws the new text.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(rig.controls().text("Combo8"), QStringLiteral("7"));
        QCOMPARE(rig.widget<QComboBox>("Combo8")->currentText(), QStringLiteral("7"));
    }

    // A refused value is marked with a red frame and its reason until the operator edits it.
    void aMarkIsShownUntilTheNextEdit() {
        WindowRig rig;
        auto* edit = rig.widget<QLineEdit>("Text1(23)");
        rig.controls().setText("Text1(23)", "ab#c");
        // setMark puts the reason into the tooltip and adds a border through the style sheet.
        rig.controls().setMark("Text1(23)", "「#」は送れません");
        QCOMPARE(edit->toolTip(), QStringLiteral("「#」は送れません"));
        QVERIFY(edit->styleSheet().contains("border"));
        QTest::keyClicks(edit, "d");
        // A single typed key must clear the mark in the model and remove both the tooltip and the
        // style sheet from the widget.
        QVERIFY(rig.controls().mark("Text1(23)").isEmpty());
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(edit->styleSheet().isEmpty());
    }

    void visibilityAndEnablingAreShown() {
        WindowRig rig;
        Controls& c = rig.controls();
        c.setVisible("Picture6", true);
        c.setVisible("Combo1", false);
        c.setEnabled("Command6(11)", false);
        // isHidden and isEnabled reflect the model's calls at once, even while the window is not
        // yet shown.
        QVERIFY(!rig.window.control("Picture6")->isHidden());
        QVERIFY(rig.window.control("Combo1")->isHidden());
        QVERIFY(!rig.window.control("Command6(11)")->isEnabled());
        c.setEnabled("Command6(11)", true);
        QVERIFY(rig.window.control("Command6(11)")->isEnabled());
        // The fields of a shown panel show up with it.
        rig.window.show();
        QVERIFY(rig.window.control("Text1(101)")->isVisible());
        c.setVisible("Picture6", false);
        // Text1(101) is expected to follow Picture6: it becomes visible when Picture6 is shown and
        // stops being visible when Picture6 is hidden.
        QVERIFY(!rig.window.control("Text1(101)")->isVisible());
    }

    void lampShowsItsColour_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QColor>("painted");
        // The written form lists the bytes in reverse order from the painted colour. For example,
        // "0080FF" paints red FF, green 80 and blue 00.
        QTest::newRow("lit: orange") << kLampLit << "0080FF" << QColor(0xFF, 0x80, 0x00);
        QTest::newRow("unlit: teal") << kLampUnlit << "808000" << QColor(0x00, 0x80, 0x80);
        QTest::newRow("not read: green") << kLampNotRead << "008000" << QColor(0x00, 0x80, 0x00);
    }

    void lampShowsItsColour() {
        QFETCH(quint32, value);
        QFETCH(QString, written);
        QFETCH(QColor, painted);
        WindowRig rig;
        rig.controls().setBackColor("Shape3", value);
        auto* lamp = rig.widget<LampWidget>("Shape3");
        QCOMPARE(lamp->accessibleName(), written);
        // The value passed to setBackColor must be kept unchanged in the backColor property.
        QCOMPARE(lamp->property("backColor").value<quint32>(), value);
        // grab() renders the lamp into a pixmap without showing the window. The centre pixel is
        // sampled so that any edge or border cannot affect the result.
        const QImage image = lamp->grab().toImage();
        QCOMPARE(image.pixelColor(image.rect().center()), painted);
    }

    void clickingAnOptionSelectsItInTheModel() {
        WindowRig rig;
        auto* serial = rig.widget<QRadioButton>("Option7");
        auto* other = rig.widget<QRadioButton>("Option1(3)");
        // The click lands 6 pixels from the left at half the height, aiming at the option's mark
        // rather than at its caption.
        const QPoint onTheMark(6, other->height() / 2);
        QTest::mouseClick(other, Qt::LeftButton, {}, onTheMark);
        QVERIFY(rig.controls().checked("Option1(3)"));
        QVERIFY(!rig.controls().checked("Option1(0)"));
        QVERIFY(!rig.widget<QRadioButton>("Option1(0)")->isChecked());
        // Option7 stays checked, so the options sit in separate exclusive groups and one click
        // changes only its own group.
        QVERIFY(serial->isChecked());  // another group

        // Clicking a checked option again must not uncheck it, in the widget or in the model.
        QTest::mouseClick(other, Qt::LeftButton, {}, onTheMark);  // a second click keeps it
        QVERIFY(other->isChecked());
        QVERIFY(rig.controls().checked("Option1(3)"));
    }

    // With the font the layout is measured for, no caption is cut and every control of a page
    // lies inside the page.
    void captionsFitTheirControls() {
        // The size checks depend on the font the layout was measured with, so the test is skipped
        // when that family is missing.
        if (!QFontDatabase::families().contains(QStringLiteral("IPAGothic")))
            QSKIP("the layout is measured for IPA Gothic, which is not installed");
        WindowRig rig;
        // The window is shown so that widths, heights and font metrics are real values.
        rig.window.show();
        for (const QString& name : rig.controls().names()) {
            QWidget* w = rig.window.control(name);
            const QString text = rig.controls().text(name);
            const int room = w->width();
            if (qobject_cast<QPushButton*>(w)) {
                // A button needs its caption's pixel width plus 8 pixels of room. A 90-pixel
                // caption, for example, needs a button at least 98 pixels wide.
                QVERIFY2(w->fontMetrics().horizontalAdvance(text) + 8 <= room, qPrintable(name));
            } else if (qobject_cast<QRadioButton*>(w)) {
                // For an option, sizeHint covers both the mark and the caption, so the whole hint
                // must fit in the widget's width.
                QVERIFY2(w->sizeHint().width() <= room, qPrintable(name));
            } else if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
                // A word-wrapped label may use several lines, so the check is the height it needs
                // at its current width.
                QVERIFY2(label->heightForWidth(room) <= w->height(), qPrintable(name));
            } else if (label) {
                // A label without wrapping must fit the model's text on one line. Line edits,
                // combos and frames are not checked here.
                QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= room, qPrintable(name));
            }
        }
    }

    void controlsLieInsideTheirPage() {
        WindowRig rig;
        rig.window.show();
        auto* tabs = rig.widget<QTabWidget>("SSTab1");
        for (int i = 0; i < tabs->count(); ++i) {
            // The cast relies on every tab holding a QScrollArea, which pagesAreTabsInOrder
            // already verifies.
            QWidget* page = qobject_cast<QScrollArea*>(tabs->widget(i))->widget();
            // Each page is made current before its children are measured.
            tabs->setCurrentIndex(i);
            // Only direct children are measured. Fields nested inside a panel are checked against
            // that panel's own rectangle only if the panel itself is a page.
            const auto children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children)
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }
};

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowWidgetsTest)
#include "tst_window_widgets.moc"
