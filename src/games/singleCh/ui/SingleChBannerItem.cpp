/*
 * Shows short messages on a coloured ribbon that swings in, holds and fades out. Two clips work
 * together: the inner one holds one message per frame and stands still on the chosen one, while
 * the outer one runs the timeline that scales and fades it. showMessage() picks the message, and
 * playFromStart() then runs the timeline. Frame 1 is the resting state of both, empty inside and
 * hidden outside. Two texts that change at run time lie on the inner clip and show with their own
 * message only.
 */
#include "games/singleCh/ui/SingleChBannerItem.h"

#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// One message: the label is the name showMessage() finds it by, and an empty headline leaves the
// ribbon free for the text set at run time.
struct Message
{
    const char *label;
    const char *headline;
    QRgb ribbon;
};

// The messages in their frames, from frame 2 (frame 1 is empty).
constexpr std::array<Message, 9> Messages = {{
    {"place_chip", "PLACE YOUR CHIPS", 0xff1f8f55},
    {"last_chance", "LAST CHANCE!", 0xffd9831a},
    {"no_more", "NO MORE BETS", 0xffc2362f},
    {"top_up", "TOP UP YOUR BALANCE", 0xffc2362f},
    {"bet_accepted", "BET ACCEPTED", 0xff1f8f55},
    {"you_win", "YOU WIN!", 0xffc98a16},
    {"dynamic", "", 0xff2d6cdf},
    {"autoclaim_on", "AUTO CLAIM ON", 0xff2d6cdf},
    {"autoclaim_off", "AUTO CLAIM OFF", 0xff5a6478},
}};

// With FrameCount frames, the swing takes frames 2 to 9 and the fade the last ten; in between the
// banner stands at full size.
constexpr int InFrames = 8;   // the swing in, from frame 2
constexpr int OutFrames = 10; // the fade at the end

QColor ribbonOf(int frame)
{
    // Entry 0 belongs to frame 2 and entry 8 to frame 10; a frame outside the table gets the panel
    // colour.
    const int i = frame - 2;
    return i >= 0 && i < int(Messages.size()) ? QColor(Messages[std::size_t(i)].ribbon) : QColor(Theme::Panel);
}

void paintRibbon(QPainter *p, const QRectF &r, QColor colour)
{
    // A ribbon with notched ends over a soft shadow.
    const qreal notch = r.height() * 0.32;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right() - notch, r.center().y());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.lineTo(r.left() + notch, r.center().y());
    path.closeSubpath();
    p->setPen(Qt::NoPen);
    // The shadow is the same path moved 4 down, and is painted first so the ribbon covers all but
    // its lower edge.
    p->setBrush(QColor(0, 0, 0, 90));
    p->drawPath(path.translated(0, 4));
    p->setBrush(Theme::verticalGradient(r, colour.lighter(135), colour.darker(130)));
    p->setPen(QPen(QColor(255, 236, 180, 200), 1.6));
    p->drawPath(path);
    p->setPen(QPen(QColor(255, 255, 255, 60), 1));
    p->drawLine(QPointF(r.left() + notch + 6, r.top() + 4), QPointF(r.right() - notch - 6, r.top() + 4));
}

} // namespace

