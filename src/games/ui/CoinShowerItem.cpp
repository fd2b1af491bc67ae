#include "games/ui/CoinShowerItem.h"

#include "ui/kit/DevicePicture.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int Coins = 46;
constexpr int Fps = 30;

// A fixed scatter, so every shower (and every test render) looks the same.
struct Coin
{
    qreal x;      // share of the width
    qreal delay;  // frames before it appears
    qreal speed;  // share of the height per frame
    qreal size;   // share of the width
    qreal spin;   // turns per frame
};

Coin coin(int i)
{
    const auto f = [i](int k) { return std::fmod(std::abs(std::sin((i + 1) * 12.9898 + k * 78.233)) * 43758.5453, 1.0); };
    return {f(1), f(2) * 38, 0.018 + f(3) * 0.016, 0.016 + f(4) * 0.014, 0.02 + f(5) * 0.05};
}

// How wide the coin shows at a turn: edge on it is a sliver, never nothing.
qreal faceWidth(qreal turn)
{
    return std::max(0.12, std::abs(std::cos(turn * 2 * M_PI)));
}

// The coin's face, seen flat: its gold and its inner ring. Turned, the face is this squeezed sideways (the gradient
// and the ring's pen are in the coin's own coordinates), so one picture of it can show every turn.
void paintGold(QPainter *p, qreal r)
{
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.35), r * 1.6);
    g.setColorAt(0, QColor(0xfffff4b8));
    g.setColorAt(0.45, QColor(0xfff2b33d));
    g.setColorAt(1, QColor(0xffa86a00));
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawEllipse(QPointF(0, 0), r, r);
}

void paintInnerRing(QPainter *p, qreal r)
{
    p->setPen(QPen(QColor(255, 240, 190, 200), 1.2));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(0, 0), r * 0.66, r * 0.66);
}

// The rim: a pen of one pixel, which the raster engine draws one device pixel wide at every turn (it is not
// squeezed with the face), so it is drawn as it is on every frame.
void paintRim(QPainter *p, qreal r)
{
    p->setPen(QPen(QColor(0xff7a4b00), 1));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(0, 0), r, r);
}

// One coin at its place in the fall: its centre is the item's position.
class CoinItem : public QGraphicsItem
{
public:
    CoinItem(qreal radius, QGraphicsItem *parent)
        : QGraphicsItem(parent)
        , m_radius(radius)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void setTurn(qreal turn)
    {
        if (turn == m_turn)
            return;
        m_turn = turn;
        update();
    }

    // Out of the shower: the face's pictures go until it falls again.
    void putAway()
    {
        hide();
        putAwayFaces();
    }

    // The disc and its outline's half width, with a pixel for the antialiased edge.
    QRectF boundingRect() const override
    {
        const qreal r = m_radius + 2;
        return QRectF(-r, -r, 2 * r, 2 * r);
    }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QTransform world = p->worldTransform();
        const qreal w = faceWidth(m_turn);
        // Forty-six coins thirty times a second: the face's gradient and ring come from a picture of the face,
        // drawn at twice the device's grain and squeezed the rest of the way to the turn. A picture squeezed more
        // than that would drop its pixels, so there is one for every step of the width by a factor of the square
        // root of two, each drawn at its own width. A rotated view draws it all directly.
        if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m22() <= 0) {
            p->save();
            p->scale(w, 1);
            paintGold(p, m_radius);
            paintRim(p, m_radius);
            paintInnerRing(p, m_radius);
            p->restore();
            return;
        }
        const qreal ratio = p->device() ? p->device()->devicePixelRatio() : 1.0;
        const qreal grain = FaceGrain * ratio * std::max(world.m11(), world.m22());
        if (grain != m_faceGrain) {
            m_faceGrain = grain;
            putAwayFaces();
        }
        const int level = std::clamp(int(std::floor(std::log(1 / w) / std::log(M_SQRT2))), 0, Levels - 1);
        const qreal squeezed = std::pow(M_SQRT1_2, level);
        QImage &face = m_faces[level];
        if (face.isNull()) {
            const int height = int(std::ceil(2 * (m_radius + 2) * grain));
            const int width = int(std::ceil(2 * (m_radius * squeezed + 2) * grain));
            face = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
            face.fill(Qt::transparent);
            QPainter painter(&face);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(width / 2.0, height / 2.0);
            painter.scale(grain * squeezed, grain);
            paintGold(&painter, m_radius);
            paintInnerRing(&painter, m_radius);
        }
        {
            const PictureSampling smooth(p, true);
            p->setWorldTransform(QTransform::fromTranslate(-face.width() / 2.0, -face.height() / 2.0)
                                 * QTransform::fromScale(w / squeezed / grain, 1 / grain) * world);
            p->drawImage(QPointF(0, 0), face);
            p->setWorldTransform(world);
        }
        // Over the face's picture (edge on, the inner ring's edge and the rim's touch: a shade apart from the
        // direct drawing's order there).
        p->save();
        p->scale(w, 1);
        paintRim(p, m_radius);
        p->restore();
    }

private:
    static constexpr qreal FaceGrain = 2;
    // Edge on, a coin is 0.12 of its width: seven half octaves down from the flat face.
    static constexpr int Levels = 7;

    void putAwayFaces()
    {
        for (QImage &face : m_faces)
            face = QImage();
    }

    qreal m_radius;
    qreal m_turn = 0;
    std::array<QImage, Levels> m_faces;
    qreal m_faceGrain = 0;
};
} // namespace

CoinShowerItem::CoinShowerItem(const QRectF &box, QGraphicsItem *parent)
    // No painter of its own: the box draws nothing, so a frame change repaints only the coins that move.
    : ClipItem(box, FrameCount, nullptr, parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Coins enter from above the box and leave below it; outside it they are not drawn.
    setFlag(ItemClipsChildrenToShape);
    for (int i = 0; i < Coins; ++i) {
        auto *item = new CoinItem(coin(i).size * box.width() / 2, this);
        item->hide();
        m_coins << item;
    }
    connect(this, &ClipItem::frameChanged, this, &CoinShowerItem::placeCoins);
}

void CoinShowerItem::playShower()
{
    gotoFrame(2);
    play(Fps, false);
}

void CoinShowerItem::placeCoins(int frame)
{
    const QRectF r = boundingRect();
    const qreal t = frame - 2;
    for (int i = 0; i < Coins; ++i) {
        auto *item = static_cast<CoinItem *>(m_coins.at(i));
        const Coin c = coin(i);
        const qreal age = t - c.delay;
        const qreal size = c.size * r.width();
        const qreal y = r.top() - size + age * c.speed * r.height() * (1 + age * 0.02);
        if (frame <= 1 || age < 0 || y - size > r.bottom()) {
            item->putAway();
            continue;
        }
        const qreal x = r.left() + c.x * r.width() + std::sin(age * 0.15 + i) * size * 0.6;
        item->setPos(x, y);
        item->setTurn(age * c.spin);
        item->show();
    }
}
