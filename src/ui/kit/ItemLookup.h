#pragma once

#include <QGraphicsItem>
#include <QGraphicsObject>

// Scene items form their own tree, apart from QObject's: this finds a control under a root item by its
// objectName, the way tests and screens name controls.
template <class T = QGraphicsObject>
T *findItem(const QGraphicsItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    const QList<QGraphicsItem *> children = root->childItems();
    for (QGraphicsItem *child : children) {
        if (QGraphicsObject *object = child->toGraphicsObject(); object && object->objectName() == name) {
            if (T *match = qobject_cast<T *>(object))
                return match;
        }
        if (T *deeper = findItem<T>(child, name))
            return deeper;
    }
    return nullptr;
}
