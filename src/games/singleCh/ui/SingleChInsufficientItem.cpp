/*
 * Paints the insufficient-balance card and moves it in and out by frames. popUp, playOut and
 * hideNow only choose the frame and start or stop the clip; onFrame turns each frame into a scale,
 * an opacity and the visibility of the button's layer. It also ends both movements, stopping at
 * the hold frame and hiding the card after the last one.
 */
#include "games/singleCh/ui/SingleChInsufficientItem.h"

#include "games/ui/LayerItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

#include <cmath>

namespace {

void paintCard(QPainter *p, const QRectF &r, int frame)
{
    // At rest the card paints nothing, even if the item is visible.
    if (frame <= 1)
        return;
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 120));
    p->drawRoundedRect(r.translated(0, 8), 22, 22);
    p->setPen(QPen(QColor(Theme::Red), 2.4));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff27213a), QColor(0xff140f1f)));
    p->drawRoundedRect(r, 22, 22);

    // A wallet with a red minus badge.
    const QPointF c(r.center().x(), r.top() + r.height() * 0.24);
    const QRectF wallet(c.x() - 34, c.y() - 22, 68, 46);
    p->setPen(QPen(QColor(Theme::Gold), 2.4));
    p->setBrush(QColor(0xff3a2d1a));
    p->drawRoundedRect(wallet, 8, 8);
    p->setBrush(QColor(Theme::Gold));
    p->drawRoundedRect(QRectF(wallet.right() - 22, c.y() - 9, 22, 18), 5, 5);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(Theme::Red));
    p->drawEllipse(QPointF(wallet.right() + 4, wallet.top() + 2), 13, 13);
    p->setPen(QPen(QColor(0xffffffff), 3.4, Qt::SolidLine, Qt::RoundCap));
    p->drawLine(QPointF(wallet.right() - 2, wallet.top() + 2), QPointF(wallet.right() + 10, wallet.top() + 2));

    p->setPen(QColor(0xffff8a80));
    p->setFont(Theme::font(24, QFont::Black));
    p->drawText(QRectF(r.left(), r.top() + r.height() * 0.44, r.width(), 34), Qt::AlignCenter,
                QStringLiteral("INSUFFICIENT BALANCE"));
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(15, QFont::Bold));
    p->drawText(QRectF(r.left() + 20, r.top() + r.height() * 0.44 + 36, r.width() - 40, 24), Qt::AlignCenter,
                QStringLiteral("Please top up to place this bet."));
}

} // namespace

SingleChInsufficientItem::SingleChInsufficientItem(const QSizeF &size, QGraphicsItem *parent)
    : ClipItem(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), FrameCount, paintCard,
               parent)
{
    setObjectName(QStringLiteral("insufficient_balance"));
    m_insuf = new LayerItem(QStringLiteral("insuf"), this);
    const QRectF box = boundingRect();
    m_ok = new ButtonItem(QRectF(box.center().x() - 70, box.bottom() - 66, 140, 44), QStringLiteral("OK"), m_insuf);
    m_ok->setObjectName(QStringLiteral("ok_btn"));
    m_ok->setLabelFont(Theme::font(20, QFont::Black));
    m_ok->setFrame(2);
    connect(this, &ClipItem::frameChanged, this, &SingleChInsufficientItem::onFrame);
    hide();
}

void SingleChInsufficientItem::popUp()
{
    show();
    gotoFrame(2);
    // A finished play-out leaves the item at scale 0.75 and opacity 0. Applying frame 2 directly
    // puts the starting look in place without relying on gotoFrame to report a change.
    onFrame(2);
    play(30, false);
}

void SingleChInsufficientItem::playOut()
{
    if (!isVisible())
        return;
    // The out movement begins at full scale and opacity, so it joins the held card without a jump.
    gotoFrame(OutFrame);
    play(30, false);
}

void SingleChInsufficientItem::hideNow()
{
    stop();
    gotoFrame(1);
    hide();
}

void SingleChInsufficientItem::onFrame(int frame)
{
    // The OK button is there from frame 2 to frame 14 and gone at both ends.
    m_insuf->setVisible(frame >= 2 && frame < FrameCount);
    if (frame >= 2 && frame <= HoldFrame) {
        // Frame 2 gives t = 1/9, scale 0.79 and opacity 0.41; frame 10 gives t = 1 and both reach
        // 1. Stopping there keeps the clip from running on into the out frames.
        const qreal t = qreal(frame - 1) / (HoldFrame - 1);
        setScale(0.7 + 0.3 * (1 - std::pow(1 - t, 3)));
        setOpacity(qMin<qreal>(1, 0.3 + t));
        if (frame == HoldFrame)
            stop();
    } else if (frame >= OutFrame) {
        // Frame 11 gives t = 0 and frame 13 gives 0.5, with scale 0.875 and opacity 0.5.
        const qreal t = qreal(frame - OutFrame) / (FrameCount - OutFrame);
        setScale(1 - 0.25 * t);
        setOpacity(1 - t);
        if (frame == FrameCount) {
            stop();
            hide();
        }
    }
}
