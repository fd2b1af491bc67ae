#pragma once

#include <QString>

// The double chance game's draw length setting, sent as `timeperiod`.
enum class TimePeriod
{
    Short,
    Long,
};

inline QString timePeriodText(TimePeriod period)
{
    return period == TimePeriod::Long ? QStringLiteral("long") : QStringLiteral("short");
}
