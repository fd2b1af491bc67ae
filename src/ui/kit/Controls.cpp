/*
 * Each factory builds an item under the given parent, names it, sets its theme font and returns it
 * for further changes.
 */
#include "ui/kit/Controls.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"

TextItem *Controls::text(const QString &name, const QRectF &box, const TextStyle &style, QGraphicsItem *parent,
                         const QString &text)
{
    auto *item = new TextItem(box, parent);
    if (!name.isEmpty())
        item->setObjectName(name);
    item->setFont(Theme::font(style.size, style.weight));
    item->setColor(style.color);
    item->setAlignment(style.align);
    item->setShrinkToFit(style.shrinkToFit);
    item->setText(text);
    return item;
}

ButtonItem *Controls::button(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent,
                             qreal labelSize)
{
    auto *button = new ButtonItem(box, label, parent);
    button->setObjectName(name);
    // Without a positive size the label takes 40 % of the box's height, at most 18: a height of 30
    // gives 12, one of 60 gives 18.
    button->setLabelFont(Theme::font(labelSize > 0 ? labelSize : qMin<qreal>(18, box.height() * 0.4), QFont::Black));
    return button;
}
