#pragma once

#include <QtGlobal>

// A chip control's value: one click on a bet position adds the selected chip's value to it.
struct Chip
{
    qint64 value = 0;
};
