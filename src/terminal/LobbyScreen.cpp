/*
 * Lays out the lobby at fixed stage coordinates and draws what has no stock look: the game tiles,
 * the sliding switches and the header behind the controls. The constructor builds the items once
 * and keeps the named ones as members; it connects no signals. Tiles and switches are ButtonItems
 * with a painter function, which is given the frame, hover and press state; a tile's painter goes
 * on through paintArt to the card and wheel helpers. The nine games come from one table, whose
 * order the layout loop, the member assignments and gameIcons() all follow.
 */
#include "terminal/LobbyScreen.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/Controls.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Triple, NonPrint, Cards52 and TovakJoker have no case of their own in paintArt and get its
// dashed box with a question mark.
enum class Art { Card12, Card16, DoubleChance, SingleChance, Triple, NonPrint, Roulette, Cards52, TovakJoker };

struct IconSpec
{
    // Both texts point to string literals, which keeps the table constexpr and lets makeIcon's
    // painter hold a copy of the spec without the pointers ever dangling.
    const char *objectName;
    const char *title;
    Art art;
    QRgb top;
    QRgb bottom;
    // Decides the look alone: a gold outline on hover and a bright caption when true, a grey
    // caption with SOON and an arrow cursor when false. A tile's row comes from its place in the
    // table, not from this flag.
    bool working;
};

// The order matters: the constructor puts entries 0 to 3 in the large upper row and 4 to 8 in the
// lower one, and binds each member pointer by index. Swapping two entries would put one game's
// picture and object name behind the other's pointer. A tenth entry also needs the loop bound, a
// member and gameIcons() extended.
constexpr IconSpec Icons[] = {
    {"jokerGameIcon", "TWELVE CARDS", Art::Card12, 0xff7b2ff7, 0xff2b0f6b, true},
    {"card16GameIcon", "SIXTEEN CARDS", Art::Card16, 0xff1f8fff, 0xff0b2f6b, true},
    {"doubleChanceGameIcon", "DOUBLE CHANCE", Art::DoubleChance, 0xff19b37a, 0xff07452f, true},
    {"spin2winGameIcon", "SINGLE CHANCE", Art::SingleChance, 0xfff2843d, 0xff6b2a07, true},
    {"tripleChanceGameIcon", "TRIPLE CHANCE", Art::Triple, 0xff3d4663, 0xff1c2233, false},
    {"nonPrintGameIcon", "LUCKY DRAW", Art::NonPrint, 0xff3d4663, 0xff1c2233, false},
    {"rouletteGameIcon", "ROULETTE", Art::Roulette, 0xff3d4663, 0xff1c2233, false},
    {"cards52GameIcon", "52 CARDS", Art::Cards52, 0xff3d4663, 0xff1c2233, false},
    {"tovakJokerGameIcon", "JOKER", Art::TovakJoker, 0xff3d4663, 0xff1c2233, false},
};

// Draws the card around the origin after moving there, so it turns about its own centre, clockwise
// for a positive angle. A scale of 0.9 gives a card of 39.6 by 57.6. Without the save and restore,
// the shifts and turns would add up over the cards of a fan.
void paintCard(QPainter *p, const QPointF &c, qreal angle, const QString &rank, bool red, qreal scale)
{
    p->save();
    p->translate(c);
    p->rotate(angle);
    const QRectF card(-22 * scale, -32 * scale, 44 * scale, 64 * scale);
    p->setPen(QPen(QColor(0xffcfd4de), 1));
    p->setBrush(QColor(0xfffdfdfd));
    p->drawRoundedRect(card, 5 * scale, 5 * scale);
    p->setPen(QColor(red ? Theme::CardRed : Theme::CardBlack));
    p->setFont(Theme::font(26 * scale, QFont::Bold));
    p->drawText(card, Qt::AlignCenter, rank);
    p->restore();
}

