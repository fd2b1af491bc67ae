/*
 * Serves a byte array front to back through a read offset that only grows.
 */
#include "terminal/server/OneShotBody.h"

#include <cstring>

OneShotBody::OneShotBody(const QByteArray &data, QObject *parent) : QIODevice(parent), m_data(data)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 OneShotBody::bytesAvailable() const
{
    return (m_data.size() - m_read) + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 left = m_data.size() - m_read;
    // The end is reported as -1, since a sequential device's 0 could pass as no data yet.
    if (left <= 0)
        return -1;
    const qint64 n = qMin(left, maxSize);
    std::memcpy(data, m_data.constData() + m_read, size_t(n));
    m_read += n;
    return n;
}
