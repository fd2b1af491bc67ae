#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

enum class CardSuit { Spade, Heart, Club, Diamond };

// Playing-card artwork shared by the card games: suit symbols as paths (no font on the terminal is trusted to
// carry the suit glyphs at every size) and whole J/Q/K/A faces. Ranks are the games' numbers: 11 jack,
// 12 queen, 13 king, 14 ace.
class CardFace
{
public:
    static bool isRed(CardSuit suit) { return suit == CardSuit::Heart || suit == CardSuit::Diamond; }
    static QColor ink(CardSuit suit);
    static QString rankText(int rank);
    static QString suitLabel(CardSuit suit);   // "spade", "heart", "club", "diamond": the icons' frame labels
    static QString rankName(int rank);         // "JACK" ... for street cells

    // The suit symbol filling a square of the given side centred on (0, 0).
    static QPainterPath suitPath(CardSuit suit, qreal side);
    static void paintSuit(QPainter *painter, const QRectF &box, CardSuit suit, QColor color);
    static void paintSuit(QPainter *painter, const QRectF &box, CardSuit suit) { paintSuit(painter, box, suit, ink(suit)); }

    // A full card face in the box: white card, rank and suit in two corners, a large centre figure.
    static void paintCard(QPainter *painter, const QRectF &box, int rank, CardSuit suit, bool dimmed = false);
    // A small card as it stands on a wheel segment: rank over suit, readable when small.
    static void paintMiniCard(QPainter *painter, const QRectF &box, int rank, CardSuit suit);
};
