/*
 * Plays ticket stories through Card16Fixture: a demo user signs in, enters the game with a given
 * number of seconds left and clicks cells and buttons, while the tests move the draw clock by
 * hand. The outcome is read back from the requests the server logged, the board, the balance text,
 * the server's own credit and the recorded print jobs. A scripted reply has to be queued before
 * the action that sends its request, and settle() has to run before the reply's effect is checked.
 * The user starts with 10000 points, and the balance text is the credit less those stakes on the
 * board that have not been sent.
 */
#include "support/Card16Fixture.h"

#include "games/card16/screen/Card16Screen.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/info/BetDetailsWindow.h"
#include "games/info/DetailsRow.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/info/ResultPanel.h"
#include "games/info/ResultRow.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/LayerItem.h"
#include "print/RecordingPrinter.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QTest>

#include <cstring>

// addColumn() and QFETCH carry their values in a QVariant, which needs the types declared as
// metatypes. This stands outside the namespace, as the macro requires, and the declaration of
// Scripted also serves QList<Scripted>.
Q_DECLARE_METATYPE(Scripted)
Q_DECLARE_METATYPE(Screen)

namespace {

// The server's draws these tests were written against.
const Card16Fixture::Setup Draws{.seed = 16};

// Takes the last ticket in the server's list for the demo user, or an empty string when there is
// none. Callers that need a ticket have to check for the empty string, as the claim test does.
QString ticketOf(const Card16Fixture &f)
{
    const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(Card16Fixture::DemoUser));
    return tickets.isEmpty() ? QString() : tickets.last().id;
}

// The lines the sixteen-card claim ticket prints, for the values of a claim.
QStringList claimLines(const QString &user, const QString &drawTime, const QString &ticketTime, const QString &win)
{
    // The spacing is part of what is compared. The win follows its label with no space, so a win
    // of 150 becomes " Win Point150", and the times follow their colons directly.
    return {QStringLiteral("    VELDRA GAMES "),      QStringLiteral("For Amusement Only "),
            QStringLiteral(" User      : ") + user,   QStringLiteral(" Game Name : Tovak 16 Card "),
            QStringLiteral(" Draw Time:") + drawTime, QStringLiteral(" Ticket Time:") + ticketTime,
            QStringLiteral(" Win Point") + win};
}

} // namespace

