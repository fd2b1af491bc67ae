#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QTcpSocket;

// One POST and its reply, over a connection of its own that closes with the reply, read on the terminal's thread.
//
// The connection is read in slices no larger than its socket buffer, one slice per readiness of the socket, so a
// server that sends without pause can neither make the terminal buffer ahead of what it has counted nor keep the
// event loop from its timers and other requests: once the socket buffer is full the terminal stops reading and
// the kernel holds the server back. A body that passes the limit ends the exchange at once, its connection closed.
// Nothing is ever sent twice: there is no retry and no redirect.
class HttpExchange : public QObject
{
    Q_OBJECT
public:
    enum class End
    {
        Complete,      // a whole reply: see status() and body()
        TooLarge,      // its head or its body passed the limit
        NetworkError,  // no connection, a connection lost before the reply was whole, a reply that is not HTTP
        SecurityError, // the TLS handshake or the server's certificate was refused
    };
    // Bytes read from the socket in one slice; also the socket's own read buffer.
    static constexpr qint64 SliceBytes = 64 * 1024;

    HttpExchange(const QUrl &url, const QByteArray &contentType, const QByteArray &body, qint64 maxBodyBytes,
                 QObject *parent = nullptr);
    ~HttpExchange() override;

    void start();
    // Ends the exchange now, as a NetworkError, unless it has ended already.
    void abort();

    bool isRunning() const { return m_running; }
    int status() const { return m_status; }
    const QByteArray &body() const { return m_body; }

Q_SIGNALS:
    void finished(HttpExchange::End end);

private:
    enum class Stage
    {
        Head,
        LengthBody,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        UntilClose,
    };
    void send();
    void readSlice();
    void parse();
    void parseSlice();
    bool parseHead(qsizetype headEnd);
    bool takeBody(qint64 count);
    void onDisconnected();
    void finish(End end);

    QUrl m_url;
    QByteArray m_contentType;
    QByteArray m_request;
    qint64 m_limit;
    QTcpSocket *m_socket = nullptr;
    bool m_running = false;
    Stage m_stage = Stage::Head;
    QByteArray m_in; // read, not yet parsed: at most a slice and a partial line
    qsizetype m_pos = 0;
    qint64 m_left = 0;
    qint64 m_trailerBytes = 0;
    int m_status = 0;
    QByteArray m_body;
};
