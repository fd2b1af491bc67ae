#include "terminal/CueSound.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalModule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The sound cues play through a module of their own, loaded for the first cue: the program starts without Qt
// Multimedia and the audio libraries behind it. The tickets print through the print module likewise, loaded for
// the first ticket: the program starts without Qt PrintSupport and the CUPS client.
class SoundModuleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theProgramStartsWithoutItsModulesLibraries()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(TERMINAL_PROGRAM)});
        QVERIFY(ldd.waitForFinished());
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(libraries.contains(QLatin1String("libQt6Widgets")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QLatin1String("libQt6Multimedia")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QLatin1String("libpulse")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QLatin1String("libQt6PrintSupport")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QLatin1String("libcups")), qPrintable(libraries));
    }

    void theModuleMakesPlayers()
    {
        auto *maker = qobject_cast<CueSoundMaker *>(TerminalModule::loadFile(QStringLiteral(SOUND_MODULE)));
        QVERIFY(maker);
        QTemporaryDir dir;
        // A file that is no sound, as a cue whose file went missing: the player plays nothing and nothing stalls,
        // as on a machine without an audio device.
        const std::unique_ptr<CueSound> sound = maker->make(dir.filePath(QStringLiteral("missing.wav")), 0.6f);
        QVERIFY(sound);
        sound->play(2);
        sound->stop();
        QVERIFY(!sound->isPlaying());
        sound->play(1);
    }

    // Where a program finds its module: beside itself in the build tree, in the terminal's library folder once
    // installed, under whatever root the installation has (a package unpacked into a scratch folder included).
    void theModuleIsFoundBesideOrInstalled_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("moduleDir");
        QTest::newRow("beside the program") << "build/src/app"
                                            << "build/src/app";
        QTest::newRow("installed under /usr") << "usr/" INSTALL_BINDIR << "usr/" INSTALL_MODULE_DIR;
        QTest::newRow("installed under another prefix")
            << "opt/trelwick/" INSTALL_BINDIR << "opt/trelwick/" INSTALL_MODULE_DIR;
    }
    void theModuleIsFoundBesideOrInstalled()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, moduleDir);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(programDir) && QDir(root.path()).mkpath(moduleDir));
        QVERIFY(QFile::copy(QStringLiteral(SOUND_MODULE), root.filePath(moduleDir + "/libtrelwick-sound.so")));
        QObject *module = TerminalModule::load(QStringLiteral("trelwick-sound"),
                                               TerminalModule::searchPath(root.filePath(programDir)));
        QVERIFY(qobject_cast<CueSoundMaker *>(module));
    }

    void aModuleElsewhereIsNotFound()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/" INSTALL_BINDIR)));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/lib/trelwick")));
        QVERIFY(QFile::copy(QStringLiteral(SOUND_MODULE), root.filePath("usr/lib/trelwick/libtrelwick-sound.so")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("module trelwick-sound not loaded")));
        QVERIFY(!TerminalModule::load(QStringLiteral("trelwick-sound"), TerminalModule::searchPath(root.filePath(
                                                                            QStringLiteral("usr/" INSTALL_BINDIR)))));
    }

    void withoutTheModuleCuesAreStillReported()
    {
        // This test program has no module next to it, as a program deployed without one.
        qunsetenv("TRELWICK_AUDIO");
        SoundCues cues;
        QSignalSpy played(&cues, &SoundCues::cuePlayed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("module .*trelwick-sound.* not loaded")));
        cues.play(QStringLiteral("click_sound"));
        cues.play(QStringLiteral("click_sound"), 3);
        cues.playForced(QStringLiteral("lobbySnd"));
        QCOMPARE(played.size(), 3);
        QVERIFY(!cues.isPlaying(QStringLiteral("click_sound")));
        cues.stopAll();
    }
};

QTEST_MAIN(SoundModuleTest)
#include "SoundModuleTest.moc"
