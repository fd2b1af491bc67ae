#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>

// The picker's colours, type and item type numbers in one place. The cell fills and the today outline are the
// calendar's fixed looks; the rest follows the terminal's dark navy and gold theme.
namespace datePicker::style {

inline const QColor SelectedFill{0xFF, 0xA5, 0x00};  // #FFA500: selected day and hover preview
inline const QColor RangeFill{0xFD, 0xEC, 0xD1};     // #FDECD1: days after the selection up to the range end
inline const QColor PlainFill{0xFF, 0xFF, 0xFF};
inline const QColor TodayOutline{0xFF, 0x00, 0x00};
inline const QColor GridOutline{0x80, 0x80, 0x80};
inline const QColor DayText{0x00, 0x00, 0x00};

inline const QColor PopupFill{0xF7, 0xF2, 0xE8};
inline const QColor PopupOutline{0xF2, 0xB3, 0x3D};
inline const QColor Navy{0x10, 0x18, 0x2B};
inline const QColor WeekdayText{0x4A, 0x53, 0x68};
inline const QColor Gold{0xF2, 0xB3, 0x3D};
inline const QColor GoldHover{0xFF, 0xC8, 0x5E};
inline const QColor GoldDark{0xB0, 0x7A, 0x1A};

inline QFont font(int pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Item type numbers of the picker's items, kept apart from the other controls of the terminal.
enum ItemType : int {
    CellType = QGraphicsItem::UserType + 301,
    ArrowButtonType,
    HeaderType,
    CalendarType,
    TextButtonType,
    ButtonType,
    CalendarIconType,
    DateFieldType,
    CalendarPopupType,
    DateRangePickerType,
};

} // namespace datePicker::style
