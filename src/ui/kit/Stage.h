#pragma once

#include <QGraphicsView>
#include <QImage>

// The terminal's one window: frameless (every screen draws its own close and minimise controls), showing a
// scene laid out on the fixed design size and scaled to the window with its aspect kept. It keeps the context
// menu to itself.
class Stage : public QGraphicsView
{
    Q_OBJECT
public:
    explicit Stage(QWidget *parent = nullptr);
    ~Stage() override;

    QGraphicsScene *stageScene() const { return m_scene; }
    bool hasPainted() const { return m_painted; }

    // While `holder` lives, or until it lets go, the part of the stage at `sceneRect` copies its backdrop from a
    // picture instead of drawing the backdrop's gradient again: for a part repainted at every display frame for
    // a while (a turning wheel), where the gradient would cost more than the rest of the frame. The picture is
    // drawn at once; one part at a time, a new hold takes the place of the last.
    void holdBackdrop(QObject *holder, const QRectF &sceneRect);
    void releaseBackdrop(const QObject *holder);
    bool holdsBackdrop() const { return !m_held.picture.isNull(); }

Q_SIGNALS:
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QBrush backdrop() const;
    void drawHeldPicture();

    struct HeldBackdrop
    {
        const QObject *holder = nullptr;
        QMetaObject::Connection gone;
        QRectF sceneRect;
        QTransform world; // the view's transform the picture was drawn for
        qreal pixelRatio = 1;
        QRect target;     // where it lies on the viewport, in the viewport's pixels
        QImage picture;
    };

    QGraphicsScene *m_scene;
    bool m_painted = false;
    HeldBackdrop m_held;
};
