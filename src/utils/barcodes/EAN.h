#pragma once

#include <QString>

// EAN-8 and EAN-13. Only the first 7 or 12 characters count: the check digit is always computed here, so a
// wrong check digit in the text is corrected rather than printed.
class EAN
{
public:
    // key "ean8" gives EAN-8, anything else EAN-13; "" for a short text or a non-digit among the counted ones.
    static QString getDigit(const QString &text, const QString &key);
    // The counted characters and their check digit, a non-digit counting as 0 in the check.
    static QString compute(const QString &text, const QString &key);
};
