// A small page with two date pickers, the way the information pages use them: each picker sits beside the
// page's own date text and the page rewrites that text from startDate on every notification.
//
//   DatePickerDemo [out.png]   renders the page with one pop-up open to the PNG (default datepicker-demo.png)
//   DatePickerDemo --window    shows the page in a window to try it by mouse

#include "events/CalendarEvent.h"
#include "ui/controls/DateRangePicker.h"
#include "ui/controls/datePicker/CalendarPopup.h"

#include <QApplication>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace {

// Families are tried in order, so the first one installed is used. The size is in pixels, not
// points, which keeps the text matched to the fixed 1280 by 720 layout at whatever screen
// resolution.
QFont pageFont(int pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QGraphicsSimpleTextItem *addText(QGraphicsItem *parent, const QString &text, QPointF at, int size, QColor colour,
                                 bool bold = false)
{
    auto *item = new QGraphicsSimpleTextItem(text, parent);
    item->setFont(pageFont(size, bold));
    item->setBrush(colour);
    item->setPos(at);
    return item;
}

// One labelled date box of the page with its picker to the right.
DateRangePicker *addDateBox(QGraphicsItem *panel, const QString &label, QPointF at, const QDate &date)
{
    // All parts hang off the point at. The box spans 60 to 190 to its right and the picker starts
    // at 200, so a box placed at x 40 has its picker at 240, clear of the next label at 340.
    addText(panel, label, at + QPointF(0, 8), 15, QColor(0xC9, 0xD1, 0xE3), true);
    auto *box = new QGraphicsRectItem(0, 0, 130, 34, panel);
    box->setPos(at + QPointF(60, 0));
    box->setBrush(QColor(0x1B, 0x26, 0x40));
    box->setPen(QPen(QColor(0x3A, 0x4A, 0x6E), 1));
    auto *text = addText(box, date.toString(QStringLiteral("dd/MM/yyyy")), QPointF(14, 8), 16, Qt::white);

    // The picker is a child of the panel, not of the box, because the pop-up opens in the picker's
    // parent and has to lie over the whole panel.
    auto *picker = new DateRangePicker(panel);
    picker->setPos(at + QPointF(200, 1));
    picker->setToday(QDate(2014, 3, 20));
    picker->setDateFormat(QStringLiteral("D/M/Y"));
    picker->setDir(QStringLiteral("DOWN"));
    picker->setStartDate(QDateTime(date, QTime(10, 30)));
    // The handler ignores the event's own dates and reads startDate, which already holds the
    // clicked day. Close restores the old date without a notification, so the text then keeps the
    // last clicked day. With the picker as context, the connection ends when the picker is
    // destroyed.
    QObject::connect(picker, &DateRangePicker::calendarEvent, picker, [picker, text](const CalendarEvent &) {
        text->setText(picker->startDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
    return picker;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool window = args.contains(QStringLiteral("--window"));
    // The first argument names the PNG only when --window appears nowhere; in window mode the name
    // is not used.
    const QString out = args.size() > 1 && !window ? args.at(1) : QStringLiteral("datepicker-demo.png");

    QGraphicsScene scene(0, 0, 1280, 720);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(0x14, 0x1E, 0x36));
    sky.setColorAt(1, QColor(0x0B, 0x11, 0x20));
    scene.setBackgroundBrush(sky);

    // The scene takes ownership of the panel in addItem, and the children built on it are deleted
    // along with it.
    auto *panel = new QGraphicsRectItem(0, 0, 1120, 600);
    panel->setPos(80, 70);
    panel->setBrush(QColor(0x10, 0x18, 0x2B));
    panel->setPen(QPen(QColor(0xF2, 0xB3, 0x3D), 1.5));
    scene.addItem(panel);
    addText(panel, QStringLiteral("REPORT"), QPointF(40, 28), 26, QColor(0xF2, 0xB3, 0x3D), true);
    auto *rule = new QGraphicsRectItem(40, 74, 1040, 1, panel);
    rule->setPen(Qt::NoPen);
    rule->setBrush(QColor(0x2A, 0x36, 0x55));

    // Only this picker is kept, because it is the one opened for the pictures.
    DateRangePicker *from = addDateBox(panel, QStringLiteral("FROM"), QPointF(40, 100), QDate(2014, 3, 5));
    addDateBox(panel, QStringLiteral("TO"), QPointF(340, 100), QDate(2014, 3, 20));

    const QStringList rows = {QStringLiteral("Total bet"), QStringLiteral("Total win"), QStringLiteral("Claimed"),
                              QStringLiteral("Net")};
    for (int i = 0; i < rows.size(); ++i) {
        // Rows are 44 apart, so the four of them sit at y 110, 154, 198 and 242.
        addText(panel, rows.at(i), QPointF(640, 110 + i * 44), 17, QColor(0xC9, 0xD1, 0xE3));
        addText(panel, QStringLiteral("0.00"), QPointF(900, 110 + i * 44), 17, Qt::white, true);
    }

    if (window) {
        QGraphicsView view(&scene);
        view.setFixedSize(1280, 720);
        // The view's frame takes part of the fixed size, so the scene can be slightly larger than
        // the viewport and would otherwise bring up scroll bars.
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
        return app.exec();
    }

    // The picker starts closed, so one toggle opens it. This has to come before the render for the
    // pop-up to be in the picture.
    from->toggleCalendar();
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Without rectangles the whole scene rect is drawn onto the whole image; both are 1280 by 720,
    // so the scale is one to one.
    scene.render(&painter);
    painter.end();
    if (!image.save(out))
        return 1;

    // The open pop-up and its icon at three times their size, to check the drawing up close.
    const QRectF around = from->holder()->sceneBoundingRect().adjusted(-20, -70, 20, 20);
    // The pop-up covers 204 by 258 in the scene. The margins make that 244 by 348, so the image is
    // 732 by 1044. The top margin is larger because the icon sits above the pop-up, which opens 50
    // below the picker's position.
    QImage zoom((around.size() * 3).toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter zoomPainter(&zoom);
    zoomPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&zoomPainter, QRectF(QPointF(0, 0), zoom.size()), around);
    zoomPainter.end();
    QString zoomOut = out;
    // The suffix goes in front of the extension: "a.png" has size 5, so the insert is at 1 and
    // gives "a-zoom.png".
    zoomOut.insert(out.endsWith(QLatin1String(".png")) ? out.size() - 4 : out.size(), QLatin1String("-zoom"));
    return zoom.save(zoomOut) ? 0 : 1;
}
