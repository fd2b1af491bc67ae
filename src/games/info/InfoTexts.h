#pragma once

#include "games/info/InfoPageConfig.h"

#include <QDate>
#include <QString>

#include <optional>

// The texts the information page derives from what the server sends: result names with their bonus, and the
// page's date texts.
class InfoTexts
{
public:
    // DD/MM/YYYY, the date texts of the page.
    static QString dayText(const QDate &day);
    // " - 2X" for a bonus above 1, else "".
    static QString bonusSuffix(double bonus);
    // The result list: the result and its bonus above 1; a draw without a result shows nothing.
    static QString resultRowText(const InfoPageConfig &config, std::optional<int> result, double bonus);
    // The history list: the result and " - 2X", or " - N" without a bonus; nothing while the draw has no result.
    // A number game writes the result as the server sent it (asSent), else as its number.
    static QString historyResultText(const InfoPageConfig &config, std::optional<int> result, double bonus,
                                     const QString &asSent = QString());
    // The name of a position or result index, or "" for one the game does not have.
    static QString positionName(const InfoPageConfig &config, int index);
};
