#include "games/core/BetList.h"

#include <QStringList>

qint64 BetList::total() const
{
    qint64 sum = 0;
    for (qint64 amount : m_amounts)
        sum += amount;
    return sum;
}

bool BetList::isFullHouse() const
{
    if (m_amounts.isEmpty())
        return false;
    for (qint64 amount : m_amounts) {
        if (amount == 0)
            return false;
    }
    return true;
}

QString BetList::toCommaText() const
{
    QStringList parts;
    parts.reserve(m_amounts.size());
    for (qint64 amount : m_amounts)
        parts.append(QString::number(amount));
    return parts.join(QLatin1Char(','));
}

QString BetList::toJsonArrayText() const
{
    return QLatin1Char('[') + toCommaText() + QLatin1Char(']');
}
