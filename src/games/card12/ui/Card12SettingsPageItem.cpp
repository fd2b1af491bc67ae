/*
 * Builds a fixed settings panel on the stage: a round close button, three on/off rows and a note
 * line below them. The three rows come from one helper, which attaches a painter that draws the
 * switch from the frame, hover and press values it is given. Nothing here reacts to a click or
 * stores a setting; a row's look follows its frame, which is set from outside through the public
 * button members. Positions are worked out from the page rectangle, so moving that rectangle moves
 * the contents with it.
 */
#include "games/card12/ui/Card12SettingsPageItem.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {

// The box spans x 440 to 840 and y 168 to 520, and the constructor derives its positions from
// these edges. The three rows and the note end at y 508, so a taller row or a fourth one needs a
// taller box.
constexpr QRectF PageBox(440, 168, 400, 352);
constexpr qreal RowHeight = 76;

// A setting row: its name and hint on the left, an on/off switch on the right. The whole row answers a click.
ButtonItem *makeSwitch(const QString &name, const QRectF &box, const QString &title, const QString &hint,
                       QGraphicsItem *parent)
{
    // The button gets an empty caption because the painter draws all the text itself.
    auto *button = new ButtonItem(box, QString(), parent);
    button->setObjectName(name);
    // Title and hint are captured by value: the painter runs long after makeSwitch has returned,
    // when references to its parameters would dangle.
    button->setPainter([title, hint](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        p->setRenderHint(QPainter::Antialiasing);
        // Frame 2 is the on state; any other frame draws the switch as off.
        const bool on = frame == 2;
        const QRectF row = r.adjusted(1, 4, -1, -4);
        QColor top(hovered ? 0xff23335a : 0xff1d2a48);
        if (down)
            top = top.darker(115);
        p->setPen(QPen(QColor(on ? Theme::GoldDeep : Theme::Line), 1.2));
        p->setBrush(Theme::verticalGradient(row, top, QColor(0xff152038)));
        p->drawRoundedRect(row, 12, 12);

        p->setPen(QColor(Theme::Text));
        p->setFont(Theme::font(18, QFont::Bold));
        // The text is 120 narrower than the row so that it stays clear of the switch. With a row
        // 358 wide it starts 18 in and is 238 wide, which leaves a gap of 10 before the track.
        p->drawText(QRectF(row.left() + 18, row.top() + 8, row.width() - 120, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    title);
        p->setPen(QColor(Theme::TextMuted));
        p->setFont(Theme::font(12));
        p->drawText(QRectF(row.left() + 18, row.top() + 36, row.width() - 120, 22), Qt::AlignLeft | Qt::AlignVCenter,
                    hint);

        // The track is 74 wide and ends 18 before the row's right edge, matching the text's left
        // margin.
        const QRectF track(row.right() - 92, row.center().y() - 16, 74, 32);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(on ? Theme::Green : 0xff2a3142));
        p->drawRoundedRect(track, 16, 16);
        p->setPen(QColor(on ? 0xffeafff3 : Theme::GreyText));
        p->setFont(Theme::font(11, QFont::Black));
        // The word sits in the half that the knob leaves free: left of it when on, right of it
        // when off. The insets depend on the knob's width of 26 and its margin of 3.
        p->drawText(on ? track.adjusted(10, 0, -36, 0) : track.adjusted(34, 0, -8, 0), Qt::AlignCenter,
                    on ? QStringLiteral("ON") : QStringLiteral("OFF"));
        p->setPen(QPen(QColor(0x30000000), 1));
        p->setBrush(QColor(0xfff5f7fb));
        p->drawEllipse(QRectF(on ? track.right() - 29 : track.left() + 3, track.top() + 3, 26, 26));
    });
    return button;
}

} // namespace

Card12SettingsPageItem::Card12SettingsPageItem(QGraphicsItem *parent)
    : PanelItem(PageBox, QStringLiteral("SETTINGS"), parent)
{
    setObjectName(QStringLiteral("card12SettingsPage"));
    setFill(QColor(0xff1c2946), QColor(0xff111a30));

    // The 34 by 34 button lies inside the panel's top right corner, 16 from the right edge and 10
    // from the top.
    close = new ButtonItem(QRectF(PageBox.right() - 50, PageBox.top() + 10, 34, 34), QString(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setPainter([](QPainter *p, const QRectF &r, int, bool hovered, bool down) {
        p->setRenderHint(QPainter::Antialiasing);
        QColor fill(hovered ? Theme::Red : 0xff2a3142);
        if (down)
            fill = fill.darker(120);
        p->setPen(QPen(QColor(hovered ? 0xffff8a8d : Theme::Line), 1.2));
        p->setBrush(fill);
        p->drawEllipse(r.adjusted(1, 1, -1, -1));
        p->setPen(QPen(QColor(Theme::Text), 2.6, Qt::SolidLine, Qt::RoundCap));
        // An inset of 11 on each side leaves a 12 by 12 square, whose two diagonals form the
        // cross.
        const QRectF x = r.adjusted(11, 11, -11, -11);
        p->drawLine(x.topLeft(), x.bottomRight());
        p->drawLine(x.topRight(), x.bottomLeft());
    });

    const qreal left = PageBox.left() + 20;
    const qreal width = PageBox.width() - 40;
    // The rows start 68 below the panel's top, which keeps them under the title and the close
    // button.
    const qreal top = PageBox.top() + 68;
    // Rows follow each other at a pitch of 82, the row height plus a gap of 6, so their tops are
    // at y 236, 318 and 400.
    pelmarSoundBtn = makeSwitch(QStringLiteral("pelmarSoundBtn"), QRectF(left, top, width, RowHeight),
                                QStringLiteral("SOUND"), QStringLiteral("Play the game's sounds"), this);
    pelmarAutoClaimBtn =
        makeSwitch(QStringLiteral("pelmarAutoClaimBtn"), QRectF(left, top + RowHeight + 6, width, RowHeight),
                   QStringLiteral("AUTO CLAIM"), QStringLiteral("Winning tickets are paid at once"), this);
    pelmarAutoBetBtn =
        makeSwitch(QStringLiteral("pelmarAutoBetBtn"), QRectF(left, top + 2 * (RowHeight + 6), width, RowHeight),
                   QStringLiteral("AUTO BET"), QStringLiteral("Buy the board by itself before each draw"), this);

    // The note takes the place of a fourth row, 4 lower: 236 + 246 + 4 puts its top at y 486.
    auto *note = new TextItem(QRectF(left, top + 3 * (RowHeight + 6) + 4, width, 22), this);
    note->setFont(Theme::font(12));
    note->setColor(QColor(Theme::TextMuted));
    note->setAlignment(Qt::AlignCenter);
    note->setText(QStringLiteral("Changes are saved at once and kept for the next start"));
}
