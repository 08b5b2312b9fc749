// The window's languages: which one the system or the operator chooses, Japanese exactly as
// designed, English with no Japanese character left in any window or box, the switch at once in
// every open window, the choice remembered, and every caption fitting its control in both.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include "WindowRig.h"
#include "link/TrafficLog.h"
#include "operations/TimeAndSite.h"
#include "shell/ToolPreferences.h"
#include "ui/devices/SerialPortsWindow.h"
#include "ui/language/Language.h"
#include "ui/language/UiText.h"
#include "ui/layout/Form1Layout.h"
#include "ui/qt/QtMessageBoxes.h"
#include "ui/window/SequenceProgressBar.h"
#include "ui/window/SettingsRestoreWindow.h"
#include "ui/window/TrafficMonitorWindow.h"
#include "write/AutomaticBackup.h"
#include "write/SetButtons.h"

using namespace qx;
using namespace qx::test;
using namespace qx::windowtest;

namespace {

// Every text a person can see on a widget: its caption or title, its tooltip, the entries of a
// list, the tabs, the headers and cells of a table. Text boxes hold values and are left out.
QStringList visibleTexts(const QWidget* widget) {
    QStringList texts{widget->windowTitle(), widget->toolTip(), widget->accessibleName()};
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (auto* bar = qobject_cast<const QProgressBar*>(widget)) texts << bar->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (auto* tabs = qobject_cast<const QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c) {
            texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(); ++r)
                texts << model->index(r, c).data().toString()
                      << model->index(r, c).data(Qt::ToolTipRole).toString();
        }
    }
    return texts;
}

// The visible texts of a window and everything in it that hold a Japanese character, except the
// values named in `values` (what the controller or the operator put there).
QStringList japaneseLeft(const QWidget* window, const QStringList& values = {}) {
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
    QStringList left;
    for (const QWidget* widget : widgets) {
        // A text box holds a value; its tooltip (a mark, a note) is the tool's.
        const QStringList texts = qobject_cast<const QLineEdit*>(widget)
                                      ? QStringList{widget->toolTip(), widget->accessibleName()}
                                      : visibleTexts(widget);
        for (const QString& text : texts) {
            QString rest = text;
            for (const QString& value : values) rest.remove(value);
            if (hasJapanese(rest)) left << widget->objectName() + QLatin1String(": ") + text;
        }
    }
    return left;
}

QString join(const QStringList& list) {
    return list.join(QLatin1Char('\n'));
}

// The source texts of the English translation, context by context.
QList<std::pair<QString, QString>> translationSources() {
    QFile file(QStringLiteral(QX_TRANSLATION_FILE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<std::pair<QString, QString>> sources;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) sources.append({context, xml.readElementText()});
    }
    return sources;
}

// The widget of a caption: the text its kind shows.
QString shownCaption(const ControlDesign& design, QWidget* widget) {
    switch (design.kind) {
        case ControlKind::Button:
        case ControlKind::OptionButton:
            return qobject_cast<QAbstractButton*>(widget)->text();
        case ControlKind::Label:
            return qobject_cast<QLabel*>(widget)->text();
        case ControlKind::Frame:
            return qobject_cast<QGroupBox*>(widget)->title();
        default:
            return {};
    }
}

