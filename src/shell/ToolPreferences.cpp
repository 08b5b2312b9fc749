/*
 * Holds tool preferences as key=value lines, keeping their file order. load reads the file in the
 * settings folder; a missing, unreadable or non-UTF-8 file gives empty preferences that still know
 * the folder, so a later save writes a fresh file. setValue replaces or appends an entry, refusing
 * what could not be read back, and save writes every entry atomically.
 */
#include "shell/ToolPreferences.h"

#include <QStringDecoder>

#include "shell/SettingsFiles.h"

namespace qx {

namespace {

// A key or value with a line break would split into lines on save and read back differently.
bool isSingleLine(const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

// The text of the file, or nothing when it is not UTF-8 text.
std::optional<QString> fileText(const FileStart& file) {
    // A file marked cut, or one holding a NUL byte, is treated as not text, as is any invalid
    // UTF-8.
    if (file.cut || file.bytes.contains('\0')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

ToolPreferences ToolPreferences::load(const QString& folder) {
    ToolPreferences preferences;
    preferences.folder_ = folder;
    const std::optional<FileStart> file =
        readFileStart(settingsFilePath(folder, kToolPreferencesFile));
    const std::optional<QString> text = file ? fileText(*file) : std::nullopt;
    if (!text) return preferences;
    for (const QString& rawLine : text->split(QLatin1Char('\n'))) {
        // Lines ended by CRLF lose their '\r', so both line endings read the same.
        const QString line = rawLine.endsWith(QLatin1Char('\r')) ? rawLine.chopped(1) : rawLine;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // indexOf gives -1 without an '=' and 0 for a line starting with one; both are skipped,
        // the latter since its key would be empty.
        if (equals <= 0) continue;  // a blank line or one that is no setting
        const QString key = line.left(equals).trimmed();
        // Keys are trimmed before the check, so "a=1" then " a =2" keeps 1.
        if (key.isEmpty() || preferences.value(key)) continue;  // the first of a repeated key
        preferences.entries_.append({key, line.mid(equals + 1).trimmed()});
    }
    return preferences;
}

std::optional<QString> ToolPreferences::value(const QString& key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return std::nullopt;
}

// '=' is refused in a key because load splits at the first '='; a value may hold '=' since load
// keeps all after it.
bool ToolPreferences::setValue(const QString& key, const QString& value) {
    const QString k = key.trimmed();
    if (k.isEmpty() || k.contains(QLatin1Char('=')) || !isSingleLine(k) || !isSingleLine(value))
        return false;
    for (auto& entry : entries_)
        if (entry.first == k) {
            entry.second = value.trimmed();
            return true;
        }
    entries_.append({k, value.trimmed()});
    return true;
}

bool ToolPreferences::save() const {
    // Only preferences built by load know a folder; without one nothing is written.
    if (folder_.isEmpty()) return false;
    QString text;
    for (const auto& [k, v] : entries_) text += k + QLatin1Char('=') + v + QLatin1Char('\n');
    return saveFileAtomically(settingsFilePath(folder_, kToolPreferencesFile), text.toUtf8());
}

}  // namespace qx
