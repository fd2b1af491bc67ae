/*
 * Checks the sixteen-card betting board and the table that describes it: names, groups, chip
 * limits, take-backs, doubling, repeating and the list of stakes that is sent. The tests build a
 * board with a given credit, place chips through the same calls a player's clicks would need, then
 * compare amounts, balance, messages and button looks. One index space covers the board: the
 * sixteen cards come first, then four suit rows and four rank columns. A row or column keeps an
 * amount of its own, but only the chips on cards cost money. Sending a ticket is a sequence,
 * markSent and then ticketAccepted, after which the stakes can be repeated.
 */
#include "games/card16/Card16Board.h"
#include "games/card16/Card16Table.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Chip indexes of the sixteen-card board.
constexpr int Chip1 = 0, Chip2 = 1, Chip5 = 2, Chip10 = 3, Chip500 = 6;
// Card indexes in wire order.
constexpr int JH = 0, JS = 1, JD = 2, QH = 4, KH = 8, AH = 12, AC = 15;
constexpr int SuiteHeart = Card16Table::FirstSuitRow;
constexpr int Street11 = Card16Table::FirstRankColumn;

// The board as a picture: one line per suit row (J Q K A, then the row's own amount after the bar), then the
// four rank columns' amounts. Blanks do not matter.
QStringList picture(const BetBoard &board)
{
    QStringList rows;
    const char *suits[] = {"H", "S", "D", "C"};
    for (int s = 0; s < 4; ++s) {
        QStringList row{QString::fromLatin1(suits[s])};
        // A card's index is 4 * (rank - 11) + suit, so the king of hearts is 4 * 2 + 0 = 8.
        // Walking the ranks for one suit therefore steps through the indexes by four.
        for (int rank = 11; rank <= 14; ++rank)
            row.append(QString::number(board.value(4 * (rank - 11) + s)));
        row << QStringLiteral("|") << QString::number(board.value(Card16Table::FirstSuitRow + s));
        rows.append(row.join(QLatin1Char(' ')));
    }
    QStringList columns{QStringLiteral("rank")};
    for (int rank = 11; rank <= 14; ++rank)
        columns.append(QString::number(board.value(Card16Table::rankColumn(rank))));
    rows.append(columns.join(QLatin1Char(' ')));
    return rows;
}

// Splits each line at blanks, drops the empty parts and joins the rest with single blanks, so
// lines that differ only in spacing become the same.
QStringList normalized(const QStringList &rows)
{
    QStringList out;
    for (const QString &row : rows)
        out.append(row.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
    return out;
}

// Puts amount on a card with the largest chips that fit (the smallest last, so the card's minimum holds), then
// selects chip 2 again.
void stake(BetBoard &board, int card, qint64 amount)
{
    const QList<Chip> &chips = board.layout().chips;
    // Relies on the chips being listed from smallest to largest. An amount of 63 goes down as 50,
    // 10, 2 and 1, so the card already holds 62 when chip 1 arrives.
    for (int i = int(chips.size()) - 1; i >= 0 && amount > 0; --i) {
        board.selectChip(i);
        while (amount >= chips[i].value) {
            QVERIFY(board.placeChip(card));
            amount -= chips[i].value;
        }
    }
    // This happens even when the amount is 0, so a test that needs another chip must select it
    // after staking.
    board.selectChip(Chip2);
}

// Gives a test its own board, with the credit in points and betting open. The board is a member,
// so it lives as long as the fixture, and a signal spy declared after the fixture is destroyed
// before the board it watches.
struct OpenBoard
{
    explicit OpenBoard(qint64 credit)
    {
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
    }
    Card16Board board;
};
} // namespace

