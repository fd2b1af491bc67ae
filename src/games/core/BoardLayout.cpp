/*
 * Checks a layout's default chip and group card indexes against its own lists.
 */
#include "games/core/BoardLayout.h"

bool BoardLayout::isValid() const
{
    // Without chips even defaultChip 0 fails, since 0 >= 0.
    if (cards.isEmpty() || defaultChip < 0 || defaultChip >= chips.size())
        return false;
    for (const Group &group : groups) {
        for (int card : group.cards) {
            if (card < 0 || card >= cards.size())
                return false;
        }
    }
    return true;
}
