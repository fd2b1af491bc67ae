#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One printed document, laid out in page units (one unit prints as one point): a text whose line feeds end its
// lines, of which the first `lineCount` are printed, and under them, when the document has a ticket id, the id as
// a Code 128 barcode and as text. A value: the documents build one, a printer prints it (or records it) and drops
// it. The tickets' line count is fixed per document, so a text with fewer lines than that is a broken document
// and prints nothing.
class PrintedPage
{
public:
    // Every document of the terminal puts its first line here; the tab stops are the columns of the purchased
    // ticket's item list, from the start of the line.
    static constexpr qreal FirstLineX = 20;
    static constexpr qreal FirstBaseline = 60;
    static constexpr qreal LinePitch = 10;
    static constexpr qreal LineWidth = 1000;
    static constexpr qreal TabStops[] = {1, 31, 61, 91};
    static constexpr int FontPixelSize = 8;
    static constexpr qreal BarcodeX = 10;
    static constexpr qreal BarcodeHeight = 25;
    static constexpr qreal IdTextBelowBarcodeTop = 30;

    // A page with nothing to print (what a document gives when its inputs cannot make a ticket).
    PrintedPage() = default;
    PrintedPage(const QString &text, int lineCount, const QString &ticketId = QString());

    const QString &text() const { return m_text; }
    int lineCount() const { return m_lineCount; }
    const QString &ticketId() const { return m_ticketId; }
    bool hasTicketId() const { return !m_ticketId.isEmpty(); }

    // The printed lines, first to last; nothing when the count is negative or larger than the text's lines.
    std::optional<QStringList> lines() const;
    bool isPrintable() const { return lines().has_value(); }

    // The barcode's top: where the line after the last printed one would have its baseline.
    qreal barcodeTop() const { return FirstBaseline + LinePitch * m_lineCount; }
    static qreal baselineOf(int line) { return FirstBaseline + LinePitch * line; }

    bool operator==(const PrintedPage &other) const = default;

private:
    QString m_text;
    int m_lineCount = -1;
    QString m_ticketId;
};
