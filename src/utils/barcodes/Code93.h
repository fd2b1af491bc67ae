#pragma once

#include <QString>

// Code 93: the 43 characters of Code 39 in 9-module patterns, with the two check characters C and K. The four
// shift characters cannot be entered, so "_" (and "*") are refused rather than guessed at.
class Code93
{
public:
    // With checks, C and K stand between the data and the stop; the component always asks for them.
    static QString getDigit(const QString &text, bool checks);
};
