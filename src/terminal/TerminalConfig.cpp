#include "terminal/TerminalConfig.h"

#include "terminal/LocalStore.h"

#include <QCommandLineParser>

TerminalConfig TerminalConfig::resolve(const QStringList &arguments)
{
    TerminalConfig config;
    LocalStore file(QStringLiteral("terminal"));
    if (const auto server = file.text(QStringLiteral("server_ip")); server && !server->trimmed().isEmpty())
        config.server_ip = server->trimmed();
    if (const auto timeout = file.text(QStringLiteral("request_timeout_ms"))) {
        bool ok = false;
        const int ms = timeout->toInt(&ok);
        if (ok && ms > 0)
            config.requestTimeoutMs = ms;
    }
    const QString env = qEnvironmentVariable("TRELWICK_SERVER").trimmed();
    if (!env.isEmpty())
        config.server_ip = env;

    QCommandLineParser parser;
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Game server, host:port or a URL."),
                              QStringLiteral("host:port"));
    parser.addOption(server);
    parser.parse(arguments);
    if (parser.isSet(server) && !parser.value(server).trimmed().isEmpty())
        config.server_ip = parser.value(server).trimmed();
    return config;
}
