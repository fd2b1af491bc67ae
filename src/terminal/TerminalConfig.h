#pragma once

#include <QString>
#include <QStringList>

// What the terminal is started with: the game server's address and the request time-out. The address comes, last
// one winning, from the built-in default, the settings file terminal.ini in the configuration folder, the
// environment variable TRELWICK_SERVER and the command-line option --server.
struct TerminalConfig
{
    static constexpr auto DefaultServer = "127.0.0.1:8080";
    static constexpr int DefaultTimeoutMs = 30000;

    QString server_ip = QString::fromLatin1(DefaultServer);
    int requestTimeoutMs = DefaultTimeoutMs;

    static TerminalConfig resolve(const QStringList &arguments);
};
