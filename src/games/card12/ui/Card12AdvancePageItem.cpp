#include "games/card12/ui/Card12AdvancePageItem.h"

#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/ui/LayerItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {

constexpr QRectF PageBox(552, 94, 384, 504);
constexpr QRectF PaneBox(PageBox.left() + 16, PageBox.top() + 112, PageBox.width() - 32, 240);

TextItem *makeLabel(const QString &text, const QRectF &box, qreal size, QRgb color, QGraphicsItem *parent,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new TextItem(box, parent);
    label->setFont(Theme::font(size, QFont::Bold));
    label->setColor(QColor(color));
    label->setAlignment(align);
    label->setText(text);
    return label;
}

ButtonItem *makeButton(const QString &name, const QRectF &box, const QString &label, qreal size, QGraphicsItem *parent)
{
    auto *button = new ButtonItem(box, label, parent);
    button->setObjectName(name);
    button->setLabelFont(Theme::font(size, QFont::Black));
    button->setFrame(2);
    return button;
}

// The pane's well: a sunken strip the rows scroll in.
class PaneWell : public QGraphicsItem
{
public:
    explicit PaneWell(const QRectF &box, QGraphicsItem *parent) : QGraphicsItem(parent), m_box(box)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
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
    makeLabel(QStringLiteral("Buy this board for coming draws"), QRectF(left, PageBox.top() + 60, right - left, 18), 13,
              Theme::TextMuted, this, Qt::AlignCenter);
    makeLabel(QStringLiteral("DRAW TIME"), QRectF(left + 30, PageBox.top() + 82, 140, 20), 13, Theme::Gold, this);
    makeLabel(QStringLiteral("SELECTED"), QRectF(right - 150, PageBox.top() + 82, 100, 20), 13, Theme::Gold, this,
              Qt::AlignRight | Qt::AlignVCenter);
    totalNo = makeLabel(QStringLiteral("0"), QRectF(right - 44, PageBox.top() + 80, 44, 24), 20, Theme::Text, this,
                        Qt::AlignRight | Qt::AlignVCenter);
    totalNo->setObjectName(QStringLiteral("totalNo"));

    new PaneWell(PaneBox.adjusted(-6, -6, 6, 6), this);
    scrlpane = new ScrollPaneItem(PaneBox, this);
    scrlpane->setObjectName(QStringLiteral("scrlpane"));
    Item_List = new LayerItem(QStringLiteral("Item_List"), scrlpane->content());
    // Until the server's list arrives, or when it offers none.
    m_emptyText =
        makeLabel(QStringLiteral("Coming draws appear here"), PaneBox, 15, Theme::TextMuted, this, Qt::AlignCenter);

    const qreal pickTop = PaneBox.bottom() + 22;
    makeLabel(QStringLiteral("PICK NEXT"), QRectF(left, pickTop, 96, 40), 14, Theme::TextMuted, this);
    QList<ButtonItem *> picks;
    for (int i = 0; i < 5; ++i) {
        const int n = PickCounts[i];
        picks << makeButton(QStringLiteral("advDraw_randNo_") + QString::number(n),
                            QRectF(left + 100 + i * 50, pickTop, 44, 40), QString::number(n), 16, this);
    }
    advDraw_randNo_2 = picks[0];
    advDraw_randNo_5 = picks[1];
    advDraw_randNo_10 = picks[2];
    advDraw_randNo_15 = picks[3];
    advDraw_randNo_20 = picks[4];

    const qreal actionTop = PageBox.bottom() - 70;
    const qreal half = (right - left - 12) / 2;
    advanceBtn = makeButton(QStringLiteral("advanceBtn"), QRectF(left, actionTop, half, 50), QStringLiteral("ADVANCE"),
                            19, this);
    advanceBtn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});
    currentBtn = makeButton(QStringLiteral("currentBtn"), QRectF(left + half + 12, actionTop, half, 50),
                            QStringLiteral("CURRENT"), 19, this);
}

QList<ButtonItem *> Card12AdvancePageItem::pickButtons() const
{
    return {advDraw_randNo_2, advDraw_randNo_5, advDraw_randNo_10, advDraw_randNo_15, advDraw_randNo_20};
}

void Card12AdvancePageItem::clearRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    refreshPane();
}

Card12DrawRowItem *Card12AdvancePageItem::addRow(const QString &drawId, const QString &text)
{
    auto *row = new Card12DrawRowItem(drawId, text, PaneBox.width() - 14, Item_List);
    row->setPos(0, Card12DrawRowItem::RowHeight * m_rows.size());
    m_rows << row;
    refreshPane();
    return row;
}

void Card12AdvancePageItem::refreshPane()
{
    scrlpane->setContentHeight(Card12DrawRowItem::RowHeight * m_rows.size());
    m_emptyText->setVisible(m_rows.isEmpty());
    scrlpane->scrollTo(0);
}
