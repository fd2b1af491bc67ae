#pragma once

#include <QString>
#include <QVariant>

// MSI (modified Plessey): four bits per digit, with check digits chosen by the options. The options come in two
// forms: `true` for one modulo-10 digit, or a QVariantMap with "crc1" and "crc2", each "mod10", "mod11" or absent
// (the second check is computed over the text with the first appended). Any other options add no check.
class MSI
{
public:
    static QString getDigit(const QString &text, const QVariant &options);
    // The text with the check digits the options select; "" for a text that holds anything but digits, since
    // no check digit exists for it.
    static QString compute(const QString &text, const QVariant &options);

    static int mod10(const QString &digits);
    // 0 to 10; 10 is appended as the two digits "10".
    static int mod11(const QString &digits);
};
