/*
 * Builds a settings file, an environment and an argument list for each table row, then compares
 * what TerminalConfig::resolve makes of them with the expected values. Each run points
 * TRELWICK_CONFIG_DIR at a new temporary folder, so neither the user's own settings nor an earlier
 * row can leak in. The file and the variables must be in place before resolve is called.
 */
#include "terminal/TerminalConfig.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Where the terminal finds its server: the built-in default, the settings file, the environment and the command
// line, each later one winning; and the two limits of its requests, held to a range that works.
class TerminalConfigTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QString>("fileServer"); // null: no key in the file
        QTest::addColumn<QString>("fileTimeout");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("timeoutMs");
        // A null string means the source is absent, while an empty or blank one is present without
        // a usable value. The test tells them apart with isNull.
        const QString none;
        const QString fallback = QString::fromLatin1(TerminalConfig::DefaultServer);
        const int defaultMs = TerminalConfig::DefaultTimeoutMs;
        QTest::newRow("built-in default") << none << none << none << QStringList() << fallback << defaultMs;
        QTest::newRow("settings file") << "10.0.0.5:9000" << none << none << QStringList() << "10.0.0.5:9000"
                                       << defaultMs;
        QTest::newRow("environment over the file")
            << "10.0.0.5:9000" << none << "bets.local:81" << QStringList() << "bets.local:81" << defaultMs;
        QTest::newRow("option over the environment")
            << "10.0.0.5:9000" << none << "bets.local:81" << QStringList{"--server", "192.168.1.2:7000"}
            << "192.168.1.2:7000" << defaultMs;
        // The unknown option must neither stop the parsing nor be taken for the server, and the
        // value may follow an equals sign.
        QTest::newRow("option with an equals sign, beside an unknown one")
            << none << none << none << QStringList{"--fullscreen", "--server=https://bets.example"}
            << "https://bets.example" << defaultMs;
        // Blank text in the file, the environment and the option must each be passed over, or the
        // first one met would hide the default.
        QTest::newRow("blank values are no values")
            << "   " << none << " " << QStringList{"--server="} << fallback << defaultMs;
        QTest::newRow("time-out from the file") << none << "5000" << none << QStringList() << fallback << 5000;
        QTest::newRow("a time-out of none is ignored") << none << "0" << none << QStringList() << fallback << defaultMs;
        QTest::newRow("a time-out that is no number is ignored")
            << none << "soon" << none << QStringList() << fallback << defaultMs;
        QTest::newRow("a time-out of 1 ms is held to the shortest that works")
            << none << "1" << none << QStringList() << fallback << TerminalConfig::MinTimeoutMs;
        // 999999999999 does not fit a 32-bit int, so it has to be limited before it is narrowed.
        // Otherwise it could wrap round or be dropped as no number.
        QTest::newRow("a time-out of days is held to the longest")
            << none << "999999999999" << none << QStringList() << fallback << TerminalConfig::MaxTimeoutMs;
    }
    void resolve()
    {
        QFETCH(QString, fileServer);
        QFETCH(QString, fileTimeout);
        QFETCH(QString, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, server);
        QFETCH(int, timeoutMs);

        QTemporaryDir dir;
        qputenv("TRELWICK_CONFIG_DIR", dir.path().toUtf8());
        {
            // QSettings writes its changes at the latest when it is destroyed, so the block has to
            // end before resolve reads the file.
            QSettings file(QDir(dir.path()).filePath(QStringLiteral("terminal.ini")), QSettings::IniFormat);
            if (!fileServer.isNull())
                file.setValue(QStringLiteral("server_ip"), fileServer);
            if (!fileTimeout.isNull())
                file.setValue(QStringLiteral("request_timeout_ms"), fileTimeout);
        }
        // Unsetting matters as much as setting: a value inherited from the shell would otherwise
        // override the file and the default.
        if (environment.isNull())
            qunsetenv("TRELWICK_SERVER");
        else
            qputenv("TRELWICK_SERVER", environment.toUtf8());

        // The first argument is the program's name, as in a real command line, and the options
        // follow it.
        const TerminalConfig config = TerminalConfig::resolve(QStringList{QStringLiteral("terminal")} + arguments);
        QCOMPARE(config.server_ip, server);
        QCOMPARE(config.requestTimeoutMs, timeoutMs);
        qunsetenv("TRELWICK_SERVER");
    }

    void replyLimit_data()
    {
        QTest::addColumn<QString>("fileLimit"); // null: no key in the file
        QTest::addColumn<qint64>("limit");
        QTest::newRow("built-in default") << QString() << TerminalConfig::DefaultMaxReplyBytes;
        QTest::newRow("from the file") << "1048576" << qint64(1048576);
        QTest::newRow("a tiny limit is held to the smallest that works")
            << "10" << TerminalConfig::MinReplyLimitBytes;
        // 99999999999 is also beyond 32 bits, but it fits the qint64 used for this limit.
        QTest::newRow("a huge limit is held to the largest") << "99999999999" << TerminalConfig::MaxReplyLimitBytes;
        QTest::newRow("no number is ignored") << "lots" << TerminalConfig::DefaultMaxReplyBytes;
        QTest::newRow("zero is ignored") << "0" << TerminalConfig::DefaultMaxReplyBytes;
    }
    void replyLimit()
    {
        QFETCH(QString, fileLimit);
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        qputenv("TRELWICK_CONFIG_DIR", dir.path().toUtf8());
        // For the default row no settings file is written at all, so this also covers a first
        // start with an empty folder.
        if (!fileLimit.isNull()) {
            QSettings file(QDir(dir.path()).filePath(QStringLiteral("terminal.ini")), QSettings::IniFormat);
            file.setValue(QStringLiteral("max_reply_bytes"), fileLimit);
        }
        QCOMPARE(TerminalConfig::resolve({QStringLiteral("terminal")}).maxReplyBytes, limit);
    }

    // The kiosk's autostart entry starts the terminal with --fullscreen; a desktop start has a window.
    void fullScreen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("a window by default") << QStringList{"terminal"} << false;
        QTest::newRow("full-screen on request") << QStringList{"terminal", "--fullscreen"} << true;
        // The flag comes after an option that takes a value, so "h:1" must be consumed as the
        // server and the flag still be seen.
        QTest::newRow("beside a server") << QStringList{"terminal", "--server", "h:1", "--fullscreen"} << true;
    }
    void fullScreen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fullScreen);
        QTemporaryDir dir;
        qputenv("TRELWICK_CONFIG_DIR", dir.path().toUtf8());
        QCOMPARE(TerminalConfig::resolve(arguments).fullScreen, fullScreen);
    }
};

// Nothing here needs a window, so the tests run with a core application and no display.
QTEST_GUILESS_MAIN(TerminalConfigTest)
#include "TerminalConfigTest.moc"
