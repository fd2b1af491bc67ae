#include "terminal/server/HttpExchange.h"

#include <QTcpSocket>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

namespace {

// No head of this protocol comes near this; a head that keeps coming is cut like a body that does.
constexpr qsizetype MaxHeadBytes = 64 * 1024;
// A chunk-size line is a few hex digits and perhaps an extension.
constexpr qsizetype MaxLineBytes = 1024;

// The size a chunk-size line gives ("1a", "1A;name=value"), or -1 for a line that gives none.
qint64 chunkSize(QByteArrayView line)
{
    const qsizetype extension = line.indexOf(';');
    if (extension >= 0)
        line = line.first(extension);
    line = line.trimmed();
    // Sixteen hex digits would pass any limit anyway; fewer keep the sum from overflowing.
    if (line.isEmpty() || line.size() > 15)
        return -1;
    qint64 size = 0;
    for (const char c : line) {
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return -1;
        size = size * 16 + digit;
    }
    return size;
}

QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

HttpExchange::HttpExchange(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                           qint64 maxBodyBytes, QObject *parent)
    : QObject(parent), m_url(url), m_contentType(contentType), m_limit(maxBodyBytes)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    m_request = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\nContent-Type: " + m_contentType
                + "\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n" + body;
}

HttpExchange::~HttpExchange()
{
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
}

void HttpExchange::start()
{
    m_running = true;
    const bool tls = m_url.scheme() == QLatin1String("https");
    const quint16 port = quint16(m_url.port(tls ? 443 : 80));
#if QT_CONFIG(ssl)
    if (tls) {
        auto *socket = new QSslSocket(this);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket->setSslConfiguration(config);
        m_socket = socket;
        connect(socket, &QSslSocket::encrypted, this, &HttpExchange::send);
    }
#endif
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, &HttpExchange::send);
    }
    m_socket->setReadBufferSize(SliceBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpExchange::readSlice);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpExchange::onDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        switch (error) {
        case QAbstractSocket::RemoteHostClosedError:
            onDisconnected(); // a reply that ends with its connection is whole
            return;
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInvalidUserDataError:
        case QAbstractSocket::SslInternalError:
            finish(End::SecurityError);
            return;
        default:
            finish(End::NetworkError);
            return;
        }
    });
#if QT_CONFIG(ssl)
    if (tls) {
        static_cast<QSslSocket *>(m_socket)->connectToHostEncrypted(m_url.host(), port);
        return;
    }
#else
    if (tls) {
        QMetaObject::invokeMethod(this, [this]() { finish(End::SecurityError); }, Qt::QueuedConnection);
        return;
    }
#endif
    m_socket->connectToHost(m_url.host(), port);
}

void HttpExchange::abort()
{
    finish(End::NetworkError);
}

void HttpExchange::send()
{
    m_socket->write(m_request);
    m_request.clear();
}

void HttpExchange::readSlice()
{
    // Only what the socket has buffered, never a read that goes on to the kernel: at full speed a read that
    // refills itself would never end.
    const qint64 available = std::min(m_socket->bytesAvailable(), SliceBytes);
    if (!m_running || available <= 0)
        return;
    // Into the buffer's own room, which parsing leaves in place: no allocation per slice.
    const qsizetype kept = m_in.size();
    m_in.resize(kept + available);
    const qint64 got = m_socket->read(m_in.data() + kept, available);
    m_in.resize(kept + std::max<qint64>(got, 0));
    parse();
}

void HttpExchange::parse()
{
    // Parsed bytes are dropped once per slice, not once per chunk: a slice may hold thousands of tiny chunks.
    m_pos = 0;
    parseSlice();
    if (m_running)
        m_in.remove(0, m_pos);
    m_pos = 0;
}

