/*
 * Lays out a fixed page of headings, a scrolling list of draws, five quick-pick buttons and two
 * action buttons, all placed by offsets from one page rectangle. The constructor makes the lasting
 * controls once; after that the list changes through clearRows and addRow, which both end in
 * refreshPane so that the scroll height and the placeholder text agree with m_rows. No click is
 * connected here and the total is not recounted when rows change, so both are left to the owner.
 */
#include "games/card12/ui/Card12AdvancePageItem.h"

#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/ui/LayerItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Controls.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {

constexpr QRectF PageBox(552, 94, 384, 504);
// Spans y 206 to 446, so at a row height of 40 the pane shows six whole rows and a seventh has to
// be scrolled to.
constexpr QRectF PaneBox(PageBox.left() + 16, PageBox.top() + 112, PageBox.width() - 32, 240);

// The page's buttons show their active look from the start.
ButtonItem *framedButton(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent,
                         qreal size)
{
    ButtonItem *button = Controls::button(name, box, label, parent, size);
    button->setFrame(2);
    return button;
}

// The pane's well: a sunken strip the rows scroll in.
class PaneWell : public QGraphicsItem
{
public:
    explicit PaneWell(const QRectF &box, QGraphicsItem *parent) : QGraphicsItem(parent), m_box(box)
    {
        // Presses fall through to whatever lies beneath, so this decoration takes no clicks.
        setAcceptedMouseButtons(Qt::NoButton);
    }
    // Two units larger on each side, so the outer half of the 1.2 wide outline stays inside the
    // area Qt repaints.
    QRectF boundingRect() const override { return m_box.adjusted(-2, -2, 2, 2); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(Theme::Line), 1.2));
        p->setBrush(QColor(0xff0c1426));
        p->drawRoundedRect(m_box, 10, 10);
    }

private:
    QRectF m_box;
};

} // namespace

Card12AdvancePageItem::Card12AdvancePageItem(QGraphicsItem *parent)
    : PanelItem(PageBox, QStringLiteral("ADVANCE DRAWS"), parent)
{
    setObjectName(QStringLiteral("card12AdvancePage"));
    setFill(QColor(0xff1c2946), QColor(0xff111a30));

    const qreal left = PageBox.left() + 20;
    const qreal right = PageBox.right() - 20;
    Controls::text(QString(), QRectF(left, PageBox.top() + 60, right - left, 18),
                   {.size = 13, .color = QColor(Theme::TextMuted), .align = Qt::AlignCenter}, this,
                   QStringLiteral("Buy this board for coming draws"));
    Controls::text(QString(), QRectF(left + 30, PageBox.top() + 82, 140, 20),
                   {.size = 13, .color = QColor(Theme::Gold)}, this, QStringLiteral("DRAW TIME"));
    Controls::text(QString(), QRectF(right - 150, PageBox.top() + 82, 100, 20),
                   {.size = 13, .color = QColor(Theme::Gold), .align = Qt::AlignRight | Qt::AlignVCenter}, this,
                   QStringLiteral("SELECTED"));
    totalNo = Controls::text(QString(), QRectF(right - 44, PageBox.top() + 80, 44, 24),
                             {.size = 20, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter},
                             this, QStringLiteral("0"));
    totalNo->setObjectName(QStringLiteral("totalNo"));

    // Siblings of equal depth paint in the order they are made, so the well has to come before the
    // pane and the placeholder text after it.
    new PaneWell(PaneBox.adjusted(-6, -6, 6, 6), this);
    scrlpane = new ScrollPaneItem(PaneBox, this);
    scrlpane->setObjectName(QStringLiteral("scrlpane"));
    Item_List = new LayerItem(QStringLiteral("Item_List"), scrlpane->content());
    // Until the server's list arrives, or when it offers none.
    m_emptyText =
        Controls::text(QString(), PaneBox, {.size = 15, .color = QColor(Theme::TextMuted), .align = Qt::AlignCenter},
                       this, QStringLiteral("Coming draws appear here"));

    const qreal pickTop = PaneBox.bottom() + 22;
    Controls::text(QString(), QRectF(left, pickTop, 96, 40), {.size = 14, .color = QColor(Theme::TextMuted)}, this,
                   QStringLiteral("PICK NEXT"));
    QList<ButtonItem *> picks;
    // The last button starts at 572 + 100 + 4 × 50 = 872 and ends at 916, level with the right
    // edge of CURRENT. The members below are assigned by position, so a change to PickCounts must
    // be matched there and in pickButtons.
    for (int i = 0; i < 5; ++i) {
        const int n = PickCounts[i];
        picks << framedButton(QStringLiteral("advDraw_randNo_") + QString::number(n),
                              QRectF(left + 100 + i * 50, pickTop, 44, 40), QString::number(n), this, 16);
    }
    advDraw_randNo_2 = picks[0];
    advDraw_randNo_5 = picks[1];
    advDraw_randNo_10 = picks[2];
    advDraw_randNo_15 = picks[3];
    advDraw_randNo_20 = picks[4];

    const qreal actionTop = PageBox.bottom() - 70;
    // With 344 between the margins and a gap of 12, each button is 166 wide.
    const qreal half = (right - left - 12) / 2;
    advanceBtn = framedButton(QStringLiteral("advanceBtn"), QRectF(left, actionTop, half, 50),
                              QStringLiteral("ADVANCE"), this, 19);
    advanceBtn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});
    currentBtn = framedButton(QStringLiteral("currentBtn"), QRectF(left + half + 12, actionTop, half, 50),
                              QStringLiteral("CURRENT"), this, 19);
}

// Same order as PickCounts, so button i stands for PickCounts[i] draws.
QList<ButtonItem *> Card12AdvancePageItem::pickButtons() const
{
    return {advDraw_randNo_2, advDraw_randNo_5, advDraw_randNo_10, advDraw_randNo_15, advDraw_randNo_20};
}

// Deletes the row items themselves, so pointers taken earlier from rows() or addRow are dead
// afterwards. m_rows must be emptied before refreshPane counts it.
void Card12AdvancePageItem::clearRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    refreshPane();
}

Card12DrawRowItem *Card12AdvancePageItem::addRow(const QString &drawId, const QString &text)
{
    // The offset uses the count before the append, so the third row lands at 80. A drawId given
    // twice yields two rows, since nothing compares them.
    auto *row = new Card12DrawRowItem(drawId, text, PaneBox.width() - 14, Item_List);
    row->setPos(0, Card12DrawRowItem::RowHeight * m_rows.size());
    m_rows << row;
    refreshPane();
    return row;
}

// Seven rows make 280 of content in a pane of 240, which leaves 40 to scroll. With no rows the
// height is 0 and the placeholder returns.
void Card12AdvancePageItem::refreshPane()
{
    scrlpane->setContentHeight(Card12DrawRowItem::RowHeight * m_rows.size());
    m_emptyText->setVisible(m_rows.isEmpty());
    scrlpane->scrollTo(0);
}
