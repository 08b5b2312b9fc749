#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/win/WinSound.h"

using namespace qx;

namespace {

const QStringList kCues{"connect.mp3",     "Deconnect.mp3", "yomikomiend.mp3", "kakikomistart.mp3",
                        "kakikomiend.mp3", "IP.mp3",        "IPno.mp3"};

// The sound cues: QX_TEST_SOUNDS, or beside the test program's build folder's program.
QString cueFolder() {
    const QString named = qEnvironmentVariable("QX_TEST_SOUNDS");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() : named;
}

}  // namespace

class WinSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each file is opened once under an alias of its own; a play restarts it from the start;
    // the aliases are closed with the sound system.
    void commandsOfTheMediaControlInterface() {
        QTemporaryDir dir;
        const QString one = dir.filePath(QStringLiteral("connect.mp3"));
        const QString two = dir.filePath(QStringLiteral("IP.mp3"));
        for (const QString& file : {one, two}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList sent;
        {
            WinSound sound([&sent](const QString& command) {
                sent << command;
                return true;
            });
            sound.prepare(one);
            sound.play(one);
            sound.play(one);
            sound.play(two);
        }
        const QString nativeOne = QDir::toNativeSeparators(one);
        const QString nativeTwo = QDir::toNativeSeparators(two);
        QCOMPARE(sent.mid(0, 5), (QStringList{
                                     "open \"" + nativeOne + "\" type mpegvideo alias qxcue1",
                                     "play qxcue1 from 0",
                                     "play qxcue1 from 0",
                                     "open \"" + nativeTwo + "\" type mpegvideo alias qxcue2",
                                     "play qxcue2 from 0",
                                 }));
        QStringList closed = sent.mid(5);
        closed.sort();
        QCOMPARE(closed, (QStringList{"close qxcue1", "close qxcue2"}));
    }

    // A missing file sends nothing; a file the system refuses is not played nor tried again.
    void missingOrRefusedFilesPlayNothing() {
        QTemporaryDir dir;
        const QString refused = dir.filePath(QStringLiteral("IPno.mp3"));
        QFile f(refused);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QStringList sent;
        WinSound sound([&sent](const QString& command) {
            sent << command;
            return false;  // as with no audio device
        });
        sound.play(dir.filePath(QStringLiteral("absent.mp3")));
        QVERIFY(sent.isEmpty());
        sound.play(refused);
        sound.play(refused);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().startsWith(QLatin1String("open ")));
        QVERIFY(sound.aliasOf(refused).isEmpty());
    }

    // The seven cues through the system's media control interface: each plays or fails silently,
    // replays included, and the sound system closes cleanly.
    void theSevenCuesOnThisSystem() {
        const QDir folder(cueFolder());
        {
            WinSound sound;
            for (const QString& cue : kCues) {
                const QString file = folder.filePath(cue);
                QVERIFY2(QFileInfo::exists(file), qPrintable(file));
                sound.prepare(file);
                sound.play(file);
                QTest::qWait(50);
                sound.play(file);  // a replay restarts it
                qInfo("%s: %s", qPrintable(cue),
                      sound.aliasOf(file).isEmpty()
                          ? "not played (refused by the system)"
                          : qPrintable("playing as " + sound.aliasOf(file)));
            }
            sound.beep();
            QTest::qWait(300);
        }
    }
};

QTEST_GUILESS_MAIN(WinSoundTest)
#include "tst_win_sound.moc"
