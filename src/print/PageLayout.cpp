#include "print/PageLayout.h"

#include "print/document/PrintedPage.h"
#include "print/document/TicketText.h"
#include "utils/barcodes/Barcode.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

QTextOption lineOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Laid out apart from a device, so the advances are the font's own and scale to the printer unrounded.
    option.setUseDesignMetrics(true);
    QList<QTextOption::Tab> tabs;
    for (const qreal stop : PrintedPage::TabStops)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    option.setTabs(tabs);
    return option;
}

// `text` laid out from the origin, its lines `width` wide; the caller places it.
std::unique_ptr<QTextLayout> layOutText(const QString &text, const QFont &font, const QTextOption &option, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal firstAscent(const QTextLayout &layout)
{
    return layout.lineCount() > 0 ? layout.lineAt(0).ascent() : 0;
}

QRectF drawnRect(const QTextLayout &layout)
{
    QRectF rect;
    for (int i = 0; i < layout.lineCount(); ++i)
        rect |= layout.lineAt(i).naturalTextRect();
    return rect.translated(layout.position());
}

} // namespace

PageLayout::PageLayout() = default;
PageLayout::~PageLayout() = default;

std::unique_ptr<PageLayout> PageLayout::of(const PrintedPage &page)
{
    const std::optional<QStringList> lines = page.lines();
    if (!lines)
        return nullptr;
    std::unique_ptr<PageLayout> layout(new PageLayout);
    layout->layOutLines(*lines);
    if (page.hasTicketId())
        layout->layOutTicketId(page.ticketId(), page.barcodeTop());
    return layout;
}

void PageLayout::layOutLines(const QStringList &lines)
{
    // Page units are points, so a pixel size of 8 units prints as 8 points.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PrintedPage::FontPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QTextOption option = lineOption();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto line = layOutText(lines.at(i), font, option, PrintedPage::LineWidth);
        line->setPosition(QPointF(PrintedPage::FirstLineX, PrintedPage::baselineOf(int(i)) - firstAscent(*line)));
        m_lines.push_back(std::move(line));
        // A blank line draws nothing, so it does not stretch the content.
        if (!lines.at(i).trimmed().isEmpty())
            m_contentRect |= drawnRect(*m_lines.back());
    }
}

void PageLayout::layOutTicketId(const QString &ticketId, qreal barcodeTop)
{
    // The component is set up the way every ticket has always set it up: made with its defaults, scaled to half
    // of its default 50-unit bars, then given the id, Code 128 and one-unit modules. The scale stays through the
    // redraws, so the Code 128 bars print 25 units tall.
    m_barcode = std::make_unique<Barcode>();
    m_barcode->setPos(PrintedPage::BarcodeX, barcodeTop);
    m_barcode->setDisplayHeight(PrintedPage::BarcodeHeight);
    m_barcode->setBarcodeText(ticketId);
    m_barcode->setType(BarcodeType::CODE128);
    m_barcode->setBarThickness(1);
    if (!m_barcode->drawingSize().isEmpty()) {
        m_barcodeRect = m_barcode->sceneTransform().mapRect(QRectF(QPointF(0, 0), m_barcode->drawingSize()));
        m_contentRect |= m_barcodeRect;
    }

    // The id under the barcode is in the default text format of the display; one page unit is one point.
    QFont idFont = QGuiApplication::font();
    if (idFont.pointSizeF() > 0)
        idFont.setPixelSize(std::max(1, qRound(idFont.pointSizeF())));
    idFont.setHintingPreference(QFont::PreferNoHinting);
    QTextOption idOption;
    idOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    idOption.setUseDesignMetrics(true);
    const qreal wrapWidth = std::max<qreal>(100, m_barcodeRect.width());
    m_idText = layOutText(TicketText::oneLine(ticketId), idFont, idOption, wrapWidth);
    m_idText->setPosition(QPointF(PrintedPage::BarcodeX, barcodeTop + PrintedPage::IdTextBelowBarcodeTop));
    m_idTextRect = drawnRect(*m_idText);
    m_contentRect |= m_idTextRect;
}

QRectF PageLayout::lineRect(int line) const
{
    if (line < 0 || line >= lineCount())
        return QRectF();
    return drawnRect(*m_lines.at(std::size_t(line)));
}

void PageLayout::paint(QPainter &painter, const QRectF &visible) const
{
    painter.save();
    painter.setPen(Qt::black);
    for (const auto &line : m_lines) {
        if (drawnRect(*line).intersects(visible))
            line->draw(&painter, QPointF());
    }
    if (m_barcode && m_barcodeRect.intersects(visible)) {
        painter.save();
        painter.setTransform(m_barcode->sceneTransform(), true);
        m_barcode->paintTo(painter);
        painter.restore();
    }
    if (m_idText && m_idTextRect.intersects(visible))
        m_idText->draw(&painter, QPointF());
    painter.restore();
}
