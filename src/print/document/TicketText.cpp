#include "print/document/TicketText.h"

namespace TicketText {

QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085: // next line
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return line;
}

} // namespace TicketText