// Leaves its pen, brush and font on the painter, so the caller sets its own afterwards, as
// makeIcon does. An even segment count keeps the colours alternating where the last segment meets
// the first.
void paintWheel(QPainter *p, const QPointF &c, qreal r, int segments, bool digits)
{
    for (int i = 0; i < segments; ++i) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(i % 2 ? 0xffb3262c : 0xff161616));
        // drawPie counts in sixteenths of a degree, 5760 to the circle, anticlockwise from three
        // o'clock. Ten segments take 576 each and eighteen take 320, so the casts lose nothing; a
        // count that does not divide 5760 could leave slivers between segments.
        p->drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(i * 5760.0 / segments), int(5760.0 / segments));
    }
    p->setPen(QPen(QColor(Theme::Gold), 3));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(c, r, r);
    p->setBrush(QColor(Theme::Gold));
    p->drawEllipse(c, r * 0.22, r * 0.22);
    if (digits) {
        p->setPen(QColor(Theme::Text));
        p->setFont(Theme::font(r * 0.2, QFont::Bold));
        for (int i = 0; i < segments; ++i) {
            // The half step puts the number in the middle of its segment, and the minus before the
            // sine turns the same way as drawPie, since y grows downwards. With ten segments and r
            // = 48, number 0 sits at 18 degrees, about 33 right of the centre and 11 above it.
            const double a = (i + 0.5) * 2 * M_PI / segments;
            const QPointF at = c + QPointF(std::cos(a) * r * 0.72, -std::sin(a) * r * 0.72);
            p->drawText(QRectF(at.x() - 12, at.y() - 12, 24, 24), Qt::AlignCenter, QString::number(i));
        }
    }
}

