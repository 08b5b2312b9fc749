#pragma once

#include <QString>

namespace qx {

// The context under which the layout and the core mark the window's texts (QT_TRANSLATE_NOOP).
inline constexpr char kUiTextContext[] = "Form1";

// A text of the tool as the window shows it in the language in force. The control model and the
// core keep the Japanese source; this is where it becomes English. A text built from a marked
// format ("時差 :   %1 時間") is shown with the format translated and its values as they are.
// A text that is no marked source (a value from the controller or the operator) comes back as is.
QString uiText(const QString& source);

// A text box's content: a value, except for the few marks the tool itself puts in a field while
// it waits ("読込中…").
QString uiFieldText(const QString& content);

// Whether a text holds a Japanese character: kana, half-width kana, kanji, CJK punctuation or a
// full-width form.
bool hasJapanese(const QString& text);

}  // namespace qx
