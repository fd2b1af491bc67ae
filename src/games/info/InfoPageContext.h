#pragma once

#include "terminal/server/TimePeriod.h"

#include <QDate>

#include <functional>

// What a game screen hands its information page at every entry: who is signed in, the terminal's "today", and
// two questions the page asks at the moment it acts (the period goes out with the double chance requests;
// CLAIM, ALL CLAIM and CANCEL respond only while betting is open).
struct InfoPageContext
{
    qint64 uid = 0;
    QDate today;
    bool autoBet = false;
    std::function<TimePeriod()> period;
    std::function<bool()> bettingOpen;
};