void HttpExchange::parseSlice()
{
    while (m_running && m_pos < m_in.size()) {
        switch (m_stage) {
        case Stage::Head: {
            const qsizetype headEnd = m_in.indexOf("\r\n\r\n", m_pos);
            if (headEnd < 0) {
                if (m_in.size() - m_pos > MaxHeadBytes)
                    finish(End::TooLarge);
                return;
            }
            if (!parseHead(headEnd))
                return;
            break;
        }
        case Stage::LengthBody:
        case Stage::ChunkData: {
            const qint64 count = std::min<qint64>(m_left, m_in.size() - m_pos);
            if (!takeBody(count))
                return;
            m_left -= count;
            if (m_left == 0) {
                if (m_stage == Stage::LengthBody) {
                    finish(End::Complete);
                    return;
                }
                m_stage = Stage::ChunkEnd;
            }
            break;
        }
        case Stage::ChunkSize:
        case Stage::ChunkEnd:
        case Stage::Trailer: {
            const qsizetype lineEnd = m_in.indexOf("\r\n", m_pos);
            if (lineEnd < 0) {
                if (m_in.size() - m_pos > MaxLineBytes)
                    finish(End::NetworkError);
                return;
            }
            // A view, not a copy: a flood of tiny chunks must not cost an allocation per chunk.
            const QByteArrayView line = QByteArrayView(m_in).sliced(m_pos, lineEnd - m_pos);
            m_pos = lineEnd + 2;
            if (m_stage == Stage::ChunkEnd) {
                if (!line.isEmpty()) {
                    finish(End::NetworkError);
                    return;
                }
                m_stage = Stage::ChunkSize;
            } else if (m_stage == Stage::Trailer) {
                if (line.isEmpty()) {
                    finish(End::Complete);
                    return;
                }
                // Trailer lines are read and dropped, but counted: an endless run of them is cut like a body.
                m_trailerBytes += line.size() + 2;
                if (m_body.size() + m_trailerBytes > m_limit) {
                    finish(End::TooLarge);
                    return;
                }
            } else {
                const qint64 size = chunkSize(line);
                if (size < 0) {
                    finish(End::NetworkError);
                    return;
                }
                if (m_body.size() + size > m_limit) {
                    finish(End::TooLarge);
                    return;
                }
                m_left = size;
                m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
            }
            break;
        }
        case Stage::UntilClose:
            if (!takeBody(m_in.size() - m_pos))
                return;
            break;
        }
    }
}

bool HttpExchange::parseHead(qsizetype headEnd)
{
    const QList<QByteArray> lines = m_in.mid(m_pos, headEnd - m_pos).split('\n');
    m_pos = headEnd + 4;
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    bool ok = false;
    const int status = statusLine.value(1).toInt(&ok);
    if (!statusLine.value(0).startsWith("HTTP/1.") || !ok) {
        finish(End::NetworkError);
        return false;
    }
    if (status / 100 == 1) // an interim answer; the real head follows
        return true;
    m_status = status;
    // Any other status is no answer, whatever its body says: there is no need to read it.
    if (status != 200) {
        finish(End::Complete);
        return false;
    }
    const QByteArray coding = headerValue(lines, "transfer-encoding").toLower();
    if (!coding.isEmpty()) {
        if (coding != "chunked") {
            finish(End::NetworkError);
            return false;
        }
        m_stage = Stage::ChunkSize;
        return true;
    }
    const QByteArray length = headerValue(lines, "content-length");
    if (length.isEmpty()) {
        m_stage = Stage::UntilClose;
        return true;
    }
    const qint64 bytes = length.toLongLong(&ok);
    if (!ok || bytes < 0) {
        finish(End::NetworkError);
        return false;
    }
    if (bytes > m_limit) {
        finish(End::TooLarge);
        return false;
    }
    m_body.reserve(bytes);
    m_left = bytes;
    m_stage = Stage::LengthBody;
    if (bytes == 0) {
        finish(End::Complete);
        return false;
    }
    return true;
}

bool HttpExchange::takeBody(qint64 count)
{
    if (m_body.size() + count > m_limit) {
        finish(End::TooLarge);
        return false;
    }
    m_body.append(m_in.constData() + m_pos, count);
    m_pos += count;
    return true;
}

void HttpExchange::onDisconnected()
{
    if (!m_running)
        return;
    // What is still buffered was sent before the close; read it before deciding.
    while (m_running && m_socket->bytesAvailable() > 0)
        readSlice();
    if (!m_running)
        return;
    finish(m_stage == Stage::UntilClose ? End::Complete : End::NetworkError);
}

void HttpExchange::finish(End end)
{
    if (!m_running)
        return;
    m_running = false;
    m_in.clear();
    if (end != End::Complete)
        m_body.clear();
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        // Closed at once, unsent data and all: the server learns the terminal has gone, and nothing more is read.
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    Q_EMIT finished(end);
}
