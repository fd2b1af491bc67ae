/*
 * Builds and draws the pile of chips on one digit, with the amount on the top chip. setStack drops
 * the old images and makes new child items from the bottom up, so list order, height and z value
 * agree. The stack item paints nothing itself; each image paints its own edge and face around its
 * origin. images() reads the chip values back from those same children.
 */
#include "games/singleCh/ui/SingleChChipStackItem.h"

#include "games/ui/ChipItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// One chip of a stack seen from the front and a little above: its edge with the stripes, then its face.
class ChipImage : public QGraphicsObject
{
public:
    ChipImage(int value, QGraphicsItem *parent) : QGraphicsObject(parent), m_value(value)
    {
        setObjectName(QStringLiteral("s2wzelCoin") + QString::number(value));
        setAcceptedMouseButtons(Qt::NoButton);
    }
    int value() const { return m_value; }

    QRectF boundingRect() const override
    {
        // The face spans y -11 to 11 and the edge reaches 6 lower, to 17, so a rectangle from -12
        // to 19 leaves room for the pens. A deeper edge in paint needs a taller one here.
        const qreal w = SingleChChipStackItem::ChipWidth;
        return QRectF(-w / 2 - 1, -SingleChChipStackItem::ChipFace / 2 - 1, w + 2, SingleChChipStackItem::ChipFace + 9);
    }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const qreal w = SingleChChipStackItem::ChipWidth;
        const qreal h = SingleChChipStackItem::ChipFace;
        const QColor colour = ChipItem::standardColor(m_value);
        const QRectF face(-w / 2, -h / 2, w, h);
        const qreal edge = 6;
        // The edge: the face's lower half drawn again a little lower, joined by the sides.
        QPainterPath side;
        side.moveTo(face.left(), 0);
        // Qt counts angles counter-clockwise from three o'clock: 180 plus 180 runs from the left
        // end through the bottom to the right. The second arc returns with -180 along the face's
        // lower rim.
        side.arcTo(face.translated(0, edge), 180, 180);
        side.lineTo(face.right(), 0);
        side.arcTo(face, 0, -180);
        side.closeSubpath();
        p->setPen(QPen(colour.darker(190), 0.8));
        p->setBrush(colour.darker(135));
        p->drawPath(side);
        // White stripes round the edge.
        p->setPen(QPen(QColor(255, 255, 255, 210), 3.2, Qt::SolidLine, Qt::FlatCap));
        for (qreal x : {-0.78, -0.3, 0.3, 0.78}) {
            // For x = 0.3 the rim lies 11 * 0.954 = 10.5 below the centre, so the stripe runs from
            // about 12.3 to 15.9.
            const qreal px = x * w / 2;
            p->drawLine(QPointF(px, edge * 0.3 + h / 2 * std::sqrt(1 - x * x)),
                        QPointF(px, edge * 0.9 + h / 2 * std::sqrt(1 - x * x)));
        }
        p->setPen(QPen(colour.darker(170), 0.8));
        p->setBrush(Theme::verticalGradient(face, colour.lighter(125), colour));
        p->drawEllipse(face);
        p->setPen(QPen(QColor(255, 255, 255, 150), 1.4, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(face.adjusted(5, 2.5, -5, -2.5));
    }

private:
    int m_value;
};

} // namespace

SingleChChipStackItem::SingleChChipStackItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void SingleChChipStackItem::setStack(const QList<int> &images, qint64 amount)
{
    // Deleting an image also deletes its text child. The list is cleared at once, as images()
    // would otherwise follow dead pointers.
    qDeleteAll(m_images);
    m_images.clear();
    m_amountText.clear();
    for (int i = 0; i < images.size(); ++i) {
        auto *image = new ChipImage(images[i], this);
        // The third chip (i = 2) sits at y -8.04, and its z of 2 draws it over the two below.
        image->setPos(0, -(i + 0.01) * Rise);
        image->setZValue(i);
        m_images.append(image);
        // The amount on every image, as each chip clip carries one; only the top one is seen.
        auto *text = new TextItem(QRectF(-ChipWidth / 2, -ChipFace / 2, ChipWidth, ChipFace), image);
        text->setObjectName(QStringLiteral("bet_txt"));
        text->setFont(Theme::font(amount >= 1000 ? 12 : 14, QFont::Black));
        // Dark figures on the light chips, light ones on the others.
        const bool lightChip = ChipItem::standardColor(images[i]).lightness() > 170;
        text->setColor(QColor(lightChip ? 0xff1a2030 : 0xffffffff));
        text->setAlignment(Qt::AlignCenter);
        text->setText(QString::number(amount));
        text->setVisible(i == images.size() - 1);
        text->setAcceptedMouseButtons(Qt::NoButton);
    }
    if (!images.isEmpty())
        m_amountText = QString::number(amount);
}

QList<int> SingleChChipStackItem::images() const
{
    // Only setStack fills m_images, and only with ChipImage objects, which is what makes the
    // static cast valid.
    QList<int> values;
    for (QGraphicsObject *image : m_images)
        values.append(static_cast<ChipImage *>(image)->value());
    return values;
}
