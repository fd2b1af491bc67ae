#pragma once

#include <QtGlobal>

class ButtonItem;
class QGraphicsItem;
class QPointF;
class QString;

// The close and minimise controls every screen draws for itself (the window has no frame of its own).
namespace WindowButtons {

ButtonItem *makeClose(const QString &objectName, const QPointF &topLeft, QGraphicsItem *parent, qreal size = 40);
ButtonItem *makeMinimize(const QString &objectName, const QPointF &topLeft, QGraphicsItem *parent, qreal size = 40);

} // namespace WindowButtons
