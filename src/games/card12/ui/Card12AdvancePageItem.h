#pragma once

#include "ui/kit/PanelItem.h"

#include <QList>

class ButtonItem;
class Card12DrawRowItem;
class LayerItem;
class ScrollPaneItem;
class TextItem;

// The advance-draw page: the coming draws in a scrolling list, each with a check box; the number chosen; picks
// of the first 2, 5, 10, 15 or 20 draws; ADVANCE and CURRENT. Controls are named as the screen names them. It
// holds no game state: the screen fills the list and sets the looks.
class Card12AdvancePageItem : public PanelItem
{
    Q_OBJECT
public:
    static constexpr int PickCounts[] = {2, 5, 10, 15, 20};

    explicit Card12AdvancePageItem(QGraphicsItem *parent = nullptr);

    ScrollPaneItem *scrlpane;
    LayerItem *Item_List; // the rows, inside the pane
    TextItem *totalNo;
    ButtonItem *advDraw_randNo_2, *advDraw_randNo_5, *advDraw_randNo_10, *advDraw_randNo_15, *advDraw_randNo_20;
    ButtonItem *advanceBtn;
    ButtonItem *currentBtn;

    QList<ButtonItem *> pickButtons() const;
    const QList<Card12DrawRowItem *> &rows() const { return m_rows; }
    void clearRows();
    // Row i stands RowHeight × i below the top; the pane is pointed at the list again.
    Card12DrawRowItem *addRow(const QString &drawId, const QString &text);

private:
    void refreshPane();

    QList<Card12DrawRowItem *> m_rows;
    TextItem *m_emptyText;
};
