#include "utils/barcodes/Barcode.h"

#include "utils/barcodes/BarcodeEncoder.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr uint RgbMask = 0xFFFFFF;

} // namespace

Barcode::Barcode(const QString &barcodeText, const QString &type, qreal barHeight, uint barcodeColor,
                 qreal barThickness, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_barcodeText(barcodeText), m_type(type), m_barHeight(barHeight),
      m_barcodeColor(barcodeColor & RgbMask), m_barThickness(barThickness)
{
    draw();
}

void Barcode::setBarcodeText(const QString &text)
{
    m_barcodeText = text;
    draw();
}

void Barcode::setType(const QString &type)
{
    m_type = type;
    draw();
}

void Barcode::setBarcodeColor(uint color)
{
    m_barcodeColor = color & RgbMask;
    draw();
}

void Barcode::setBarThickness(qreal thickness)
{
    m_barThickness = thickness;
    draw();
}

void Barcode::setAddQuietZone(bool quietZone)
{
    m_addQuietZone = quietZone;
    draw();
}

void Barcode::draw()
{
    prepareGeometryChange();
    m_bars.clear();
    m_drawingSize = QSizeF();
    m_barcodeTextHRI.clear();

    const BarcodeSymbol symbol = BarcodeEncoder::encode(m_barcodeText, m_type);
    m_barcodeTextHRI = symbol.textHRI;

    const qreal t = m_barThickness;
    const bool drawable = std::isfinite(t) && t > 0 && !symbol.isEmpty();
    if (drawable && symbol.isMatrix) {
        const ModuleMatrix &matrix = symbol.matrix;
        for (int r = 0; r < matrix.rows(); ++r) {
            for (int c = 0; c < matrix.cols(); ++c) {
                if (matrix.at(r, c))
                    m_bars.append(QRectF(c * t, r * t, t, t));
            }
        }
        m_drawingSize = QSizeF(matrix.cols() * t, matrix.rows() * t);
    } else if (drawable && std::isfinite(m_barHeight) && m_barHeight > 0) {
        const qsizetype quiet = m_addQuietZone ? QuietZoneModules : 0;
        const QString &modules = symbol.modules;
        const qsizetype n = modules.size();
        for (qsizetype i = 0; i < n;) {
            if (modules.at(i) != u'1') {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n && modules.at(end) == u'1')
                ++end;
            m_bars.append(QRectF((quiet + i) * t, 0, (end - i) * t, m_barHeight));
            i = end;
        }
        m_drawingSize = QSizeF((n + 2 * quiet) * t, m_barHeight);
    }
    update();
    Q_EMIT drawn();
}

void Barcode::setDisplayHeight(qreal height)
{
    if (m_drawingSize.height() <= 0 || !std::isfinite(height) || height <= 0)
        return;
    setTransform(QTransform::fromScale(1, height / m_drawingSize.height()));
}

void Barcode::paintTo(QPainter &painter) const
{
    if (m_bars.isEmpty())
        return;
    painter.save();
    // Bars must keep their module edges: blending them would widen a print's bars by a dot.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(QRgb(0xFF000000u | m_barcodeColor)));
    painter.drawRects(m_bars.constData(), int(m_bars.size()));
    painter.restore();
}

void Barcode::paintTo(QPainter &painter, const QRectF &target) const
{
    if (m_drawingSize.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_drawingSize.width(), target.height() / m_drawingSize.height());
    paintTo(painter);
    painter.restore();
}

QRectF Barcode::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_drawingSize);
}

void Barcode::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (painter)
        paintTo(*painter);
}
