#pragma once

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

// Reads a printed PDF back with independent tools: poppler's pdftotext for the words and where they stand,
// pdftoppm for a raster, and ZXing-C++ for the barcode on it. Positions are in points from the page's top left.
namespace PdfReadBack {

struct Word
{
    QString text;
    QRectF box;
    int page = 0; // from 1
};

// A printer writing `path` through Qt's own PDF engine, the painter path of the system printer, on a page of
// `pagePoints` with no margins, so that page units land where they would on a ticket printer's full page.
inline std::unique_ptr<QPrinter> pdfPrinter(const QString &path, const QSizeF &pagePoints = QSizeF(595, 842))
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(pagePoints, QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setFullPage(true);
    return printer;
}

inline bool toolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

inline QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Every word of the file, page by page, in reading order.
inline QList<Word> words(const QString &pdf)
{
    const QString html =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re"));
    QList<Word> out;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        out.append({unescaped(m.captured(5)), QRectF(topLeft, bottomRight), page});
    }
    return out;
}

// The words of one page grouped into text lines by their vertical centre, top to bottom, each line's words
// left to right joined by single spaces.
inline QStringList lines(const QList<Word> &all, int page)
{
    QList<QPair<qreal, QList<Word>>> rows;
    for (const Word &word : all) {
        if (word.page != page)
            continue;
        const qreal centre = word.box.center().y();
        auto row =
            std::find_if(rows.begin(), rows.end(), [centre](const auto &r) { return qAbs(r.first - centre) < 3; });
        if (row == rows.end())
            rows.append({centre, {word}});
        else
            row->second.append(word);
    }
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (auto &row : rows) {
        std::sort(row.second.begin(), row.second.end(),
                  [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const Word &word : row.second)
            texts.append(word.text);
        out.append(texts.join(QLatin1Char(' ')));
    }
    return out;
}

// One page rendered in grey at `dpi`, cropped to the top left `widthPoints` x `heightPoints`.
inline QImage raster(const QString &pdf, int page, int dpi, qreal widthPoints, qreal heightPoints)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const auto px = [dpi](qreal points) { return QString::number(qRound(points * dpi / 72.0)); };
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
         QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
         px(widthPoints), QStringLiteral("-H"), px(heightPoints), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

inline QString decodeCode128(const QImage &grey)
{
    if (grey.isNull())
        return {};
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    // ZXing-C++ 1.4 aborts on large pictures when it tries downscaled copies.
    hints.setTryDownscale(false);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

// The first dark run down the pixel column at `x` (points), as [top, bottom) in points; empty when none.
inline QPair<qreal, qreal> darkRunDown(const QImage &grey, qreal x, int dpi, qreal fromY = 0)
{
    const qreal scale = dpi / 72.0;
    const int column = int(x * scale);
    int top = -1;
    for (int y = int(fromY * scale); y < grey.height(); ++y) {
        const bool dark = grey.pixelColor(column, y).value() < 128;
        if (dark && top < 0)
            top = y;
        if (!dark && top >= 0)
            return {top / scale, y / scale};
    }
    return {-1, -1};
}

} // namespace PdfReadBack
