/*
 * Drives a date picker with simulated mouse input in a scene and checks what the page around it
 * gets to see. Most cases build a Fixture, open the pop-up through its icon, click days, arrows,
 * Close or Apply, and then compare the recorded events, the page's text and the picker's dates.
 * Two dates matter throughout: the start date, which follows the clicks, and the backup date,
 * which Close returns to and which only Apply or a written start date moves. The cases share no
 * state, since they build their own objects, so they can run alone or in another order.
 */
#include "ui/controls/DateRangePicker.h"

#include "events/CalendarEvent.h"
#include "ui/controls/SceneDriver.h"
#include "ui/controls/datePicker/ArrowButton.h"
#include "ui/controls/datePicker/Button.h"
#include "ui/controls/datePicker/Calendar.h"
#include "ui/controls/datePicker/CalendarIcon.h"
#include "ui/controls/datePicker/CalendarPopup.h"
#include "ui/controls/datePicker/Cell.h"
#include "ui/controls/datePicker/DateField.h"
#include "ui/controls/datePicker/Header.h"
#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/TextButton.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QTest>

using namespace datePicker;

namespace {

// A page item that counts the presses that reach it.
class PageItem : public QGraphicsRectItem
{
public:
    // The rectangle fills the whole area the tests click in, so a press that nothing above it
    // accepts ends up here.
    PageItem() : QGraphicsRectItem(0, 0, 1280, 720) { setBrush(QColor(0x10, 0x18, 0x2b)); }
    int presses = 0;

protected:
    // Accepting the press ends its delivery. The count therefore shows whether the pop-up let a
    // click through to the page under it.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

class DateRangePickerTest : public QObject
{
    Q_OBJECT

private:
    // A page with one picker, set up the way the information pages set theirs up: on 20 March 2014, with the
    // 5th at 10:30 written as the start date.
    struct Fixture
    {
        // The page joins the scene first, which then owns it and, through it, the picker. The
        // handler is connected after the start date is written, so the list holds just what
        // happens during the test itself.
        Fixture()
        {
            driver.scene.addItem(page);
            picker = new DateRangePicker(page);
            picker->setPos(300, 320);
            picker->setToday(QDate(2014, 3, 20));
            picker->setDateFormat(QStringLiteral("D/M/Y"));
            picker->setDir(QStringLiteral("DOWN"));
            picker->setStartDate(Start);
            QObject::connect(picker, &DateRangePicker::calendarEvent, picker, [this](const CalendarEvent &event) {
                events << event;
                // What a page does with either event: read startDate into its own text.
                pageText = picker->startDate().toString(QStringLiteral("dd/MM/yyyy"));
            });
        }

        // A click on the icon toggles, so calling this with the pop-up already open closes it.
        // Several tests use it that way.
        void open() { driver.click(picker->field()->icon()); }
        // Looks through the month on display, not the month of the start date: after a click on
        // the next arrow, day 1 means the first of the following month. The result is null when no
        // cell carries the number, such as 31 in April.
        Cell *cellOfDay(int day) const
        {
            Calendar *calendar = picker->calendar();
            for (int i = 0; i < Calendar::CellCount; ++i) {
                if (calendar->cell(i)->day() == day)
                    return calendar->cell(i);
            }
            return nullptr;
        }
        // The pop-up has to be open and the day has to exist in the month on display, since the
        // cell is clicked by mouse.
        void clickDay(int day) { driver.click(cellOfDay(day)); }
        void clickClose() { driver.click(picker->holder()->closeButton()); }
        void clickApply() { driver.click(picker->holder()->applyButton()); }

        // The time of 10:30 is there on purpose: later checks expect a clicked day to keep it,
        // which a start at midnight would not reveal.
        static inline const QDateTime Start{QDate(2014, 3, 5), QTime(10, 30)};
        SceneDriver driver;
        PageItem *page = new PageItem; // owned by the scene
        // Owned by the page item. A test that deletes it must not use the fixture's methods
        // afterwards.
        DateRangePicker *picker = nullptr;
        QList<CalendarEvent> events;
        QString pageText;
    };

private Q_SLOTS:
    void startsClosedWithOnlyTheIcon()
    {
        DateRangePicker picker;
        QVERIFY(!picker.isOpen());
        QCOMPARE(picker.dateFormat(), QStringLiteral("D/M/Y"));
        QCOMPARE(picker.Dir(), QStringLiteral("DOWN"));
        // The placeholder stays until a start date is written, even though the picker already has
        // a valid start date, as the checks below show.
        QCOMPARE(picker.field()->text(), QStringLiteral("Select Date"));
        QVERIFY(!picker.field()->textField()->isVisible());
        QVERIFY(picker.field()->icon()->isVisible());
        QCOMPARE(picker.startDate(), picker.calendar()->backbupDate());
        QCOMPARE(picker.calendar()->today(), picker.startDate().date());
        QCOMPARE(picker.calendar()->rangeEnd(), picker.startDate().date());
    }

