#include "games/ui/ScreenParts.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ScreenParts {

void paintGlyph(QPainter *p, const QPointF &c, qreal s, Glyph glyph, QColor ink, int frame)
{
    p->setPen(QPen(ink, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Info:
        p->setBrush(ink);
        p->setPen(Qt::NoPen);
        p->drawEllipse(c + QPointF(0, -s * 0.32), s * 0.09, s * 0.09);
        p->drawRoundedRect(QRectF(c.x() - s * 0.08, c.y() - s * 0.14, s * 0.16, s * 0.5), s * 0.05, s * 0.05);
        break;
    case Glyph::Settings: {
        QPainterPath gear;
        const int teeth = 8;
        for (int i = 0; i < 2 * teeth; ++i) {
            const qreal a = M_PI * i / teeth;
            const qreal r = i % 2 ? s * 0.3 : s * 0.42;
            const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            i == 0 ? gear.moveTo(at) : gear.lineTo(at);
        }
        gear.closeSubpath();
        gear.addEllipse(c, s * 0.13, s * 0.13);
        p->setPen(Qt::NoPen);
        p->setBrush(ink);
        p->drawPath(gear);
        break;
    }
    case Glyph::Music: {
        p->setBrush(ink);
        p->setPen(Qt::NoPen);
        p->drawEllipse(QPointF(c.x() - s * 0.18, c.y() + s * 0.26), s * 0.13, s * 0.1);
        p->drawEllipse(QPointF(c.x() + s * 0.2, c.y() + s * 0.18), s * 0.13, s * 0.1);
        p->setPen(QPen(ink, s * 0.08));
        p->drawLine(QPointF(c.x() - s * 0.07, c.y() + s * 0.24), QPointF(c.x() - s * 0.07, c.y() - s * 0.32));
        p->drawLine(QPointF(c.x() + s * 0.31, c.y() + s * 0.16), QPointF(c.x() + s * 0.31, c.y() - s * 0.4));
        p->setPen(QPen(ink, s * 0.12));
        p->drawLine(QPointF(c.x() - s * 0.07, c.y() - s * 0.3), QPointF(c.x() + s * 0.31, c.y() - s * 0.38));
        if (frame == 2) {
            // Muted: struck through.
            p->setPen(QPen(QColor(Theme::Red), s * 0.11, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(c + QPointF(-s * 0.42, -s * 0.42), c + QPointF(s * 0.42, s * 0.42));
        }
        break;
    }
    }
}

ButtonItem *iconButton(const QString &name, const QRectF &box, Glyph glyph, QGraphicsItem *parent)
{
    auto *item = new ButtonItem(box, QString(), parent);
    item->setObjectName(name);
    item->setPainter([glyph](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        const QRectF c = r.adjusted(2, 2, -2, -2);
        const bool gold = glyph == Glyph::Music || frame == 2;
        QColor top = gold ? QColor(0xff2c3a5e) : QColor(0xff262c3a);
        if (hovered && gold)
            top = top.lighter(125);
        if (down)
            top = top.darker(115);
        p->setPen(QPen(QColor(gold ? Theme::Gold : 0xff4f5a72), 1.6));
        p->setBrush(Theme::verticalGradient(c, top, top.darker(140)));
        p->drawEllipse(c);
        paintGlyph(p, c.center(), c.width() * 0.62, glyph, gold ? QColor(Theme::Gold) : QColor(Theme::GreyText), frame);
    });
    return item;
}

ButtonItem *toggle(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent)
{
    auto *item = new ButtonItem(box, QString(), parent);
    item->setObjectName(name);
    item->setPainter([label](QPainter *p, const QRectF &r, int frame, bool hovered, bool) {
        const bool on = frame == 2;
        const QRectF track(r.left() + 2, r.center().y() - 14, 52, 28);
        p->setPen(QPen(QColor(hovered ? Theme::Gold : Theme::Line), 1.2));
        p->setBrush(QColor(on ? Theme::Green : 0xff2a3142));
        p->drawRoundedRect(track, 14, 14);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xfff5f7fb));
        p->drawEllipse(QRectF(on ? track.right() - 25 : track.left() + 3, track.top() + 3, 22, 22));
        p->setPen(QColor(on ? Theme::Text : Theme::TextMuted));
        p->setFont(Theme::font(13, QFont::Bold));
        p->drawText(QRectF(track.right() + 8, r.top(), r.right() - track.right() - 8, r.height()),
                    Qt::AlignVCenter | Qt::AlignLeft, label);
    });
    return item;
}

void paintPanel(QPainter *p, const QRectF &r, const QString &title)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff16213a), QColor(0xff0e1628)));
    p->drawRoundedRect(r, 14, 14);
    if (!title.isEmpty()) {
        p->setPen(QColor(Theme::TextMuted));
        p->setFont(Theme::font(12, QFont::Black));
        p->drawText(QRectF(r.left(), r.top() + 6, r.width(), 18), Qt::AlignCenter, title);
    }
}

void paintPool(QPainter *p, const QPointF &centre, qreal radius)
{
    QRadialGradient pool(centre, radius);
    pool.setColorAt(0, QColor(0xff243a6b));
    pool.setColorAt(1, QColor::fromRgba(0x000b1120));
    p->setPen(Qt::NoPen);
    p->setBrush(pool);
    p->drawEllipse(centre, radius, radius);
}

void paintFelt(QPainter *p, const QRectF &r)
{
    p->setPen(QPen(QColor(Theme::GoldDeep), 2));
    QRadialGradient felt(r.center(), r.width() * 0.7);
    felt.setColorAt(0, QColor(0xff1d5a45));
    felt.setColorAt(1, QColor(0xff0b2a20));
    p->setBrush(felt);
    p->drawRoundedRect(r, 18, 18);
    p->setPen(QPen(QColor(242, 179, 61, 70), 1));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(r.adjusted(6, 6, -6, -6), 13, 13);
}

void paintAmountRows(QPainter *p, const QRectF &panel, const QStringList &labels)
{
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF row(panel.left() + 8, panel.top() + 8 + i * 46, panel.width() - 16, 44);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xff0a1120));
        p->drawRoundedRect(row, 8, 8);
        paintLabel(p, row.adjusted(10, 0, 0, 0), labels[i]);
    }
}

void paintTray(QPainter *p, const QRectF &r)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff18233d), QColor(0xff0c1322)));
    p->drawRoundedRect(r, 16, 16);
}

void paintLabel(QPainter *p, const QRectF &r, const QString &text, Qt::Alignment align)
{
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(11, QFont::Black));
    p->drawText(r, align, text);
}

} // namespace ScreenParts
