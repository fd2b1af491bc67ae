#pragma once

#include <QString>

// Code 11: digits and "-", with the check C always and K as well from ten characters on.
class Code11
{
public:
    static QString getDigit(const QString &text);
};
