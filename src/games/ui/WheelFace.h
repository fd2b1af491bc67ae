#pragma once

#include "games/ui/CardFace.h"

#include <QColor>
#include <QString>

// What one wheel segment carries: a small card or a suit symbol (the card games) or a text such as a digit (the
// others), on the segment's own colour.
struct WheelFace
{
    enum class Kind { Card, Suit, Text };

    Kind kind = Kind::Text;
    int rank = 0;
    CardSuit suit = CardSuit::Spade;
    QString text;
    QColor fill;
    QColor ink = QColor(0xffffffff);

    static WheelFace card(int rank, CardSuit suit, QColor fill)
    {
        WheelFace f;
        f.kind = Kind::Card;
        f.rank = rank;
        f.suit = suit;
        f.fill = fill;
        return f;
    }
    static WheelFace suitOf(CardSuit suit, QColor fill)
    {
        WheelFace f;
        f.kind = Kind::Suit;
        f.suit = suit;
        f.fill = fill;
        return f;
    }
    static WheelFace label(const QString &text, QColor fill, QColor ink = QColor(0xffffffff))
    {
        WheelFace f;
        f.text = text;
        f.fill = fill;
        f.ink = ink;
        return f;
    }
};
