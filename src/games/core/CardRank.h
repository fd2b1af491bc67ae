#pragma once

#include <QString>

// The letters the card games write their court ranks with, on the screens, in the wire's card names and on the
// tickets alike.
namespace CardRank {

// 11 "J", 12 "Q", 13 "K", 14 "A"; empty for any other rank.
inline QString letter(int rank)
{
    switch (rank) {
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    case 14:
        return QStringLiteral("A");
    default:
        return {};
    }
}

} // namespace CardRank