// Buying, claiming and cancelling tickets on the sixteen-card screen, against the stand-in server: its purchase
// form, buttons and balance text, the printed claim and cancel tickets and the replies that print none, and its
// information page. Every reply with this game's texts and balance rules is the play layer's (tests/games/play).
class Card16TicketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the sixteen-card screen adds to the layer's purchase (whose replies the play layer's tests run for every
    // game): the form it sends, the balance text, and the clear at the closing second.
    void purchaseReplies_data()
    {
        // Column names and types have to match the QFETCH lines of purchaseReplies(). An empty
        // reply list leaves the answer to the server itself.
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<QString>("infoAfter"); // "#" stands for the ticket's id
        QTest::addColumn<qint64>("boardAfter");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<bool>("bettingOpen");
        // The board is emptied and the balance stays at 10000 - 12 = 9988, because the stakes have
        // become the ticket.
        QTest::newRow("accepted") << QList<Scripted>{} << QStringLiteral("Bet Accepted with id: #") << qint64(0)
                                  << QStringLiteral("9988.00") << true;
        // The reply's credit of 1234.50 is shown as it is. The 12 points still on the board are
        // not taken off again, since they count as sent.
        QTest::newRow("another refusal: the credit, the board stays, no text")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "Draw closed"}, {"credit", 1234.5}})}
            << QString() << qint64(12) << QStringLiteral("1234.50") << false;
    }
    void purchaseReplies()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(QString, infoAfter);
        QFETCH(qint64, boardAfter);
        QFETCH(QString, balanceAfter);
        QFETCH(bool, bettingOpen);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->chip_3); // 10
        f.click(f.view()->heart_11);
        f.click(f.view()->chip_1); // 2
        f.click(f.view()->club_14);
        // Chips lower the shown balance as soon as they are laid, before anything is bought: 10000
        // - 10 - 2.
        QCOMPARE(f.balanceText(), QStringLiteral("9988.00"));
        // Queued before the click, so that it meets the purchase sent by that click.
        f.server().setNextReplies(QStringLiteral("playbet"), replies);
        f.click(f.view()->card16_bet_btn);
        STEP(f.settle());

        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("playbet"));
        QCOMPARE(sent.size(), 1);
        const QMap<QString, QString> form = sent.first().fields;
        // One entry for each single card, in board order: heart_11 is entry 0 and club_14 is entry
        // 15.
        QCOMPARE(form.value("bet_values"), QStringLiteral("[10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2]"));
        // The balance is sent with the stakes already taken off, 10000 - 12, and without decimals.
        QCOMPARE(form.value("current_balance"), QStringLiteral("9988"));
        QCOMPARE(form.value("total_bet"), QStringLiteral("12"));
        QCOMPARE(form.value("house"), QStringLiteral("false"));
        // This field follows auto claim: theTogglesWhileBettingIsOpen() finds 1 here after
        // switching it off.
        QCOMPARE(form.value("print_stat"), QStringLiteral("2"));
        QCOMPARE(form.value("game_id"), QStringLiteral("15"));
        QVERIFY(!form.contains("advanceVarbl"));
        QVERIFY(!form.contains("advance_draw"));

        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
        QVERIFY(!f.cycle().isPurchasePending());
        // The id exists only after the purchase, so the placeholder is filled in now. For a
        // refusal the expected text has no placeholder and an empty id does no harm.
        infoAfter.replace(QLatin1Char('#'), ticketOf(f));
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.board().totalBet(), boardAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        QCOMPARE(f.board().isBettingOpen(), bettingOpen);

        // At 11 s the manual clear gives back only what is unsent: a refused board's stakes are in the credit
        // already and do not come back a second time.
        const Money before = f.board().balance();
        STEP(f.runTo(11));
        // In the refused row 12 points leave the board here while the balance stays at 1234.50;
        // adding them back would give 1246.50.
        QCOMPARE(f.board().totalBet(), 0);
        QCOMPARE(f.board().balance(), before);
        STEP(f.runToEnd());
        // The bound of 20 seconds keeps a draw cycle that does not reopen from looping for ever;
        // the phase check after the loop then fails.
        for (int i = 0; i < 20 && f.cycle().phase() != DrawPhase::BETTING_OPEN; ++i)
            STEP(f.second());
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        // Once the next draw is open, the local balance has to agree with the credit the server
        // holds, whatever the scripted reply said.
        QCOMPARE(f.board().balance(), f.serverCredit());
    }

    // A column stake is spread over its four cards when it is laid, and the repeat button brings
    // back the cards of the last accepted ticket, not the click on the column.
    void acceptedTicketSetsUpRepeat()
    {
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        Card16ScreenItem *v = f.view();
        f.click(v->chip_3);
        f.click(v->street_13); // 10 on each king
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        QCOMPARE(f.board().totalBet(), 0);
        // Frame 2 is the repeat button's look once there is an accepted ticket to repeat.
        QCOMPARE(v->card16_previous_btn->frame(), 2);
        f.click(v->card16_previous_btn);
        // The kings are positions 8 to 11, four for each rank below them: (13 - 11) * 4 = 8. The
        // first and the last of them are checked.
        QCOMPARE(f.board().value(8), 10);
        QCOMPARE(f.board().value(11), 10);
        QCOMPARE(f.board().value(Card16Table::rankColumn(13)), 0); // the column itself stays empty
        // 40 points went into the ticket and 40 lie on the board again: 10000 - 40 - 40.
        QCOMPARE(f.balanceText(), QStringLiteral("9920.00"));
        // Repeat acts only on an empty board.
        f.click(v->card16_previous_btn);
        // Had the second press been taken, the board would hold 80.
        QCOMPARE(f.board().totalBet(), 40);
    }

    void twoQuickBuyPressesSendOneTicket()
    {
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->club_12);
        f.click(f.view()->card16_bet_btn);
        // Calls the purchase functions directly, past the button. The guard against a second
        // ticket therefore has to work in the functions and not just in the look or state of the
        // button.
        f.card16().card16_buyTicket_fn();
        f.card16().card16_PurchaseTicket_fn();
        f.click(f.view()->card16_bet_btn);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        // Counted on the server too, so that the single request is shown to have made a single
        // ticket.
        QCOMPARE(f.server().tickets(QString::fromLatin1(Card16Fixture::DemoUser)).size(), 1);
        // An empty board sends nothing.
        f.click(f.view()->card16_bet_btn);
        // The accepted purchase has emptied the board, so both ways of buying now meet a board
        // without stakes.
        f.card16().card16_PurchaseTicket_fn();
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    void purchaseAcceptedLateInTheDraw_data()
    {
        // The rows lie on both sides of the closing second at 11. An acceptance at 12 opens the
        // board again, one at 8 comes too late for that, and one at 4 has to ask for the result as
        // well.
        QTest::addColumn<int>("replyAt");
        QTest::addColumn<bool>("reopens");
        QTest::addColumn<bool>("asksResult");
        QTest::newRow("12 s: reopens") << 12 << true << false;
        QTest::newRow("8 s: stays closed") << 8 << false << false;
        QTest::newRow("4 s: asks for the result") << 4 << false << true;
    }
    void purchaseAcceptedLateInTheDraw()
    {
        QFETCH(int, replyAt);
        QFETCH(bool, reopens);
        QFETCH(bool, asksResult);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        // The draw does not hit the ticket, so that the result asked for at 4 s leaves the credit as it is.
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, 0, 1));
        // No chip is picked, so each click lays the 2 points of the chip selected on entry, 4 in
        // all.
        f.click(f.view()->club_12);
        f.click(f.view()->club_12);
        // The ticket leaves at once; its reply comes at the second the row names.
        f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(300)});
        f.card16().card16_PurchaseTicket_fn();
        // The server takes the ticket now; only its answer is late.
        QTRY_COMPARE_WITH_TIMEOUT(f.requestCount(QStringLiteral("playbet")), 1, Card16Fixture::ReplyWaitMs);
        // Moves the clock in single seconds, so that each second of the draw is passed through,
        // with no settle() in between, which would wait for the delayed reply.
        while (f.cycle().secondsLeft() > replyAt)
            f.advance(1000);
        // Counted just before the reply is let in, so a rise afterwards belongs to the reply and
        // not to the seconds already passed.
        const int before = f.requestCount(QStringLiteral("drawbet"));
        STEP(f.settle());
        QVERIFY(!f.cycle().isPurchasePending());
        QCOMPARE(f.board().isBettingOpen(), reopens);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")) > before, asksResult);
        // The ticket went out whole, and it is the previous bet, even though the closing second at 11 emptied
        // the board while the reply was on its way; nothing of it came back to the balance.
        QCOMPARE(f.board().previousTotal(), 4);
        // The closing second must not refund a ticket that is still waiting for its reply: a
        // refund would bring the balance back to 10000 instead of 10000 - 4 = 9996.
        QCOMPARE(f.board().totalBet(), 0);
        QCOMPARE(f.board().balance(), Money::fromPoints(9996));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9996));
    }

    void autoBetBuysAtElevenAndKeepsTheChips()
    {
        Card16Fixture f(Draws);
        f.app().settings().setAutoBet_enabled(true);
        // Switched off on purpose. The checks after sign-in then show that entering with auto bet
        // on is what turns auto claim on.
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(30));
        Card16ScreenItem *v = f.view();
        // The buy button, the claim box and the auto-claim toggle are hidden; auto claim is on and stored.
        for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{
                 v->card16_bet_btn, v->card16_claim_btn, v->card16_claim_txt, v->card16_claimTextBg,
                 v->card16_autoclaim_enable_btn, v->tovak16_autoclaim_enable_txt})
            QVERIFY(!item->isVisible());
        QVERIFY(f.app().settings().autoClaim_enabled());
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")),
                 QStringLiteral("true"));

        // The last two arguments are the card and its multiplier: card 5 is QS, and 1 means no
        // bonus.
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, 5, 1)); // QS
        f.click(v->spade_12);
        f.click(v->spade_12);
        f.click(v->heart_12);
        QCOMPARE(f.board().totalBet(), 6);
        // Stops one second short of the purchase to show that nothing has left at 12; the next
        // second is the one that buys.
        STEP(f.runTo(12));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
        STEP(f.second());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("playbet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("total_bet"), QStringLiteral("6"));
        QCOMPARE(sent.first().fields.value("print_stat"), QStringLiteral("2"));
        // The log keeps the second at which a request was sent, which ties the purchase to 11
        // exactly.
        QCOMPARE(f.requests().last().secondsLeft, 11);

        // The bought board stays in view, and the closing second does not give it back.
        QVERIFY(!f.board().isBettingOpen());
        QCOMPARE(f.board().totalBet(), 6);
        QCOMPARE(f.balanceText(), QStringLiteral("9994.00"));
        STEP(f.runToEnd());
        // Bounded like the other waiting loops; the checks after it fail if the result has not
        // been shown in time.
        for (int i = 0; i < 10 && f.cycle().phase() != DrawPhase::RESULT_SHOWN; ++i)
            STEP(f.second());
        QCOMPARE(f.board().totalBet(), 6);
        // The two clicks on QS make 4 points and a hit pays 15 times the stake, so 4 * 15 = 60.
        // The 2 points on QH win nothing.
        QCOMPARE(f.info(), QStringLiteral("YOU WON! 60"));
        STEP(f.seconds(5));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        // The bought chips leave the board when the next draw opens, and they leave without a
        // refund, as the balance check that follows shows.
        QCOMPARE(f.board().totalBet(), 0);
        QCOMPARE(f.board().balance(), f.serverCredit());
        // The whole ticket of 6 is paid for and the win of 60 comes on top, which gives 10054.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000 - 6 + 60));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);

        // An empty board at 11 s buys nothing.
        STEP(f.runTo(10));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    void claimAWinByTheClaimBoxPrintsItsTicket()
    {
        // Not handed to anyone: constructing it is enough for the print jobs to land in it. It
        // stands before the fixture and so outlives it.
        RecordingPrinter printer;
        Card16Fixture f(Draws);
        f.app().settings().setAutoClaim_enabled(false); // the win waits for its claim
        STEP(f.signInAndEnterAt(30));
        Card16ScreenItem *v = f.view();
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, 9, 1)); // KS
        f.click(v->chip_3);
        f.click(v->spade_13);
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        const QString id = ticketOf(f);
        QVERIFY(!id.isEmpty());
        STEP(f.runToEnd());
        // Plays on through the result until betting opens again, since the claim below lays a new
        // chip.
        for (int i = 0; i < 20 && f.cycle().phase() != DrawPhase::BETTING_OPEN; ++i)
            STEP(f.second());
        // The win of 150 is not in either amount yet: 10000 - 10 = 9990 is the price of the ticket
        // alone.
        QCOMPARE(f.board().balance(), Money::fromPoints(9990));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9990));

        // Empty box first, then the ticket with 10 points lying on the board.
        f.click(v->card16_claim_btn);
        QCOMPARE(f.info(), QStringLiteral("Specify your ticket id"));
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);
        // Chip 10 is still selected. The stake on JD makes credit and shown balance differ, so
        // that the claim is seen to handle both.
        f.click(v->diamond_11);
        // Taken before the claim, because sign-in and the draw may have asked for the time
        // already; only the increase counts.
        const int timeFixes = f.requestCount(QStringLiteral("updatetime"));
        v->card16_claim_txt->setText(id);
        f.click(v->card16_claim_btn);
        // The box is emptied by the press itself: this is checked before settle() lets the reply
        // in.
        QCOMPARE(v->card16_claim_txt->text(), QString());
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        // 9990 + 10 * 15 = 10140 on the server. The text below shows 10 less for the stake on JD.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10140));
        QCOMPARE(f.balanceText(), QStringLiteral("10130.00"));
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimbet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("unique_id"), id);

        // One printed claim ticket with the reply's values, and the job's start asked for the time fix.
        QCOMPARE(printer.jobs().size(), 1);
        const PrintedPage page = printer.jobs().first().page;
        QCOMPARE(page.ticketId(), id);
        QCOMPARE(page.lineCount(), 7);
        const QStringList lines = printer.lastLines();
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(2), QStringLiteral(" User      : ") + f.app().session().gameUser());
        QCOMPARE(lines.at(6), QStringLiteral(" Win Point150"));
        // The times come from the running draw, so just the label and the year are compared here.
        QVERIFY(lines.at(4).startsWith(QStringLiteral(" Draw Time:2027-")));
        QVERIFY(lines.at(5).startsWith(QStringLiteral(" Ticket Time:2027-")));
        // mid(11) and mid(13) cut off the labels " Draw Time:" and " Ticket Time:". The page's own
        // times go back into the expected lines, which leaves the fixed texts, the order and the
        // win to be compared.
        QCOMPARE(lines, claimLines(f.app().session().gameUser(), lines.at(4).mid(11), lines.at(5).mid(13), QStringLiteral("150")));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("updatetime")), timeFixes + 1);

        // The same ticket again: the server's text, and nothing printed.
        v->card16_claim_txt->setText(id);
        f.click(v->card16_claim_btn);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Already Claimed"));
        // The second claim must not pay again; another 150 would show here as 10280.00.
        QCOMPARE(f.balanceText(), QStringLiteral("10130.00"));
        QCOMPARE(printer.jobs().size(), 1);
    }

    void claimReplies_data()
    {
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<Screen>("screenAfter");
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<int>("printed");
        const auto game = Screen::CARD16_SCREEN;
        const auto lobby = Screen::LOBBY_SCREEN;
        const QString unchanged = QStringLiteral("9990.00");
        // A complete reply to a claim. With 10 points on the board its credit of 600 becomes 590
        // on the screen; the rows in the loop below each spoil one field of a copy.
        const QJsonObject paid{{"status", true},
                               {"usercredit", 600},
                               {"unique_id", "000000000042"},
                               {"totalwon", "150.00"},
                               {"drawtime", "2027-01-01 10:42:00 AM"},
                               {"bettime", "2027-01-01 10:40:13 AM"}};
        QTest::newRow("paid: the credit less the board, one ticket printed")
            << Scripted::reply(paid) << game << QStringLiteral("Win Added Successfully") << QStringLiteral("590.00")
            << 1;
        // What only the printed ticket uses never undoes the claim: a bad one costs the ticket, nothing else.
        for (const char *key : {"totalwon", "drawtime", "bettime", "unique_id"}) {
            QJsonObject odd = paid;
            // The win is replaced by a text that is no number, the other fields by an array where
            // a text belongs. strcmp() is used because == on two char pointers would compare
            // addresses.
            odd.insert(QLatin1String(key), std::strcmp(key, "totalwon") == 0 ? QJsonValue("eighteen")
                                                                             : QJsonValue(QJsonArray({1, 2})));
            QTest::addRow("paid with a bad %s: the claim stands, nothing printed", key)
                << Scripted::reply(odd) << game << QStringLiteral("Win Added Successfully")
                << QStringLiteral("590.00") << 0;
        }
        QTest::newRow("refused shows the server's text")
            << Scripted::reply({{"status", false}, {"msg", "Invalid ticket"}}) << game
            << QStringLiteral("Invalid ticket") << unchanged << 0;
        QTest::newRow("refused without a text shows the empty text")
            << Scripted::reply({{"status", false}, {"msg", ""}}) << game << QString() << unchanged << 0;
        // The status is the number 1, neither true nor false. It counts as no answer of either
        // kind: the old text stays and the refusal's message is not shown.
        QTest::newRow("another status shows nothing")
            << Scripted::reply({{"status", 1}, {"msg", "Invalid ticket"}}) << game << QStringLiteral("before")
            << unchanged << 0;
        // The empty text and balance of the two closing rows are not read: the test returns once
        // it has seen the lobby.
        QTest::newRow("unreadable closes") << Scripted::rawText("{") << lobby << QString() << QString() << 0;
        QTest::newRow("dropped connection closes") << Scripted::drop() << lobby << QString() << QString() << 0;
    }
    void claimReplies()
    {
        QFETCH(Scripted, reply);
        QFETCH(Screen, screenAfter);
        QFETCH(QString, infoAfter);
        QFETCH(QString, balanceAfter);
        QFETCH(int, printed);
        RecordingPrinter printer;
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->chip_3);
        f.click(f.view()->heart_11);
        QCOMPARE(f.balanceText(), QStringLiteral("9990.00"));
        // The information page, built and hidden, takes the desk's text as well.
        QVERIFY(f.card16().ensureInfoPage());
        f.server().setNextReplies(QStringLiteral("claimbet"), {reply});
        // A marker text on both places. A row that expects "before" proves that the reply wrote
        // nothing there.
        f.view()->card16_info_txt->setText(QStringLiteral("before"));
        f.card16().infoPage()->setMessage(QStringLiteral("before"));
        f.view()->card16_claim_txt->setText(QStringLiteral("000000000042"));
        f.card16().main_card16_winclaim_fn();
        // Sent while the first claim is still waiting for its reply. It has to be ignored, which
        // the count of 0 for claimallbet confirms.
        f.card16().card16_claimAll_fn();
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 1);
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 0);
        QCOMPARE(f.app().currentScreen(), screenAfter);
        QCOMPARE(int(printer.jobs().size()), printed);
        if (screenAfter != Screen::CARD16_SCREEN)
            return;
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.card16().infoPage()->message(), infoAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        // A claim changes the credit and leaves the chips alone.
        QCOMPARE(f.board().totalBet(), 10);
        // The reply's "150.00" is printed as 150, so the win is read as a number and written anew,
        // while the times are printed as they came.
        if (printed) {
            QCOMPARE(printer.lastLines(), claimLines(f.app().session().gameUser(), QStringLiteral("2027-01-01 10:42:00 AM"),
                                                     QStringLiteral("2027-01-01 10:40:13 AM"), QStringLiteral("150")));
            QCOMPARE(printer.jobs().first().page.ticketId(), QStringLiteral("000000000042"));
        }
        // Claims respond again after the reply.
        f.card16().card16_claimAll_fn();
        // The same call that was ignored during the first claim goes through now, so the reply has
        // ended the wait, for refused and unusual answers as well as for paid ones.
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 1);
    }

    void aPrinterThatFailsChangesNothing()
    {
        RecordingPrinter printer;
        // The printer still records the job but reports that it did not start, which is why one
        // job is expected below.
        printer.setJobsStart(false); // no printer: the job never starts
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->heart_11);
        // Here the win comes as a number, while claimReplies_data() sends it as a text; a claim
        // accepts both.
        f.server().setNextReplies(QStringLiteral("claimbet"),
                                  {Scripted::reply({{"status", true},
                                                    {"usercredit", 600},
                                                    {"unique_id", "000000000042"},
                                                    {"totalwon", 30},
                                                    {"drawtime", "2027-01-01 10:42:00 AM"},
                                                    {"bettime", "2027-01-01 10:40:13 AM"}})});
        const int timeFixes = f.requestCount(QStringLiteral("updatetime"));
        f.card16().card16_claim_fn(QStringLiteral("000000000042"));
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        // 600 less the 2 points on JH. The credit is taken over although no ticket comes out of
        // the printer.
        QCOMPARE(f.balanceText(), QStringLiteral("598.00"));
        QCOMPARE(printer.jobs().size(), 1);
        QVERIFY(!printer.jobs().first().started);
        QCOMPARE(f.requestCount(QStringLiteral("updatetime")), timeFixes); // no time fix without a job
        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
    }

    void aClaimOfAllWinsPrintsNothing()
    {
        RecordingPrinter printer;
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->chip_3);
        f.click(f.view()->heart_11);
        // This reply names the new balance credit; a single claim calls it usercredit and a cancel
        // newcredit.
        f.server().setNextReplies(QStringLiteral("claimallbet"), {Scripted::reply({{"status", true}, {"credit", 500}})});
        f.card16().card16_claimAll_fn();
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 1);
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        // 500 less the 10 points on the board.
        QCOMPARE(f.balanceText(), QStringLiteral("490.00"));
        QCOMPARE(printer.jobs().size(), 0);
    }

    void cancelReplies_data()
    {
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<Screen>("screenAfter");
        // Two text columns, because a cancel can change the page and leave the info line of the
        // game as it was.
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("pageAfter");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<int>("printed");
        const auto game = Screen::CARD16_SCREEN;
        // A complete reply to a cancel. Its credit of 700 less the 10 points on the board gives
        // the 690 expected below, also in the rows that spoil a field of a copy.
        const QJsonObject cancelled{{"status", true},
                                    {"newcredit", 700},
                                    {"unique_id", "000000000042"},
                                    {"drawtime", "2027-01-01 10:42:00 AM"},
                                    {"canceltime", "2027-01-01 10:41:05 AM"},
                                    {"tickettime", "2027-01-01 10:40:13 AM"},
                                    {"totalbet", "12.50"}};
        QTest::newRow("cancelled: the page says so, the info line stays")
            << Scripted::reply(cancelled) << game << QStringLiteral("before")
            << QStringLiteral("Ticket Cancelled Successfully") << QStringLiteral("690.00") << 1;
        for (const char *key : {"totalbet", "drawtime", "canceltime", "tickettime", "unique_id"}) {
            QJsonObject odd = cancelled;
            // The amount becomes a text that is no number, and the other fields an object where a
            // text belongs. The credit stays intact, so the cancel can still be carried through.
            odd.insert(QLatin1String(key), std::strcmp(key, "totalbet") == 0 ? QJsonValue("abc")
                                                                             : QJsonValue(QJsonObject{{"a", 1}}));
            QTest::addRow("cancelled with a bad %s: the cancel stands, nothing printed", key)
                << Scripted::reply(odd) << game << QStringLiteral("before")
                << QStringLiteral("Ticket Cancelled Successfully") << QStringLiteral("690.00") << 0;
        }
        // A refusal shows a fixed text in both places and not the server's own "Draw closed",
        // unlike a refused claim. The balance stays at 10000 - 10.
        QTest::newRow("refused") << Scripted::reply({{"status", false}, {"msg", "Draw closed"}}) << game
                                 << QStringLiteral("Ticket Cancel failed.") << QStringLiteral("Ticket Cancel failed.")
                                 << QStringLiteral("9990.00") << 0;
    }
    void cancelReplies()
    {
        QFETCH(Scripted, reply);
        QFETCH(Screen, screenAfter);
        QFETCH(QString, infoAfter);
        QFETCH(QString, pageAfter);
        QFETCH(QString, balanceAfter);
        QFETCH(int, printed);
        RecordingPrinter printer;
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->chip_3);
        f.click(f.view()->heart_11);
        f.view()->card16_info_txt->setText(QStringLiteral("before"));
        // A cancel comes from the information page's CANCEL: the page is there.
        QVERIFY(f.card16().ensureInfoPage());
        f.server().setNextReplies(QStringLiteral("deletebet"), {reply});
        // The id is passed in directly; the way through the page, with a row selected first, is
        // played in cancelAPendingTicketFromTheHistory().
        f.card16().card16_cancel_ticket_fn(QStringLiteral("000000000042"));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("deletebet")), 1);
        QCOMPARE(f.app().currentScreen(), screenAfter);
        QCOMPARE(int(printer.jobs().size()), printed);
        if (screenAfter != Screen::CARD16_SCREEN)
            return;
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.card16().infoPage()->message(), pageAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        if (printed) {
            const PrintedPage page = printer.jobs().first().page;
            QCOMPARE(page.ticketId(), QStringLiteral("000000000042"));
            QCOMPARE(page.lineCount(), 9);
            // The layout differs from the claim ticket: there are spaces around the colons, the
            // cancel time has no colon, and a line with a single space ends the page. The reply's
            // "12.50" is printed as 12.5.
            QCOMPARE(printer.lastLines(),
                     (QStringList{QStringLiteral("    VELDRA GAMES "), QStringLiteral("For Amusement Only "),
                                  QStringLiteral(" User      : ") + f.app().session().gameUser(),
                                  QStringLiteral(" Game Name : Tovak 16 Card "),
                                  QStringLiteral(" Draw Time : 2027-01-01 10:42:00 AM"),
                                  QStringLiteral(" Ticket Time : 2027-01-01 10:40:13 AM"),
                                  QStringLiteral(" Total Point : 12.5"),
                                  QStringLiteral(" Cancel Time 2027-01-01 10:41:05 AM"), QStringLiteral(" ")}));
            QCOMPARE(page.barcodeTop(), 150.0);
        }
    }

    void cancelAPendingTicketFromTheHistory()
    {
        RecordingPrinter printer;
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        Card16ScreenItem *v = f.view();
        f.click(v->chip_4); // 50
        f.click(v->diamond_12);
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        QCOMPARE(f.serverCredit(), Money::fromPoints(9950));
        // Left on the board on purpose: the cancel has to return the 50 of the ticket without
        // touching these 50.
        f.click(v->club_11); // 50 more, not bought
        // The info button opens UNCLAIMED TICKETS; the pending ticket is there to select and cancel.
        f.click(v->card16_info_btn);
        STEP(f.settle());
        InfoPage *page = f.card16().infoPage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        const QList<LoggedRequest> summaries = f.server().requestsTo(QStringLiteral("gamesummary"));
        QCOMPARE(summaries.size(), 1);
        // The tab is told apart by this field: 2 asks for unclaimed tickets, and the history tab
        // below sends 1.
        QCOMPARE(summaries.first().fields.value("unclaimed"), QStringLiteral("2"));
        QCOMPARE(summaries.first().fields.value("all"), QStringLiteral("2"));
        // A pending ticket is not an unclaimed win: it stands under GAME HISTORY.
        f.click(page->tabButton(InfoTab::GameHistory));
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("gamesummary")).last().fields.value("unclaimed"),
                 QStringLiteral("1"));
        QVERIFY(!page->historyPanel()->rows().isEmpty());
        f.click(page->historyPanel()->rows().first());
        // Clicking a row selects its ticket, and the cancel button then works on that selection,
        // so the id is checked before the press.
        QCOMPARE(page->selectedTicket(), std::optional<QString>(ticketOf(f)));
        f.click(f.find<ButtonItem>(QStringLiteral("btn_cancel")));
        STEP(f.settle());
        QCOMPARE(page->message(), QStringLiteral("Ticket Cancelled Successfully"));
        // The 50 points of the ticket are back, which makes 10000 again. The text below shows 9950
        // because the chips on JC still lie on the board.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000));
        QCOMPARE(f.balanceText(), QStringLiteral("9950.00"));
        QCOMPARE(f.server().tickets(QString::fromLatin1(Card16Fixture::DemoUser)).last().status,
                 QStringLiteral("CANCELLED"));
        QCOMPARE(printer.jobs().size(), 1);
        QCOMPARE(printer.lastLines().at(6), QStringLiteral(" Total Point : 50"));
        // The history was asked for again.
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")), 3);
    }

    void theInformationPageShowsTheSixteenCardResultsHistoryAndDetails()
    {
        Card16Fixture f(Draws);
        // With auto claim on, the win would not wait for a claim and could not be found under the
        // unclaimed tickets.
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(30));
        Card16ScreenItem *v = f.view();
        // The last argument is the bonus, here 2, which doubles the win and appears in the result
        // texts as "2X".
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, 14, 2)); // AD, times 2
        // 50 on JS and 50 on AD: two stakes, the winning one at position 14.
        f.click(v->chip_4);
        f.click(v->spade_11);
        f.click(v->diamond_14);
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        const QString id = ticketOf(f);
        STEP(f.runToEnd());
        for (int i = 0; i < 20 && f.cycle().phase() != DrawPhase::BETTING_OPEN; ++i)
            STEP(f.second());

        f.click(v->card16_info_btn);
        STEP(f.settle());
        InfoPage *page = f.card16().infoPage();
        HistoryPanel *history = page->historyPanel();
        // The won ticket waits for its claim: it is an unclaimed ticket.
        QCOMPARE(history->rows().size(), 1);
        const HistoryRow *row = history->rows().first();
        QCOMPARE(row->Id(), id);
        // Both stakes count as played, the losing one too: 50 + 50.
        QCOMPARE(row->text(QStringLiteral("txt_played")), QStringLiteral("100"));
        QCOMPARE(row->text(QStringLiteral("txt_result")), QStringLiteral("AD - 2X"));
        f.click(history->rows().first());
        f.click(f.find<ButtonItem>(QStringLiteral("btn_details")));
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("printbet")).last().fields.value("game_id"),
                 QStringLiteral("15"));
        BetDetailsWindow *window = history->detailsWindow();
        QVERIFY(window->isVisible());
        // One row for each staked card, in board order: JS is position 1 and AD position 14. Cards
        // without a stake have no row.
        QCOMPARE(window->rows().size(), 2);
        QCOMPARE(window->rows().at(0)->betPosition(), QStringLiteral("JS"));
        // A losing stake shows an empty text and not a zero.
        QCOMPARE(window->rows().at(0)->won(), QString());
        QCOMPARE(window->rows().at(1)->betPosition(), QStringLiteral("AD"));
        // 50 * 15 = 750, doubled by the bonus.
        QCOMPARE(window->rows().at(1)->won(), QStringLiteral("1500"));

        // RESULT: the day's draws by card name, the bonus draw with its multiplier.
        f.click(page->tabButton(InfoTab::Result));
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("gamedraws")).last().fields.value("game_id"),
                 QStringLiteral("15"));
        const QList<ResultRow *> results = page->resultPanel()->rows();
        QVERIFY(!results.isEmpty());
        // Searches the whole list, because the day holds other draws besides the one set here.
        QVERIFY(std::any_of(results.begin(), results.end(),
                            [](const ResultRow *r) { return r->drawResult() == QLatin1String("AD - 2X"); }));
        const QStringList names = f.card16().description().infoPage.positionNames;
        // The part before the first space is the card name: "AD - 2X" gives "AD", and a draw
        // without a bonus is its name already. Each one has to be among the names in the game's
        // description.
        for (const ResultRow *r : results)
            QVERIFY2(names.contains(r->drawResult().section(QLatin1Char(' '), 0, 0)), qPrintable(r->drawResult()));

        // RULES: the game's own.
        f.click(page->tabButton(InfoTab::Rules));
        QCOMPARE(f.card16().description().infoPage.rulesTitle, QStringLiteral("HOW TO PLAY SIXTEEN CARDS"));
        QVERIFY(!f.card16().description().infoPage.rules.isEmpty());
        // Betting closes at 11 s and hides the page.
        STEP(f.runTo(11));
        QVERIFY(!page->isVisible());
    }

    void theTogglesWhileBettingIsOpen()
    {
        Card16Fixture f(Draws);
        // Both settings are fixed before sign-in, so the frames and values below start from a
        // known state.
        f.app().settings().setAutoClaim_enabled(true);
        f.app().settings().setMuteSound(false);
        STEP(f.signInAndEnterAt(30));
        Card16ScreenItem *v = f.view();
        // On this button frame 2 means on and frame 1 off. The sound button below goes to frame 2
        // when the sound is muted.
        QCOMPARE(v->card16_autoclaim_enable_btn->frame(), 2);
        f.click(v->card16_autoclaim_enable_btn);
        QCOMPARE(v->card16_autoclaim_enable_btn->frame(), 1);
        QVERIFY(!f.app().settings().autoClaim_enabled());
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")),
                 QStringLiteral("false"));
        f.click(v->heart_11);
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        // With auto claim off the ticket is sent with 1; the purchases with auto claim on send 2.
        QCOMPARE(f.server().requestsTo(QStringLiteral("playbet")).last().fields.value("print_stat"),
                 QStringLiteral("1"));

        // The sound toggle mutes until the next start; it is not stored.
        const QString stored = f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("soundEnabled"));
        f.click(v->card16_music_btn);
        QCOMPARE(v->card16_music_btn->frame(), 2);
        QVERIFY(f.app().settings().muteSound());
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("soundEnabled")), stored);
        // The count is taken after muting, so that a cue from the toggle's own click does not
        // matter.
        const int cues = int(f.cues().size());
        f.click(v->chip_3);
        QCOMPARE(int(f.cues().size()), cues); // muted: no cue

        // While betting is closed neither toggle responds.
        STEP(f.runTo(11));
        f.click(v->card16_music_btn);
        f.click(v->card16_autoclaim_enable_btn);
        // A toggle that responded would have flipped its setting, so both must still stand as the
        // clicks before the closing second left them.
        QVERIFY(f.app().settings().muteSound());
        QVERIFY(!f.app().settings().autoClaim_enabled());
    }
};

QTEST_MAIN(Card16TicketTest)
#include "Card16TicketTest.moc"