void paintArt(QPainter *p, const QRectF &r, Art art)
{
    // Centred above the middle to stay clear of the caption band. A lower-row tile is 162 high, so
    // the centre lies 68 down and a wheel of radius 44 ends at 112, before the band starts at 120.
    const QPointF c(r.center().x(), r.top() + r.height() * 0.42);
    switch (art) {
    case Art::Card12:
        paintCard(p, c + QPointF(-26, 6), -16, QStringLiteral("J"), false, 1.0);
        paintCard(p, c, 0, QStringLiteral("Q"), true, 1.0);
        paintCard(p, c + QPointF(26, 6), 16, QStringLiteral("K"), false, 1.0);
        break;
    case Art::Card16:
        paintCard(p, c + QPointF(-36, 10), -24, QStringLiteral("J"), true, 0.9);
        paintCard(p, c + QPointF(-12, 0), -8, QStringLiteral("Q"), false, 0.9);
        paintCard(p, c + QPointF(12, 0), 8, QStringLiteral("K"), true, 0.9);
        paintCard(p, c + QPointF(36, 10), 24, QStringLiteral("A"), false, 0.9);
        break;
    case Art::DoubleChance: {
        for (int i = 0; i < 2; ++i) {
            const QRectF ball(c.x() - 58 + i * 62, c.y() - 28, 54, 56);
            p->setPen(QPen(QColor(Theme::Gold), 2));
            p->setBrush(QColor(0xff0c1a14));
            p->drawRoundedRect(ball, 10, 10);
            p->setPen(QColor(Theme::Text));
            p->setFont(Theme::font(36, QFont::Bold));
            p->drawText(ball, Qt::AlignCenter, QString::number(i == 0 ? 4 : 7));
        }
        break;
    }
    case Art::SingleChance:
        paintWheel(p, c, 48, 10, true);
        break;
    case Art::Roulette:
        paintWheel(p, c, 44, 18, false);
        break;
    default:
        p->setPen(QPen(QColor::fromRgba(0x66ffffff), 2, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(c.x() - 44, c.y() - 34, 88, 68), 10, 10);
        p->setPen(QColor::fromRgba(0x99ffffff));
        p->setFont(Theme::font(30, QFont::Bold));
        p->drawText(QRectF(c.x() - 44, c.y() - 34, 88, 68), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
}

ButtonItem *makeIcon(const IconSpec &spec, const QRectF &box, QGraphicsItem *parent)
{
    auto *icon = new ButtonItem(box, QString(), parent);
    icon->setObjectName(QString::fromLatin1(spec.objectName));
    const QString title = QString::fromLatin1(spec.title);
    // The painter runs at repaints, after this function has returned, so it captures copies and no
    // references. It ignores the frame number: only hover and press change a tile.
    icon->setPainter([spec, title](QPainter *p, const QRectF &r, int, bool hovered, bool down) {
        // The margin of 4 leaves room inside the button's rectangle for the outline and for the
        // shift of 2 when pressed.
        QRectF tile = r.adjusted(4, 4, -4, -4);
        if (down)
            tile.translate(0, 2);
        p->setPen(QPen(QColor(hovered && spec.working ? Theme::Gold : Theme::Line), hovered && spec.working ? 2.5 : 1.2));
        p->setBrush(Theme::verticalGradient(tile, QColor(spec.top), QColor(spec.bottom)));
        p->drawRoundedRect(tile, 18, 18);
        paintArt(p, tile, spec.art);
        const QRectF band(tile.left(), tile.bottom() - 42, tile.width(), 42);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 90));
        QPainterPath path;
        path.addRoundedRect(band, 18, 18);
        p->drawPath(path);
        p->setPen(QColor(spec.working ? Theme::Text : Theme::GreyText));
        p->setFont(Theme::font(15, QFont::Bold));
        p->drawText(band, Qt::AlignCenter, spec.working ? title : title + QStringLiteral(" · SOON"));
    });
    if (!spec.working)
        icon->setCursor(Qt::ArrowCursor);
    return icon;
}

// The painter keeps no state: frame 2 is drawn as on and any other frame as off, so code that
// changes the setting must also set the frame. The label ends 90 from the right edge, 12 short of
// the track.
ButtonItem *makeSwitch(const QString &objectName, const QString &label, const QRectF &box, QGraphicsItem *parent)
{
    auto *button = new ButtonItem(box, QString(), parent);
    button->setObjectName(objectName);
    button->setPainter([label](QPainter *p, const QRectF &r, int frame, bool hovered, bool) {
        p->setPen(QColor(Theme::Text));
        p->setFont(Theme::font(19, QFont::DemiBold));
        p->drawText(r.adjusted(4, 0, -90, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
        const QRectF track(r.right() - 78, r.center().y() - 16, 74, 32);
        const bool on = frame == 2;
        p->setPen(QPen(QColor(hovered ? Theme::Gold : Theme::Line), 1.2));
        p->setBrush(QColor(on ? Theme::Green : 0xff2a3142));
        p->drawRoundedRect(track, 16, 16);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xfff5f7fb));
        const qreal x = on ? track.right() - 29 : track.left() + 3;
        p->drawEllipse(QRectF(x, track.top() + 3, 26, 26));
    });
    return button;
}

} // namespace