    void iconOpensThePopupInTheParent_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("DOWN opens below") << "DOWN" << QPointF(0, 50);
        // The pop-up is 258 high, so an offset of -260 leaves a gap of 2 above the picker. With
        // the fixture's picker at y 320 it opens at y 60, and at y 370 for DOWN; both fit in the
        // 720 high page.
        QTest::newRow("UP opens above") << "UP" << QPointF(0, -260);
        QTest::newRow("only DOWN in capitals opens below") << "down" << QPointF(0, -260);
        QTest::newRow("an empty direction opens above") << "" << QPointF(0, -260);
    }

    void iconOpensThePopupInTheParent()
    {
        QFETCH(QString, dir);
        QFETCH(QPointF, offset);
        Fixture f;
        QVERIFY(f.driver.exposed);
        auto *sibling = new QGraphicsRectItem(0, 0, 50, 50, f.page);
        // A raised sibling makes the later z check meaningful: the pop-up must be stacked above
        // the page's other items, not just above those with the default z of 0.
        sibling->setZValue(5);
        f.picker->setDir(dir);

        f.open();

        QVERIFY(f.picker->isOpen());
        CalendarPopup *holder = f.picker->holder();
        QCOMPARE(holder->parentItem(), f.page);
        // Both positions are in the page's coordinates because the pop-up is a sibling of the
        // picker, not its child.
        QCOMPARE(holder->pos(), f.picker->pos() + offset);
        QVERIFY(holder->zValue() > sibling->zValue());
        QCOMPARE(holder->scale(), 1.2);
        // This is the size after scaling: 170 by 215 in the pop-up's own units, times 1.2.
        QCOMPARE(holder->sceneBoundingRect().size(), QSizeF(204, 258));
        QCOMPARE(f.events.size(), 0);
    }

    void clickedDaysNotifyAndCloseRevertsToTheAppliedDate()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy closed(f.picker, &DateRangePicker::closed);
        f.open();

        // Two clicks in a row show that a click on a day neither closes the pop-up nor merges with
        // the one before: each sends its own event.
        f.clickDay(10);
        f.clickDay(12);
        QVERIFY(f.picker->isOpen());
        QCOMPARE(f.events.size(), 2);
        for (const CalendarEvent &event : std::as_const(f.events))
            QCOMPARE(event.type(), CalendarEvent::DATE_RANGE_CHANGE);
        QCOMPARE(f.events.at(0).selectedDateRange(), QList<QDateTime>{QDateTime(QDate(2014, 3, 10), QTime(10, 30))});
        QCOMPARE(f.events.at(1).selectedDateRange(), QList<QDateTime>{QDateTime(QDate(2014, 3, 12), QTime(10, 30))});
        // The day travels in the range list, and the single date stays unset, even though just one
        // day is selected.
        QCOMPARE(f.events.at(1).selectedDate(), std::nullopt);
        QCOMPARE(f.picker->field()->text(), QStringLiteral("12/3/2014"));

        f.clickClose();

