#pragma once

#include <QString>
#include <QStringList>

// What the terminal is started with: the game server's address, the request time-out, the largest reply it
// reads and whether its window covers the screen. The address comes, last one winning, from the built-in default, the settings file terminal.ini in the
// configuration folder, the environment variable TRELWICK_SERVER and the command-line option --server; the two
// limits come from terminal.ini alone (`request_timeout_ms`, `max_reply_bytes`), held to a range in which the
// terminal still works: a time-out of a few milliseconds would fail every request, a tiny limit every reply.
struct TerminalConfig
{
    static constexpr auto DefaultServer = "127.0.0.1:8080";
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr int MinTimeoutMs = 2000;
    static constexpr int MaxTimeoutMs = 300000;
    static constexpr qint64 DefaultMaxReplyBytes = 4 * 1024 * 1024;
    static constexpr qint64 MinReplyLimitBytes = 256 * 1024;
    static constexpr qint64 MaxReplyLimitBytes = 64 * 1024 * 1024;

    QString server_ip = QString::fromLatin1(DefaultServer);
    int requestTimeoutMs = DefaultTimeoutMs;
    qint64 maxReplyBytes = DefaultMaxReplyBytes;
    // --fullscreen: the window covers the screen, as on a kiosk (the stage scales its design to any size).
    bool fullScreen = false;

    static TerminalConfig resolve(const QStringList &arguments);
};
