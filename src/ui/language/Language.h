#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

namespace qx {

// The languages of the window. Japanese is the tool's own: its texts are written in it.
enum class Language { Japanese, English };

// The first of Japanese or English in the system's list of UI languages (QLocale::uiLanguages(),
// "ja-JP", "en-GB" ...); Japanese when neither is there (the C / POSIX locale among others).
Language systemLanguage(const QStringList& uiLanguages);

// The language the window starts in: the operator's choice ("ja", "en" in the tool's preferences
// file) when there is a valid one, else the system's.
Language startLanguage(const std::optional<QString>& chosen, const QStringList& uiLanguages);

// The key of the tool's preferences file: "ja", "en".
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);

// The entries of the language combo (Combo10) as the control model holds them: "日本語", "English".
QString languageEntry(Language language);
std::optional<Language> languageFromEntry(const QString& entry);

// Puts a language in force for the whole program: the tool's translation and Qt's own (the
// standard buttons, the file dialogs). Installing a translator sends every widget a
// LanguageChange, on which it shows its texts again.
class LanguageSwitch {
public:
    LanguageSwitch() = default;
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;
    ~LanguageSwitch();

    void use(Language language);
    Language current() const { return current_; }

private:
    void removeAll();

    Language current_ = Language::Japanese;
    QTranslator tool_;
    QTranslator qt_;
    bool toolInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace qx
