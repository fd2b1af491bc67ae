/*
 * Builds a fixed set of result slots once, in the constructor, and afterwards only refills, hides
 * or shows them. Each slot is a plate whose children are the texts and icons, and slotRect()
 * supplies the geometry for the plates, the outlines and the bounding box alike. Calls that take a
 * slot number go through at(), which turns a number outside the strip into null. The strip itself
 * paints the outlines, so they remain when a plate is hidden.
 */
#include "games/ui/HistoryStripItem.h"

#include "games/ui/BonusBadgeItem.h"
#include "games/ui/CardFace.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
// One slot's plate; the slot's parts are its children, so hiding the plate hides the whole slot.
class SlotPlate : public QGraphicsObject
{
public:
    // The plate is never moved from its parent's origin, so the box, and the rectangles of its
    // children, are all in the strip's coordinates.
    SlotPlate(const QRectF &box, bool latest, QGraphicsItem *parent)
        : QGraphicsObject(parent)
        , m_box(box)
        , m_latest(latest)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts a 1-wide outline on pixel centres, which keeps it crisp.
        const QRectF r = m_box.adjusted(0.5, 0.5, -0.5, -0.5);
        p->setPen(QPen(QColor(m_latest ? Theme::Gold : 0xff34466e), m_latest ? 1.8 : 1));
        p->setBrush(Theme::verticalGradient(r, QColor(0xfff6f1e4), QColor(0xffddd4bf)));
        p->drawRoundedRect(r, 8, 8);
    }

private:
    QRectF m_box;
    bool m_latest;
};

// The order is the frame order: entry 0 is frame 1. Drawing and labels both read this table, so
// reordering it moves both together.
const CardSuit SuitFrames[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};
} // namespace

HistoryStripItem::HistoryStripItem(const Options &options, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_options(options)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Its plates change once a draw; the coin shower falls over them thirty times a second.
    setCacheMode(DeviceCoordinateCache);
    // A negative count gives an empty strip. At least one column is needed because slotRect()
    // divides by it.
    m_options.count = qMax(0, options.count);
    m_options.columns = qMax(1, options.columns);
    for (int i = 0; i < m_options.count; ++i) {
        const QRectF r = slotRect(i);
        auto *plate = new SlotPlate(r, i == 0, this);
        // Sizes follow the slot height. In a 120 × 52 slot the icon and the badge are 29.12 wide,
        // the texts run from x 41.12 to 85.88, the name is 19.76 tall and the time gets the
        // remaining 30.24.
        const qreal h = r.height();
        const qreal icon = h * 0.56;

        auto *suit = new ClipItem(QRectF(r.left() + 8, r.center().y() - icon / 2, icon, icon), 4,
                                  [](QPainter *p, const QRectF &b, int frame) {
                                      // The clamp keeps the index between 0 and 3 whatever frame
                                      // arrives.
                                      CardFace::paintSuit(p, b, SuitFrames[qBound(1, frame, 4) - 1]);
                                  },
                                  plate);
        for (int f = 0; f < 4; ++f)
            suit->setLabel(f + 1, CardFace::suitLabel(SuitFrames[f]));
        suit->setObjectName(m_options.suitPrefix + QString::number(i));

        // The bonus badge stands in the slot's top corner and no text runs under it: the name beside it, the time
        // under the name, both clear of it.
        const qreal b = h * 0.56;
        auto *bonus = new BonusBadgeItem(QRectF(r.right() - b - 3, r.top() + 2, b, b), plate);
        bonus->setObjectName(m_options.bonusPrefix + QString::number(i));

        const qreal textLeft = r.left() + 12 + icon;
        const qreal textRight = r.right() - b - 5;
        const qreal nameHeight = h * 0.38;
        auto *name = new TextItem(QRectF(textLeft, r.top() + 1, textRight - textLeft, nameHeight), plate);
        name->setObjectName(m_options.namePrefix + QString::number(i));
        name->setFont(Theme::font(h * 0.34, QFont::Black));
        name->setColor(QColor(Theme::CardBlack));
        name->setShrinkToFit(true);

        // The time as the server sends it, whatever its length: a clock on one line, a date and a clock on two.
        const qreal timeTop = r.top() + 1 + nameHeight;
        auto *time = new TextItem(QRectF(textLeft, timeTop, textRight - textLeft, r.bottom() - 1 - timeTop), plate);
        time->setObjectName(m_options.timePrefix + QString::number(i));
        time->setFont(Theme::font(h * 0.26, QFont::DemiBold));
        time->setColor(QColor(0xff5b6170));
        time->setShrinkToFit(true);

        // Filled by position in the order Slot declares its fields. Name and time have the same
        // type, so swapping them would still compile.
        m_slots.append({plate, name, time, suit, bonus});
    }
}

