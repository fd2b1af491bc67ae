#pragma once

#include <QGraphicsView>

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

Q_SIGNALS:
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QGraphicsScene *m_scene;
    bool m_painted = false;
};
