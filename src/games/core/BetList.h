#pragma once

#include <QList>
#include <QString>

#include <utility>

// The amounts of a board in wire order, as a purchase carries them: the server reads them by index.
class BetList
{
public:
    BetList() = default;
    explicit BetList(QList<qint64> amounts) : m_amounts(std::move(amounts)) {}

    const QList<qint64> &amounts() const { return m_amounts; }
    qsizetype size() const { return m_amounts.size(); }
    qint64 at(qsizetype index) const { return index >= 0 && index < m_amounts.size() ? m_amounts[index] : 0; }
    qint64 total() const;

    // Every position carries a stake (sent as "house").
    bool isFullHouse() const;
    QString houseText() const { return isFullHouse() ? QStringLiteral("true") : QStringLiteral("false"); }
    // "[0,2,0]": the form of "bet_values".
    QString toJsonArrayText() const;
    // "0,2,0": comma-joined, no brackets, no blanks.
    QString toCommaText() const;

    bool operator==(const BetList &) const = default;

private:
    QList<qint64> m_amounts;
};
