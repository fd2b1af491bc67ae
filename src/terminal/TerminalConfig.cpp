#include "terminal/TerminalConfig.h"

#include "terminal/LocalStore.h"

#include <QCommandLineParser>

#include <algorithm>

TerminalConfig TerminalConfig::resolve(const QStringList &arguments)
{
    TerminalConfig config;
    LocalStore file(QStringLiteral("terminal"));
    if (const auto server = file.text(QStringLiteral("server_ip")); server && !server->trimmed().isEmpty())
        config.server_ip = server->trimmed();
    // A value that is no number, or not above 0, is no setting; any other is held to its range.
    if (const auto timeout = file.text(QStringLiteral("request_timeout_ms"))) {
        bool ok = false;
        const qint64 ms = timeout->trimmed().toLongLong(&ok);
        if (ok && ms > 0)
            config.requestTimeoutMs = int(std::clamp<qint64>(ms, MinTimeoutMs, MaxTimeoutMs));
    }
    if (const auto limit = file.text(QStringLiteral("max_reply_bytes"))) {
        bool ok = false;
        const qint64 bytes = limit->trimmed().toLongLong(&ok);
        if (ok && bytes > 0)
            config.maxReplyBytes = std::clamp(bytes, MinReplyLimitBytes, MaxReplyLimitBytes);
    }
    const QString env = qEnvironmentVariable("TRELWICK_SERVER").trimmed();
    if (!env.isEmpty())
        config.server_ip = env;

    QCommandLineParser parser;
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Game server, host:port or a URL."),
                              QStringLiteral("host:port"));
    QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QStringLiteral("Cover the whole screen."));
    parser.addOptions({server, fullScreen});
    parser.parse(arguments);
    config.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(server) && !parser.value(server).trimmed().isEmpty())
        config.server_ip = parser.value(server).trimmed();
    return config;
}
