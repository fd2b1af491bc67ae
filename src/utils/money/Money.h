#pragma once

#include <QJsonValue>
#include <QString>

#include <compare>
#include <optional>

// An amount of points held exactly, as whole hundredths. The server sends credits as real numbers and the games
// subtract whole-number stakes from them; binary floating point would show and send noise such as
// 0.09999999999999432, so every amount the terminal keeps, shows or sends is one of these.
class Money
{
public:
    constexpr Money() = default;
    static constexpr Money fromHundredths(qint64 hundredths) { return Money(hundredths); }
    static constexpr Money fromPoints(qint64 points) { return Money(points * 100); }
    // Rounds to the nearest hundredth; NaN and infinities give nothing.
    static std::optional<Money> fromDouble(double points);
    // A JSON number or a numeric text ("12.5", " 7 "); anything else gives nothing.
    static std::optional<Money> fromJson(const QJsonValue &value);
    static std::optional<Money> fromText(const QString &text);

    constexpr qint64 hundredths() const { return m_hundredths; }
    double toDouble() const { return double(m_hundredths) / 100.0; }
    // Whole points, rounded towards zero (the stakes of a board are whole points).
    constexpr qint64 wholePoints() const { return m_hundredths / 100; }
    constexpr bool isWhole() const { return m_hundredths % 100 == 0; }

    // Shortest decimal text: 250 -> "250", 12.5 -> "12.5", 0.05 -> "0.05", -3 -> "-3"; never an exponent.
    QString toText() const;
    // Fixed two decimals: 12.5 -> "12.50".
    QString toFixed2() const;

    constexpr Money operator+(Money o) const { return Money(m_hundredths + o.m_hundredths); }
    constexpr Money operator-(Money o) const { return Money(m_hundredths - o.m_hundredths); }
    constexpr Money operator-() const { return Money(-m_hundredths); }
    constexpr Money operator*(qint64 k) const { return Money(m_hundredths * k); }
    Money &operator+=(Money o) { m_hundredths += o.m_hundredths; return *this; }
    Money &operator-=(Money o) { m_hundredths -= o.m_hundredths; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 hundredths) : m_hundredths(hundredths) {}
    qint64 m_hundredths = 0;
};
