#pragma once

#include "utils/barcodes/BarcodeType.h"

#include <QGraphicsObject>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The barcode component: one text drawn in one of the eleven symbologies, as joined vertical bars or as the
// square modules of Data Matrix. It lives in a scene (a screen or a printed page) and can also paint onto any
// QPainter, which is how a print job that does not render a scene draws it.
//
// Every property write redraws, even when the value is unchanged, so a holder can rely on the drawing matching
// the stored properties after any write. The bar height is fixed at construction; a holder that wants the
// symbol shorter scales the item (setDisplayHeight), and the scale survives later redraws.
class Barcode : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QString barcodeText READ barcodeText WRITE setBarcodeText)
    // QGraphicsItem already owns type() for the item kind, so the property's C++ getter is barcodeType().
    Q_PROPERTY(QString type READ barcodeType WRITE setType)
    Q_PROPERTY(uint barcodeColor READ barcodeColor WRITE setBarcodeColor)
    Q_PROPERTY(qreal barThickness READ barThickness WRITE setBarThickness)
    Q_PROPERTY(bool addQuietZone READ addQuietZone WRITE setAddQuietZone)
    Q_PROPERTY(QString barcodeTextHRI READ barcodeTextHRI)

public:
    enum
    {
        Type = UserType + 201
    };
    static constexpr int QuietZoneModules = 10;

    explicit Barcode(const QString &barcodeText = QStringLiteral("1234567890"),
                     const QString &type = BarcodeType::CODE39, qreal barHeight = 50, uint barcodeColor = 0,
                     qreal barThickness = 1, QGraphicsItem *parent = nullptr);

    QString barcodeText() const { return m_barcodeText; }
    void setBarcodeText(const QString &text);
    QString barcodeType() const { return m_type; }
    void setType(const QString &type);
    // 0xRRGGBB; higher bits are dropped.
    uint barcodeColor() const { return m_barcodeColor; }
    void setBarcodeColor(uint color);
    // The width of one module (for Data Matrix also its height). A value that is not a positive finite number
    // draws nothing.
    qreal barThickness() const { return m_barThickness; }
    void setBarThickness(qreal thickness);
    bool addQuietZone() const { return m_addQuietZone; }
    void setAddQuietZone(bool quietZone);
    qreal barHeight() const { return m_barHeight; }
    QString barcodeTextHRI() const { return m_barcodeTextHRI; }

    // Encodes the stored properties again and repaints.
    void draw();

    // The dark rectangles of the current drawing, in item coordinates: joined bars, or Data Matrix modules.
    const QList<QRectF> &bars() const { return m_bars; }
    // The extent of the current drawing (quiet zones and the Data Matrix border included); empty when nothing is
    // drawn.
    QSizeF drawingSize() const { return m_drawingSize; }
    // Scales the item vertically so that its current drawing shows `height` units tall.
    void setDisplayHeight(qreal height);

    // Paints the current drawing in item coordinates (origin at the top left).
    void paintTo(QPainter &painter) const;
    // Paints the current drawing stretched to fill `target`, for a page that places the symbol itself.
    void paintTo(QPainter &painter, const QRectF &target) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }

Q_SIGNALS:
    // Each draw, whether or not it drew anything.
    void drawn();

private:
    QString m_barcodeText;
    QString m_type;
    qreal m_barHeight;
    uint m_barcodeColor;
    qreal m_barThickness;
    bool m_addQuietZone = false;
    QString m_barcodeTextHRI;
    QList<QRectF> m_bars;
    QSizeF m_drawingSize;
};
