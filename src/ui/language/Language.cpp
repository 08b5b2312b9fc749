/*
 * Chooses and applies the window's language. The free functions map between Language values, the
 * codes stored in the preferences, the combo entries and the system's UI language tags.
 * LanguageSwitch owns two translators and removes whatever it installed before loading the next
 * pair. On destruction it removes them too, so the application keeps no translator of a destroyed
 * switch.
 */
#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qx {

Language systemLanguage(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // Only the primary subtag counts, cut at '-' or '_': "en-GB" and "en_US" both give "en".
        // The first tag that is ja or en decides, so ["de-DE", "en-GB", "ja"] gives English.
        const QString primary = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (primary.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0)
            return Language::Japanese;
        if (primary.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return Language::English;
    }
    return Language::Japanese;
}

Language startLanguage(const std::optional<QString>& chosen, const QStringList& uiLanguages) {
    if (chosen)
        if (const std::optional<Language> language = languageFromCode(*chosen)) return *language;
    return systemLanguage(uiLanguages);
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> languageFromCode(const QString& code) {
    if (code == QLatin1String("ja")) return Language::Japanese;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString languageEntry(Language language) {
    // QT_TRANSLATE_NOOP only marks the Japanese entry, so it comes back as the source text, the
    // same string the layout gives Combo10.
    return language == Language::English ? QStringLiteral("English")
                                         : QString::fromUtf8(QT_TRANSLATE_NOOP("Form1", "日本語"));
}

std::optional<Language> languageFromEntry(const QString& entry) {
    for (Language language : {Language::Japanese, Language::English})
        if (entry == languageEntry(language)) return language;
    return std::nullopt;
}

LanguageSwitch::~LanguageSwitch() {
    removeAll();
}

void LanguageSwitch::removeAll() {
    if (toolInstalled_) QCoreApplication::removeTranslator(&tool_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    toolInstalled_ = qtInstalled_ = false;
}

void LanguageSwitch::use(Language language) {
    // Removing first lets use be called again with either language. For Japanese the tool
    // translator is not loaded, so it stays uninstalled.
    removeAll();
    current_ = language;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString code = languageCode(language);
    // Japanese is the source text: the tool needs no translation for it, Qt's own texts do.
    if (language == Language::English && tool_.load(QStringLiteral(":/i18n/quorvelx_en.qm")))
        toolInstalled_ = QCoreApplication::installTranslator(&tool_);
    // Qt's own translation is looked for in Qt's translations folder, then in a translations
    // folder beside the executable. When neither has it, Qt's texts stay untranslated and
    // qtInstalled_ stays false.
    if (qt_.load(QStringLiteral("qtbase_") + code, qtFolder) ||
        qt_.load(QStringLiteral("qtbase_") + code,
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    // Installing and removing post a LanguageChange to the application, which posts one to every
    // window: delivered here, every open window shows the new language before this returns.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace qx
