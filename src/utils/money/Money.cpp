/*
 * Converts amounts between doubles, text or JSON and a whole count of hundredths. Text and JSON
 * input both end in fromDouble, so one place does the rounding and range check, and the two text
 * forms use integer arithmetic only.
 */
#include "utils/money/Money.h"

#include <cmath>
#include <limits>

std::optional<Money> Money::fromDouble(double points)
{
    if (!std::isfinite(points))
        return std::nullopt;
    // Scaling before rounding removes binary noise: 0.09999999999999432 becomes 10 hundredths.
    const double hundredths = std::round(points * 100.0);
    // Beyond this the value is not a credit any server would send, and the cast would overflow.
    constexpr double Limit = 9.0e15;
    if (hundredths > Limit || hundredths < -Limit)
        return std::nullopt;
    return Money(qint64(hundredths));
}

std::optional<Money> Money::fromText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return fromDouble(value);
}

std::optional<Money> Money::fromJson(const QJsonValue &value)
{
    if (value.isDouble())
        return fromDouble(value.toDouble());
    if (value.isString())
        return fromText(value.toString());
    return std::nullopt;
}

QString Money::toText() const
{
    // The sign is kept apart because the whole part alone can lose it: -50 hundredths has whole
    // part 0 but must read "-0.5".
    const bool negative = m_hundredths < 0;
    // Work in unsigned so that the most negative value cannot overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(m_hundredths) : quint64(m_hundredths);
    QString text = QString::number(magnitude / 100);
    const quint64 cents = magnitude % 100;
    // 5 cents give ".05", 50 give ".5" without the trailing zero, and 0 gives no point at all.
    if (cents != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + cents / 10));
        if (cents % 10 != 0)
            text += QLatin1Char(char('0' + cents % 10));
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString Money::toFixed2() const
{
    const bool negative = m_hundredths < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(m_hundredths) : quint64(m_hundredths);
    const QString text = QString::number(magnitude / 100) + QLatin1Char('.')
                         + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}
