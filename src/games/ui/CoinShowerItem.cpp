#include "games/ui/CoinShowerItem.h"

#include <QGraphicsItem>
#include <QPainter>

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

void paintCoin(QPainter *p, const QPointF &c, qreal r, qreal turn)
{
    const qreal w = std::max(0.12, std::abs(std::cos(turn * 2 * M_PI)));
    p->save();
    p->translate(c);
    p->scale(w, 1);
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.35), r * 1.6);
    g.setColorAt(0, QColor(0xfffff4b8));
    g.setColorAt(0.45, QColor(0xfff2b33d));
    g.setColorAt(1, QColor(0xffa86a00));
    p->setPen(QPen(QColor(0xff7a4b00), 1));
    p->setBrush(g);
    p->drawEllipse(QPointF(0, 0), r, r);
    p->setPen(QPen(QColor(255, 240, 190, 200), 1.2));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(0, 0), r * 0.66, r * 0.66);
    p->restore();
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

    // The disc and its outline's half width, with a pixel for the antialiased edge.
    QRectF boundingRect() const override
    {
        const qreal r = m_radius + 2;
        return QRectF(-r, -r, 2 * r, 2 * r);
    }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        paintCoin(p, QPointF(0, 0), m_radius, m_turn);
    }

private:
    qreal m_radius;
    qreal m_turn = 0;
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
            item->hide();
            continue;
        }
        const qreal x = r.left() + c.x * r.width() + std::sin(age * 0.15 + i) * size * 0.6;
        item->setPos(x, y);
        item->setTurn(age * c.spin);
        item->show();
    }
}
