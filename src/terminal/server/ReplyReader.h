#pragma once

#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the keys of one reply object for a record's fromJson. The server sends numbers both as JSON numbers and as
// numeric text, so every number reader takes both. "need" readers are for keys a handler acts on: a missing key or
// a value of the wrong kind marks the reply unreadable. The other readers are for keys that are only shown: a
// missing key (or null) gives the fallback, a value of the wrong kind still marks the reply unreadable.
class ReplyReader
{
public:
    explicit ReplyReader(const QJsonObject &object) : m_object(object) {}

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    bool has(const QString &key) const;

    Money needMoney(const QString &key);
    Money moneyOr(const QString &key, Money fallback = {});
    qint64 needInteger(const QString &key);
    qint64 integerOr(const QString &key, qint64 fallback);
    double numberOr(const QString &key, double fallback);
    QString needText(const QString &key);
    // A text that is cut by position: only a JSON string will do.
    QString needString(const QString &key);
    QString textOr(const QString &key, const QString &fallback = {});
    // A draw result used as an index below `count`. The empty text is "no result" (nullopt); a number out of range
    // is unreadable.
    std::optional<int> needResult(const QString &key, int count);
    std::optional<int> resultOr(const QString &key, int count);
    // A result that is only shown: empty, negative (the server's -1 for a draw not yet played) or out of range
    // means none; only a value that is no number at all makes the reply unreadable.
    std::optional<int> shownResult(const QString &key, int count);
    QJsonArray arrayOr(const QString &key);
    QJsonArray needArray(const QString &key);
    // Elements that are not text or number show as "".
    QStringList textList(const QString &key);
    // Stakes per board position, exactly `count` of them: missing positions are 0. The server sends them as a
    // JSON array, as the text of one, or as comma-joined text.
    QList<Money> stakes(const QString &key, int count);

    // Single values.
    static std::optional<double> numberOf(const QJsonValue &value);
    static std::optional<qint64> integerOf(const QJsonValue &value);
    // Texts as they stand; numbers in their plain decimal form.
    static std::optional<QString> textOf(const QJsonValue &value);
    // outer nullopt: wrong kind or out of range; inner nullopt: the empty text, no result.
    static std::optional<std::optional<int>> resultOf(const QJsonValue &value, int count);
    static ReplyStatus statusOf(const QJsonObject &object, bool waitAllowed = false);
    // Shortest decimal text that reads back as the same double, never in exponent form: 1.8 -> "1.8", 3 -> "3".
    static QString plainNumber(double value);

private:
    QJsonValue present(const QString &key) const; // Undefined when missing or null

    const QJsonObject &m_object;
    bool m_ok = true;
};