class Card16BoardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theCardsStandInWireOrder()
    {
        const QStringList names = {"JH", "JS", "JD", "JC", "QH", "QS", "QD", "QC",
                                   "KH", "KS", "KD", "KC", "AH", "AS", "AD", "AC"};
        const QStringList cells = {"heart_11",   "spade_11", "diamond_11", "club_11",  "heart_12",   "spade_12",
                                   "diamond_12", "club_12",  "heart_13",   "spade_13", "diamond_13", "club_13",
                                   "heart_14",   "spade_14", "diamond_14", "club_14"};
        for (int i = 0; i < Card16Table::CardCount; ++i) {
            QCOMPARE(Card16Table::cardName(i), names[i]);
            QCOMPARE(Card16Table::cellName(i), cells[i]);
            QCOMPARE(Card16Table::layout().cards[i].name, cells[i]);
            // The lookup by name must be the inverse of cellName, giving back the index that the
            // name came from.
            QCOMPARE(Card16Table::cardOfName(cells[i]), std::optional<int>(i));
            QCOMPARE(Card16Table::winCardName(i), cells[i]);
        }
        const QStringList groups = {"suite_heart", "suite_spade", "suite_diamond", "suite_club",
                                    "street_11",   "street_12",   "street_13",     "street_14"};
        for (int g = 0; g < Card16Table::GroupCount; ++g) {
            // The group names continue the cell numbering after the cards, so group 0 is cell 16
            // and group 7 is cell 23, while layout().groups counts from 0.
            QCOMPARE(Card16Table::cellName(Card16Table::CardCount + g), groups[g]);
            QCOMPARE(Card16Table::layout().groups[g].name, groups[g]);
        }
        QVERIFY(Card16Table::layout().isValid());
    }

    void rowsAndColumnsSpreadOverTheirCardsInOrder()
    {
        const BoardLayout &layout = Card16Table::layout();
        // Rows: J, Q, K, A of the suit; columns: heart, spade, diamond, club of the rank.
        QCOMPARE(layout.groups[0].cards, (QList<int>{0, 4, 8, 12}));
        QCOMPARE(layout.groups[1].cards, (QList<int>{1, 5, 9, 13}));
        QCOMPARE(layout.groups[2].cards, (QList<int>{2, 6, 10, 14}));
        QCOMPARE(layout.groups[3].cards, (QList<int>{3, 7, 11, 15}));
        QCOMPARE(layout.groups[4].cards, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(layout.groups[7].cards, (QList<int>{12, 13, 14, 15}));
        for (int g = 0; g < 8; ++g)
            QCOMPARE(layout.groups[g].maxVal, 5000);
        QList<qint64> chips;
        for (const Chip &chip : layout.chips)
            chips << chip.value;
        QCOMPARE(chips, (QList<qint64>{1, 2, 5, 10, 50, 100, 500}));
        // defaultChip is an index into the chips, not a value. Tests that place without selecting
        // a chip count on it being the chip of 2.
        QCOMPARE(layout.chips[layout.defaultChip].value, 2);
    }

    void namesOffTheBoard_data()
    {
        QTest::addColumn<int>("index");
        // Index 16 is a valid cell, the heart row, but not a card, so the card lookups must refuse
        // it.
        QTest::newRow("one past the last card") << 16;
        QTest::newRow("below") << -1;
        QTest::newRow("far off") << 1000;
    }
    void namesOffTheBoard()
    {
        QFETCH(int, index);
        QCOMPARE(Card16Table::cardName(index), QString());
        QVERIFY(!Card16Table::historyFace(index));
        // The result's card name falls back to the king of clubs.
        QCOMPARE(Card16Table::winCardName(index), QStringLiteral("club_13"));
    }

    void labelsOfTheResultClips()
    {
        QCOMPARE(Card16Table::rankLabel(11), QStringLiteral("J"));
        QCOMPARE(Card16Table::rankLabel(14), QStringLiteral("A"));
        // Rank labels exist for 11 to 14; the rank just past the ace gives an empty string.
        QCOMPARE(Card16Table::rankLabel(15), QString());
        QCOMPARE(Card16Table::suitLabel(AC), QStringLiteral("club"));
        QCOMPARE(Card16Table::suitLabel(JD), QStringLiteral("diamond"));
        const std::optional<HistoryStrip::Face> face = Card16Table::historyFace(QH);
        QVERIFY(face);
        QCOMPARE(face->name, QStringLiteral("Q"));
        QCOMPARE(face->suitLabel, QStringLiteral("heart"));
        QVERIFY(face->red);
        QVERIFY(!Card16Table::historyFace(JS)->red);
    }

    void theChipStackFollowsTheAmount_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("frame");
        // An empty cell goes back to frame 1 whatever frame it showed, here 5.
        QTest::newRow("empty") << 0LL << 5 << 1;
        // An amount of 1 lies below the first step, so the result is the current frame, 4, and
        // does not depend on the amount.
        QTest::newRow("one keeps the frame") << 1LL << 4 << 4;
        // From here on the highest chip value that the amount reaches sets the frame, one above
        // that chip's index: 49 reaches chip 10 at index 3, giving frame 4. Both edges of each
        // step are tested, and current is 1 so that merely keeping the frame would fail.
        QTest::newRow("2") << 2LL << 1 << 2;
        QTest::newRow("4") << 4LL << 1 << 2;
        QTest::newRow("5") << 5LL << 1 << 3;
        QTest::newRow("9") << 9LL << 1 << 3;
        QTest::newRow("10") << 10LL << 1 << 4;
        QTest::newRow("49") << 49LL << 1 << 4;
        QTest::newRow("50") << 50LL << 1 << 5;
        QTest::newRow("99") << 99LL << 1 << 5;
        QTest::newRow("100") << 100LL << 1 << 6;
        QTest::newRow("499") << 499LL << 1 << 6;
        QTest::newRow("500") << 500LL << 1 << 7;
        QTest::newRow("past the maximum") << 10000LL << 1 << 7;
    }
    void theChipStackFollowsTheAmount()
    {
        QFETCH(qint64, amount);
        QFETCH(int, current);
        QFETCH(int, frame);
        QCOMPARE(Card16Table::stackFrame(amount, current), frame);
    }

    void placingOnACard_data()
    {
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<qint64>("before"); // already on the card
        QTest::addColumn<int>("chip");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("text");
        // The credit is what the board starts with, before the chips already on the card are paid
        // for.
        QTest::newRow("chip 1 on an empty card is below the minimum")
            << 100LL << 0LL << Chip1 << false << "MINIMUM BET IS:2";
        QTest::newRow("chip 1 on a card holding 2") << 100LL << 2LL << Chip1 << true << "PLACE YOUR CHIPS!";
        QTest::newRow("the balance short") << 1LL << 0LL << Chip2 << false << "TOPUP PLEASE!!";
        // The balance left is 5001, so only the card's limit stands in the way: 4999 + 2 is 5001,
        // one over 5000.
        QTest::newRow("a card holding 4999") << 10000LL << 4999LL << Chip2 << false << "MAXIMUM BET IS:5000";
        // Here the balance left is 5000 - 4999 = 1, too little for chip 2, and the card would pass
        // 5000 as well. The row fixes the order of the two checks.
        QTest::newRow("both the balance and the maximum: the balance is named")
            << 5000LL << 4999LL << Chip2 << false << "TOPUP PLEASE!!";
    }
    void placingOnACard()
    {
        QFETCH(qint64, credit);
        QFETCH(qint64, before);
        QFETCH(int, chip);
        QFETCH(bool, placed);
        QFETCH(QString, text);
        OpenBoard b(credit);
        stake(b.board, KH, before);
        // The spy starts after the stakes are down, so their messages are not recorded.
        QSignalSpy messages(&b.board, &BetBoard::message);
        QVERIFY(b.board.selectChip(chip));
        const Money balance = b.board.balance();
        QCOMPARE(b.board.placeChip(KH), placed);
        QVERIFY(!messages.isEmpty());
        // The last message is compared because selecting the chip may have added one before the
        // placement did.
        QCOMPARE(messages.last().at(0).toString(), text);
        const qint64 c = b.board.layout().chips[chip].value;
        QCOMPARE(b.board.value(KH), placed ? before + c : before);
        // A refused chip must leave the balance as it was, just as it leaves the card's amount.
        QCOMPARE(b.board.balance(), placed ? balance - Money::fromPoints(c) : balance);
        QCOMPARE(b.board.isMarked(KH), before + (placed ? c : 0) > 0);
    }

    void theTicketMaximum()
    {
        // Only doubles take a ticket past what sixteen card maxima allow: 3906 doubled eight times is 999936.
        OpenBoard b(10000000);
        stake(b.board, JH, 3906);
        for (int i = 0; i < 8; ++i)
            QVERIFY(b.board.doubleBet());
        stake(b.board, JS, 63);
        // 3906 * 256 + 63 is 999999, so the next chip of 2 would make 1000001. JD itself is empty
        // and the balance is ample, which leaves the ticket limit as the only reason to refuse.
        QCOMPARE(b.board.totalBet(), 999999);
        QSignalSpy messages(&b.board, &BetBoard::message);
        QVERIFY(!b.board.placeChip(JD));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("MAXIMUM BET IS:1000000"));
        QCOMPARE(b.board.value(JD), 0);
    }

    void aRowPutsOneChipOnEachOfItsCardsWhileTheBalanceLasts()
    {
        OpenBoard b(3);
        QSignalSpy messages(&b.board, &BetBoard::message);
        // The default chip of 2 goes on JH first and leaves 1, so QH, KH and AH are each refused.
        // One card taking the chip is enough for the call to succeed and for the row to keep its
        // 2.
        QVERIFY(b.board.placeOnGroup(SuiteHeart));
        QCOMPARE(normalized(picture(b.board)), (QStringList{
                                                   "H 2 0 0 0 | 2",
                                                   "S 0 0 0 0 | 0",
                                                   "D 0 0 0 0 | 0",
                                                   "C 0 0 0 0 | 0",
                                                   "rank 0 0 0 0",
                                               }));
        // Only the 2 on JH was paid; the row's own 2 costs nothing.
        QCOMPARE(b.board.balance(), Money::fromPoints(1));
        // One message comes from the card that took the chip and three from the refusals, in card
        // order, which is why the loop starts at 1.
        QCOMPARE(messages.count(), 4);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(messages.at(i).at(0).toString(), QStringLiteral("TOPUP PLEASE!!"));
        // The row holds an amount: its four cards show the staked mark.
        for (int card : {JH, QH, KH, AH})
            QVERIFY(b.board.isMarked(card));
    }

    void aRowChipThatNoCardTakesIsNotKept()
    {
        OpenBoard b(100);
        QSignalSpy messages(&b.board, &BetBoard::message);
        b.board.selectChip(Chip1);
        // Each card is empty, so chip 1 misses the minimum four times. With no card taking it, the
        // call fails and the row's amount stays 0.
        QVERIFY(!b.board.placeOnGroup(SuiteHeart));
        QCOMPARE(messages.count(), 4);
        for (const QList<QVariant> &message : std::as_const(messages))
            QCOMPARE(message.at(0).toString(), QStringLiteral("MINIMUM BET IS:2"));
        QCOMPARE(b.board.value(SuiteHeart), 0);
        for (int card : {JH, QH, KH, AH})
            QVERIFY(!b.board.isMarked(card));
        QCOMPARE(b.board.balance(), Money::fromPoints(100));

        // With chip 1 on a row where one card already holds 2, that card takes it and the row keeps its 1.
        stake(b.board, KH, 2);
        // stake left chip 2 selected, so chip 1 has to be chosen again.
        b.board.selectChip(Chip1);
        QVERIFY(b.board.placeOnGroup(SuiteHeart));
        QCOMPARE(normalized(picture(b.board)).first(), QStringLiteral("H 0 0 3 0 | 1"));
        for (int card : {JH, QH, KH, AH})
            QVERIFY(b.board.isMarked(card));
    }

    void theTicketSentIsThePreviousBetEvenWhenTheBoardWasEmptiedMeanwhile()
    {
        // Manual mode: Buy at 12 s, the closing second gives back the unbought board, then the ticket is accepted.
        OpenBoard b(100);
        stake(b.board, JH, 20);
        stake(b.board, AC, 10);
        // markSent has to come before refundAll: it makes the 30 on the board count as sent, so
        // emptying the board pays nothing back.
        b.board.markSent();
        b.board.refundAll();
        QCOMPARE(b.board.totalBet(), 0);
        QCOMPARE(b.board.balance(), Money::fromPoints(70)); // nothing of the sent stakes came back
        // The board is already empty at this point, so the previous bet has to come from what was
        // marked as sent, not from the cells.
        b.board.ticketAccepted(false);
        QCOMPARE(b.board.previousTotal(), 30);
        QVERIFY(b.board.repeatBet());
        QCOMPARE(b.board.value(JH), 20);
        QCOMPARE(b.board.value(AC), 10);
        // Repeating pays for the stakes again: 70 - 30 = 40.
        QCOMPARE(b.board.balance(), Money::fromPoints(40));
    }

    void aRowAtItsMaximumRefusesSilently()
    {
        OpenBoard b(1000000);
        b.board.selectChip(Chip500);
        for (int i = 0; i < 9; ++i)
            QVERIFY(b.board.placeOnGroup(Street11));
        b.board.selectChip(Chip10);
        for (int i = 0; i < 40; ++i)
            QVERIFY(b.board.placeOnGroup(Street11));
        // 9 * 500 + 40 * 10 = 4900, so one more chip of 500 would make 5400, past the row's 5000.
        QCOMPARE(b.board.value(Street11), 4900);
        b.board.selectChip(Chip500);
        QSignalSpy messages(&b.board, &BetBoard::message);
        QSignalSpy cells(&b.board, &BetBoard::cellChanged);
        // The column's cards hold 4900 each as well, and a card over its limit would send a
        // message. Silence therefore shows that the group's own limit stops the call before its
        // cards are tried.
        QVERIFY(!b.board.placeOnGroup(Street11));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(cells.count(), 0);
    }

    void takeBacks()
    {
        // A right click on a card takes back its last chip and the row's chip at the same position.
        OpenBoard b(1000);
        b.board.selectChip(Chip5);
        QVERIFY(b.board.placeOnGroup(SuiteHeart));
        QVERIFY(b.board.takeBack(QH));
        QCOMPARE(normalized(picture(b.board)).first(), QStringLiteral("H 5 0 5 5 | 0"));
        // Four chips of 5 left 980, and the one taken back from QH makes 985. The row falls to 0
        // although three of its cards keep their chips.
        QCOMPARE(b.board.balance(), Money::fromPoints(985));

        // A right click on a row takes each card's own last chip, whatever placed it.
        OpenBoard c(1000);
        c.board.selectChip(Chip5);
        QVERIFY(c.board.placeChip(JH));
        c.board.selectChip(Chip10);
        QVERIFY(c.board.placeOnGroup(SuiteHeart));
        // JH holds 5 and then 10, the other three cards 10 each. Taking the last chip from each
        // returns 40 and leaves JH with its first 5.
        QVERIFY(c.board.takeBack(SuiteHeart));
        QCOMPARE(normalized(picture(c.board)).first(), QStringLiteral("H 5 0 0 0 | 0"));
        QCOMPARE(c.board.balance(), Money::fromPoints(995));
        QCOMPARE(c.board.totalBet(), 5);
    }

    void doubleShowsActiveFromTheTotalButActsFromTwiceIt()
    {
        OpenBoard b(25);
        stake(b.board, JH, 10);
        // Balance 15, total 10.
        QVERIFY(b.board.looks().doubleActive);
        // The look needs a balance of at least the total, 15 against 10, but the action needs
        // twice the total, 20, so the button looks active and still refuses.
        QVERIFY(!b.board.doubleBet());
        QCOMPARE(b.board.totalBet(), 10);

        OpenBoard c(30);
        stake(c.board, JH, 10);
        // The balance is exactly 20, twice the total, which is just enough. Doubling then takes
        // only the extra 10.
        QVERIFY(c.board.doubleBet());
        QCOMPARE(c.board.value(JH), 20);
        QCOMPARE(c.board.balance(), Money::fromPoints(10));
    }

    void clearGivesTheStakesBackWithAClick()
    {
        OpenBoard b(100);
        stake(b.board, AC, 12);
        // Made after the stakes, so the cues of placing chips are not counted.
        QSignalSpy cues(&b.board, &BetBoard::cue);
        QVERIFY(b.board.clearAll());
        QCOMPARE(cues.count(), 1);
        QCOMPARE(cues.first().at(0).value<BoardCue>(), BoardCue::Click);
        QCOMPARE(b.board.balance(), Money::fromPoints(100));
        QCOMPARE(b.board.totalBet(), 0);
        // Clear acts only while its button shows the active look: on an empty board it does nothing.
        QVERIFY(!b.board.clearAll());
    }

    void repeatPutsThePreviousTicketBack()
    {
        OpenBoard b(100);
        stake(b.board, JH, 20);
        stake(b.board, AC, 10);
        b.board.markSent();
        b.board.ticketAccepted(false);
        QCOMPARE(b.board.previousTotal(), 30);
        QVERIFY(b.board.looks().repeatActive);
        QVERIFY(b.board.repeatBet());
        // JH reads 20 and not 40, so the accepted stakes do not remain under the repeated ones.
        QCOMPARE(b.board.value(JH), 20);
        QCOMPARE(b.board.value(AC), 10);
        QCOMPARE(b.board.balance(), Money::fromPoints(40));

        // With a balance of 29 after a ticket of 30, Repeat stays grey and does nothing.
        OpenBoard c(59);
        stake(c.board, JH, 30);
        c.board.markSent();
        c.board.ticketAccepted(false);
        QCOMPARE(c.board.balance(), Money::fromPoints(29));
        QVERIFY(!c.board.looks().repeatActive);
        QVERIFY(!c.board.repeatBet());
    }

    void theBetListIsSixteenAmountsInWireOrder()
    {
        OpenBoard b(100);
        stake(b.board, JH, 2);
        stake(b.board, AC, 5);
        // The first and last places are JH and AC; untouched cards are sent as 0 rather than left
        // out.
        QCOMPARE(b.board.betList().amounts(), (QList<qint64>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
        QVERIFY(b.board.betList().amounts().contains(0)); // not a full house
        QCOMPARE(b.board.totalBet(), 7);

        OpenBoard full(1000);
        for (int card = 0; card < Card16Table::CardCount; ++card)
            stake(full.board, card, 2);
        QVERIFY(!full.board.betList().amounts().contains(0)); // a full house
        // The rows and columns have no place in the list, so its size is the number of cards.
        QCOMPARE(full.board.betList().size(), Card16Table::CardCount);
    }

    void theLooksStandStillFromElevenSecondsLeft()
    {
        OpenBoard b(100);
        b.board.setSecondsLeft(12);
        // The stake must go down before 11 seconds are reached, so that the active look is the one
        // that gets held.
        stake(b.board, JH, 2);
        QVERIFY(b.board.looks().clearActive);
        b.board.setSecondsLeft(11);
        // Taking back still works at 11 seconds and empties the board, where Clear would otherwise
        // turn grey. Its look stays active because it is no longer updated.
        QVERIFY(b.board.takeBack(JH));
        QVERIFY(b.board.looks().clearActive);
    }
};

// Supplies a main with a core application, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(Card16BoardTest)
#include "Card16BoardTest.moc"
