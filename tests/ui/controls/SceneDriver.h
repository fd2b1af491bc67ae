#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

// A 1280 x 720 stage shown one to one in a view, so the tests press, release and move the mouse on items the way
// a user does, through the view's viewport.
class SceneDriver
{
public:
    SceneDriver()
    {
        scene.setSceneRect(0, 0, 1280, 720);
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFixedSize(1280, 720);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    QPoint at(const QGraphicsItem *item, QPointF local) const { return view.mapFromScene(item->mapToScene(local)); }
    QPoint centreOf(const QGraphicsItem *item) const { return at(item, item->boundingRect().center()); }

    void click(const QGraphicsItem *item) { clickAt(centreOf(item)); }
    void clickAt(QPoint viewPos) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, viewPos); }
    void moveTo(const QGraphicsItem *item) { moveTo(centreOf(item)); }
    void moveTo(QPoint viewPos) { QTest::mouseMove(view.viewport(), viewPos); }

    QGraphicsScene scene;
    QGraphicsView view;
    bool exposed = false;
};
