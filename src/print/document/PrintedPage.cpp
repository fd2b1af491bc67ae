#include "print/document/PrintedPage.h"

PrintedPage::PrintedPage(const QString &text, int lineCount, const QString &ticketId)
    : m_text(text), m_lineCount(lineCount), m_ticketId(ticketId)
{
}

std::optional<QStringList> PrintedPage::lines() const
{
    if (m_lineCount < 0)
        return std::nullopt;
    QStringList all = m_text.split(QLatin1Char('\n'));
    if (m_lineCount > all.size())
        return std::nullopt;
    all.resize(m_lineCount);
    return all;
}