        QVERIFY(!f.picker->isOpen());
        // Close emits closed() but no calendarEvent, so the count is still the two from the
        // clicks.
        QCOMPARE(f.events.size(), 2);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.picker->startDate(), Fixture::Start);
        QCOMPARE(f.picker->field()->text(), QStringLiteral("5/3/2014"));
        // The page rewrote its text on each click and was not told of the Close.
        QCOMPARE(f.pageText, QStringLiteral("12/03/2014"));
    }

    void applyWithoutAClickSendsTheSelectedDate()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        // No day was clicked, so Apply sends the date that was already selected instead of an
        // empty event.
        f.clickApply();

        QVERIFY(!f.picker->isOpen());
        QCOMPARE(f.events.size(), 1);
        QCOMPARE(f.events.at(0).type(), CalendarEvent::APPLY);
        QCOMPARE(f.events.at(0).selectedDateRange(), QList<QDateTime>{Fixture::Start});
        QCOMPARE(f.picker->calendar()->backbupDate(), Fixture::Start);
    }

    void applyKeepsTheClickedDayThroughALaterClose()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        // Starts as true so that the check fails both when no APPLY event arrives and when it
        // arrives while the pop-up is still open. A page's handler can rely on the pop-up being
        // closed by then.
        bool openWhenApplied = true;
        QObject::connect(f.picker, &DateRangePicker::calendarEvent, f.picker, [&](const CalendarEvent &event) {
            if (event.type() == CalendarEvent::APPLY)
                openWhenApplied = f.picker->isOpen();
        });
        f.open();
        f.clickDay(18);
        f.clickApply();
        QVERIFY(!openWhenApplied);
        const QDateTime applied(QDate(2014, 3, 18), QTime(10, 30));
        QCOMPARE(f.events.last().type(), CalendarEvent::APPLY);
        QCOMPARE(f.events.last().selectedDateRange(), QList<QDateTime>{applied});
        QCOMPARE(f.picker->calendar()->backbupDate(), applied);

        // In this second round Close has to return to the 18th, not the 5th, because Apply moved
        // the backup date. The page's text stays on the 2nd, as Close does not notify it.
        f.open();
        f.clickDay(2);
        f.clickClose();
        QCOMPARE(f.picker->startDate(), applied);
        QCOMPARE(f.pageText, QStringLiteral("02/03/2014"));
    }

    void iconClosesKeepingTheSelection()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        f.clickDay(9);
        // Closing through the icon is neither Apply nor Close: the 9th stays selected and no event
        // is sent, but the backup date remains the 5th.
        f.open(); // the icon again
        QVERIFY(!f.picker->isOpen());
        QCOMPARE(f.events.size(), 1);
        QCOMPARE(f.picker->startDate().date(), QDate(2014, 3, 9));

        f.open();
        QCOMPARE(f.picker->calendar()->selectedCell(), f.cellOfDay(9));
        // The backup date outlives the icon's close and the reopening, so Close still goes back to
        // the 5th here.
        f.clickClose();
        QCOMPARE(f.picker->startDate(), Fixture::Start);
        QCOMPARE(f.events.size(), 1);
    }

    void buttonsTakeTheClickAnywhereOnThem()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        // The corner of Apply's box, away from its label.
        f.driver.clickAt(f.driver.at(f.picker->holder()->applyButton(), QPointF(3, 20)));
        QVERIFY(!f.picker->isOpen());
        QCOMPARE(f.events.size(), 1);

        f.open();
        f.driver.clickAt(f.driver.at(f.picker->holder()->closeButton(), QPointF(2, 2)));
        QVERIFY(!f.picker->isOpen());
    }

    void pointerShapes()
    {
        DateRangePicker picker;
        QCOMPARE(picker.field()->icon()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picker.holder()->closeButton()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picker.holder()->applyButton()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picker.calendar()->header()->prev()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picker.calendar()->header()->next()->cursor().shape(), Qt::PointingHandCursor);
        // The header takes no presses itself, while its two arrows remain clickable.
        QCOMPARE(picker.calendar()->header()->acceptedMouseButtons(), Qt::NoButton);
    }

    void startDateWrittenWhileOpen()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        // Writing the start date turns the open pop-up to that month and also replaces the backup
        // date. It sends no event, so a page can write it without setting off its own handler.
        f.picker->setStartDate(QDateTime(QDate(2013, 11, 23), QTime(8, 0)));

        QVERIFY(f.picker->isOpen());
        QCOMPARE(f.picker->calendar()->header()->title(), QStringLiteral("November 2013"));
        QCOMPARE(f.picker->calendar()->selectedCell(), f.cellOfDay(23));
        QCOMPARE(f.cellOfDay(23)->fill(), style::SelectedFill);
        QCOMPARE(f.picker->calendar()->backbupDate(), QDateTime(QDate(2013, 11, 23), QTime(8, 0)));
        QCOMPARE(f.picker->field()->text(), QStringLiteral("23/11/2013"));
        QCOMPARE(f.events.size(), 0);

        // Close reverts to the backup date, which the write has just set, so the new date stays
        // and the 5th of March does not come back.
        f.clickClose();
        QCOMPARE(f.picker->startDate(), QDateTime(QDate(2013, 11, 23), QTime(8, 0)));
    }

    void missingStartDateIsIgnored()
    {
        Fixture f;
        // A null date-time and a null date are both ignored, leaving the start date, the backup
        // date and the text as they were.
        f.picker->setStartDate(QDateTime());
        f.picker->setStartDate(QDate());
        QCOMPARE(f.picker->startDate(), Fixture::Start);
        QCOMPARE(f.picker->calendar()->backbupDate(), Fixture::Start);
        QCOMPARE(f.picker->field()->text(), QStringLiteral("5/3/2014"));
    }

    void clicksElsewhereLeaveItOpen()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        CalendarPopup *holder = f.picker->holder();

        // With the picker at 300, 320 the pop-up covers x 300 to 504 and y 370 to 628, so this
        // point is well outside it.
        f.driver.clickAt(QPoint(1000, 100)); // the page
        QCOMPARE(f.page->presses, 1);
        QVERIFY(f.picker->isOpen());

        // The pop-up's own panel, its header title and its grid border take the click; the page under them does not.
        f.driver.clickAt(f.driver.at(holder, QPointF(3, 100)));
        f.driver.clickAt(f.driver.at(holder, QPointF(80, 12)));
        // These points are in the pop-up's unscaled units, 170 by 215. This one lands 192 right
        // and 240 down from its corner in the scene, still inside.
        f.driver.clickAt(f.driver.at(holder, QPointF(160, 200)));
        // The single press is the earlier one on the page; a click falling through the pop-up
        // would have raised the count.
        QCOMPARE(f.page->presses, 1);
        QVERIFY(f.picker->isOpen());
        QCOMPARE(f.events.size(), 0);
    }

    void removeCalendarClosesSilently()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        QSignalSpy closed(f.picker, &DateRangePicker::closed);
        f.picker->RemoveCalendar(); // closed already: nothing happens
        f.open();
        f.clickDay(11);
        f.picker->RemoveCalendar();

        QVERIFY(!f.picker->isOpen());
        // The pop-up is taken out of the scene, not just hidden, so it must be added again on the
        // next opening, which the end of this test tries.
        QCOMPARE(f.picker->holder()->scene(), nullptr);
        QCOMPARE(f.picker->startDate().date(), QDate(2014, 3, 11));
        // The call neither applies nor reverts: the 11th stays selected while the backup date is
        // still the 5th. It also leaves out the closed() signal that Close emits.
        QCOMPARE(f.picker->calendar()->backbupDate(), Fixture::Start);
        QCOMPARE(f.picker->field()->text(), QStringLiteral("11/3/2014"));
        QCOMPARE(f.events.size(), 1);
        QCOMPARE(closed.count(), 0);

        f.open();
        QVERIFY(f.picker->isOpen());
    }

    void previewDroppedWhenThePageTakesThePopupAway()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        f.driver.moveTo(f.cellOfDay(16));
        QCOMPARE(f.cellOfDay(16)->fill(), style::SelectedFill);
        f.picker->RemoveCalendar(); // under the pointer: no pointer-out comes
        // The pointer has to leave the spot before the pop-up returns, or the cell would be
        // hovered afresh and a leftover preview could not be told from a new one.
        f.driver.moveTo(QPoint(1000, 600));
        f.open();
        // The preview had given the 16th the selected look. After reopening it is an ordinary day
        // of the range again, and the 5th is the selected one.
        QCOMPARE(f.cellOfDay(16)->fill(), style::RangeFill);
        QVERIFY(!f.cellOfDay(16)->isHovered());
        QCOMPARE(f.cellOfDay(5)->fill(), style::SelectedFill);
    }

    void fieldText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("day, month, year without zeros") << "D/M/Y" << QDate(2013, 3, 5) << "5/3/2013";
        QTest::newRow("two digits stay two digits") << "D/M/Y" << QDate(2024, 12, 31) << "31/12/2024";
        QTest::newRow("year first") << "Y/M/D" << QDate(2013, 3, 5) << "2013/3/5";
        // The pattern is split at the slashes and only a piece that is exactly D, M or Y is
        // replaced. Here D becomes 5 and M becomes 3, while "of" and "YY" are copied.
        QTest::newRow("other pieces stay as they are") << "D/of/M/YY" << QDate(2013, 3, 5) << "5/of/3/YY";
        QTest::newRow("no slash: the whole pattern is one piece") << "D-M-Y" << QDate(2013, 3, 5) << "D-M-Y";
        QTest::newRow("empty pattern") << "" << QDate(2013, 3, 5) << "";
    }

    void fieldText()
    {
        QFETCH(QString, format);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        DateRangePicker picker;
        picker.setDateFormat(format);
        picker.setStartDate(date);
        QCOMPARE(picker.field()->text(), text);
        // The text is kept up to date although the field that would show it stays hidden.
        QVERIFY(!picker.field()->textField()->isVisible());
    }

    void wiredOnlyOnceAcrossPlacements()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        // Taking the page out and putting it back places the picker in a scene a second time. If
        // that connected its handlers again, a click on a day would send two events and a click on
        // the icon would toggle twice, leaving the pop-up open.
        f.driver.scene.removeItem(f.page);
        f.driver.scene.addItem(f.page);
        f.open();
        f.clickDay(7);
        QCOMPARE(f.events.size(), 1);
        f.open();
        QVERIFY(!f.picker->isOpen());
    }

    void deletingThePickerTakesThePopupAlong()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        QPointer<CalendarPopup> holder = f.picker->holder();
        // The open pop-up is a child of the page, so deleting the picker does not remove it
        // through the item tree; the picker has to delete it itself. The QPointer turns null only
        // if that happens.
        delete f.picker;
        QVERIFY(holder.isNull());
        QCOMPARE(f.page->childItems().size(), 0);
    }

    void deletingThePageWithThePopupOpen()
    {
        SceneDriver driver;
        auto *page = new QGraphicsRectItem(0, 0, 1280, 720);
        driver.scene.addItem(page);
        auto *picker = new DateRangePicker(page);
        QPointer<DateRangePicker> alive = picker;
        driver.click(picker->field()->icon());
        QVERIFY(picker->isOpen());
        // The picker and its open pop-up are both children of the page, so either may already be
        // gone when the other is destroyed. Neither may be deleted twice or left in the scene.
        delete page; // deletes the picker and the open pop-up, in whichever order
        QVERIFY(alive.isNull());
        QVERIFY(driver.scene.items().isEmpty());
    }

    void topLevelPickerOpensInTheScene()
    {
        SceneDriver driver;
        auto *picker = new DateRangePicker;
        driver.scene.addItem(picker);
        picker->setPos(600, 400);
        picker->setDir(QStringLiteral("UP"));
        driver.click(picker->field()->icon());
        QVERIFY(picker->isOpen());
        // Without a parent item the pop-up becomes a top-level item of the same scene, and its
        // position is in scene coordinates: 400 - 260 = 140.
        QCOMPARE(picker->holder()->parentItem(), nullptr);
        QCOMPARE(picker->holder()->pos(), QPointF(600, 140));
        driver.click(picker->holder()->applyButton());
        QVERIFY(!picker->isOpen());
    }

    void arrowsInThePopup()
    {
        Fixture f;
        QVERIFY(f.driver.exposed);
        f.open();
        f.driver.click(f.picker->calendar()->header()->next());
        QCOMPARE(f.picker->calendar()->header()->title(), QStringLiteral("April 2014"));
        f.clickDay(1);
        // One event in all: the arrow changed the month on display without notifying, and only the
        // click on the day did. The time of 10:30 carries over into April.
        QCOMPARE(f.events.size(), 1);
        QCOMPARE(f.picker->startDate(), QDateTime(QDate(2014, 4, 1), QTime(10, 30)));
        f.clickApply();
        QCOMPARE(f.pageText, QStringLiteral("01/04/2014"));
    }

    void eventData()
    {
        const QDateTime when(QDate(2020, 1, 2), QTime(3, 4));
        // The type of the second argument decides which of the two values is filled; the other one
        // stays unset. Both flags are false unless passed.
        const CalendarEvent listed(CalendarEvent::DATE_RANGE_CHANGE, QList<QDateTime>{when});
        QCOMPARE(listed.selectedDateRange(), QList<QDateTime>{when});
        QCOMPARE(listed.selectedDate(), std::nullopt);
        QVERIFY(!listed.bubbles());
        QVERIFY(!listed.cancelable());

        const CalendarEvent single(CalendarEvent::DATE_CHANGE, when, true, true);
        QCOMPARE(single.selectedDate(), when);
        QCOMPARE(single.selectedDateRange(), std::nullopt);
        QVERIFY(single.bubbles() && single.cancelable());

        const CalendarEvent empty(CalendarEvent::APPLY);
        QCOMPARE(empty.selectedDate(), std::nullopt);
        QCOMPARE(empty.selectedDateRange(), std::nullopt);
        // The type strings are compared as literals, so changing one of them fails here even where
        // the rest of the code uses the constants.
        QCOMPARE(CalendarEvent::DATE_CHANGE, QStringLiteral("dateChange"));
        QCOMPARE(CalendarEvent::DATE_RANGE_CHANGE, QStringLiteral("dateRangeChange"));
        QCOMPARE(CalendarEvent::APPLY, QStringLiteral("apply"));
    }
};

// Supplies main with the application object and runs the private slots, feeding the rows of a
// _data slot to its namesake. The moc include must follow the class, because the generated code
// needs its full definition.
QTEST_MAIN(DateRangePickerTest)
#include "DateRangePickerTest.moc"
