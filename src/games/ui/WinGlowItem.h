#pragma once

#include "ui/kit/ClipItem.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

struct DevicePicture;

// The win glow behind a wheel: rays of light that turn slowly while the clip plays. Centred on its origin.
// It plays for seconds at a time (in the single chance game through the betting after a draw), on a box larger
// than the wheel, so a frame must cost little: each frame is drawn once into a picture on the device's pixels,
// on a thread of Qt's painting pool (see paint()), and copied from there; the picture goes when the glow hides.
class WinGlowItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 107 };

    explicit WinGlowItem(qreal radius, QGraphicsItem *parent = nullptr);

    static constexpr int FrameCount = 60;
    void playGlow() { play(30, true); }

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // One frame straight from the gradients, centred on the painter's origin: what the picture holds.
    static void paintFrame(QPainter *p, qreal radius, int frame);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    static void paintHalo(QPainter *p, qreal radius);
    // With upperRightOnly, only the rays that reach into the upper right quarter round the origin.
    static void paintRays(QPainter *p, qreal radius, int frame, bool upperRightOnly);
    bool drawByQuarters(const DevicePicture &grid, QPainter::RenderHints hints);

    qreal m_radius;
    QImage m_picture;            // frame m_pictureFrame, on the device's pixels for m_pictureTransform
    QImage m_quarterHalo;        // the halo's upper right quarter, for m_pictureTransform (see drawByQuarters)
    int m_pictureFrame = 0;
    QTransform m_pictureTransform;
};
