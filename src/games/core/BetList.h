#pragma once

#include <QList>

#include <utility>

// The amounts of a board in wire order, as a purchase carries them: the server reads them by index. Its one wire
// form (the JSON array of "bet_values", the comma lists of the double chance game, "house") is the purchase
// request's, PlayBetRequest.
class BetList
{
public:
    BetList() = default;
    explicit BetList(QList<qint64> amounts) : m_amounts(std::move(amounts)) {}

    const QList<qint64> &amounts() const { return m_amounts; }
    qsizetype size() const { return m_amounts.size(); }
    qint64 at(qsizetype index) const { return index >= 0 && index < m_amounts.size() ? m_amounts[index] : 0; }
    qint64 total() const;

    bool operator==(const BetList &) const = default;

private:
    QList<qint64> m_amounts;
};
