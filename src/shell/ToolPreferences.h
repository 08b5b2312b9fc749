#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace qx {

// The tool's own preferences (night mode, language), kept apart from the four files the controller
// tool has always written: a UTF-8 text file of "key=value" lines in the settings folder.
inline const char* const kToolPreferencesFile = "QuorvelX.conf";

class ToolPreferences {
public:
    // The preferences of `folder`. A missing, empty or damaged file (not UTF-8 text, a NUL byte,
    // longer than a settings file can be) gives no keys, so every preference has its default.
    static ToolPreferences load(const QString& folder);

    std::optional<QString> value(const QString& key) const;
    // Keys and values are single lines: a line end or "=" in a key, a line end in a value is
    // refused (returns false) rather than written into another line.
    bool setValue(const QString& key, const QString& value);
    // Writes every key, unknown ones included, in the order they were read, or leaves the old file
    // in place.
    bool save() const;

private:
    QString folder_;
    QList<std::pair<QString, QString>> entries_;
};

}  // namespace qx
