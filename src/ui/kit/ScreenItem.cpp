#include "ui/kit/ScreenItem.h"

#include "ui/kit/Stage.h"

#include <QGraphicsScene>

void ScreenItem::paintBackdrop(QPainter *painter)
{
    Stage::paintBackdrop(painter, boundingRect());
    m_coversBackdrop = true;
}

QVariant ScreenItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The stage draws its backdrop under whatever the newest screen on it does not cover.
    if (change == ItemSceneHasChanged && scene() && !parentItem()) {
        for (QGraphicsView *view : scene()->views()) {
            if (auto *stage = qobject_cast<Stage *>(view))
                stage->setScreen(this);
        }
    }
    return QGraphicsObject::itemChange(change, value);
}
