/*
 * Supplies a stock set of thirteen history column headings; historyColumns itself starts out
 * empty, so whoever fills a config has to assign this list or another.
 */
#include "games/info/InfoPageConfig.h"

QStringList InfoPageConfig::defaultHistoryColumns()
{
    return {QStringLiteral("TICKET ID"),  QStringLiteral("DRAW"),      QStringLiteral("START"),
            QStringLiteral("PLAYED"),     QStringLiteral("WON"),       QStringLiteral("END"),
            QStringLiteral("END POINT"),  QStringLiteral("STATUS"),    QStringLiteral("RESULT"),
            QStringLiteral("DRAW DATE"),  QStringLiteral("DRAW TIME"), QStringLiteral("TICKET DATE"),
            QStringLiteral("TICKET TIME")};
}
