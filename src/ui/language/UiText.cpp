#include "ui/language/UiText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>
#include <vector>

namespace qx {

namespace {

// Texts the core builds from a format and its values. Each is marked where the core uses it, too.
// They are tried in this order and the first that matches wins, so a format that holds another
// comes before it (a value may itself be a text of the tool), and "COM%1（%2）", which fits any
// text from "COM" to "）", comes last.
const char* const kFormats[] = {
    QT_TRANSLATE_NOOP("Form1", "現在時間JST：   %1"),
    QT_TRANSLATE_NOOP("Form1", "世界時刻 UT：　%1"),
    QT_TRANSLATE_NOOP("Form1", "時差 :   %1 時間"),
    QT_TRANSLATE_NOOP("Form1", "書き込まれませんでした：%1"),
    QT_TRANSLATE_NOOP("Form1", "ファイルを読めません: %1"),
    QT_TRANSLATE_NOOP("Form1", "保存できませんでした: %1"),
    QT_TRANSLATE_NOOP("Form1", "確認できません: 「%1」が返りました"),
    QT_TRANSLATE_NOOP("Form1", "形式の版 %1 は読めません（このツールが読めるのは版 %2 です）"),
    QT_TRANSLATE_NOOP("Form1", "ファイルが壊れています（%1 バイト目: %2）"),
    QT_TRANSLATE_NOOP("Form1", "制御文字 (U+%1) は送れません"),
    QT_TRANSLATE_NOOP("Form1", "「%1」は送れません（半角の英数字と記号だけが送れます）"),
    // The box of a port that did not open, and the factory reset's question with its backup.
    QT_TRANSLATE_NOOP("Form1", "現在使用できるポートがありません。\n\n%1"),
    QT_TRANSLATE_NOOP("Form1", "工場設定値に戻しますか？\n%1"),
    // Why a connect failed (link/ConnectDiagnosis.cpp).
    QT_TRANSLATE_NOOP("Form1", "ping には応答しましたが、%1"),
    QT_TRANSLATE_NOOP("Form1",
                      "%1 のポート 9999 が接続を拒否しました（待ち受けていません）。"
                      "コントローラーの LAN 機能か、アドレスを確かめてください。"),
    QT_TRANSLATE_NOOP("Form1",
                      "%1 のポート 9999 が %2 秒以内に応答しませんでした。"
                      "コントローラーの LAN 機能か、アドレスを確かめてください。"),
    QT_TRANSLATE_NOOP("Form1", "%1 のポート 9999 に接続できませんでした: %2"),
    QT_TRANSLATE_NOOP(
        "Form1",
        "%1 の機器が見つかりません。USB アダプターが外れているか、ポート番号が違います。\n%2"),
    QT_TRANSLATE_NOOP(
        "Form1",
        "%1 は他のプログラムが使用中です。\n使用中のプログラム: %2（プロセス ID %3）\n"
        "そのプログラムの接続を切るか終了してから、もう一度接続してください。"),
    QT_TRANSLATE_NOOP("Form1",
                      "%1 は他のプログラムが使用中です。\n"
                      "そのプログラムの接続を切るか終了してから、もう一度接続してください。"),
    QT_TRANSLATE_NOOP("Form1",
                      "%1 を開く権限がありません。\nユーザーを dialout グループに加えてください:\n"
                      "sudo adduser \"$USER\" dialout\nその後、ログインし直してください。"),
    QT_TRANSLATE_NOOP("Form1", "%1 を開けませんでした: %2"),
    QT_TRANSLATE_NOOP("Form1", "存在するポート: %1"),
    // What "検出" tried (shell/PortFinder.cpp): a row of the traffic log, a line of its tooltip.
    QT_TRANSLATE_NOOP("Form1", "検出 %1"),
    QT_TRANSLATE_NOOP("Form1", "%1: 応答 %2"),
    QT_TRANSLATE_NOOP("Form1", "%1: 応答なし"),
    QT_TRANSLATE_NOOP("Form1", "%1: 使用中（%2）"),
    QT_TRANSLATE_NOOP("Form1", "%1: 使用中"),
    QT_TRANSLATE_NOOP("Form1", "%1: 開けません（%2）"),
    QT_TRANSLATE_NOOP("Form1", "%1, プロセス ID %2"),
    QT_TRANSLATE_NOOP("Form1", "COM%1 を選びました。"),
    // The automatic backups (write/AutomaticBackup.cpp).
    QT_TRANSLATE_NOOP(
        "Form1",
        "自動バックアップなし（%1）: 読み込みが完了していないため、保存する設定がありません"),
    QT_TRANSLATE_NOOP("Form1", "自動バックアップ失敗（%1）: %2"),
    QT_TRANSLATE_NOOP("Form1", "自動バックアップを保存できませんでした: %1"),
    QT_TRANSLATE_NOOP("Form1", "自動バックアップ: %1"),
    QT_TRANSLATE_NOOP("Form1", "フォルダーを作れません: %1"),
    QT_TRANSLATE_NOOP("Form1", "書き込めません: %1"),
    QT_TRANSLATE_NOOP("Form1", "COM%1（%2）"),
};

// The texts the tool puts in a field itself.
const char* const kFieldMarks[] = {
    QT_TRANSLATE_NOOP("Form1", "読込中…"),
};

struct Format {
    const char* source;
    QRegularExpression pattern;  // the Japanese text with each %n as a group
    bool lines;                  // a text of several lines
};

std::vector<Format> makeFormats() {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    std::vector<Format> formats;
    for (const char* source : kFormats) {
        const QString text = QString::fromUtf8(source);
        QString pattern;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
            pattern += QStringLiteral("(.*)");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from));
        formats.push_back({source,
                           QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                              QRegularExpression::DotMatchesEverythingOption),
                           text.contains(QLatin1Char('\n'))});
    }
    return formats;
}

QString translated(const char* source) {
    return QCoreApplication::translate(kUiTextContext, source);
}

// The format's translation around the values `m` found, each shown as a text of the tool itself
// (a value can be one: the reason of a refusal).
QString filledIn(const Format& format, const QRegularExpressionMatch& m) {
    QString text = translated(format.source);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) text = text.arg(uiText(m.captured(i)));
    return text;
}

std::optional<QString> fromFormat(const QString& source, bool ofLines) {
    static const std::vector<Format> formats = makeFormats();
    for (const Format& format : formats) {
        if (format.lines != ofLines) continue;
        const QRegularExpressionMatch m = format.pattern.match(source);
        if (m.hasMatch()) return filledIn(format, m);
    }
    return std::nullopt;
}

}  // namespace

QString uiText(const QString& source) {
    if (source.isEmpty()) return source;
    const QByteArray utf8 = source.toUtf8();
    const QString exact = translated(utf8.constData());
    if (exact != source) return exact;
    if (std::optional<QString> text = fromFormat(source, true)) return *text;
    // Lines that no format of several lines holds (what "検出" tried) are texts each.
    if (source.contains(QLatin1Char('\n'))) {
        QStringList lines = source.split(QLatin1Char('\n'));
        for (QString& line : lines) line = uiText(line);
        return lines.join(QLatin1Char('\n'));
    }
    return fromFormat(source, false).value_or(source);
}

QString uiFieldText(const QString& content) {
    for (const char* mark : kFieldMarks)
        if (content == QString::fromUtf8(mark)) return translated(mark);
    return content;
}

bool hasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3400 && u <= 0x4DBF))
            return true;
    }
    return false;
}

}  // namespace qx
