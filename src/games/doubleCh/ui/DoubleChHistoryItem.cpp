/*
 * Builds ten result plates once, in the constructor, and afterwards only changes their texts and
 * repaints. The number, digits and bonus are child text items, while the plates, discs and badges
 * behind them are drawn by paint, which reads those texts to decide what to draw. Lookups go
 * through slotAt, so an index out of range writes nothing and reads as null. No result moves from
 * slot to slot here: a new draw needs every changed slot set again.
 */
#include "games/doubleCh/ui/DoubleChHistoryItem.h"

#include "games/ui/ScreenParts.h"
#include "ui/kit/Controls.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
constexpr int Columns = 2;
constexpr qreal Gap = 5;
// Room left above the first row of plates for the title of the panel that paint draws.
constexpr qreal TitleHeight = 26;

TextItem *makeText(const QString &name, const QRectF &box, qreal size, QColor color, Qt::Alignment align,
                   QGraphicsItem *parent)
{
    TextItem *text =
        Controls::text(name, box, {.size = size, .color = color, .align = align, .weight = QFont::Black}, parent);
    // The refusal of the mouse is not inherited from the parent item, so each text has to refuse
    // it for itself.
    text->setAcceptedMouseButtons(Qt::NoButton);
    return text;
}
} // namespace

DoubleChHistoryItem::DoubleChHistoryItem(const QRectF &box, QGraphicsItem *parent) : QGraphicsObject(parent), m_box(box)
{
    setObjectName(QStringLiteral("wheel_number_history"));
    setAcceptedMouseButtons(Qt::NoButton);
    // Rounded up, so an odd count would still get its last row: (10 + 2 - 1) / 2 = 5.
    const int rows = (SlotCount + Columns - 1) / Columns;
    // Columns have a gap on both sides and between them, and each row has one gap below it. A box
    // of 242 by 216 gives plates (242 - 15) / 2 = 113.5 wide and (216 - 26 - 25) / 5 = 33 high.
    const qreal w = (box.width() - Gap * (Columns + 1)) / Columns;
    const qreal h = (box.height() - TitleHeight - Gap * rows) / rows;
    for (int i = 0; i < SlotCount; ++i) {
        // Latest first, reading across: 0 1 / 2 3 / ...
        const QRectF plate(box.left() + Gap + (i % Columns) * (w + Gap), box.top() + TitleHeight + (i / Columns) * (h + Gap),
                           w, h);
        const QString n = QString::number(i);
        Slot slot;
        slot.plate = plate;
        slot.number = makeText(QStringLiteral("double_hst_") + n, QRectF(plate.left() + 6, plate.top(), w * 0.42, h),
                               h * 0.62, QColor(0xffffe08a), Qt::AlignLeft | Qt::AlignVCenter, this);
        const qreal digits = plate.left() + w * 0.44;
        slot.bahar = makeText(QStringLiteral("Bsingle_hst_") + n, QRectF(digits, plate.top() + 2, 18, h / 2 - 2),
                              h * 0.3, QColor(0xffcfe0ff), Qt::AlignCenter, this);
        slot.andar = makeText(QStringLiteral("Asingle_hst_") + n, QRectF(digits, plate.top() + h / 2, 18, h / 2 - 2),
                              h * 0.3, QColor(0xffffd0d6), Qt::AlignCenter, this);
        slot.bonus = makeText(QStringLiteral("bonus_hst_") + n, QRectF(plate.right() - 34, plate.top() + 4, 30, h - 8),
                              h * 0.32, QColor(0xff2a1800), Qt::AlignCenter, this);
        m_slots.append(slot);
    }
}

// The pointer stays valid because the list is filled in the constructor and does not grow or
// shrink later.
const DoubleChHistoryItem::Slot *DoubleChHistoryItem::slotAt(int slot) const
{
    return slot >= 0 && slot < m_slots.size() ? &m_slots[slot] : nullptr;
}

void DoubleChHistoryItem::setSlot(int slot, const QString &bonus, const QString &andar, const QString &bahar,
                                  const QString &number)
{
    const Slot *s = slotAt(slot);
    if (!s)
        return;
    s->bonus->setText(bonus);
    // "K" alone is a draw without a bonus: it stays quiet on a grey badge; a multiplier stands out in gold.
    s->bonus->setColor(bonus == QLatin1String("K") ? QColor(Theme::GreyText) : QColor(0xff2a1800));
    s->andar->setText(andar);
    s->bahar->setText(bahar);
    s->number->setText(number);
    // The plate, discs and badge belong to this item's own picture, so it must be repainted when
    // the texts they depend on change.
    update();
}

void DoubleChHistoryItem::clearSlot(int slot)
{
    setSlot(slot, {}, {}, {}, {});
}

TextItem *DoubleChHistoryItem::bonusText(int slot) const
{
    const Slot *s = slotAt(slot);
    return s ? s->bonus : nullptr;
}

TextItem *DoubleChHistoryItem::andarText(int slot) const
{
    const Slot *s = slotAt(slot);
    return s ? s->andar : nullptr;
}

TextItem *DoubleChHistoryItem::baharText(int slot) const
{
    const Slot *s = slotAt(slot);
    return s ? s->bahar : nullptr;
}

TextItem *DoubleChHistoryItem::numberText(int slot) const
{
    const Slot *s = slotAt(slot);
    return s ? s->number : nullptr;
}

void DoubleChHistoryItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    ScreenParts::paintPanel(p, m_box, QStringLiteral("LAST RESULTS"));

    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots[i];
        // The bonus does not count here: a slot with a bonus text alone gets the empty plate and
        // no badge.
        const bool filled = !s.number->text().isEmpty() || !s.andar->text().isEmpty() || !s.bahar->text().isEmpty();
        p->setPen(QPen(QColor(i == 0 && filled ? Theme::Gold : Theme::Line), i == 0 && filled ? 1.6 : 1));
        p->setBrush(filled ? QColor(0xff0a1326) : QColor(0xff0d1628));
        p->drawRoundedRect(s.plate, 8, 8);
        if (!filled)
            continue;
        // The digits on their wheels' colours: bahar (tens) above, andar (units) below.
        const qreal d = s.plate.height() / 2 - 4;
        p->setPen(Qt::NoPen);
        if (!s.bahar->text().isEmpty()) {
            p->setBrush(QColor(0xff2553a8));
            // On a plate 33 high d is 12.5 and the radius 7.25, so the disc is as high as the 14.5
            // given to the digit's text.
            p->drawEllipse(s.bahar->boundingRect().center(), d / 2 + 1, d / 2 + 1);
        }
        if (!s.andar->text().isEmpty()) {
            p->setBrush(QColor(0xffb3263a));
            p->drawEllipse(s.andar->boundingRect().center(), d / 2 + 1, d / 2 + 1);
        }
        if (!s.bonus->text().isEmpty()) {
            const QRectF badge = s.bonus->boundingRect().adjusted(0, 3, 0, -3);
            const bool multiplied = s.bonus->text() != QLatin1String("K");
            p->setBrush(multiplied ? QColor(0xffffc53d) : QColor(0xff3a4666));
            p->drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
        }
    }
}
