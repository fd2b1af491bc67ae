#pragma once

#include <QList>

#include <functional>

class PrintedPage;
class QPrinter;

// One print of one page on a QPrinter: the system printer, or a PDF file through Qt's own PDF engine, which is
// the same painter path. Nothing here shows anything or reaches the caller's reply handling: a page that cannot
// be laid out, a job that does not start and a job that fails all end quietly, and the outcome says which.
class PrintJob
{
public:
    enum class Outcome
    {
        Printed,
        NotPrintable, // the page's line count does not fit its text: no job was started
        NotStarted,   // the printer refused to start the job (no printer, an output it cannot open)
        Failed,       // the job started but a page could not be added; it was aborted
    };

    // Lays the page out, starts the job, calls `jobStarted` once it has started (never otherwise), adds the page
    // whole or in slices and sends the job.
    static Outcome run(const PrintedPage &page, QPrinter &printer, const std::function<void()> &jobStarted);

    // The tops of the slices, in page units, that a page whose drawing reaches down to `contentBottom` is sent
    // in on a printer page `pageHeight` high: {0} when it fits on one page (or the page height is unusable),
    // otherwise one slice per page height, from y 0.
    static QList<qreal> sliceTops(qreal contentBottom, qreal pageHeight);
};
