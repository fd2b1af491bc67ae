#pragma once

#include "ui/kit/Theme.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class ButtonItem;
class QGraphicsItem;
class TextItem;

// The control kit's one place that makes a screen's texts and buttons: named (a control's objectName is its
// member name), boxed and set in the theme's fonts in one call, so the screens say only what differs.
class Controls
{
public:
    struct TextStyle
    {
        qreal size = 16;
        QColor color = QColor(Theme::Text);
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        int weight = QFont::Bold;
        bool shrinkToFit = false;
    };

    static TextItem *text(const QString &name, const QRectF &box, const TextStyle &style, QGraphicsItem *parent,
                          const QString &text = QString());
    // A label size of 0 fits the label to the box's height.
    static ButtonItem *button(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent,
                              qreal labelSize = 0);
};
