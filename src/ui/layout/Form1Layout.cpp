/*
 * Describes every control of the main window as one flat list of ControlDesign entries, in the
 * order the window builds them. LayoutBuilder appends each entry with its kind, parent, geometry
 * and text, and returns a reference so the caller can set visibility, tooltip, enabled state or
 * colour. The add functions place the controls above the tab control, on each of the five pages
 * and in the strip below it. form1Layout calls them in a fixed order, so every container comes
 * before the controls it holds, and the running Label names follow that order.
 */
#include "ui/layout/Form1Layout.h"

#include <utility>
#include <vector>

namespace qx {

namespace {

using Kind = ControlKind;

// Common sizes, in pixels. The window is laid out for a 12-pixel font.
constexpr int kButtonH = 24;
// Fields and labels are lower than the 24-pixel buttons. A field placed one pixel below a button's
// top is centred beside it, and so is a label three pixels below the top of a combo.
constexpr int kFieldH = 22;
constexpr int kLabelH = 18;
// Width of every SET button on every page.
constexpr int kSetW = 48;
constexpr int kLampSize = 14;
constexpr int kHiddenY = 780;  // below the window's bottom edge: the field exists, nobody sees it

// Each entry starts with a space, " 1" to " 128", and that space is part of the entry text.
QStringList microsteps() {
    return {" 1", " 2", " 4", " 8", " 16", " 32", " 64", " 128"};
}
QStringList grades() {
    return {" 1", " 2", " 3", " 4", " 5"};
}

QStringList comPorts() {
    QStringList ports;
    // COM1 to COM19, in number order.
    for (int n = 1; n <= 19; ++n) ports << QStringLiteral("COM%1").arg(n);
    return ports;
}

QStringList channels() {
    QStringList list;
    // Single digits get a leading space, so all ten entries are two characters long.
    for (int n = 1; n <= 9; ++n) list << QStringLiteral(" %1").arg(n);
    list << QStringLiteral("10");
    return list;
}

// Names of control-array elements: text1(5) is "Text1(5)" and setButton(27) is "Command6(27)".
QString text1(int i) {
    return element("Text1", i);
}
QString captionButton(int i) {
    return element("Command5", i);
}
QString setButton(int i) {
    return element("Command6", i);
}
QString page(int i) {
    return element("Picture2", i);
}

// Appends controls in order, so that every container is listed before what it holds. Labels that
// no code addresses get running names (Label7, Label8 ...).
class LayoutBuilder {
public:
    // Stores a copy of the design in specs_ and returns a reference to that copy. The reference is
    // valid only until the next add, since push_back may reallocate the vector.
    ControlDesign& add(Kind kind, const QString& name, const QString& parent, QRect geometry,
                       const QString& text = {}) {
        ControlDesign design;
        design.name = name;
        design.kind = kind;
        design.parent = parent;
        design.geometry = geometry;
        design.text = text;
        // Every lamp starts unlit. A caller may set another colour through the returned reference,
        // as Shape15 does.
        if (kind == Kind::Shape) design.backColor = kLampUnlit;
        specs_.push_back(design);
        return specs_.back();
    }

    ControlDesign& panel(const QString& name, const QString& parent, QRect geometry) {
        return add(Kind::Panel, name, parent, geometry);
    }
    ControlDesign& button(const QString& name, const QString& parent, QRect geometry,
                          const QString& text) {
        return add(Kind::Button, name, parent, geometry, text);
    }
    ControlDesign& field(const QString& name, const QString& parent, QRect geometry,
                         const QString& text = {}) {
        return add(Kind::TextBox, name, parent, geometry, text);
    }
    ControlDesign& combo(const QString& name, const QString& parent, QRect geometry,
                         const QStringList& items, const QString& text = {}) {
        ControlDesign& design = add(Kind::ComboBox, name, parent, geometry, text);
        design.items = items;
        return design;
    }
    ControlDesign& option(const QString& name, const QString& parent, QRect geometry,
                          const QString& text, bool checked = false) {
        ControlDesign& design = add(Kind::OptionButton, name, parent, geometry, text);
        design.checked = checked;
        design.group = parent;  // option buttons exclude each other within their container
        return design;
    }
    ControlDesign& lamp(const QString& name, const QString& parent, QPoint at) {
        // A lamp is a square of kLampSize pixels with its top-left corner at `at`.
        return add(Kind::Shape, name, parent, QRect(at, QSize(kLampSize, kLampSize)));
    }
    ControlDesign& label(const QString& name, const QString& parent, QRect geometry,
                         const QString& text) {
        return add(Kind::Label, name, parent, geometry, text);
    }
    // A label that no code addresses.
    ControlDesign& note(const QString& parent, QRect geometry, const QString& text) {
        // Running names go up by one for each note across the whole layout, so inserting a note
        // anywhere renames every later note.
        return label(QStringLiteral("Label%1").arg(nextLabel_++), parent, geometry, text);
    }