LobbyScreen::LobbyScreen(QGraphicsItem *parent)
    : ScreenItem(parent)
{
    setObjectName(QStringLiteral("LOBBY_SCREEN"));

    user_nameText = Controls::text(QStringLiteral("user_nameText"), QRectF(96, 24, 400, 30),
                                   {.size = 22, .shrinkToFit = true}, this);
    user_balanceText = Controls::text(QStringLiteral("user_balanceText"), QRectF(96, 54, 400, 28),
                                      {.size = 20, .color = QColor(Theme::Gold), .weight = QFont::DemiBold}, this);

    welcomeMsgBox = new MessageStripItem(QRectF(40, 104, 1200, 38), this);
    welcomeMsgBox->setObjectName(QStringLiteral("welcomeMsgBox"));

    error_txt = Controls::text(QStringLiteral("error_txt"), QRectF(40, 148, 1200, 30),
                               {.size = 18,
                                .color = QColor(0xffff8a80),
                                .align = Qt::AlignCenter,
                                .weight = QFont::DemiBold,
                                .shrinkToFit = true},
                               this);

    // Four working games on the first row, the others below.
    QList<ButtonItem *> icons;
    // Upper tiles step by 294 from x = 58, so the fourth spans 940 to 1210; lower ones step by
    // 239, so the ninth spans 1014 to 1226. The rows leave y = 438 to 466 free for the MORE GAMES
    // line that paint() draws.
    for (int i = 0; i < 9; ++i) {
        const bool top = i < 4;
        const qreal w = top ? 270 : 212;
        const qreal h = top ? 250 : 170;
        const qreal x = top ? 58 + i * (w + 24) : 58 + (i - 4) * (w + 27);
        const qreal y = top ? 188 : 466;
        icons << makeIcon(Icons[i], QRectF(x, y, w, h), this);
    }
    jokerGameIcon = icons[0];
    card16GameIcon = icons[1];
    doubleChanceGameIcon = icons[2];
    spin2winGameIcon = icons[3];
    tripleChanceGameIcon = icons[4];
    nonPrintGameIcon = icons[5];
    rouletteGameIcon = icons[6];
    cards52GameIcon = icons[7];
    tovakJokerGameIcon = icons[8];

    changePwd =
        Controls::button(QStringLiteral("changePwd"), QRectF(830, 24, 190, 46), QStringLiteral("PASSWORD"), this);
    lobbySettingsBtn = Controls::button(QStringLiteral("lobbySettingsBtn"), QRectF(1030, 24, 110, 46),
                                        QStringLiteral("SETTINGS"), this);
    for (ButtonItem *b : {changePwd, lobbySettingsBtn}) {
        b->setLook(1, {QColor(0xff24304d), QColor(0xff1a2238), QColor(Theme::Text), QColor(Theme::Line)});
        b->setLabelFont(Theme::font(16, QFont::DemiBold));
    }
    lobbyMinimizeBtn = WindowButtons::makeMinimize(QStringLiteral("lobbyMinimizeBtn"), QPointF(1168, 26), this);
    lobbyCloseBtn = WindowButtons::makeClose(QStringLiteral("lobbyCloseBtn"), QPointF(1220, 26), this);

    // Change-password panel.
    const QRectF pwd(390, 150, 500, 440);
    // The children's rectangles are computed from pwd in the same coordinates as the panel's own,
    // so changing pwd moves the whole group.
    changePwd_bg = new PanelItem(pwd, QStringLiteral("CHANGE PASSWORD"), this);
    changePwd_bg->setObjectName(QStringLiteral("changePwd_bg"));
    changePwd_bg->setZValue(10);
    currentPwd = new TextEntryItem(QRectF(pwd.left() + 50, pwd.top() + 76, 400, 52), QStringLiteral("Current password"), changePwd_bg);
    currentPwd->setObjectName(QStringLiteral("currentPwd"));
    newpassword = new TextEntryItem(QRectF(pwd.left() + 50, pwd.top() + 140, 400, 52), QStringLiteral("New password"), changePwd_bg);
    newpassword->setObjectName(QStringLiteral("newpassword"));
    confirmpassword = new TextEntryItem(QRectF(pwd.left() + 50, pwd.top() + 204, 400, 52), QStringLiteral("Confirm new password"), changePwd_bg);
    confirmpassword->setObjectName(QStringLiteral("confirmpassword"));
    for (TextEntryItem *e : {currentPwd, newpassword, confirmpassword})
        e->setPasswordMode(true);
    passwordmessage = new TextItem(QRectF(pwd.left() + 20, pwd.top() + 266, pwd.width() - 40, 34), changePwd_bg);
    passwordmessage->setObjectName(QStringLiteral("passwordmessage"));
    passwordmessage->setShrinkToFit(true);
    passwordmessage->setAlignment(Qt::AlignCenter);
    passwordmessage->setColor(QColor(Theme::Gold));
    changepassword_btn = new ButtonItem(QRectF(pwd.left() + 50, pwd.top() + 314, 190, 56), QStringLiteral("CHANGE"), changePwd_bg);
    changepassword_btn->setObjectName(QStringLiteral("changepassword_btn"));
    changepassword_btn->setFrame(2);
    passwordClose = new ButtonItem(QRectF(pwd.right() - 240, pwd.top() + 314, 190, 56), QStringLiteral("CLOSE"), changePwd_bg);
    passwordClose->setObjectName(QStringLiteral("passwordClose"));

    // Settings panel.
    const QRectF set(420, 180, 440, 360);
    lobbySettingsPage = new PanelItem(set, QStringLiteral("SETTINGS"), this);
    lobbySettingsPage->setObjectName(QStringLiteral("lobbySettingsPage"));
    // Lifts the panel and its children over siblings left at Qt's default of 0. The password panel
    // has the same value, and among equals the later sibling lies on top, so this one would cover
    // it.
    lobbySettingsPage->setZValue(10);
    auotBetSwitchBtn = makeSwitch(QStringLiteral("auotBetSwitchBtn"), QStringLiteral("Auto bet"),
                                  QRectF(set.left() + 40, set.top() + 80, 360, 48), lobbySettingsPage);
    Controls::text(QString(), QRectF(set.left() + 44, set.top() + 140, 360, 30),
                   {.size = 16, .color = QColor(Theme::TextMuted), .weight = QFont::DemiBold}, lobbySettingsPage,
                   QStringLiteral("Double chance draw period"));
    // The two periods are separate switches; this constructor neither ties them together nor sets
    // their first frame.
    shortTimeSwitchBtn = makeSwitch(QStringLiteral("shortTimeSwitchBtn"), QStringLiteral("Short (2 minutes)"),
                                    QRectF(set.left() + 40, set.top() + 174, 360, 48), lobbySettingsPage);
    longTimeSwitchBtn = makeSwitch(QStringLiteral("longTimeSwitchBtn"), QStringLiteral("Long (4 minutes)"),
                                   QRectF(set.left() + 40, set.top() + 226, 360, 48), lobbySettingsPage);
    closeBtn = new ButtonItem(QRectF(set.center().x() - 95, set.bottom() - 76, 190, 52), QStringLiteral("CLOSE"), lobbySettingsPage);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFrame(2);
}