bool isCaption(const ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::Button:
        case ControlKind::OptionButton:
        case ControlKind::Label:
        case ControlKind::Frame:
            return true;
        default:
            return false;
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    LanguageSwitch languages_;

private slots:
    void cleanup() { languages_.use(Language::Japanese); }

    void systemLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese system") << QStringList{"ja-JP", "ja"} << Language::Japanese;
        QTest::newRow("English system") << QStringList{"en-GB", "en"} << Language::English;
        QTest::newRow("Japanese before English")
            << QStringList{"de-DE", "ja-JP", "en-US"} << Language::Japanese;
        QTest::newRow("English before Japanese")
            << QStringList{"fr-FR", "en-US", "ja"} << Language::English;
        QTest::newRow("underscore form") << QStringList{"en_US"} << Language::English;
        QTest::newRow("neither") << QStringList{"de-DE", "fr"} << Language::Japanese;
        QTest::newRow("C locale") << QLocale::c().uiLanguages() << Language::Japanese;
        QTest::newRow("nothing") << QStringList{} << Language::Japanese;
    }
    void systemLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, language);
        QCOMPARE(qx::systemLanguage(uiLanguages), language);
        // No choice of the operator's: the system decides.
        QCOMPARE(startLanguage(std::nullopt, uiLanguages), language);
    }

    // The operator's choice wins over the system; a damaged value counts as no choice.
    void operatorChoiceWins() {
        QCOMPARE(startLanguage(QStringLiteral("en"), {"ja-JP"}), Language::English);
        QCOMPARE(startLanguage(QStringLiteral("ja"), {"en-US"}), Language::Japanese);
        QCOMPARE(startLanguage(QStringLiteral("English"), {"en-US"}), Language::English);
        QCOMPARE(startLanguage(QStringLiteral("fr"), {"ja-JP"}), Language::Japanese);
    }

    // As main starts it under the C and the ja_JP.UTF-8 locale (ctest runs this test under both):
    // every caption, page name and the title are exactly the designed Japanese.
    void systemLocaleShowsDesignedJapanese() {
        languages_.use(startLanguage(std::nullopt, QLocale::system().uiLanguages()));
        QCOMPARE(languages_.current(), Language::Japanese);
        WindowRig rig;
        QCOMPARE(rig.window.windowTitle(), QString::fromUtf8(kForm1Title));
        auto* tabs = rig.window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        int page = 0;
        for (const ControlDesign& design : form1Layout()) {
            if (design.kind == ControlKind::Page) {
                QCOMPARE(tabs->tabText(page++), design.text);
            } else if (isCaption(design)) {
                QCOMPARE(shownCaption(design, rig.window.control(design.name)), design.text);
            }
        }
        QCOMPARE(rig.widget<QComboBox>("Combo10")->itemText(0), QString::fromUtf8("日本語"));
        QCOMPARE(rig.widget<QComboBox>("Combo10")->toolTip(), QString::fromUtf8("言語 / Language"));
    }

    // Every text of the tool's translation has its English, and none of it is Japanese; a text
    // built from a format keeps its value.
    void everyTextHasEnglish() {
        languages_.use(Language::English);
        const auto sources = translationSources();
        QVERIFY(sources.size() > 200);
        for (const auto& [context, source] : sources) {
            const QByteArray utf8 = source.toUtf8();
            const QString english = context == QLatin1String(kUiTextContext)
                                        ? uiText(source)
                                        : QCoreApplication::translate(context.toUtf8(), utf8);
            QVERIFY2(!hasJapanese(english), qPrintable(context + QLatin1String(": ") + source));
        }
        QCOMPARE(uiText(QString::fromUtf8("確認できません: 「+12*34」が返りました")),
                 QStringLiteral("Not confirmed: \"+12*34\" came back"));
        // A refusal inside a refusal: both parts in English.
        QCOMPARE(
            uiText(QString::fromUtf8("書き込まれませんでした：制御文字 (U+0007) は送れません")),
            QStringLiteral("Not written: A control character (U+0007) cannot be sent"));
        // What the controller or the operator wrote is never translated.
        QCOMPARE(uiText(QString::fromUtf8("接続 ")), QString::fromUtf8("接続 "));
        QCOMPARE(uiFieldText(QString::fromUtf8("接続")), QString::fromUtf8("接続"));
        QCOMPARE(uiFieldText(QString::fromUtf8("読込中…")), QString::fromUtf8("Reading…"));
    }

    // With English chosen, the main window after a read and with its marks, the traffic monitor,
    // the restore window, the progress bar, a message box and the port list hold no Japanese
    // character but the operator's own values.
    void englishWindowsHoldNoJapanese() {
        languages_.use(Language::English);
        WindowRig rig;
        rig.fakes.serial.availablePorts = {10};
        rig.fakes.attachSimulator();
        rig.window.show();
        QTest::mouseClick(rig.widget<QPushButton>("Command82"), Qt::LeftButton);
        auto* monitor = rig.window.findChild<TrafficMonitorWindow*>();
        QVERIFY(monitor);
        rig.fakes.form->Command11_Click();
        refreshClockDisplay(*rig.fakes.form);
        // A refused value (the operator's own "あ" stays as typed) and a calculator mark.
        rig.controls().setText(QStringLiteral("Text1(23)"), QString::fromUtf8("あ"));
        runSetButton(*rig.fakes.form, 17);  // the access point's SSID
        QVERIFY(!rig.controls().mark(QStringLiteral("Text1(23)")).isEmpty());
        rig.controls().setMark(QStringLiteral("Text2"),
                               QString::fromUtf8("未入力のため計算できません"));
        QTest::mouseClick(rig.widget<QPushButton>("Command80"), Qt::LeftButton);  // no file chosen
        // An automatic backup of what was read: a row of the traffic log.
        QCOMPARE(writeAutomaticBackup(*rig.fakes.form, BulkWrite::GearWrite).outcome,
                 AutomaticBackup::Outcome::Written);
        rig.fakes.form->Command12_Click();
        // "検出" past a port another program holds to the controller's: its tooltip and the
        // traffic rows.
        rig.fakes.serial.openFailures[3] = {SerialOpenFailure::Kind::InUse, "/dev/fake3",
                                            "Permission error", 777, "stellar"};
        QTest::mouseClick(rig.widget<QPushButton>("Command84"), Qt::LeftButton);
        const QStringList found = rig.widget<QPushButton>("Command84")->toolTip().split('\n');
        QCOMPARE(found.first(),
                 QStringLiteral("COM3 (/dev/fake3): in use (stellar, process ID 777)"));
        QVERIFY2(found.value(1).startsWith(QStringLiteral("COM10 (/dev/fake10): answered ")),
                 qPrintable(found.value(1)));
        QCOMPARE(found.last(), QStringLiteral("COM10 chosen."));
        // A LAN connect that port 9999 refuses, after the address answered its ping: the mark on
        // the address field.
        rig.fakes.pinger.status = 0;
        rig.fakes.tcp.reachable = false;
        rig.fakes.tcp.refusal = true;
        rig.fakes.form->Option8_Click();
        rig.fakes.form->Command61_Click();
        QCOMPARE(rig.widget<QLineEdit>("Text13")->toolTip(),
                 QStringLiteral("The address answered a ping. Port 9999 of 192.168.1.1 refused the "
                                "connection (nothing is listening). Check the controller's LAN "
                                "function or the address."));
        rig.fakes.form->Option7_Click();
        const QStringList operatorValues{QString::fromUtf8("あ")};
        QVERIFY2(japaneseLeft(&rig.window, operatorValues).isEmpty(),
                 qPrintable(join(japaneseLeft(&rig.window, operatorValues))));
        QVERIFY(monitor->log().rowCount() > 10);
        QVERIFY2(japaneseLeft(monitor).isEmpty(), qPrintable(join(japaneseLeft(monitor))));

        // The progress bar with the name of a sequence, as it runs.
        rig.window.sequenceProgress().started(QString::fromUtf8("設定の読み込み（シリアル）"), 46,
                                              9000);
        QCOMPARE(rig.window.sequenceProgress().name(), QStringLiteral("Reading settings (serial)"));
        QVERIFY2(!hasJapanese(rig.window.sequenceProgress().count()),
                 qPrintable(rig.window.sequenceProgress().count()));
        rig.window.sequenceProgress().finished();

        // The restore window of a backup taken by the window.
        rig.fakes.form->Command11_Click();
        const QString backup = rig.fakes.settingsFile("backup.json");
        rig.fakes.files.answers = {backup};
        QTest::mouseClick(rig.widget<QPushButton>("Command80"), Qt::LeftButton);
        rig.fakes.files.answers = {backup};
        QTest::mouseClick(rig.widget<QPushButton>("Command81"), Qt::LeftButton);
        auto* restore = rig.window.findChild<SettingsRestoreWindow*>();
        QVERIFY(restore);
        // The file's own record of the tool and the link that saved it are the file's values.
        const SettingsBackup& saved = restore->plan().file.backup;
        const QStringList fileValues{saved.tool, saved.link};
        QVERIFY2(japaneseLeft(restore, fileValues).isEmpty(),
                 qPrintable(join(japaneseLeft(restore, fileValues))));

        // The port list.
        SerialPortsWindow ports(
            [] {
                return QList<SerialPortRow>{{QStringLiteral("COM3"),
                                             QStringLiteral("/dev/ttyUSB0"),
                                             QString::fromUtf8("システムの一覧にない装置"),
                                             {}}};
            },
            {});
        QVERIFY2(japaneseLeft(&ports).isEmpty(), qPrintable(join(japaneseLeft(&ports))));
        SerialPortsWindow noPorts([] { return QList<SerialPortRow>{}; }, {});
        QVERIFY2(japaneseLeft(&noPorts).isEmpty(), qPrintable(join(japaneseLeft(&noPorts))));
    }

    // A box of the core's, as the platform shows it: text, title and Qt's own buttons; a text
    // built from formats in English all through.
    void englishMessageBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("factory reset")
            << QString::fromUtf8("工場設定値に戻しますか？") << QString::fromUtf8("工場出荷設定")
            << QStringLiteral("Factory reset|Return to the factory settings?");
        QTest::newRow("factory reset, its backup not written")
            << QString::fromUtf8(
                   "工場設定値に戻しますか？\n自動バックアップを保存できませんでした: "
                   "書き込めません: /home/u/backups/auto-1.json")
            << QString::fromUtf8("工場出荷設定")
            << QStringLiteral(
                   "Factory reset|Return to the factory settings?\nThe automatic backup "
                   "could not be saved: Cannot write: /home/u/backups/auto-1.json");
        QTest::newRow("no port: held by a program")
            << QString::fromUtf8(
                   "現在使用できるポートがありません。\n\nCOM10（/dev/ttyUSB0） は"
                   "他のプログラムが使用中です。\n使用中のプログラム: 不明なプログラム"
                   "（プロセス ID 4242）\nそのプログラムの接続を切るか終了してから、"
                   "もう一度接続してください。")
            << QString::fromUtf8("通信エラー")
            << QStringLiteral(
                   "Communication error|No port is available now.\n\nCOM10 "
                   "(/dev/ttyUSB0) is in use by another program.\nIn use by: unknown "
                   "program (process ID 4242)\nDisconnect or quit that program, then "
                   "connect again.");
        QTest::newRow("no port: no device")
            << QString::fromUtf8(
                   "現在使用できるポートがありません。\n\nCOM10 の機器が見つかりません。"
                   "USB アダプターが外れているか、ポート番号が違います。\n"
                   "存在するポート: COM3, COM7")
            << QString::fromUtf8("通信エラー")
            << QStringLiteral(
                   "Communication error|No port is available now.\n\nNo device at "
                   "COM10. The USB adapter is unplugged or the port number is wrong."
                   "\nPorts present: COM3, COM7");
    }
    void englishMessageBox() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        languages_.use(Language::English);
        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = japaneseLeft(box);
            seen.prepend(box->windowTitle() + QLatin1Char('|') + box->text());
            box->reject();
        });
        QtMessageBoxes boxes;
        boxes.show(text, title, MessageBoxes::Buttons::OkCancel);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.takeFirst(), shown);
        QVERIFY2(seen.isEmpty(), qPrintable(join(seen)));
    }

    // The operator's choice in the combo: the open traffic monitor and restore window and the
    // main window change at once; the choice is in the preferences file, and the next start
    // takes it whatever the system says. Back to Japanese, all is as designed again.
    void switchingRetranslatesOpenWindowsAndIsRemembered() {
        languages_.use(Language::Japanese);
        WindowRig rig;
        rig.window.setLanguageSwitch(&languages_);
        rig.fakes.serial.availablePorts = {10};
        rig.fakes.attachSimulator();
        rig.fakes.form->Command11_Click();
        const QString backup = rig.fakes.settingsFile("backup.json");
        rig.fakes.files.answers = {backup};
        QTest::mouseClick(rig.widget<QPushButton>("Command80"), Qt::LeftButton);
        rig.fakes.files.answers = {backup};
        QTest::mouseClick(rig.widget<QPushButton>("Command81"), Qt::LeftButton);
        QTest::mouseClick(rig.widget<QPushButton>("Command82"), Qt::LeftButton);
        auto* restore = rig.window.findChild<SettingsRestoreWindow*>();
        auto* monitor = rig.window.findChild<TrafficMonitorWindow*>();
        QVERIFY(restore && monitor);
        QCOMPARE(monitor->windowTitle(), QString::fromUtf8("通信ログ"));
        QCOMPARE(rig.controls().text(QStringLiteral("Combo10")), QString::fromUtf8("日本語"));

        auto* combo = rig.widget<QComboBox>("Combo10");
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCoreApplication::processEvents();
        QCOMPARE(languages_.current(), Language::English);
        QCOMPARE(rig.controls().text(QStringLiteral("Combo10")), QStringLiteral("English"));
        QCOMPARE(monitor->windowTitle(), QStringLiteral("Traffic"));
        QCOMPARE(monitor->table()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Event"));
        QCOMPARE(restore->windowTitle(), QStringLiteral("Restore settings"));
        QCOMPARE(rig.widget<QPushButton>("Command11")->text(), QStringLiteral("Connect"));
        QCOMPARE(rig.controls().text(QStringLiteral("Command11")), QString::fromUtf8("接続"));
        QCOMPARE(rig.widget<QPushButton>("Command83")->toolTip(),
                 QStringLiteral("Night vision (red)  Ctrl+Shift+N"));
        QCOMPARE(rig.window.windowTitle(), QStringLiteral(" QuorvelX Settings ver10.3.2"));
        QVERIFY2(japaneseLeft(monitor).isEmpty(), qPrintable(join(japaneseLeft(monitor))));
        const QStringList fileValues{restore->plan().file.backup.tool,
                                     restore->plan().file.backup.link};
        QVERIFY2(japaneseLeft(restore, fileValues).isEmpty(),
                 qPrintable(join(japaneseLeft(restore, fileValues))));

        const QString folder = rig.fakes.folders.settingsFolder();
        QCOMPARE(ToolPreferences::load(folder).value(QLatin1String(kLanguageKey)),
                 std::optional<QString>(QStringLiteral("en")));
        // The next start, on a Japanese system.
        QCOMPARE(startLanguage(ToolPreferences::load(folder).value(QLatin1String(kLanguageKey)),
                               {"ja-JP"}),
                 Language::English);

        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QCoreApplication::processEvents();
        QCOMPARE(monitor->windowTitle(), QString::fromUtf8("通信ログ"));
        QCOMPARE(restore->windowTitle(), QString::fromUtf8("設定復元"));
        QCOMPARE(rig.widget<QPushButton>("Command11")->text(), QString::fromUtf8("接続"));
        QCOMPARE(combo->itemText(0), QString::fromUtf8("日本語"));
        QCOMPARE(startLanguage(ToolPreferences::load(folder).value(QLatin1String(kLanguageKey)),
                               {"en-US"}),
                 Language::Japanese);
        restore->close();
    }

    // Every caption and label of the layout fits its control in both languages: one line in its
    // width, or a label of two lines in its height; the page tabs end before the progress bar.
    void captionsFit_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }
    void captionsFit() {
        QFETCH(Language, language);
        languages_.use(language);
        WindowRig rig;
        QStringList tooLong;
        for (const ControlDesign& design : form1Layout()) {
            if (!isCaption(design) || design.text.isEmpty()) continue;
            QWidget* widget = rig.window.control(design.name);
            const QString text = shownCaption(design, widget);
            const QFontMetrics metrics(widget->font());
            const QRect place = design.geometry;
            bool fits = true;
            if (design.kind == ControlKind::Label && place.height() >= 30) {
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, place.width(), 1000), Qt::TextWordWrap, text);
                fits = needed.height() <= place.height() && needed.width() <= place.width();
            } else {
                int room = place.width();
                if (design.kind == ControlKind::Button) {
                    room -= 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2 + 4;
                } else if (design.kind == ControlKind::OptionButton) {
                    room -= widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                            widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                } else if (design.kind == ControlKind::Frame) {
                    room -= 16;
                }
                fits = metrics.horizontalAdvance(text) <= room;
            }
            if (!fits)
                tooLong << QStringLiteral("%1 (%2 px): %3 needs %4 px")
                               .arg(design.name)
                               .arg(place.width())
                               .arg(text)
                               .arg(metrics.horizontalAdvance(text));
        }
        QVERIFY2(tooLong.isEmpty(), qPrintable(join(tooLong)));

        auto* tabs = rig.window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        const int tabsEnd = tabs->geometry().left() + tabs->tabBar()->sizeHint().width();
        QVERIFY2(tabsEnd <= kSequenceProgressPlace.left(), qPrintable(QString::number(tabsEnd)));
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