    // A settings field: its caption button in front, the text box, its SET button behind.
    void fieldRow(const QString& parent, QPoint at, int captionW, int fieldW, int captionIndex,
                  const QString& caption, int fieldIndex, int setIndex = -1) {
        // Caption and SET buttons take the row's top, the field sits one pixel lower, and each gap
        // is 4 pixels. At (6,456) with widths 160 and 80, the field starts at x 170 and the SET
        // button at x 254.
        button(captionButton(captionIndex), parent, QRect(at.x(), at.y(), captionW, kButtonH),
               caption);
        const int fieldX = at.x() + captionW + 4;
        field(text1(fieldIndex), parent, QRect(fieldX, at.y() + 1, fieldW, kFieldH));
        // A negative setIndex leaves the row without a SET button.
        if (setIndex >= 0)
            button(setButton(setIndex), parent, QRect(fieldX + fieldW + 4, at.y(), kSetW, kButtonH),
                   "SET");
    }

    // A selector: its label in front, the combo box, its SET button behind.
    void comboRow(const QString& parent, QPoint at, int labelW, const QString& labelText,
                  const QString& comboName, int comboW, const QStringList& items, int setIndex) {
        note(parent, QRect(at.x(), at.y() + 3, labelW, kLabelH), labelText);
        // At (6,170) with a 150-pixel label and an 80-pixel combo, the combo starts at x 158 and
        // its SET button at x 242, one pixel above the row.
        const int comboX = at.x() + labelW + 2;
        combo(comboName, parent, QRect(comboX, at.y(), comboW, kFieldH), items);
        button(setButton(setIndex), parent, QRect(comboX + comboW + 4, at.y() - 1, kSetW, kButtonH),
               "SET");
    }

    // A button with its lamp just behind it.
    void lampButton(const QString& parent, QRect geometry, const QString& name,
                    const QString& caption, const QString& lampName) {
        button(name, parent, geometry, caption);
        // The lamp stands 5 pixels right of the button's last pixel column and is centred
        // vertically: a 24-pixel button at y 302 puts the 14-pixel lamp at y 307.
        lamp(lampName, parent,
             QPoint(geometry.right() + 5, geometry.top() + (geometry.height() - kLampSize) / 2));
    }

