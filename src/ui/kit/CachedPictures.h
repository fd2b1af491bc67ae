#pragma once

#include <QGraphicsItem>

// Qt keeps an item's cached look (DeviceCoordinateCache) in its pixmap cache until the item is deleted or newer
// pictures push it out, hidden or not; a hidden page's panel of 2.6 MiB then holds its place while the pictures
// on screen are made beside it. This gives back the cached looks of an item and every item under it; each is
// drawn again when it is next shown.
inline void dropCachedPictures(QGraphicsItem *root)
{
    if (!root)
        return;
    if (const QGraphicsItem::CacheMode mode = root->cacheMode(); mode != QGraphicsItem::NoCache) {
        // Leaving the mode is what removes the picture from the pixmap cache.
        root->setCacheMode(QGraphicsItem::NoCache);
        root->setCacheMode(mode);
    }
    const QList<QGraphicsItem *> children = root->childItems();
    for (QGraphicsItem *child : children)
        dropCachedPictures(child);
}
