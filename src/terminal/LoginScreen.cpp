/*
 * Lays out the sign-in screen: the form on the right, the brand's picture on the left and a
 * message strip below. The constructor builds the controls once and connects no signals; the
 * public pointers are there for that. paint() draws only the picture beneath the controls, through
 * the static paintArtwork(), and skips it when the Stage reports that it already holds the picture
 * for the device being painted.
 */
#include "terminal/LoginScreen.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/Emblem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The form's controls are all placed relative to this rectangle, in the same coordinates as the
// panel. Its left edge at 700 stays clear of the artwork, whose area ends at x = 620.
const QRectF Form(700, 150, 460, 440);

void paintCheckBox(QPainter *p, const QRectF &r, int frame, bool hovered, bool)
{
    const QRectF box(r.left(), r.center().y() - 13, 26, 26);
    p->setPen(QPen(QColor(hovered ? Theme::Gold : Theme::Line), 1.5));
    p->setBrush(QColor(0xff0d1526));
    p->drawRoundedRect(box, 6, 6);
    // Frame 2 is the ticked state, which RememberedSignIn::fill() sets when a sign-in is
    // remembered; any other frame leaves the box empty.
    if (frame == 2) {
        p->setPen(QPen(QColor(Theme::Gold), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(box.left() + 6, box.center().y());
        tick.lineTo(box.left() + 11, box.bottom() - 7);
        tick.lineTo(box.right() - 5, box.top() + 7);
        // The box's brush is still set here, and drawPath would fill the open tick with it.
        p->setBrush(Qt::NoBrush);
        p->drawPath(tick);
    }
    p->setPen(QColor(Theme::Text));
    p->setFont(Theme::font(17));
    p->drawText(r.adjusted(38, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Remember me"));
}
} // namespace

LoginScreen::LoginScreen(QGraphicsItem *parent)
    : ScreenItem(parent)
{
    setObjectName(QStringLiteral("LOGIN_SCREEN"));

    auto *form = new PanelItem(Form, QString(), this);
    auto *title = new TextItem(QRectF(Form.left(), Form.top() + 28, Form.width(), 40), form);
    title->setText(QStringLiteral("Sign in"));
    title->setFont(Theme::font(30, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);

    username_txt = new TextEntryItem(QRectF(Form.left() + 40, Form.top() + 100, 380, 54), QStringLiteral("User name"), form);
    username_txt->setObjectName(QStringLiteral("username_txt"));
    password_txt = new TextEntryItem(QRectF(Form.left() + 40, Form.top() + 172, 380, 54), QStringLiteral("Password"), form);
    password_txt->setObjectName(QStringLiteral("password_txt"));
    password_txt->setPasswordMode(true);

    loginRememberBtn = new ButtonItem(QRectF(Form.left() + 40, Form.top() + 242, 200, 36), QString(), form);
    loginRememberBtn->setObjectName(QStringLiteral("loginRememberBtn"));
    loginRememberBtn->setPainter(paintCheckBox);

    LoginButton = new ButtonItem(QRectF(Form.left() + 40, Form.top() + 296, 380, 60), QStringLiteral("LOGIN"), form);
    LoginButton->setObjectName(QStringLiteral("LoginButton"));
    LoginButton->setFrame(2);
    LoginButton->setLabelFont(Theme::font(24, QFont::Bold));

    error_txt = new TextItem(QRectF(Form.left() + 20, Form.top() + 372, Form.width() - 40, 40), form);
    error_txt->setObjectName(QStringLiteral("error_txt"));
    error_txt->setShrinkToFit(true);
    error_txt->setColor(QColor(0xffff8a80));
    error_txt->setFont(Theme::font(18, QFont::DemiBold));
    error_txt->setAlignment(Qt::AlignCenter);

    // Takes exactly the rectangle of LoginButton and a higher z value, so showing it covers LOGIN;
    // the two rectangles must change together. It starts hidden.
    version_available = new ButtonItem(QRectF(Form.left() + 40, Form.top() + 296, 380, 60),
                                       QStringLiteral("DOWNLOAD NEW VERSION"), form);
    version_available->setObjectName(QStringLiteral("version_available"));
    version_available->setLook(2, ButtonItem::selectedLook());
    version_available->setFrame(2);
    version_available->setZValue(2);
    version_available->hide();

    loginMsgBox = new MessageStripItem(QRectF(40, 640, 1200, 40), this);
    loginMsgBox->setObjectName(QStringLiteral("loginMsgBox"));

    loginMinimizeBtn = WindowButtons::makeMinimize(QStringLiteral("loginMinimizeBtn"), QPointF(1168, 16), this);
    loginCloseBtn = WindowButtons::makeClose(QStringLiteral("loginCloseBtn"), QPointF(1220, 16), this);
}

QRectF LoginScreen::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

void LoginScreen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // The widget can be null, as when a scene is rendered without a view, and its parent may be
    // something other than a Stage; in both cases the screen paints the picture itself.
    const auto *stage = widget ? qobject_cast<const Stage *>(widget->parentWidget()) : nullptr;
    if (stage && stage->holdsArtwork(this, p->device()))
        return;
    paintArtwork(p);
}

void LoginScreen::paintArtwork(QPainter *p)
{
    p->setRenderHint(QPainter::Antialiasing);
    Emblem::paint(p, QPointF(330, 330));
    // Pen and font are set anew for each text, so nothing here depends on what the emblem or the
    // caller left on the painter.
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(54, QFont::Black));
    p->drawText(QRectF(60, 520, 540, 64), Qt::AlignCenter, QStringLiteral("TRELWICK"));
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(18, QFont::DemiBold));
    p->drawText(QRectF(60, 580, 540, 30), Qt::AlignCenter, QStringLiteral("BETTING TERMINAL"));
}
