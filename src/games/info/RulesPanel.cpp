/*
 * Shows the game's rules as one scrollable text. RulesText turns the config's title, headings and
 * paragraphs into measured boxes in its constructor, and its paint only draws those boxes; the
 * panel then gives the pane the resulting height. The config is read just once, so rules changed
 * after construction do not appear.
 */
#include "games/info/RulesPanel.h"

#include "games/info/InfoPageConfig.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal TextWidth = 1060;
constexpr qreal Margin = 40;

// The rules text, laid out once for the pane's width and drawn from that layout.
class RulesText : public QGraphicsObject
{
public:
    RulesText(const InfoPageConfig &config, QGraphicsItem *parent) : QGraphicsObject(parent)
    {
        setObjectName(QStringLiteral("rules"));
        setCacheMode(DeviceCoordinateCache);
        qreal y = 20;
        // add() takes y by reference and moves it below the block it has placed, so the order of
        // these calls is the order on the page.
        add(Block::Title, config.rulesTitle, y);
        y += 14;
        for (const RulesSection &section : config.rules) {
            add(Block::Heading, section.heading, y);
            for (const QString &paragraph : section.paragraphs)
                add(Block::Paragraph, paragraph, y);
            y += 10;
        }
        if (config.rules.isEmpty())
            add(Block::Paragraph, QStringLiteral("The rules of this game are not available on this terminal."), y);
        m_height = y + 20;
    }

    qreal height() const { return m_height; }
    // The margin counts on both sides: 1060 + 2 * 40 = 1140.
    QRectF boundingRect() const override { return QRectF(0, 0, TextWidth + 2 * Margin, m_height); }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        for (const Line &line : m_lines) {
            p->setFont(fontOf(line.block));
            switch (line.block) {
            case Block::Title:
                p->setPen(QColor(Theme::Gold));
                p->drawText(line.box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, line.text);
                p->setPen(QPen(QColor(Theme::Gold), 2));
                // The underline is not part of the measured box. It fits because 6 from add() and
                // 14 from the constructor leave 20 free below the title, and the line lies 8 into
                // that.
                p->drawLine(QPointF(Margin + 200, line.box.bottom() + 8),
                            QPointF(Margin + TextWidth - 200, line.box.bottom() + 8));
                break;
            case Block::Heading:
                p->setPen(Qt::NoPen);
                p->setBrush(QColor(Theme::Gold));
                p->drawRoundedRect(QRectF(Margin, line.box.top() + 4, 6, line.box.height() - 8), 3, 3);
                p->setPen(QColor(Theme::Text));
                p->drawText(line.box.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
                break;
            case Block::Paragraph:
                p->setPen(QColor(0xffc9d1e3));
                p->drawText(line.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
                break;
            }
        }
    }

private:
    enum class Block
    {
        Title,
        Heading,
        Paragraph,
    };
    struct Line
    {
        Block block;
        QString text;
        QRectF box;
    };

    // Used for both measuring and painting; a different font in either place would make the text
    // overrun its box or leave gaps.
    static QFont fontOf(Block block)
    {
        switch (block) {
        case Block::Title:
            return Theme::font(28, QFont::Bold);
        case Block::Heading:
            return Theme::font(21, QFont::Bold);
        case Block::Paragraph:
            break;
        }
        return Theme::font(17);
    }

    // Measures the text wrapped to the column and stores its box. A paragraph at y 100 that
    // measures 44 high gets a box of 46, and the next block starts at 100 + 46 + 10 = 156.
    void add(Block block, const QString &text, qreal &y)
    {
        // An empty title or heading takes up no space, not even the gap after it.
        if (text.isEmpty())
            return;
        const qreal indent = block == Block::Paragraph ? 18 : 0;
        const QFontMetricsF metrics(fontOf(block));
        // The height of 10000 is only room to wrap into; the width decides the line breaks, and
        // the height actually used comes back in measured.
        const QRectF measured =
            metrics.boundingRect(QRectF(0, 0, TextWidth - indent, 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
        const QRectF box(Margin + indent, y, TextWidth - indent, measured.height() + 2);
        m_lines.append({block, text, box});
        y += box.height() + (block == Block::Paragraph ? 10 : block == Block::Heading ? 8 : 6);
    }

    QList<Line> m_lines;
    qreal m_height = 0;
};

} // namespace

RulesPanel::RulesPanel(const InfoPageConfig &config, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_pane(new ScrollPaneItem(QRectF(0, 0, Width, Height), this))
{
    setObjectName(QStringLiteral("info_rules"));
    m_pane->setObjectName(QStringLiteral("scrlpane"));
    auto *text = new RulesText(config, m_pane->content());
    m_rules = text;
    // The text's height is final once its constructor has run, so the pane can be sized straight
    // away.
    m_pane->setContentHeight(text->height());
}

void RulesPanel::openTab()
{
    // The cast holds because the constructor puts nothing but a RulesText into m_rules. Each
    // opening starts again at the top of the text.
    m_pane->setContentHeight(static_cast<RulesText *>(m_rules)->height());
    m_pane->scrollTo(0);
}
