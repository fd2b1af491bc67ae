#include "games/singleCh/ui/SingleChLook.h"

QColor SingleChLook::digitColour(int digit)
{
    if (digit < 0 || digit > 9)
        return QColor(0xff4a5568);
    if (digit == 0)
        return QColor(0xff14915a);
    return digit % 2 ? QColor(0xffc2262e) : QColor(0xff1f4fb8);
}
