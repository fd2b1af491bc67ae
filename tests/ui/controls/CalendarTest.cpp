#include "ui/controls/datePicker/ArrowButton.h"
#include "ui/controls/datePicker/Calendar.h"
#include "ui/controls/datePicker/Cell.h"
#include "ui/controls/datePicker/Header.h"
#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/SceneDriver.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>

using namespace datePicker;

namespace {

// The shown grid as six rows of seven, "." for a blank cell.
QStringList gridPicture(const Calendar &calendar)
{
    QStringList rows;
    for (int row = 0; row < 6; ++row) {
        QStringList cells;
        for (int column = 0; column < 7; ++column) {
            const int day = calendar.cell(row * 7 + column)->day();
            cells << (day == 0 ? QStringLiteral(" .") : QString::number(day).rightJustified(2));
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

enum class Look { Blank, Plain, Range, Selected };

Look lookOf(const Cell *cell)
{
    if (cell->day() == 0)
        return Look::Blank;
    if (cell->fill() == style::SelectedFill)
        return Look::Selected;
    return cell->fill() == style::RangeFill ? Look::Range : Look::Plain;
}

// The day numbers of the shown month that have the given look.
QList<int> daysWithLook(const Calendar &calendar, Look look)
{
    QList<int> days;
    for (int i = 0; i < Calendar::CellCount; ++i) {
        const Cell *cell = calendar.cell(i);
        if (cell->day() != 0 && lookOf(cell) == look)
            days << cell->day();
    }
    return days;
}

QImage paintedCell(Cell &cell)
{
    QImage image(Cell::Size, Cell::Size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    cell.paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

QList<int> dayRange(int from, int to)
{
    QList<int> days;
    for (int d = from; d <= to; ++d)
        days << d;
    return days;
}

} // namespace

class CalendarTest : public QObject
{
    Q_OBJECT

private:
    // A calendar on a stage, made as on 20 March 2014 at 09:15 with 14 March 2014 selected.
    struct Fixture
    {
        Fixture()
        {
            driver.scene.addItem(&calendar);
            calendar.setPos(100, 100);
            calendar.setToday(QDate(2014, 3, 20));
            calendar.setSelectedDate(QDateTime(QDate(2014, 3, 14), QTime(9, 15)));
        }
        ~Fixture() { driver.scene.removeItem(&calendar); }

        Cell *cellOfDay(int day) const
        {
            for (int i = 0; i < Calendar::CellCount; ++i) {
                if (calendar.cell(i)->day() == day)
                    return calendar.cell(i);
            }
            return nullptr;
        }

        SceneDriver driver;
        Calendar calendar;
    };

private Q_SLOTS:
    void grid_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("length");
        QTest::newRow("March 2014 starts on a Saturday and uses six rows") << QDate(2014, 3, 9) << "March 2014" << 6 << 31;
        QTest::newRow("February 2015 fills exactly four rows") << QDate(2015, 2, 1) << "February 2015" << 0 << 28;
        QTest::newRow("February 2000: a year of 400 is leap") << QDate(2000, 2, 10) << "February 2000" << 2 << 29;
        QTest::newRow("February 2024: a year of 4 is leap") << QDate(2024, 2, 10) << "February 2024" << 4 << 29;
        QTest::newRow("February 2025 is not leap") << QDate(2025, 2, 10) << "February 2025" << 6 << 28;
        QTest::newRow("February 2100: a year of 100 is not leap") << QDate(2100, 2, 10) << "February 2100" << 1 << 28;
        QTest::newRow("December 1999") << QDate(1999, 12, 31) << "December 1999" << 3 << 31;
    }

    void grid()
    {
        QFETCH(QDate, shown);
        QFETCH(QString, title);
        QFETCH(int, firstCell);
        QFETCH(int, length);
        Calendar calendar;
        calendar.setSelectedDate(shown.startOfDay());

        QCOMPARE(calendar.header()->title(), title);
        QCOMPARE(calendar.month(), shown.month() - 1);
        QCOMPARE(calendar.year(), shown.year());
        for (int i = 0; i < Calendar::CellCount; ++i) {
            const int expected = (i < firstCell || i >= firstCell + length) ? 0 : i - firstCell + 1;
            QCOMPARE(calendar.cell(i)->day(), expected);
            QCOMPARE(calendar.cell(i)->isActive(), expected != 0);
        }
    }

    void gridPictures()
    {
        Calendar calendar;
        calendar.setSelectedDate(QDateTime(QDate(2014, 3, 1), QTime(12, 0)));
        QCOMPARE(gridPicture(calendar), QStringList({
                                            " .  .  .  .  .  .  1",
                                            " 2  3  4  5  6  7  8",
                                            " 9 10 11 12 13 14 15",
                                            "16 17 18 19 20 21 22",
                                            "23 24 25 26 27 28 29",
                                            "30 31  .  .  .  .  .",
                                        }));
        calendar.setSelectedDate(QDateTime(QDate(2015, 2, 1), QTime(12, 0)));
        QCOMPARE(gridPicture(calendar), QStringList({
                                            " 1  2  3  4  5  6  7",
                                            " 8  9 10 11 12 13 14",
                                            "15 16 17 18 19 20 21",
                                            "22 23 24 25 26 27 28",
                                            " .  .  .  .  .  .  .",
                                            " .  .  .  .  .  .  .",
                                        }));
    }

    void februaryByArrows_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("steps"); // positive: next, negative: prev
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("length");
        QTest::newRow("January 2024 to February") << QDate(2024, 1, 15) << 1 << "February 2024" << 29;
        QTest::newRow("March 2000 back to February") << QDate(2000, 3, 10) << -1 << "February 2000" << 29;
        QTest::newRow("March 2100 back to February") << QDate(2100, 3, 1) << -1 << "February 2100" << 28;
        QTest::newRow("a leap February on to the next") << QDate(2024, 2, 29) << 12 << "February 2025" << 28;
        QTest::newRow("a plain February back to a leap one") << QDate(2025, 2, 1) << -12 << "February 2024" << 29;
    }

    void februaryByArrows()
    {
        QFETCH(QDate, start);
        QFETCH(int, steps);
        QFETCH(QString, title);
        QFETCH(int, length);
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.calendar.setSelectedDate(start.startOfDay());
        QSignalSpy changed(&f.calendar, &Calendar::changed);

        ArrowButton *arrow = steps > 0 ? f.calendar.header()->next() : f.calendar.header()->prev();
        for (int i = 0; i < std::abs(steps); ++i)
            f.driver.click(arrow);

        QCOMPARE(f.calendar.header()->title(), title);
        int shownDays = 0;
        for (int i = 0; i < Calendar::CellCount; ++i)
            shownDays += f.calendar.cell(i)->day() != 0 ? 1 : 0;
        QCOMPARE(shownDays, length);
        QCOMPARE(f.calendar.selectedDate(), start.startOfDay());
        QCOMPARE(changed.count(), 0);
    }

    void arrowsRunWithoutLimitAndKeepTheDates()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.calendar.apply();
        const QDateTime selected = f.calendar.selectedDate();
        QSignalSpy changed(&f.calendar, &Calendar::changed);

        for (int i = 0; i < 10; ++i)
            f.driver.click(f.calendar.header()->next());
        QCOMPARE(f.calendar.header()->title(), QStringLiteral("January 2015"));
        QCOMPARE(f.calendar.month(), 0);
        for (int i = 0; i < 24 * 12 + 10; ++i)
            f.driver.click(f.calendar.header()->prev());
        QCOMPARE(f.calendar.header()->title(), QStringLiteral("March 1990"));
        QCOMPARE(f.calendar.selectedDate(), selected);
        QCOMPARE(f.calendar.backbupDate(), selected);
        QCOMPARE(changed.count(), 0);
    }

    void clickSelectsTheDayAndKeepsTheTimeOfDay()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy changed(&f.calendar, &Calendar::changed);

        f.driver.click(f.cellOfDay(10));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.calendar.selectedDate(), QDateTime(QDate(2014, 3, 10), QTime(9, 15)));
        QCOMPARE(daysWithLook(f.calendar, Look::Selected), QList<int>{10});
        QCOMPARE(f.calendar.selectedCell(), f.cellOfDay(10));
        QVERIFY(f.cellOfDay(10)->hitted());
        QVERIFY(!f.cellOfDay(14)->hitted());
        // The tint now starts after the 10th and still ends at the range end, the 20th.
        QCOMPARE(daysWithLook(f.calendar, Look::Range), dayRange(11, 20));
    }