SingleChBannerItem::SingleChBannerItem(const QRectF &box, QGraphicsItem *parent) : ClipItem(box, FrameCount, {}, parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // One frame more than there are messages, for the empty frame 1.
    m_contents = new ClipItem(
        box, int(Messages.size()) + 1,
        [](QPainter *p, const QRectF &r, int frame) {
            // Also guards the index below: frame − 2 would be negative and wrap to a huge
            // std::size_t.
            if (frame < 2)
                return;
            paintRibbon(p, r, ribbonOf(frame));
            const char *headline = Messages[std::size_t(frame - 2)].headline;
            if (!*headline)
                return;
            // This message shares the ribbon with the ticket id. At a height of 100 the headline
            // is centred between 2 and 57, and the id's box runs from 52 to 94.
            const bool withText = QByteArray(Messages[std::size_t(frame - 2)].label) == "bet_accepted";
            const QRectF line = withText ? QRectF(r.left(), r.top() + 2, r.width(), r.height() * 0.55) : r;
            p->setPen(QColor(0, 0, 0, 110));
            p->setFont(Theme::font(r.height() * (withText ? 0.34 : 0.44), QFont::Black));
            p->drawText(line.translated(0, 2), Qt::AlignCenter, QString::fromLatin1(headline));
            p->setPen(QColor(0xfffff6dc));
            p->drawText(line, Qt::AlignCenter, QString::fromLatin1(headline));
        },
        this);
    m_contents->setObjectName(QStringLiteral("contents"));
    // Its ribbon and headline lie under the chip glow's every frame: copied from a picture of each message.
    m_contents->setFramesCached(true);
    // The same offset of 2 as in the painter; if the two differed, a label would bring up another
    // message's ribbon.
    for (int i = 0; i < int(Messages.size()); ++i)
        m_contents->setLabel(i + 2, QString::fromLatin1(Messages[std::size_t(i)].label));

    // A child of the contents, so it scales and fades with the ribbon.
    m_txtId =
        new TextItem(QRectF(box.left(), box.top() + box.height() * 0.52, box.width(), box.height() * 0.42), m_contents);
    m_txtId->setObjectName(QStringLiteral("txt_id"));
    m_txtId->setFont(Theme::font(box.height() * 0.26, QFont::Bold));
    m_txtId->setColor(QColor(0xfffff6dc));
    m_txtId->setAlignment(Qt::AlignCenter);
    m_txtId->setShrinkToFit(true);
    m_txtMsg = new TextItem(box.adjusted(box.height() * 0.4, 0, -box.height() * 0.4, 0), m_contents);
    m_txtMsg->setObjectName(QStringLiteral("txt_msg"));
    m_txtMsg->setFont(Theme::font(box.height() * 0.4, QFont::Black));
    m_txtMsg->setColor(QColor(0xfffff6dc));
    m_txtMsg->setAlignment(Qt::AlignCenter);
    m_txtMsg->setShrinkToFit(true);
    // Called once by hand, as no frame change has been reported yet to set which text is seen.
    placeTexts();
    connect(m_contents, &ClipItem::frameChanged, this, &SingleChBannerItem::placeTexts);

    // Without this the swing would scale about the item's origin, and the banner would drift as it
    // grows.
    setTransformOriginPoint(box.center());
    connect(this, &ClipItem::frameChanged, this, &SingleChBannerItem::onFrame);
    connect(this, &ClipItem::finished, this, [this] { gotoFrame(1); });
    hide();
}

void SingleChBannerItem::showMessage(const QString &label)
{
    m_contents->gotoLabel(label);
}

void SingleChBannerItem::playFromStart()
{
    stop();
    // Already on frame 2, the jump below changes no frame and onFrame() would not be called, so
    // its look is set directly.
    if (frame() == 2)
        onFrame(2);
    gotoFrame(2);
    play(FramesPerSecond, false);
}

void SingleChBannerItem::onFrame(int frame)
{
    if (frame <= 1) {
        stop();
        hide();
        setScale(1);
        setOpacity(1);
        return;
    }
    show();
    const int in = frame - 2;
    const int out = FrameCount - frame;
    // On frame 2, t is 1/8: scale about 0.76, opacity 0.475. On frame 7, t is 0.75 and the scale
    // peaks near 1.05; on frame 9, t is 1 and it settles at 1.
    if (in < InFrames) {
        // Swings in: grows past its size and settles (an eased overshoot).
        const qreal t = qreal(in + 1) / InFrames;
        setScale(0.6 + 0.4 * (1 - std::pow(1 - t, 3)) + 0.08 * std::sin(M_PI * t));
        setOpacity(qMin<qreal>(1, 0.35 + t));
    } else if (out < OutFrames) {
        setScale(1);
        // Falls from 0.9 to 0 on the last frame, after which the finished signal sends the clip to
        // frame 1.
        setOpacity(qreal(out) / OutFrames);
    } else {
        setScale(1);
        setOpacity(1);
    }
}

void SingleChBannerItem::placeTexts()
{
    const QString label = m_contents->currentLabel();
    m_txtId->setVisible(label == QLatin1String("bet_accepted"));
    m_txtMsg->setVisible(label == QLatin1String("dynamic"));
}