// Fills row by row. With 3 columns, 120 × 52 slots and a spacing of 8, slot 4 is column 1, row 1,
// at (128, 60).
QRectF HistoryStripItem::slotRect(int slot) const
{
    const int col = slot % m_options.columns;
    const int row = slot / m_options.columns;
    const QSizeF s = m_options.slotSize;
    return QRectF(col * (s.width() + m_options.spacing), row * (s.height() + m_options.spacing), s.width(), s.height());
}

// The pointer stays good for the strip's life, as the list grows only in the constructor.
const HistoryStripItem::Slot *HistoryStripItem::at(int slot) const
{
    return slot >= 0 && slot < m_slots.size() ? &m_slots[slot] : nullptr;
}

// Null for a slot outside the strip, so callers must test it; the other part getters do the same.
TextItem *HistoryStripItem::nameText(int slot) const
{
    const Slot *s = at(slot);
    return s ? s->name : nullptr;
}

TextItem *HistoryStripItem::timeText(int slot) const
{
    const Slot *s = at(slot);
    return s ? s->time : nullptr;
}

ClipItem *HistoryStripItem::suitIcon(int slot) const
{
    const Slot *s = at(slot);
    return s ? s->suit : nullptr;
}

BonusBadgeItem *HistoryStripItem::bonusIcon(int slot) const
{
    const Slot *s = at(slot);
    return s ? s->bonus : nullptr;
}

void HistoryStripItem::setSlot(int slot, const QString &name, QColor nameColor, const QString &time,
                               const QString &suitLabel, int bonus)
{
    const Slot *s = at(slot);
    if (!s)
        return;
    s->name->setText(name);
    s->name->setColor(nameColor);
    s->time->setText(time);
    // Back to frame 1 first, so an unknown label can't leave the previous result's suit standing.
    // The label reached is then compared with the one asked for, to decide whether the icon shows.
    s->suit->gotoFrame(1);
    s->suit->gotoLabel(suitLabel);
    s->suit->setVisible(s->suit->currentLabel() == suitLabel);
    s->bonus->gotoFrame(bonus);
    // Showing the plate does not bring back a child that was hidden on its own, and the getters
    // hand the parts out, so each is shown here. The suit keeps the visibility chosen above.
    s->name->show();
    s->time->show();
    s->bonus->show();
    s->plate->show();
}

void HistoryStripItem::clearSlot(int slot)
{
    const Slot *s = at(slot);
    if (!s)
        return;
    s->name->setText(QString());
    s->time->setText(QString());
    s->suit->gotoFrame(1);
    s->bonus->gotoFrame(1);
    s->plate->hide();
}

// Only the plate changes, so texts and icon frames survive being hidden.
void HistoryStripItem::setSlotVisible(int slot, bool visible)
{
    if (const Slot *s = at(slot))
        s->plate->setVisible(visible);
}

bool HistoryStripItem::isSlotVisible(int slot) const
{
    const Slot *s = at(slot);
    // isVisible() counts ancestors too: in a hidden strip every slot reports false.
    return s && s->plate->isVisible();
}

QRectF HistoryStripItem::boundingRect() const
{
    if (m_slots.isEmpty())
        return {};
    return slotRect(0).united(slotRect(int(m_slots.size()) - 1)).adjusted(-2, -2, 2, 2);
}

void HistoryStripItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Empty places stay visible as faint outlines, so a short history still reads as a strip.
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(QColor(0xff2d3d63), 1, Qt::DashLine));
    p->setBrush(QColor(255, 255, 255, 8));
    // Drawn for filled slots as well; their plates, being children, paint over it.
    for (int i = 0; i < m_slots.size(); ++i)
        p->drawRoundedRect(slotRect(i).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
