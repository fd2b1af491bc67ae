#include "GameServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trelwick-gameserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in game server of the Trelwick terminal, on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption accountsOption(QStringLiteral("accounts"), QStringLiteral("JSON file of the accounts."),
                                            QStringLiteral("file"));
    const QCommandLineOption speedOption(QStringLiteral("speed"),
                                         QStringLiteral("Clock speed factor (default: TRELWICK_TIME_SPEED or 1)."),
                                         QStringLiteral("factor"));
    const QCommandLineOption versionOption(QStringLiteral("client-version"),
                                           QStringLiteral("Client version announced at sign-in (default: the terminal's own, %1).").arg(QLatin1String(TrelwickVersion::Client)),
                                           QStringLiteral("version"));
    const QCommandLineOption controlOption(
        QStringLiteral("control"),
        QStringLiteral("Open the control interface under /control/, for tests and demos; its token is printed at "
                       "start-up and goes in the header X-Control-Token of every control request."));
    parser.addOptions({portOption, accountsOption, speedOption, versionOption, controlOption});
    parser.process(app);

    GameServer server;
    if (parser.isSet(accountsOption)) {
        QString error;
        if (!server.loadAccounts(parser.value(accountsOption), &error)) {
            std::fprintf(stderr, "trelwick-gameserver: %s\n", qPrintable(error));
            return 2;
        }
    } else {
        server.addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 10000 * 100,
                          QStringLiteral("DEMO PLAYER"));
    }
    if (parser.isSet(speedOption)) {
        bool ok = false;
        const double speed = parser.value(speedOption).toDouble(&ok);
        if (!ok || !(speed > 0)) {
            std::fprintf(stderr, "trelwick-gameserver: --speed needs a positive number\n");
            return 2;
        }
        server.setSpeed(speed);
    }
    if (parser.isSet(versionOption))
        server.setVersion(parser.value(versionOption));

    QString controlToken;
    if (parser.isSet(controlOption)) {
        controlToken = GameServer::newControlToken();
        server.enableControl(controlToken);
    }

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "trelwick-gameserver: --port needs a number from 0 to 65535\n");
        return 2;
    }
    const quint16 bound = server.listen(quint16(port));
    if (bound == 0) {
        std::fprintf(stderr, "trelwick-gameserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", unsigned(bound));
    if (!controlToken.isEmpty())
        std::printf("control token %s\n", qPrintable(controlToken));
    std::fflush(stdout);
    return app.exec();
}
