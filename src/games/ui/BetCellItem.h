#pragma once

#include "games/ui/CardFace.h"
#include "ui/kit/ButtonItem.h"

#include <QPixmap>
#include <QTransform>

class TextItem;

// One bet cell of a game board: a card, a suit, a rank or a labelled cell (a digit, a row). Frame 1 is the empty
// look, frame 2 the bet look with the amount in its text `value_txt`, frame 3 the winner mark. It only draws and
// forwards the mouse: clicked / pressed for a placement, rightPressed for a take-back (the ButtonItem signals).
//
// The cell keeps a picture of its current look, drawn on the device's pixel grid and copied 1:1, and draws it
// again only when the look changes (frame, amount, hover, press, enabled) or the view's scale moves. The picture
// is the cell's own, outside Qt's pixmap cache, so a page laid over the board does not have every card drawn
// again on each of its frames.
class BetCellItem : public ButtonItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 101 };
    enum class Kind { Card, Suit, Rank, Label };

    struct Face
    {
        Kind kind = Kind::Label;
        int rank = 0;
        CardSuit suit = CardSuit::Spade;
        QString text;

        static Face card(int rank, CardSuit suit) { return {Kind::Card, rank, suit, {}}; }
        static Face suitOf(CardSuit suit) { return {Kind::Suit, 0, suit, {}}; }
        static Face rankOf(int rank) { return {Kind::Rank, rank, CardSuit::Spade, {}}; }
        static Face label(const QString &text) { return {Kind::Label, 0, CardSuit::Spade, text}; }
    };

    BetCellItem(const QRectF &box, const Face &face, QGraphicsItem *parent = nullptr);

    const Face &face() const { return m_face; }
    TextItem *valueText() const { return m_valueText; }
    QString value() const;

    // Frame 2 with the amount as given (the caller formats it), or frame 1 with no amount.
    void showBet(const QString &amount);
    void showEmpty();

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The picture as last drawn (null before the first paint).
    const QPixmap &picture() const { return m_picture; }

private:
    // Everything the cell's look depends on besides its face and box, which do not change.
    struct Look
    {
        QTransform toPicture;
        int frame = 0;
        bool hovered = false;
        bool down = false;
        bool enabled = false;
        QString amount;
        int hints = 0;
        bool operator==(const Look &) const = default;
    };

    void paintCell(QPainter *painter, const QRectF &box, int frame, bool hovered, bool down) const;

    Face m_face;
    TextItem *m_valueText;
    QPixmap m_picture;
    Look m_pictureLook;
};
