#pragma once

#include <QString>

// How the tickets put the server's values on a line.
namespace TicketText {

// A server text on one printed line: a line break inside it would push the ticket's last lines off the page (the
// line count is fixed per document), so each becomes a space. Markup needs nothing: the page prints plain text.
QString oneLine(const QString &text);

} // namespace TicketText
