#include "ui/language/UiText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace qx {

namespace {

// Texts the core builds from a format and a value. Each is marked where the core uses it, too.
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
};

// The texts the tool puts in a field itself.
const char* const kFieldMarks[] = {
    QT_TRANSLATE_NOOP("Form1", "読込中…"),
};

struct Format {
    const char* source;
    QRegularExpression pattern;  // the Japanese text with each %n as a group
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
        formats.push_back(
            {source, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption)});
    }
    return formats;
}

QString translated(const char* source) {
    return QCoreApplication::translate(kUiTextContext, source);
}

}  // namespace

QString uiText(const QString& source) {
    if (source.isEmpty()) return source;
    const QByteArray utf8 = source.toUtf8();
    const QString exact = translated(utf8.constData());
    if (exact != source) return exact;
    static const std::vector<Format> formats = makeFormats();
    for (const Format& format : formats) {
        const QRegularExpressionMatch m = format.pattern.match(source);
        if (!m.hasMatch()) continue;
        QString text = translated(format.source);
        // A value in a format can itself be a text of the tool (the reason of a refusal).
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) text = text.arg(uiText(m.captured(i)));
        return text;
    }
    return source;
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
