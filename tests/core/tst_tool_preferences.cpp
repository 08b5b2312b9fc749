#include <QTemporaryDir>
#include <QtTest>

#include "shell/SettingsFiles.h"
#include "shell/ToolPreferences.h"

using namespace qx;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class ToolPreferencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a file holds decides what is read; anything that is not a settings text reads as no
    // keys at all, so each preference takes its default.
    void reading_data() {
        QTest::addColumn<QByteArray>("content");  // "<missing>": no file
        QTest::addColumn<QString>("night");       // "<none>": the key is absent
        QTest::addColumn<QString>("language");
        QTest::newRow("missing") << QByteArray("<missing>") << "<none>"
                                 << "<none>";
        QTest::newRow("empty") << QByteArray() << "<none>"
                               << "<none>";
        QTest::newRow("plain") << QByteArray("night=1\nlanguage=en\n") << "1"
                               << "en";
        QTest::newRow("CR LF, blanks") << QByteArray(" night = 0 \r\nlanguage=ja\r\n") << "0"
                                       << "ja";
        QTest::newRow("no line end") << QByteArray("night=1") << "1"
                                     << "<none>";
        QTest::newRow("first of repeated") << QByteArray("night=1\nnight=0\n") << "1"
                                           << "<none>";
        QTest::newRow("junk lines skipped") << QByteArray("garbage\n=1\nnight=1\n") << "1"
                                            << "<none>";
        QTest::newRow("not UTF-8") << QByteArray("night=1\nlanguage=\xff\xfe\n") << "<none>"
                                   << "<none>";
        QTest::newRow("NUL byte") << QByteArray("night=1\n\0\n", 10) << "<none>"
                                  << "<none>";
        QTest::newRow("too long") << QByteArray("night=1\n") + QByteArray(70000, 'x') << "<none>"
                                  << "<none>";
    }
    void reading() {
        QFETCH(QByteArray, content);
        QFETCH(QString, night);
        QFETCH(QString, language);
        QTemporaryDir dir;
        if (content != "<missing>")
            writeBytes(settingsFilePath(dir.path(), kToolPreferencesFile), content);
        const ToolPreferences preferences = ToolPreferences::load(dir.path());
        QCOMPARE(preferences.value("night").value_or("<none>"), night);
        QCOMPARE(preferences.value("language").value_or("<none>"), language);
    }

    // A save keeps the keys another version of the tool wrote, changes one in place and leaves no
    // temporary file behind.
    void saveKeepsUnknownKeys() {
        QTemporaryDir dir;
        const QString path = settingsFilePath(dir.path(), kToolPreferencesFile);
        writeBytes(path, "future=x y\nnight=0\n");
        ToolPreferences preferences = ToolPreferences::load(dir.path());
        QVERIFY(preferences.setValue("night", "1"));
        QVERIFY(preferences.setValue("language", "en"));
        QVERIFY(preferences.save());
        QCOMPARE(readBytes(path), QByteArray("future=x y\nnight=1\nlanguage=en\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{kToolPreferencesFile});
        QCOMPARE(ToolPreferences::load(dir.path()).value("night"), QString("1"));
    }

    // A key or value that would break the one-line form is refused, so it cannot smuggle a second
    // setting into the file.
    void refusesLineBreakingText() {
        QTemporaryDir dir;
        ToolPreferences preferences = ToolPreferences::load(dir.path());
        QVERIFY(!preferences.setValue("night", "0\nlanguage=en"));
        QVERIFY(!preferences.setValue("a=b", "1"));
        QVERIFY(!preferences.setValue("", "1"));
        QVERIFY(!preferences.value("night"));
    }

    // A folder that cannot be written keeps the old file and says so.
    void saveIntoMissingFolderFails() {
        QTemporaryDir dir;
        ToolPreferences preferences = ToolPreferences::load(dir.filePath("no/such/folder"));
        preferences.setValue("night", "1");
        QVERIFY(!preferences.save());
    }
};

QTEST_GUILESS_MAIN(ToolPreferencesTest)
#include "tst_tool_preferences.moc"
