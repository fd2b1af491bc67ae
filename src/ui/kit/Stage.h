#pragma once

#include <QGraphicsView>
#include <QPointer>

class ScreenItem;

// The terminal's one window: frameless (every screen draws its own close and minimise controls), showing a
// scene laid out on the fixed design size and scaled to the window with its aspect kept. It keeps the context
// menu to itself.
class Stage : public QGraphicsView
{
    Q_OBJECT
public:
    explicit Stage(QWidget *parent = nullptr);

    QGraphicsScene *stageScene() const { return m_scene; }
    bool hasPainted() const { return m_painted; }

    // The screen now on the stage: where it holds the backdrop in its own picture, none is drawn under it.
    void setScreen(ScreenItem *screen);
    // The stage's backdrop over `rect` (scene coordinates): a soft radial glow from the middle of the stage.
    static void paintBackdrop(QPainter *painter, const QRectF &rect);

Q_SIGNALS:
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QGraphicsScene *m_scene;
    bool m_painted = false;
    QPointer<ScreenItem> m_screen;
};
