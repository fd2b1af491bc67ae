#pragma once

#include <QString>

// Codabar with A as both start and stop. The letters A to D are refused in the data: inside a symbol a reader
// would take them for a stop.
class Codabar
{
public:
    static QString getDigit(const QString &text);
};
