#pragma once

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class Barcode;
class PrintedPage;
class QPainter;
class QTextLayout;

// A PrintedPage laid out for painting, in page units: each printed line at x 20 with its baseline 10 units below
// the one before, in Arial 8 with the page's tab stops; the barcode at x 10 under the lines, its bars 25 units
// tall; the id as text 30 units below the barcode's top. Text is laid out apart from any paint device, so the
// same layout paints a PDF, a system printer's page or a picture in the same places once the painter is scaled
// to page units.
class PageLayout
{
public:
    // Nothing when the page cannot be printed (its line count does not fit its text).
    static std::unique_ptr<PageLayout> of(const PrintedPage &page);
    ~PageLayout();

    // From the highest to the lowest drawn point; empty when nothing is drawn.
    QRectF contentRect() const { return m_contentRect; }
    // The printed line i (from 0) as laid out, the barcode's bars and the id text; empty when not drawn.
    QRectF lineRect(int line) const;
    int lineCount() const { return int(m_lines.size()); }
    QRectF barcodeRect() const { return m_barcodeRect; }
    QRectF idTextRect() const { return m_idTextRect; }
    const Barcode *barcode() const { return m_barcode.get(); }

    // Paints whatever of the page meets `visible` (page units), with the painter already in page units.
    void paint(QPainter &painter, const QRectF &visible) const;

private:
    PageLayout();
    void layOutLines(const QStringList &lines);
    void layOutTicketId(const QString &ticketId, qreal barcodeTop);

    std::vector<std::unique_ptr<QTextLayout>> m_lines;
    std::unique_ptr<Barcode> m_barcode;
    QRectF m_barcodeRect;
    std::unique_ptr<QTextLayout> m_idText;
    QRectF m_idTextRect;
    QRectF m_contentRect;
};