// Same order as the Icons table.
QList<ButtonItem *> LobbyScreen::gameIcons() const
{
    return {jokerGameIcon, card16GameIcon, doubleChanceGameIcon, spin2winGameIcon, tripleChanceGameIcon,
            nonPrintGameIcon, rouletteGameIcon, cards52GameIcon, tovakJokerGameIcon};
}

// Must contain everything paint() draws, since Qt relies on it to decide what to repaint.
QRectF LobbyScreen::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

// Child items are painted after their parent, so this lies beneath the controls. The positions are
// tied to the constructor's: the badge ends at x = 84, before the name at 96, and the rule at y =
// 94 runs just above the welcome strip at 104.
void LobbyScreen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    // The user's badge.
    p->setPen(QPen(QColor(Theme::Gold), 2));
    p->setBrush(QColor(Theme::PanelRaised));
    p->drawEllipse(QRectF(34, 28, 50, 50));
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(26, QFont::Bold));
    p->drawText(QRectF(34, 28, 50, 50), Qt::AlignCenter, QStringLiteral("♛"));
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(30, QFont::Black));
    p->drawText(QRectF(440, 28, 400, 44), Qt::AlignCenter, QStringLiteral("TRELWICK"));
    p->setPen(QPen(QColor(Theme::Line), 1));
    p->drawLine(QPointF(40, 94), QPointF(1240, 94));
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(15, QFont::DemiBold));
    p->drawText(QRectF(58, 444, 600, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MORE GAMES"));
}
