#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never rewound. The network layer re-posts a request on a fresh
// connection when the server drops the old one before answering, which would buy a ticket twice; it can only do
// that by rewinding the body, so a body that refuses to rewind turns that case into an error instead.
class OneShotBody : public QIODevice
{
    Q_OBJECT
public:
    explicit OneShotBody(const QByteArray &data, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool reset() override { return false; }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};
