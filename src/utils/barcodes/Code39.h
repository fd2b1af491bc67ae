#pragma once

#include <QString>

// Code 39: 43 data characters framed by "*", one light module between characters, no check character.
class Code39
{
public:
    // Lower-case ASCII letters are encoded as capitals; "*" or any character outside the set gives "".
    static QString getDigit(const QString &text);
};
