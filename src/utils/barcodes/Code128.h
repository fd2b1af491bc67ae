#pragma once

#include <QList>
#include <QString>

// Code 128 in code sets B and C only: the printed tickets carry their numeric ids in set C, which halves the
// symbol's width, and fall back to set B for anything else printable. No set A, function characters or Shift.
class Code128
{
public:
    // The module string ("1" dark, "0" light), start to stop; "" when the text holds a character outside codes
    // 32 to 126.
    static QString getDigit(const QString &text);
    // The symbol values in order, start first and check last (code set changes included); empty when the text
    // cannot be encoded.
    static QList<int> symbolValues(const QString &text);
};
