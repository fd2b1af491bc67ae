#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

// The screenshot programs' one way to put a stage on a PNG: the design size, on the stage's own dark backdrop,
// with the path written to the log so the picture can be opened.
inline void saveSceneShot(QGraphicsScene &scene, const QString &path)
{
    QImage image(1280, 720, QImage::Format_ARGB32);
    image.fill(QColor(0xff0b1120));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QRadialGradient glow(QPointF(640, 360), 900);
    glow.setColorAt(0, QColor(0xff16213d));
    glow.setColorAt(1, QColor(0xff0b1120));
    p.fillRect(image.rect(), glow);
    scene.render(&p, QRectF(0, 0, 1280, 720), QRectF(0, 0, 1280, 720));
    p.end();
    image.save(path);
    qInfo("%s", qPrintable(path));
}