    // Moves the list out, leaving the builder empty; the label counter is not reset.
    std::vector<ControlDesign> take() { return std::move(specs_); }

private:
    std::vector<ControlDesign> specs_;
    int nextLabel_ = 7;  // Label1 to Label6 are named controls
};

// A page of the tab control; the tab control gives it its place and size.
void addPage(LayoutBuilder& b, const QString& name, const QString& caption) {
    b.add(Kind::Page, name, "SSTab1", QRect(), caption);
}

// ---- above the tab control: link choice and connection ------------------------------------

void addLinkControls(LayoutBuilder& b) {
    const QString win;  // the window itself
    b.panel("Picture10", win, QRect(4, 2, 150, 56));
    // Both options have Picture10 as their group, so checking one unchecks the other; the serial
    // option starts checked.
    b.option("Option7", "Picture10", QRect(8, 4, 136, 22),
             QT_TRANSLATE_NOOP("Form1", "シリアル接続"), true);
    b.option("Option8", "Picture10", QRect(8, 28, 136, 22), QT_TRANSLATE_NOOP("Form1", "LAN接続"));

    b.note(win, QRect(162, 9, 80, kLabelH), "Serial Port:");
    // COM10, one of the 19 items, is the combo's starting edit text.
    b.combo("Combo1", win, QRect(244, 6, 90, kFieldH), comPorts(), "COM10");
    b.button("Command39", win, QRect(338, 5, 150, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "デバイスマネージャー"));
    // Finds the port the controller answers on; the serial link's, in the LAN set's row.
    b.button("Command84", win, QRect(244, 32, 90, kButtonH), QT_TRANSLATE_NOOP("Form1", "検出"));

    // The LAN set; the serial link is the designed choice, so it starts hidden.
    b.field("Text13", win, QRect(162, 33, 120, kFieldH), "192.168.1.1").visible = false;
    b.button("Command60", win, QRect(286, 32, 60, kButtonH), "ping").visible = false;
    b.button("Command70", win, QRect(350, 32, 60, kButtonH), "WEB").visible = false;

    // The serial and the LAN "接続" share one place; the link choice shows one of them.
    b.button("Command11", win, QRect(496, 5, 96, 50), QT_TRANSLATE_NOOP("Form1", "接続"));
    // Same rectangle as Command11, so the two overlap exactly; Command61 starts hidden.
    b.button("Command61", win, QRect(496, 5, 96, 50), QT_TRANSLATE_NOOP("Form1", "接続")).visible =
        false;
    b.button("Command12", win, QRect(598, 5, 96, 50), QT_TRANSLATE_NOOP("Form1", "切断"));
    b.add(Kind::Image, "Image3", win, QRect(700, 5, 50, 50)).visible = false;

    // Legend of the lamp colours.
    b.lamp("Shape15", win, QPoint(756, 9)).backColor = kLampLit;
    // Shape15 is set to the lit colour, while Shape16 keeps the unlit colour every lamp starts
    // with; each has its caption beside it.
    b.note(win, QRect(774, 7, 48, kLabelH), QT_TRANSLATE_NOOP("Form1", "設定中"));
    b.lamp("Shape16", win, QPoint(756, 35));
    b.note(win, QRect(774, 33, 48, kLabelH), QT_TRANSLATE_NOOP("Form1", "非設定"));
}

// ---- page 0: motor gear --------------------------------------------------------------------

void addMountFamilies(LayoutBuilder& b) {
    const QString panel = "Picture3";
    // Picture3 lies inside Picture1, so addGearTable adds Picture1 before it calls this.
    b.panel(panel, "Picture1", QRect(4, 4, 434, 58));
    b.option(element("Option1", 0), panel, QRect(8, 6, 124, 22),
             QT_TRANSLATE_NOOP("Form1", "ビクセンSX2"), true);
    b.option(element("Option1", 1), panel, QRect(136, 6, 116, 22),
             QT_TRANSLATE_NOOP("Form1", "ビクセンAP"));
    b.option(element("Option1", 2), panel, QRect(256, 6, 150, 22),
             QT_TRANSLATE_NOOP("Form1", "タカハシNJP系"));
    // Element 3 sits on the second row, to the right of element 4, so the array index does not
    // follow the place on screen.
    b.option(element("Option1", 3), panel, QRect(300, 30, 100, 22),
             QT_TRANSLATE_NOOP("Form1", "その他"));
    b.option(element("Option1", 4), panel, QRect(8, 30, 280, 22),
             QT_TRANSLATE_NOOP("Form1", "ビクセンGP　スカイウォッチャーEQ5系"));
}

void addGearTable(LayoutBuilder& b, const QString& parent) {
    const QString table = "Picture1";
    b.panel(table, parent, QRect(6, 4, 444, 336));
    addMountFamilies(b);

    // Left edges of the four table columns. The headers use them as they are, and the fields sit 4
    // pixels further right.
    const int columns[] = {38, 138, 238, 338};
    const QString headers[] = {QT_TRANSLATE_NOOP("Form1", "モーターステップ"),
                               QT_TRANSLATE_NOOP("Form1", "マイクロステップ"),
                               QT_TRANSLATE_NOOP("Form1", "中間減速数"),
                               QT_TRANSLATE_NOOP("Form1", "赤道儀ｷﾞｱ歯数")};
    for (int c = 0; c < 4; ++c) b.note(table, QRect(columns[c], 68, 100, kLabelH), headers[c]);

    // Text2..Text5 hold the RA axis, Text6..Text9 the DEC axis; the motor steps start at 200.
    const struct {
        QString axis;
        int y;
        int firstField;
    } axes[] = {{QT_TRANSLATE_NOOP("Form1", "赤経"), 88, 2},
                {QT_TRANSLATE_NOOP("Form1", "赤緯"), 114, 6}};
    // Field names are firstField plus the column index, and only column 0 gets a design text.
    for (const auto& axis : axes) {
        b.note(table, QRect(6, axis.y + 3, 30, kLabelH), axis.axis);
        for (int c = 0; c < 4; ++c)
            b.field(QStringLiteral("Text%1").arg(axis.firstField + c), table,
                    QRect(columns[c] + 4, axis.y, 92, kFieldH), c == 0 ? "200" : "");
    }

    b.note(table, QRect(6, 145, 30, kLabelH), QT_TRANSLATE_NOOP("Form1", "係数"));
    b.field(text1(22), table, QRect(42, 142, 88, kFieldH));

    // The four microstep selectors stand 26 pixels apart and use SET buttons Command6(21) to
    // Command6(24).
    b.comboRow(table, QPoint(6, 170), 150, QT_TRANSLATE_NOOP("Form1", "赤経：標準時ステップ"),
               "Combo4", 80, microsteps(), 21);
    b.comboRow(table, QPoint(6, 196), 150, QT_TRANSLATE_NOOP("Form1", "赤経：　導入時ステップ"),
               "Combo5", 80, microsteps(), 22);
    b.comboRow(table, QPoint(6, 222), 150, QT_TRANSLATE_NOOP("Form1", "赤緯：標準時ステップ"),
               "Combo6", 80, microsteps(), 23);
    b.comboRow(table, QPoint(6, 248), 150, QT_TRANSLATE_NOOP("Form1", "赤緯：　導入時ステップ"),
               "Combo7", 80, microsteps(), 24);

    b.note(table, QRect(6, 281, 150, kLabelH), "Maximum slew rate (°/s)");
    // Text10 and Text11 have no design text; their labels stand three pixels below their tops.
    b.field("Text10", table, QRect(158, 278, 130, kFieldH));
    b.note(table, QRect(6, 307, 150, kLabelH), QT_TRANSLATE_NOOP("Form1", "導入最高速（倍）"));
    b.field("Text11", table, QRect(158, 304, 80, kFieldH));
    b.note(table, QRect(242, 307, 52, kLabelH), QT_TRANSLATE_NOOP("Form1", "対恒星時"));
    b.note(table, QRect(296, 307, 16, kLabelH), QT_TRANSLATE_NOOP("Form1", "倍"));
}

void addSlewSpeed(LayoutBuilder& b, const QString& parent) {
    b.note(parent, QRect(6, 351, 76, kLabelH), QT_TRANSLATE_NOOP("Form1", "導入スピード"));
    b.field(text1(49), parent, QRect(84, 348, 70, kFieldH));
    b.note(parent, QRect(158, 351, 28, kLabelH), "°/S");
    b.field("Text12", parent, QRect(188, 348, 70, kFieldH));
    b.note(parent, QRect(262, 351, 100, kLabelH), QT_TRANSLATE_NOOP("Form1", "倍（対恒星時）"));

    const char* const percentages[] = {"50%",  "55%",  "60%",  "65%",  "70%",  "75%",
                                       "80%",  "85%",  "90%",  "95%",  "100%", "150%",
                                       "200%", "250%", "300%", "350%", "400%"};
    // Seventeen speed buttons in two rows: indexes 0 to 8 on the first row, 9 to 16 on the second
    // starting again at the left. So index 11 lands in column 2, at x 100, y 402.
    for (int i = 0; i <= 16; ++i) {
        const int row = i < 9 ? 0 : 1;
        const int column = row == 0 ? i : i - 9;
        b.button(element("Command48", i), parent, QRect(6 + column * 47, 376 + row * 26, 45, 24),
                 percentages[i]);
    }
    b.note(parent, QRect(6, 430, 426, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "（保存できるのは200%までで専用ファームのみ）"));
}

void addBacklashAndAcceleration(LayoutBuilder& b, const QString& parent) {
    // Caption and field share the index and the SET index is one higher:
    // Command5(8)/Text1(8)/Command6(9), then Command5(9)/Text1(9)/Command6(10).
    b.fieldRow(parent, QPoint(6, 456), 160, 80, 8,
               QT_TRANSLATE_NOOP("Form1", "バックラッシュ　赤経"), 8, 9);
    b.fieldRow(parent, QPoint(6, 484), 160, 80, 9,
               QT_TRANSLATE_NOOP("Form1", "バックラッシュ　赤緯"), 9, 10);

    // Both acceleration selectors offer the five grades, with SET buttons 25 and 26 side by side.
    b.comboRow(parent, QPoint(6, 516), 40, QT_TRANSLATE_NOOP("Form1", "加速時"), "Combo8", 60,
               grades(), 25);
    b.comboRow(parent, QPoint(176, 516), 40, QT_TRANSLATE_NOOP("Form1", "減速時"), "Combo9", 60,
               grades(), 26);
    b.note(parent, QRect(6, 544, 428, kLabelH),
           QT_TRANSLATE_NOOP(
               "Form1", "加減速倍率　（赤経、赤緯共通）５段階　1:最高速加速 >>>>> 5:最低速加速"));
}

void addCalculator(LayoutBuilder& b, const QString& parent) {
    b.note(
        parent, QRect(458, 4, 346, 32),
        QT_TRANSLATE_NOOP(
            "Form1",
            "上記の表に数値を入力し計算パネルを選択すると下記のモーターギア設定が計算されます。"));
    // Image1 has no text; ControlDesign carries no picture.
    b.add(Kind::Image, "Image1", parent, QRect(458, 40, 100, 44));
    b.button("Command44", parent, QRect(566, 49, 64, 26), QT_TRANSLATE_NOOP("Form1", "計算"));

    // The "書き込み中" panel, shown while a long write runs.
    b.panel("Picture7", parent, QRect(640, 44, 160, 36)).visible = false;
    // Label3 covers the whole of Picture7, from its top-left corner.
    b.label("Label3", "Picture7", QRect(0, 0, 160, 36), QT_TRANSLATE_NOOP("Form1", "書き込み中"));

    b.note(parent, QRect(458, 90, 346, 32),
           QT_TRANSLATE_NOOP("Form1",
                             "＝　赤道儀のウオーム歯車の歯数×中間ギア（ベルトプーリー）×モーターの"
                             "１回転のステップ数／"
                             "360"));
    // The MaxRate row uses index 0 for its caption, field and SET button alike; the next two rows
    // use 3 and 4 in the same way.
    b.fieldRow(parent, QPoint(458, 128), 166, 90, 0, "MaxRate", 0, 0);
    b.fieldRow(parent, QPoint(458, 156), 166, 90, 3,
               QT_TRANSLATE_NOOP("Form1", "ステップ/ウォーム１回転"), 3, 3);
    b.fieldRow(parent, QPoint(458, 184), 166, 90, 4,
               QT_TRANSLATE_NOOP("Form1", "赤緯ウォーム対ステップ"), 4, 4);
    b.note(parent, QRect(458, 212, 346, 32),
           QT_TRANSLATE_NOOP("Form1",
                             "MaxRate値を小さくすると導入スピードが上がります。（最小値25）"));

    b.button("Command19", parent, QRect(458, 248, 150, 26),
             QT_TRANSLATE_NOOP("Form1", "コントローラ書込"));
    b.note(parent, QRect(458, 278, 346, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "計算が終わりましたらコントローラーに書き込みができます。"));
}

void addDirectionButtons(LayoutBuilder& b, const QString& parent) {
    // Each direction button has its own lamp, Shape1 to Shape4, in two rows of two.
    b.lampButton(parent, QRect(458, 302, 100, kButtonH), "Command1",
                 QT_TRANSLATE_NOOP("Form1", "赤経方位+"), "Shape1");
    b.lampButton(parent, QRect(588, 302, 100, kButtonH), "Command2",
                 QT_TRANSLATE_NOOP("Form1", "赤経方位-"), "Shape2");
    b.lampButton(parent, QRect(458, 330, 100, kButtonH), "Command3",
                 QT_TRANSLATE_NOOP("Form1", "赤緯高度+"), "Shape3");
    b.lampButton(parent, QRect(588, 330, 100, kButtonH), "Command4",
                 QT_TRANSLATE_NOOP("Form1", "赤緯高度-"), "Shape4");
}

// The motor-gear panel: shown only for the controller model that has these settings.
void addMotorGearPanel(LayoutBuilder& b, const QString& parent) {
    const QString panel = "Picture6";
    // The panel starts hidden; its six rows are added all the same.
    b.panel(panel, parent, QRect(458, 362, 346, 216)).visible = false;
    const struct {
        int caption;
        QString text;
        int field;
        int set;
    } rows[] = {
        {1, QT_TRANSLATE_NOOP("Form1", "RAモーターステップ/１度"), 1, 1},
        {16, QT_TRANSLATE_NOOP("Form1", "RAモーター回転方向"), 100, -1},
        {18, QT_TRANSLATE_NOOP("Form1", "RAマイクロステップ"), 101, -1},
        {2, QT_TRANSLATE_NOOP("Form1", "DECモーターステップ/１度"), 2, 2},
        {17, QT_TRANSLATE_NOOP("Form1", "DECモーター回転方向"), 102, -1},
        {19, QT_TRANSLATE_NOOP("Form1", "DECマイクロステップ"), 103, -1},
    };
    // Rows are 26 pixels apart from y 4, so the sixth sits at y 134, above the note at 162.
    int y = 4;
    for (const auto& row : rows) {
        // The rotation-direction and microstep rows pass set -1, so only the two per-degree rows
        // get SET buttons. Their fields are Text1(100) to Text1(103).
        b.fieldRow(panel, QPoint(4, y), 170, 84, row.caption, row.text, row.field, row.set);
        y += 26;
    }
    b.note(panel, QRect(4, 162, 338, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "1：正転（時計回り）　0：逆転（反時計回り）"));
    b.button("Command52", panel, QRect(4, 184, 100, 26), QT_TRANSLATE_NOOP("Form1", "書き込み"));
}

void addGearPage(LayoutBuilder& b) {
    // The order of these calls sets the order of the running Label names on this page.
    const QString p = page(0);
    addPage(b, p, QT_TRANSLATE_NOOP("Form1", "モーターギア設定"));
    addGearTable(b, p);
    addSlewSpeed(b, p);
    addBacklashAndAcceleration(b, p);
    addCalculator(b, p);
    addDirectionButtons(b, p);
    addMotorGearPanel(b, p);
}

// ---- page 1: date, time and site -----------------------------------------------------------

void addTimePage(LayoutBuilder& b) {
    const QString p = page(1);
    addPage(b, p, QT_TRANSLATE_NOOP("Form1", "日時/観測地"));
    b.note(
        p, QRect(10, 8, 780, kLabelH),
        QT_TRANSLATE_NOOP(
            "Form1", "正確に自動導入をするには必ず日時・観測地情報があっている必要があります。"));

    // Frame1 comes before Label4 to Label6, which it holds.
    b.add(Kind::Frame, "Frame1", p, QRect(10, 34, 440, 112),
          QT_TRANSLATE_NOOP("Form1", "　パソコンのシステム時間　"));
    b.label("Label4", "Frame1", QRect(14, 24, 412, 20), QT_TRANSLATE_NOOP("Form1", "現在時間JST"));
    b.label("Label5", "Frame1", QRect(14, 50, 412, 20), QT_TRANSLATE_NOOP("Form1", "世界時間UT"));
    b.label("Label6", "Frame1", QRect(14, 76, 412, 20), QT_TRANSLATE_NOOP("Form1", "時差 "));
    b.button("Command37", p, QRect(464, 60, 110, 26), QT_TRANSLATE_NOOP("Form1", "GPS 再捕捉"));

    // Caption and field share an index in each of these rows, while the SET buttons run 11, 12,
    // 13.
    b.fieldRow(p, QPoint(10, 162), 170, 110, 5, QT_TRANSLATE_NOOP("Form1", "観測地　経度"), 5, 11);
    b.fieldRow(p, QPoint(10, 192), 170, 110, 6, QT_TRANSLATE_NOOP("Form1", "観測地　緯度"), 6, 12);
    b.fieldRow(p, QPoint(10, 222), 170, 110, 7, QT_TRANSLATE_NOOP("Form1", "UTC OFFSET（時差）"), 7,
               13);
    b.note(p, QRect(354, 225, 200, kLabelH), QT_TRANSLATE_NOOP("Form1", "日本では+9になります。"));

    // What the controller reports as its date and time.
    b.note(p, QRect(10, 273, 30, kLabelH), QT_TRANSLATE_NOOP("Form1", "日時"));
    b.field(text1(14), p, QRect(42, 270, 110, kFieldH));
    b.note(p, QRect(160, 273, 20, kLabelH), "UT");
    b.field(text1(15), p, QRect(182, 270, 110, kFieldH));
    b.button("Command34", p, QRect(298, 269, 48, kButtonH), "Set");
    b.note(
        p, QRect(10, 300, 780, kLabelH),
        QT_TRANSLATE_NOOP(
            "Form1",
            "表示されている内容とパソコンのシステム時間とが相違がある場合はSETが必要になります。"));
}

// ---- page 2: limits, home position, mount mode and functions -------------------------------

void addLimitAngles(LayoutBuilder& b, const QString& p) {
    // The limit rows number their SET buttons downwards, 8 to 5, while captions and fields go up
    // from 10 to 13.
    b.fieldRow(p, QPoint(10, 10), 150, 80, 10, QT_TRANSLATE_NOOP("Form1", "子午線　西側"), 10, 8);
    // Shape20 elements 0 and 1 stand beside the first two rows, right of their SET buttons.
    b.lamp(element("Shape20", 0), p, QPoint(304, 15));
    b.note(p, QRect(322, 13, 60, kLabelH), QT_TRANSLATE_NOOP("Form1", "西の空"));
    b.fieldRow(p, QPoint(10, 38), 150, 80, 11, QT_TRANSLATE_NOOP("Form1", "子午線　東側"), 11, 7);
    b.lamp(element("Shape20", 1), p, QPoint(304, 43));
    b.note(p, QRect(322, 41, 60, kLabelH), QT_TRANSLATE_NOOP("Form1", "東の空"));
    b.fieldRow(p, QPoint(10, 66), 150, 80, 12, QT_TRANSLATE_NOOP("Form1", "天頂"), 12, 6);
    b.fieldRow(p, QPoint(10, 94), 150, 80, 13, QT_TRANSLATE_NOOP("Form1", "地平線"), 13, 5);
}

void addHomePosition(LayoutBuilder& b, const QString& p) {
    const QString panel = "Picture8";
    b.panel(panel, p, QRect(10, 128, 390, 114));
    b.note(panel, QRect(6, 9, 150, kLabelH), QT_TRANSLATE_NOOP("Form1", "○極北ホームポジション"));
    b.button("Command29", panel, QRect(160, 6, kSetW, kButtonH), "SET");
    // Inside Picture8 the field indexes (20, 21) differ from the caption indexes (14, 15), which
    // the SET buttons share.
    b.fieldRow(panel, QPoint(6, 36), 170, 80, 14,
               QT_TRANSLATE_NOOP("Form1", "HOMEポジション　高度"), 20, 14);
    b.fieldRow(panel, QPoint(6, 64), 170, 80, 15,
               QT_TRANSLATE_NOOP("Form1", "HOMEポジション　方位"), 21, 15);
    b.note(panel, QRect(6, 92, 378, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "方位：北 0、東 90、南 180、西 270"));
}

void addMountMode(LayoutBuilder& b, const QString& p) {
    const QString panel = "Picture5";
    b.panel(panel, p, QRect(10, 250, 390, 116));
    b.note(panel, QRect(6, 6, 200, kLabelH), QT_TRANSLATE_NOOP("Form1", "運用モード切替"));
    // Three mode buttons, 28 pixels apart, each with its lamp.
    b.lampButton(panel, QRect(6, 28, 130, kButtonH), "Command55",
                 QT_TRANSLATE_NOOP("Form1", "ドイツ型モード"), "Shape17");
    b.lampButton(panel, QRect(6, 56, 130, kButtonH), "Command53",
                 QT_TRANSLATE_NOOP("Form1", "フォーク型モード"), "Shape19");
    b.lampButton(panel, QRect(6, 84, 130, kButtonH), "Command56",
                 QT_TRANSLATE_NOOP("Form1", "経緯台モード"), "Shape18");
    b.note(panel, QRect(166, 61, 216, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "設定後電源を入れなおしてください"));
}

// One function with its ON and OFF buttons, each with its lamp, and an optional note.
struct FunctionRow {
    QString title;
    QString onButton, onCaption, onLamp;
    QString offButton, offCaption, offLamp;
    QString note;
    bool noteBelow;  // the note is too long to stand beside the buttons
};

void addFunctions(LayoutBuilder& b, const QString& p) {
    const FunctionRow rows[] = {
        {QT_TRANSLATE_NOOP("Form1", "標準スピード運転子午線制限停止動作"), "Command8", "Limit ON",
         "Shape5", "Command7", "Limit OFF", "Shape6", "", false},
        {QT_TRANSLATE_NOOP("Form1", "自動導入子午線自動反転"), "Command21", "ON", "Shape7",
         "Command20", "OFF", "Shape8", "", false},
        {QT_TRANSLATE_NOOP("Form1", "恒星時運転子午線自動反転"), "Command15", "ON", "Shape9",
         "Command16", "OFF", "Shape10", QT_TRANSLATE_NOOP("Form1", "設定は保存されません"), false},
        {QT_TRANSLATE_NOOP("Form1", "子午線反転時動作一旦停止"), "Command17", "ON", "Shape11",
         "Command18", "OFF", "Shape12",
         QT_TRANSLATE_NOOP("Form1", "ステータスを読み込まないので接続時は緑色のままです。"), true},
        {QT_TRANSLATE_NOOP("Form1", "ビープ音　有無"), "Command13", "ON", "Shape13", "Command14",
         "OFF", "Shape14", "", false},
    };
    // Rows start at y 10 and step by 60, or by 78 when a row's note goes below its buttons. The
    // fourth row is the only such one, so the rows stand at 10, 70, 130, 190 and 268.
    int y = 10;
    for (const FunctionRow& row : rows) {
        b.note(p, QRect(414, y, 380, kLabelH), row.title);
        b.lampButton(p, QRect(424, y + 20, 90, kButtonH), row.onButton, row.onCaption, row.onLamp);
        b.lampButton(p, QRect(548, y + 20, 90, kButtonH), row.offButton, row.offCaption,
                     row.offLamp);
        // An empty note adds no label and takes no running name. A short note stands to the right
        // of the OFF lamp.
        if (!row.note.isEmpty() && row.noteBelow)
            b.note(p, QRect(424, y + 48, 370, kLabelH), row.note);
        else if (!row.note.isEmpty())
            b.note(p, QRect(672, y + 23, 130, kLabelH), row.note);
        y += row.noteBelow ? 78 : 60;
    }
}

void addLimitsPage(LayoutBuilder& b) {
    const QString p = page(2);
    addPage(b, p, QT_TRANSLATE_NOOP("Form1", "動作制限項目"));
    addLimitAngles(b, p);
    addHomePosition(b, p);
    addMountMode(b, p);
    addFunctions(b, p);

    // Hints shown until the window has come up.
    b.panel("Picture4", p, QRect(10, 540, 790, 50));
    // Label2 elements 0 and 1 sit inside Picture4 at the foot of the page.
    b.label(element("Label2", 0), "Picture4", QRect(8, 6, 770, kLabelH),
            QT_TRANSLATE_NOOP("Form1", "最初に接続パネルを選択します。"));
    b.label(element("Label2", 1), "Picture4", QRect(8, 26, 770, kLabelH),
            QT_TRANSLATE_NOOP("Form1", "コントローラーからデーターが取得できます。"));
}

// ---- page 3: running the mount -------------------------------------------------------------

void addOperationPage(LayoutBuilder& b) {
    const QString p = page(3);
    addPage(b, p, QT_TRANSLATE_NOOP("Form1", "運転動作"));

    // Each row: its heading (an element of Label1) and its buttons, left to right.
    const struct {
        int y;
        QString heading;
        std::vector<std::pair<QString, QString>> buttons;  // name, caption
    } rows[] = {
        {12,
         QT_TRANSLATE_NOOP("Form1", "モーター運転動作"),
         {{"Command10", "ON"}, {"Command9", "OFF"}}},
        {50,
         QT_TRANSLATE_NOOP("Form1", "追尾レート"),
         {{"Command27", QT_TRANSLATE_NOOP("Form1", "恒星時")},
          {"Command49", QT_TRANSLATE_NOOP("Form1", "キングレート")},
          {"Command26", QT_TRANSLATE_NOOP("Form1", "月")},
          {"Command25", QT_TRANSLATE_NOOP("Form1", "太陽")},
          {"Command24", QT_TRANSLATE_NOOP("Form1", "星景0.5x")}}},
        {88,
         QT_TRANSLATE_NOOP("Form1", "ガイドスピード"),
         {{"Command43", "×0.25"},
          {"Command42", "×0.5"},
          {"Command41", "×1.0"},
          {"Command40", "×2.0"}}},
        {126,
         QT_TRANSLATE_NOOP("Form1", "導入スピード"),
         {{"Command47", "×8.0"}, {"Command46", "×24"}, {"Command45", "×48"}, {"Command50", "MAX"}}},
        {176,
         QT_TRANSLATE_NOOP("Form1", "HOME運転動作"),
         {{"Command51", QT_TRANSLATE_NOOP("Form1", "導入")}}},
        {214,
         QT_TRANSLATE_NOOP("Form1", "PARK運転動作"),
         {{"Command57", QT_TRANSLATE_NOOP("Form1", "導入")},
          {"Command59", QT_TRANSLATE_NOOP("Form1", "解除")}}},
        {252,
         QT_TRANSLATE_NOOP("Form1", "PARK位置設定"),
         {{"Command58", QT_TRANSLATE_NOOP("Form1", "設定")}}},
    };
    // Headings are numbered Label1(0) to Label1(6) in row order.
    int heading = 0;
    for (const auto& row : rows) {
        b.label(element("Label1", heading++), p, QRect(10, row.y + 4, 150, kLabelH), row.heading);
        // Buttons start at x 170 and step by 102, leaving 6 pixels between 96-pixel buttons; a row
        // of five ends at x 674.
        int x = 170;
        for (const auto& [name, caption] : row.buttons) {
            b.button(name, p, QRect(x, row.y, 96, 26), caption);
            x += 102;
        }
    }

    // Fine frequency trim, a factory setting: hidden until a row heading is clicked.
    const QString trim = "Picture9";
    // Picture9 starts hidden, below the last row at y 252.
    b.panel(trim, p, QRect(10, 300, 420, 70)).visible = false;
    b.note(trim, QRect(8, 6, 200, kLabelH), QT_TRANSLATE_NOOP("Form1", "微速増減（工場設定）"));
    b.button("Command23", trim, QRect(8, 32, 96, 26), "+0.02Hz");
    b.button("Command22", trim, QRect(110, 32, 96, 26), "-0.02Hz");
    b.button("Command54", trim, QRect(212, 32, 96, 26), "RESET");
}

// ---- page 4: wireless ----------------------------------------------------------------------

void addWirelessCredentials(LayoutBuilder& b, const QString& p, int y, const QString& heading,
                            int ssidField, int passwordField, int firstSet) {
    b.note(p, QRect(10, y, 300, kLabelH), heading);
    b.note(p, QRect(20, y + 25, 110, kLabelH), " SSID");
    // Each credentials block uses SET buttons firstSet and firstSet + 1: 17 and 18 for the first
    // block, 19 and 20 for the second.
    b.field(text1(ssidField), p, QRect(134, y + 22, 200, kFieldH));
    b.button(setButton(firstSet), p, QRect(338, y + 21, kSetW, kButtonH), "SET");
    b.note(p, QRect(20, y + 53, 110, kLabelH), "PASSWORD");
    b.field(text1(passwordField), p, QRect(134, y + 50, 200, kFieldH));
    b.button(setButton(firstSet + 1), p, QRect(338, y + 49, kSetW, kButtonH), "SET");
}

void addWirelessPage(LayoutBuilder& b) {
    const QString p = page(4);
    addPage(b, p, QT_TRANSLATE_NOOP("Form1", "WiFi設定"));

    b.note(p, QRect(10, 15, 120, kLabelH), QT_TRANSLATE_NOOP("Form1", "IP adress"));
    b.field(text1(55), p, QRect(134, 12, 200, kFieldH));
    // Channel entries are " 1" to " 9" and "10", with SET button Command6(16).
    b.comboRow(p, QPoint(10, 44), 122, QT_TRANSLATE_NOOP("Form1", "使用チャンネル"), "Combo3", 70,
               channels(), 16);

    addWirelessCredentials(b, p, 84, QT_TRANSLATE_NOOP("Form1", "アクセスポイント"), 23, 24, 17);
    addWirelessCredentials(b, p, 174, QT_TRANSLATE_NOOP("Form1", "ステーションモード"), 40, 41, 19);

    b.note(p, QRect(10, 268, 400, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "起動時のWIFIモード（設定後再起動が必要）"));
    b.button("Command35", p, QRect(20, 290, 140, 26),
             QT_TRANSLATE_NOOP("Form1", "アクセスポイント"));
    b.button("Command36", p, QRect(166, 290, 120, 26), QT_TRANSLATE_NOOP("Form1", "ステーション"));
}

// ---- below the tab control -----------------------------------------------------------------

void addLowerStrip(LayoutBuilder& b) {
    const QString win;
    b.note(win, QRect(6, 706, 216, kLabelH),
           QT_TRANSLATE_NOOP("Form1", "赤道儀モデル　プリセット(タイトル）"));
    // The preset combo has no design text, only its five items.
    b.combo("Combo2", win, QRect(224, 703, 90, kFieldH), {"AP", "GP", "EQ5", "NJP", "USER"});
    b.button("Command28", win, QRect(318, 702, 120, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "USERﾌﾟﾘｾｯﾄ保存"));
    b.button("Command38", win, QRect(442, 702, 90, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "手動計算"));
    // Opens the traffic monitor: every command sent and reply received, and where it went.
    b.button("Command82", win, QRect(536, 702, 72, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "通信ログ"));
    // Command6(27) and Command6(28) carry on the SET-button array here, outside any page.
    b.button(setButton(27), win, QRect(612, 702, 120, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "工場出荷時設定"));
    b.button(setButton(28), win, QRect(736, 702, 84, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "再起動"));

    b.button("Command30", win, QRect(6, 734, 100, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "ガイド×0.5"));
    b.button("Command31", win, QRect(110, 734, 90, kButtonH), QT_TRANSLATE_NOOP("Form1", "微動×8"));
    b.button("Command32", win, QRect(204, 734, 90, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "粗動×20"));
    b.button("Command33", win, QRect(298, 734, 90, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "導入×48"));
    // Night vision: the window's look alone, red on black (checkable, Ctrl+Shift+N).
    b.button("Command83", win, QRect(392, 734, 40, kButtonH), QT_TRANSLATE_NOOP("Form1", "夜間"))
        .toolTip = QT_TRANSLATE_NOOP("Form1", "夜間モード（赤）  Ctrl+Shift+N");
    // The window's language: the system's until the operator chooses one; Japanese by design.
    const QString japanese = QT_TRANSLATE_NOOP("Form1", "日本語");
    // The entry and the starting edit text are the same source string that languageEntry returns
    // for Japanese, so languageFromEntry recognises the starting text.
    b.combo("Combo10", win, QRect(436, 735, 72, kFieldH), {japanese, QStringLiteral("English")},
            japanese)
        .toolTip = QT_TRANSLATE_NOOP("Form1", "言語 / Language");

    // What a support request needs, in one file.
    b.button("Command85", win, QRect(512, 734, 96, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "サポート情報…"));
    // A backup of what the last read brought in, and its restore: offered once a read completes.
    b.button("Command80", win, QRect(612, 734, 102, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "設定保存…"))
        .enabled = false;
    // Both backup buttons start disabled.
    b.button("Command81", win, QRect(718, 734, 102, kButtonH),
             QT_TRANSLATE_NOOP("Form1", "設定復元…"))
        .enabled = false;

    // Fields that hold replies nobody needs to see: below the window's visible area.
    for (int i = 16; i <= 19; ++i)
        b.field(text1(i), win, QRect(6 + (i - 16) * 84, kHiddenY, 80, kFieldH));
    // Text1(16) to Text1(19) stand at x 6, 90, 174 and 258 at kHiddenY. Text1(99) starts with the
    // text Text1.
    b.field(text1(99), win, QRect(342, kHiddenY, 120, kFieldH), "Text1");
}

}  // namespace

std::vector<ControlDesign> form1Layout() {
    LayoutBuilder b;
    addLinkControls(b);
    // SSTab1 is added after the link controls and before any page, since each page names it as its
    // parent.
    b.add(ControlKind::TabControl, "SSTab1", QString(), QRect(4, 62, 818, 634));
    addGearPage(b);
    addTimePage(b);
    addLimitsPage(b);
    addOperationPage(b);
    addWirelessPage(b);
    addLowerStrip(b);
    // Each call builds a fresh builder, so the running names start again from Label7.
    return b.take();
}

}  // namespace qx
