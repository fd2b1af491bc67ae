/*
 * Reads typed values from one JSON object and notes a failure in a single flag that is never set
 * back, so a caller can read its keys in turn and test ok() once at the end. Keyed readers fetch
 * through present() and leave the conversion to the static functions or to Money. After a failure
 * they still return a value, which must not be used until ok() is checked. The object is held by
 * reference and must outlive the reader.
 */
#include "terminal/server/ReplyReader.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <limits>

bool ReplyReader::has(const QString &key) const
{
    return !present(key).isUndefined();
}

QJsonValue ReplyReader::present(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    // Folding null into Undefined lets the other readers test one case for both.
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

Money ReplyReader::needMoney(const QString &key)
{
    // A missing key arrives here as Undefined; a nullopt from the conversion marks the reply
    // unreadable.
    if (const auto money = Money::fromJson(present(key)))
        return *money;
    fail();
    return {};
}

Money ReplyReader::moneyOr(const QString &key, Money fallback)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return fallback;
    if (const auto money = Money::fromJson(value))
        return *money;
    fail();
    return fallback;
}

qint64 ReplyReader::needInteger(const QString &key)
{
    // integerOf gives nullopt for Undefined, so a missing key and a malformed value fail alike.
    if (const auto number = integerOf(present(key)))
        return *number;
    fail();
    return 0;
}

qint64 ReplyReader::integerOr(const QString &key, qint64 fallback)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return fallback;
    if (const auto number = integerOf(value))
        return *number;
    fail();
    return fallback;
}

double ReplyReader::numberOr(const QString &key, double fallback)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return fallback;
    if (const auto number = numberOf(value))
        return *number;
    fail();
    return fallback;
}

QString ReplyReader::needText(const QString &key)
{
    if (const auto text = textOf(present(key)))
        return *text;
    fail();
    return {};
}

QString ReplyReader::needString(const QString &key)
{
    const QJsonValue value = present(key);
    if (!value.isString())
        fail();
    // A value that is not a string gives an empty text here, so the number 12 fails where needText
    // would return "12".
    return value.toString();
}

QString ReplyReader::textOr(const QString &key, const QString &fallback)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return fallback;
    if (const auto text = textOf(value))
        return *text;
    fail();
    return fallback;
}

std::optional<int> ReplyReader::needResult(const QString &key, int count)
{
    // Only an empty outer optional is a failure. An empty inner one passes through as "no result"
    // and leaves the reply readable.
    if (const auto result = resultOf(present(key), count))
        return *result;
    fail();
    return std::nullopt;
}

std::optional<int> ReplyReader::resultOr(const QString &key, int count)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    // Once the key is present it is judged strictly: with a count of 12, the value 12 fails, while
    // the empty text gives nullopt without failing.
    return needResult(key, count);
}

std::optional<int> ReplyReader::shownResult(const QString &key, int count)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (value.isString() && value.toString().trimmed().isEmpty())
        return std::nullopt;
    const auto number = integerOf(value);
    if (!number) {
        fail();
        return std::nullopt;
    }
    // With a count of 10, both -1 and 10 end here as nullopt and the reply stays readable, whereas
    // "abc" has already failed above.
    if (*number < 0 || *number >= count)
        return std::nullopt;
    return int(*number);
}

QJsonArray ReplyReader::arrayOr(const QString &key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        fail();
    // toArray() gives an empty array for a value of another kind, so callers can loop over the
    // result even after a failure.
    return value.toArray();
}

QJsonArray ReplyReader::needArray(const QString &key)
{
    const QJsonValue value = present(key);
    if (!value.isArray())
        fail();
    return value.toArray();
}

QStringList ReplyReader::textList(const QString &key)
{
    QStringList out;
    // An unreadable element still adds an entry, which keeps each text at its index in the
    // server's list.
    for (const QJsonValue &element : arrayOr(key))
        out.append(textOf(element).value_or(QString()));
    return out;
}

QList<Money> ReplyReader::stakes(const QString &key, int count)
{
    // Starting from count default amounts gives every return path a list of full length.
    QList<Money> out(count);
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return out;

    QJsonArray array;
    if (value.isArray()) {
        array = value.toArray();
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        // The text "[10,0,5]" parses as an array. "10,0,5" is not a JSON document, so it is split
        // at the commas below. An empty text leaves the array empty and the stakes at 0.
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (document.isArray()) {
            array = document.array();
        } else if (!text.isEmpty()) {
            for (const QString &part : text.split(QLatin1Char(',')))
                array.append(part);
        }
    } else {
        fail();
        return out;
    }

    // Elements past count are neither read nor checked. A bad element within it stops the loop:
    // earlier amounts stay in the list, but the reply is marked unreadable.
    for (qsizetype i = 0; i < array.size() && i < count; ++i) {
        const auto money = Money::fromJson(array.at(i));
        if (!money) {
            fail();
            return out;
        }
        out[i] = *money;
    }
    return out;
}

std::optional<double> ReplyReader::numberOf(const QJsonValue &value)
{
    double number = 0.0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> ReplyReader::integerOf(const QJsonValue &value)
{
    // Ids are 64-bit: a whole number, as text or as a JSON integer, is read exactly and not through a double,
    // which holds whole numbers exactly only up to 2^53.
    if (value.isString()) {
        bool ok = false;
        const qint64 whole = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return whole;
    } else if (value.isDouble()) {
        // toInteger() returns its default for a number that is not whole or does not fit, so the
        // lowest qint64 serves as the marker. A JSON number of exactly that value takes the path
        // below and is refused by the range check.
        constexpr qint64 NotWhole = std::numeric_limits<qint64>::min();
        if (const qint64 whole = value.toInteger(NotWhole); whole != NotWhole)
            return whole;
    }
    // Reached by forms the exact readings refuse: "12.0" gives 12 and "1e3" gives 1000, while
    // "12.5" is rejected as not whole. A digit string too long for qint64 also lands here and
    // fails the range check.
    const auto number = numberOf(value);
    // Whole numbers only, and within the range where a double holds them exactly.
    if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9.0e15)
        return std::nullopt;
    return qint64(*number);
}

std::optional<QString> ReplyReader::textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return plainNumber(value.toDouble());
    return std::nullopt;
}

std::optional<std::optional<int>> ReplyReader::resultOf(const QJsonValue &value, int count)
{
    // in_place makes an outer optional that holds an empty inner one; a plain nullopt would mean
    // unreadable instead.
    if (value.isString() && value.toString().trimmed().isEmpty())
        return std::optional<std::optional<int>>(std::in_place); // readable, and no result
    const auto number = integerOf(value);
    // The range is checked on the 64-bit value, before the cast to int could cut it.
    if (!number || *number < 0 || *number >= count)
        return std::nullopt;
    return std::optional<int>(int(*number));
}

ReplyStatus ReplyReader::statusOf(const QJsonObject &object, bool waitAllowed)
{
    // Only a JSON boolean counts as True or False: the text "true" or the number 1 gives Other,
    // and so does "wait" unless the caller allows it.
    const QJsonValue status = object.value(QLatin1String("status"));
    if (status.isBool())
        return status.toBool() ? ReplyStatus::True : ReplyStatus::False;
    if (waitAllowed && status.isString() && status.toString() == QLatin1String("wait"))
        return ReplyStatus::Wait;
    return ReplyStatus::Other;
}

QString ReplyReader::plainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    // Fixed notation can run long: the largest double has 309 digits, and the smallest need more
    // than 320 decimal places.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return {};
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