    void clickOnTheSelectedDayDoesNothing()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy changed(&f.calendar, &Calendar::changed);

        f.driver.click(f.cellOfDay(14));

        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.calendar.selectedDate(), QDateTime(QDate(2014, 3, 14), QTime(9, 15)));
        QCOMPARE(daysWithLook(f.calendar, Look::Selected), QList<int>{14});
    }

    void pressOnOneDayReleasedOnAnotherIsNoClick()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy changed(&f.calendar, &Calendar::changed);
        QTest::mousePress(f.driver.view.viewport(), Qt::LeftButton, {}, f.driver.centreOf(f.cellOfDay(10)));
        QTest::mouseRelease(f.driver.view.viewport(), Qt::LeftButton, {}, f.driver.centreOf(f.cellOfDay(11)));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.calendar.selectedDate().date(), QDate(2014, 3, 14));
    }

    void clickOnABlankCellDoesNothing()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy changed(&f.calendar, &Calendar::changed);
        f.driver.moveTo(f.calendar.cell(0));
        f.driver.click(f.calendar.cell(0));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.calendar.cell(0)->fill(), style::PlainFill);
        QCOMPARE(f.calendar.selectedDate().date(), QDate(2014, 3, 14));
    }

    void clickInAnotherMonthAfterTheArrows()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.calendar.setSelectedDate(QDateTime(QDate(2014, 1, 31), QTime(18, 0)));
        QSignalSpy changed(&f.calendar, &Calendar::changed);

        f.driver.click(f.calendar.header()->next());
        QCOMPARE(f.calendar.header()->title(), QStringLiteral("February 2014"));
        QCOMPARE(daysWithLook(f.calendar, Look::Selected), QList<int>{});
        QCOMPARE(f.calendar.selectedCell(), nullptr);

        f.driver.click(f.cellOfDay(10));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.calendar.selectedDate(), QDateTime(QDate(2014, 2, 10), QTime(18, 0)));
        QCOMPARE(daysWithLook(f.calendar, Look::Selected), QList<int>{10});
    }

    void rangeTint_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QList<int>>("tinted");
        QTest::addColumn<QList<int>>("selectedLook");
        QTest::newRow("after the selection up to today") << QDate(2014, 3, 14) << QDate(2014, 3, 1) << dayRange(15, 20)
                                                         << QList<int>{14};
        QTest::newRow("selected on today: nothing tinted") << QDate(2014, 3, 20) << QDate(2014, 3, 1) << QList<int>{}
                                                           << QList<int>{20};
        QTest::newRow("selection after the range end tints nothing")
            << QDate(2014, 3, 25) << QDate(2014, 3, 1) << QList<int>{} << QList<int>{25};
        QTest::newRow("selection in an earlier month tints up to today")
            << QDate(2014, 2, 25) << QDate(2014, 3, 1) << dayRange(1, 20) << QList<int>{};
        QTest::newRow("the earlier month itself is tinted to its end")
            << QDate(2014, 2, 25) << QDate(2014, 2, 1) << dayRange(26, 28) << QList<int>{25};
        QTest::newRow("a month after the range end is plain")
            << QDate(2014, 2, 25) << QDate(2014, 4, 1) << QList<int>{} << QList<int>{};
    }

    void rangeTint()
    {
        QFETCH(QDate, selected);
        QFETCH(QDate, shown);
        QFETCH(QList<int>, tinted);
        QFETCH(QList<int>, selectedLook);
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.calendar.setSelectedDate(QDateTime(selected, QTime(9, 15)));
        const int steps = (shown.year() - selected.year()) * 12 + shown.month() - selected.month();
        for (int i = 0; i < std::abs(steps); ++i)
            f.driver.click(steps > 0 ? f.calendar.header()->next() : f.calendar.header()->prev());

        QCOMPARE(f.calendar.month(), shown.month() - 1);
        QCOMPARE(daysWithLook(f.calendar, Look::Range), tinted);
        QCOMPARE(daysWithLook(f.calendar, Look::Selected), selectedLook);
    }

    void todayIsOutlinedOnlyInItsOwnMonth()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QList<int> todays;
        for (int i = 0; i < Calendar::CellCount; ++i) {
            if (f.calendar.cell(i)->today())
                todays << f.calendar.cell(i)->day();
        }
        QCOMPARE(todays, QList<int>{20});
        f.driver.click(f.calendar.header()->next());
        for (int i = 0; i < Calendar::CellCount; ++i)
            QVERIFY(!f.calendar.cell(i)->today());
    }

    void hoverPreviewsAndRestores_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QColor>("restored");
        QTest::newRow("a tinted day") << 16 << style::RangeFill;
        QTest::newRow("a plain day") << 5 << style::PlainFill;
        QTest::newRow("today, tinted") << 20 << style::RangeFill;
    }

    void hoverPreviewsAndRestores()
    {
        QFETCH(int, day);
        QFETCH(QColor, restored);
        Fixture f;
        QVERIFY(f.driver.exposed);
        Cell *cell = f.cellOfDay(day);
        const bool today = cell->today();

        f.driver.moveTo(cell);
        QCOMPARE(cell->fill(), style::SelectedFill);
        const QImage hovered = paintedCell(*cell);
        QCOMPARE(hovered.pixelColor(3, 3), style::SelectedFill);
        QCOMPARE(hovered.pixelColor(0, 10), today ? style::TodayOutline : style::SelectedFill);
        f.driver.moveTo(f.cellOfDay(day + 1 == 14 ? day + 2 : day + 1));
        QCOMPARE(cell->fill(), restored);
        QCOMPARE(cell->today(), today);
        QCOMPARE(f.calendar.selectedDate().date(), QDate(2014, 3, 14));
    }

    void hoverOverTheSelectedDayKeepsItsLook()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.driver.moveTo(f.cellOfDay(14));
        f.driver.moveTo(f.cellOfDay(13));
        QCOMPARE(f.cellOfDay(14)->fill(), style::SelectedFill);
    }

    // Cell looks, painted into an image: the fill inside, and the outline on the border pixels.
    void cellLooks_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("inside");
        QTest::addColumn<QColor>("border");
        QTest::newRow("plain") << false << false << false << style::PlainFill << style::PlainFill;
        QTest::newRow("range") << true << false << false << style::RangeFill << style::RangeFill;
        QTest::newRow("selected") << false << false << true << style::SelectedFill << style::SelectedFill;
        QTest::newRow("today plain") << false << true << false << style::PlainFill << style::TodayOutline;
        QTest::newRow("today in range") << true << true << false << style::RangeFill << style::TodayOutline;
        QTest::newRow("today selected") << false << true << true << style::SelectedFill << style::TodayOutline;
    }

    void cellLooks()
    {
        QFETCH(bool, range);
        QFETCH(bool, today);
        QFETCH(bool, selected);
        QFETCH(QColor, inside);
        QFETCH(QColor, border);
        Cell cell(0);
        cell.setDay(28);
        cell.setToday(today);
        cell.setRange(range);
        if (selected)
            cell.setColor(style::SelectedFill);

        const QImage image = paintedCell(cell);
        QCOMPARE(image.pixelColor(3, 3), inside);
        QCOMPARE(image.pixelColor(16, 16), inside);
        for (const QPoint p : {QPoint(0, 0), QPoint(10, 0), QPoint(19, 10), QPoint(10, 19), QPoint(0, 10)})
            QCOMPARE(image.pixelColor(p), border);
        // The number is drawn in black in the middle of the cell.
        bool hasBlack = false;
        for (int x = 5; x < 15; ++x)
            hasBlack = hasBlack || image.pixelColor(x, 10).lightness() < 80;
        QVERIFY(hasBlack);
    }

    void blankCellPaintsWhiteWithoutNumber()
    {
        Cell cell(3);
        cell.setDay(12);
        cell.setToday(true);
        cell.setRange(true);
        cell.clear();
        QCOMPARE(cell.day(), 0);
        QVERIFY(!cell.isActive() && !cell.today() && !cell.range() && !cell.hitted());

        const QImage image = paintedCell(cell);
        for (int y = 0; y < Cell::Size; ++y) {
            for (int x = 0; x < Cell::Size; ++x)
                QCOMPARE(image.pixelColor(x, y), style::PlainFill);
        }
    }

    void cellFlagWrites()
    {
        Cell cell(0);
        cell.setDay(7);
        QVERIFY(cell.isActive());
        cell.setRange(true);
        QCOMPARE(cell.fill(), style::RangeFill);

        // A preview fill is undone by writing today again, even with the value it already has.
        cell.setColor(style::SelectedFill);
        cell.setToday(false);
        QCOMPARE(cell.fill(), style::RangeFill);

        // The selection mark does not paint.
        cell.setHitted(true);
        QCOMPARE(cell.fill(), style::RangeFill);

        cell.setActive(false);
        QVERIFY(!cell.range());
        cell.setDay(0);
        QVERIFY(!cell.isActive());
    }
};

QTEST_MAIN(CalendarTest)
#include "CalendarTest.moc"
