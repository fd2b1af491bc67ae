#pragma once

#include <QString>

// Standard (industrial) and interleaved 2 of 5, digits only, with an optional modulo-10 check digit.
class BarcodeI25
{
public:
    // key "int25" or "std25"; any other key gives "".
    static QString getDigit(const QString &text, bool checks = false, const QString &key = QString());
    // The digits as they will be encoded (a leading "0" where interleaving needs an even count, the check digit
    // when asked), or "" for a text that holds anything but digits.
    static QString compute(const QString &text, bool checks = false, const QString &key = QString());
};
