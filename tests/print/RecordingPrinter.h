#pragma once

#include "print/TicketPrinter.h"
#include "print/document/PrintedPage.h"

#include <QList>

// The printer seam for tests: while it lives it is the printer every game prints on, and it records each job
// instead of printing it. A job "starts" (and the time-fix hook runs) unless the test says the printer refuses,
// as a terminal with no printer does. Pages that cannot be printed never reach it, as they never reach a printer.
class RecordingPrinter : public TicketPrinter
{
public:
    struct Job
    {
        PrintedPage page;
        bool started = false; // the job started and the time-fix hook was called
    };

    RecordingPrinter() { install(this); }
    RecordingPrinter(const RecordingPrinter &) = delete;
    RecordingPrinter &operator=(const RecordingPrinter &) = delete;

    // false: every job fails to start, like a terminal with no printer; it is still recorded, as not started.
    void setJobsStart(bool start) { m_jobsStart = start; }

    const QList<Job> &jobs() const { return m_jobs; }
    // The printed lines of the last job; empty when there was none.
    QStringList lastLines() const { return m_jobs.isEmpty() ? QStringList() : m_jobs.constLast().page.lines().value(); }
    void clear() { m_jobs.clear(); }

protected:
    void printPage(const PrintedPage &page, const std::function<void()> &jobStarted) override
    {
        m_jobs.append({page, m_jobsStart});
        if (m_jobsStart && jobStarted)
            jobStarted();
    }

private:
    QList<Job> m_jobs;
    bool m_jobsStart = true;
};
