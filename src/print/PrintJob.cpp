#include "print/PrintJob.h"

#include "print/PageLayout.h"
#include "print/document/PrintedPage.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

// A ticket is a few inches long; a page height that would cut it into more slices than this is not a real
// printer's, and printing it whole is the better failure.
constexpr int MaxSlices = 64;

// Page units are points: the painter is scaled from the device's dots to points.
void scaleToPoints(QPainter &painter, const QPrinter &printer)
{
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
}

} // namespace

PrintJob::Outcome PrintJob::run(const PrintedPage &page, QPrinter &printer, const std::function<void()> &jobStarted)
{
    const std::unique_ptr<PageLayout> layout = PageLayout::of(page);
    if (!layout)
        return Outcome::NotPrintable;

    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::NotStarted;
    if (jobStarted)
        jobStarted();

    // The painter's origin is the top left of the printer's page (its printable area unless the printer prints
    // the full page), so the slices are cut from that page's size.
    const QRectF pageRect = printer.pageRect(QPrinter::Point);
    const QList<qreal> tops = sliceTops(layout->contentRect().bottom(), pageRect.height());
    for (qsizetype k = 0; k < tops.size(); ++k) {
        if (k > 0 && !printer.newPage()) {
            printer.abort();
            painter.end();
            return Outcome::Failed;
        }
        painter.save();
        scaleToPoints(painter, printer);
        if (tops.size() == 1) {
            layout->paint(painter, layout->contentRect());
        } else {
            const QRectF slice(0, tops.at(k), pageRect.width(), pageRect.height());
            painter.translate(0, -slice.top());
            painter.setClipRect(slice);
            layout->paint(painter, slice);
        }
        painter.restore();
    }
    if (!painter.end())
        return Outcome::Failed;
    return Outcome::Printed;
}

QList<qreal> PrintJob::sliceTops(qreal contentBottom, qreal pageHeight)
{
    if (!(pageHeight > 0) || !std::isfinite(pageHeight) || !(contentBottom > pageHeight))
        return {0};
    const double count = std::ceil(contentBottom / pageHeight);
    if (!std::isfinite(count) || count > MaxSlices)
        return {0};
    QList<qreal> tops;
    for (int k = 0; k < int(count); ++k)
        tops.append(k * pageHeight);
    return tops;
}
