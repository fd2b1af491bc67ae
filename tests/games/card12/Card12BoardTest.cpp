/*
 * Checks the rules of the twelve-card board without a screen or server: placing and refusing
 * chips, taking them back, doubling, repeating, random picks and counting for several draws. Each
 * test builds its own board, opens it with a credit, acts on it and compares cell values, total,
 * balance and the signals sent. Two kinds of cells matter throughout: the twelve cards carry the
 * stakes, while suit and street cells record what was placed through them and are left out of the
 * total. The draw count multiplies what a chip costs but not what a card shows.
 */
#include "games/card12/Card12Board.h"
#include "games/card12/Card12Table.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {
// Chip indexes of the twelve-card board.
constexpr int Chip1 = 0, Chip2 = 1, Chip5 = 2, Chip10 = 3, Chip500 = 6;
// Card indexes in wire order.
constexpr int JS = 0, JH = 1, JC = 2, QS = 4, QH = 5, KH = 9;
// The suit cells follow the cards in the order heart, spade, diamond, club, which differs from the
// card order spade, heart, club, diamond. An offset from SuiteHeart must use the first order, so
// club is SuiteHeart + 3.
constexpr int SuiteHeart = Card12Table::FirstSuitCell;
constexpr int SuiteSpade = Card12Table::FirstSuitCell + 1;
// The three street cells come after the four suit cells, one for each rank from 11 to 13.
constexpr int Street11 = Card12Table::FirstStreetCell;

// The board as a picture: one row per rank with the cards in wire order (spade, heart, club, diamond) and the
// rank's street cell after the bar, then the suit cells under their suit's column. Blanks do not matter.
QStringList picture(const BetBoard &board)
{
    QStringList rows;
    const char ranks[] = {'J', 'Q', 'K'};
    // A card's index is four times its rank row plus its suit column: the queen of hearts is 4 * 1
    // + 1 = 5. The same row number gives the street cell, as ranks count from 11 for the jack.
    for (int r = 0; r < 3; ++r) {
        QStringList row{QString(QLatin1Char(ranks[r]))};
        for (int suit = 0; suit < 4; ++suit)
            row.append(QString::number(board.value(4 * r + suit)));
        row << QStringLiteral("|") << QString::number(board.value(Card12Table::streetCell(11 + r)));
        rows.append(row.join(QLatin1Char(' ')));
    }
    QStringList suits{QStringLiteral("suit")};
    // Naming the suits one by one puts each suit cell under its column. Walking the cells by index
    // would print heart before spade.
    for (auto suit :
         {Card12Table::Suit::Spade, Card12Table::Suit::Heart, Card12Table::Suit::Club, Card12Table::Suit::Diamond})
        suits.append(QString::number(board.value(Card12Table::suitCell(suit))));
    rows.append(suits.join(QLatin1Char(' ')));
    return rows;
}

// Brings a hand-aligned picture into the form that picture() prints. Splitting at blanks, dropping
// empty parts and joining with one blank turns "J  0  2" into "J 0 2", so the expected tables can
// be padded for reading.
QStringList normalized(const QStringList &rows)
{
    QStringList out;
    for (const QString &row : rows)
        out.append(row.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
    return out;
}

// Puts amount on a card with the largest chips that fit, then selects chip 2 again.
void stake(BetBoard &board, int card, qint64 amount)
{
    // Working from the largest chip down keeps the number of chips small; 12 points become a 10
    // and a 2. Each chip is an entry of its own, so a stake can take several right clicks to undo.
    // An amount of 0 places nothing and still ends with chip 2 selected.
    const QList<Chip> &chips = board.layout().chips;
    for (int i = int(chips.size()) - 1; i >= 0 && amount > 0; --i) {
        board.selectChip(i);
        while (amount >= chips[i].value) {
            QVERIFY(board.placeChip(card));
            amount -= chips[i].value;
        }
    }
    // Several tests place or pick right after stake() and count on chips of 2, so the selection
    // must not stay on the last chip used here.
    board.selectChip(Chip2);
}

// Each call gives the next number of a fixed list, as an injected random source.
BetBoard::RandomSource sequence(QList<int> numbers)
{
    // The position lives on the heap and is shared, so copies of the returned function continue
    // one list instead of starting over.
    auto next = std::make_shared<qsizetype>(0);
    // The argument is ignored, so the caller has to list numbers that fit the cards still free at
    // each call. Past the end of the list value() gives 0, the first free card.
    return [numbers, next](int) { return numbers.value((*next)++); };
}
} // namespace

// The private slots are the tests, and a slot ending in _data fills the table for the slot of the
// same name. open() stands outside the slots so that Qt Test does not run it as a test. No board
// is kept as a member, so the tests share no state.
class Card12BoardTest : public QObject
{
    Q_OBJECT

    static void open(BetBoard &board, qint64 credit)
    {
        // The reset also selects chip 2, which tests that never call selectChip() rely on.
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
    }

private Q_SLOTS:
    void cardsInWireOrder()
    {
        QStringList names, cells;
        for (int i = 0; i < Card12Table::CardCount; ++i) {
            names.append(Card12Table::cardName(i));
            cells.append(Card12Table::cellName(i));
        }
        QCOMPARE(names, QStringList({"JS", "JH", "JC", "JD", "QS", "QH", "QC", "QD", "KS", "KH", "KC", "KD"}));
        QCOMPARE(cells.mid(0, 4), QStringList({"spade_11", "heart_11", "club_11", "diamond_11"}));
        QCOMPARE(cells.last(), QStringLiteral("diamond_13"));
        QStringList groups;
        for (int g = Card12Table::CardCount; g < Card12Table::CardCount + Card12Table::GroupCount; ++g)
            groups.append(Card12Table::cellName(g));
        QCOMPARE(groups, QStringList({"suite_heart", "suite_spade", "suite_diamond", "suite_club", "street_11",
                                      "street_12", "street_13"}));
        // Index 12 is a cell but no card: it is the first suit cell, so it has a cell name and no
        // card name, colour or suit label. Index 19 is the first past the 12 cards and 7 groups
        // and has no name at all.
        for (int outside : {-1, 12, 19, 1000}) {
            QCOMPARE(Card12Table::cardName(outside), QString());
            QVERIFY(!Card12Table::isRed(outside));
            QCOMPARE(Card12Table::suitLabel(outside), QString());
        }
        QCOMPARE(Card12Table::cellName(19), QString());
        QVERIFY(Card12Table::layout().isValid());
    }

    // clang-format off
    void groupsSpreadOverTheirCards_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("board");
        // The order column holds the card indexes in the order in which they are tried. It matters
        // when the balance runs out part way, since the later cards then get nothing.
        QTest::addColumn<QList<int>>("order");
        //                                      S  H  C  D    street
        QTest::newRow("suite_heart") << SuiteHeart << QStringList{
            "J  0  2  0  0 | 0",
            "Q  0  2  0  0 | 0",
            "K  0  2  0  0 | 0",
            "suit 0 2 0 0"} << QList<int>{1, 5, 9};
        QTest::newRow("suite_club") << SuiteHeart + 3 << QStringList{
            "J  0  0  2  0 | 0",
            "Q  0  0  2  0 | 0",
            "K  0  0  2  0 | 0",
            "suit 0 0 2 0"} << QList<int>{2, 6, 10};
        QTest::newRow("street_12: heart, spade, diamond, club") << Street11 + 1 << QStringList{
            "J  0  0  0  0 | 0",
            "Q  2  2  2  2 | 2",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << QList<int>{5, 4, 7, 6};
    }
    // clang-format on
    void groupsSpreadOverTheirCards()
    {
        QFETCH(int, group);
        QFETCH(QStringList, board);
        QFETCH(QList<int>, order);
        Card12Board b;
        open(b, 100);
        // placementTried reports the card with each attempt, which makes the order visible; the
        // finished picture alone would not show it.
        QSignalSpy tried(&b, &BetBoard::placementTried);
        QVERIFY(b.placeOnGroup(group));
        QCOMPARE(picture(b), normalized(board));
        QList<int> cards;
        for (const auto &args : tried)
            cards.append(args.at(0).toInt());
        QCOMPARE(cards, order);
        // Three hearts with 2 points each make 6, and a street of four makes 8. The 2 in the
        // group's own cell adds nothing.
        QCOMPARE(b.totalBet(), 2LL * order.size());
    }

    // clang-format off
    void placementRefusals_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("holds");
        QTest::addColumn<bool>("ticketNearlyFull");
        QTest::addColumn<int>("chip");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("text");
        QTest::newRow("first chip on an empty card") << 100LL << 0LL << false << Chip2 << true << "";
        QTest::newRow("a chip of exactly the balance") << 2LL << 0LL << false << Chip2 << true << "";
        QTest::newRow("balance short") << 1LL << 0LL << false << Chip2 << false << "TOPUP PLEASE!!";
        // The maximum itself is allowed: 4998 + 2 gives 5000 and is placed, while 4999 + 2 gives
        // 5001 and is refused.
        QTest::newRow("up to the card maximum") << 100LL << 4998LL << false << Chip2 << true << "";
        QTest::newRow("over the card maximum") << 100LL << 4999LL << false << Chip2 << false << "MAXIMUM BET IS:5000";
        // When two limits fail at once one message appears, the one for the balance, so the
        // balance has to be tested first.
        QTest::newRow("balance and card maximum both fail: the balance")
            << 1LL << 4999LL << false << Chip2 << false << "TOPUP PLEASE!!";
        QTest::newRow("over the ticket maximum") << 100LL << 63LL << true << Chip2 << false << "MAXIMUM BET IS:1000000";
        // From 999999 a chip of 1 reaches the ticket maximum of 1000000 exactly and is placed; a
        // chip of 2 would make 1000001.
        QTest::newRow("up to the ticket maximum") << 100LL << 63LL << true << Chip1 << true << "";
        QTest::newRow("ticket maximum and balance both fail: the balance")
            << 1LL << 63LL << true << Chip2 << false << "TOPUP PLEASE!!";
    }
    // clang-format on
    void placementRefusals()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, holds);
        QFETCH(bool, ticketNearlyFull);
        QFETCH(int, chip);
        QFETCH(bool, placed);
        QFETCH(QString, text);

        Card12Board board;
        // The credit only has to be large enough for the preparation. The balance under test is
        // set after the stakes are on the board, since a balance of 1 could not pay for them.
        open(board, 5000000);
        if (ticketNearlyFull) {
            // Only doubles pass the card maximum: 7812 doubled seven times is 999936, and 63 more make 999999.
            stake(board, JS, 5000);
            stake(board, JH, 2812);
            for (int i = 0; i < 7; ++i)
                QVERIFY(board.doubleBet());
        }
        // The stake on KH comes after the doubling, otherwise its 63 points would be doubled seven
        // times too.
        stake(board, KH, holds);
        if (ticketNearlyFull)
            QCOMPARE(board.totalBet(), 999999LL);
        // setCredit() replaces the balance and does not deduct the chips already placed, so the
        // balance is now exactly the number from the table.
        board.setCredit(Money::fromPoints(balance));
        const qint64 totalBefore = board.totalBet();
        QVERIFY(board.selectChip(chip));
        const qint64 c = board.layout().chips[chip].value;

        // Both spies start after the preparation, because its chips send cues as well and would
        // spoil the counts.
        QSignalSpy messages(&board, &BetBoard::message);
        QSignalSpy cues(&board, &BetBoard::cue);
        QCOMPARE(board.placeChip(KH), placed);

        // A refused chip must leave the card, the total and the balance as they were, with one
        // message and no cue. A placed one moves its value from the balance to the card and sends
        // one cue and no message.
        QCOMPARE(board.value(KH), placed ? holds + c : holds);
        QCOMPARE(board.totalBet(), placed ? totalBefore + c : totalBefore);
        QCOMPARE(board.balance(), Money::fromPoints(placed ? balance - c : balance));
        QCOMPARE(messages.size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(messages.at(0).at(0).toString(), text);
        QCOMPARE(cues.size(), placed ? 1 : 0);
    }

    // clang-format off
    void suitRunsOutOfBalancePartWay_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("topUps");
        //                                                             S  H  C  D    street
        QTest::newRow("balance for two of three chips") << SuiteHeart << 10LL << QStringList{
            "J  0  5  0  0 | 0",
            "Q  0  5  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 5 0 0"} << 1;
        QTest::newRow("balance for one chip") << SuiteHeart << 5LL << QStringList{
            "J  0  5  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 5 0 0"} << 2;
        // With less than one chip the group is refused as a whole before a card is tried. That is
        // why this row expects no message, where 5 points give two.
        QTest::newRow("balance for no chip: the group's own test, silent") << SuiteHeart << 4LL << QStringList{
            "J  0  0  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << 0;
        // A street is tried as heart, spade, diamond, club. The 15 points are used up before the
        // club, so the gap is in the third column and not in the last.
        QTest::newRow("a street with balance for three of four") << Street11 << 15LL << QStringList{
            "J  5  5  0  5 | 5",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << 1;
    }
    // clang-format on
    void suitRunsOutOfBalancePartWay()
    {
        QFETCH(int, group);
        QFETCH(qint64, balance);
        QFETCH(QStringList, board);
        QFETCH(int, topUps);
        Card12Board b;
        open(b, balance);
        b.selectChip(Chip5);
        QSignalSpy messages(&b, &BetBoard::message);
        // The result is not checked, since the rows differ in whether anything could be placed.
        // The picture and the messages tell them apart.
        b.placeOnGroup(group);
        QCOMPARE(picture(b), normalized(board));
        QCOMPARE(messages.size(), topUps);
        for (const auto &args : messages)
            QCOMPARE(args.at(0).toString(), QStringLiteral("TOPUP PLEASE!!"));
        // Points are neither made nor lost: what left the balance equals the card total. For 15
        // points on the street that is 0 + 15; counting the street cell's own 5 would break the
        // sum.
        QCOMPARE(b.balance() + Money::fromPoints(b.totalBet()), Money::fromPoints(balance));
    }

    void aCardShowsItsOwnAmount()
    {
        // A card refused for the balance lies under a suit that holds a chip: it is marked, and holds nothing.
        Card12Board board;
        // Ten points pay for JH and QH with chips of 5, so KH is the card that is refused.
        open(board, 10);
        board.selectChip(Chip5);
        board.placeOnGroup(SuiteHeart);
        QCOMPARE(board.value(KH), 0LL);
        QVERIFY(board.isMarked(KH));
        QVERIFY(!board.isMarked(JS));
        // The spy starts before the suit is taken back. KH's value stays 0 throughout, so a redraw
        // that depended on the value alone would leave the old mark on the screen.
        QSignalSpy changed(&board, &BetBoard::cellChanged);
        QVERIFY(board.takeBack(SuiteHeart));
        QCOMPARE(picture(board), normalized({"J 0 0 0 0 | 0", "Q 0 0 0 0 | 0", "K 0 0 0 0 | 0", "suit 0 0 0 0"}));
        QVERIFY(!board.isMarked(KH));
        QVERIFY(changed.contains(QVariantList{KH})); // its mark went away, so it is redrawn
    }

    // clang-format off
    void rightClicks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("clearCues");
        // Steps: "chip N" selects the chip of value N, "cell" places on it, "-cell" takes back from it.
        //                                                                   S  H  C  D    street
        QTest::newRow("a card whose chip came through its suit") << QStringList{"chip 5", "suite_heart", "-heart_12"}
            << QStringList{
            "J  0  5  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  5  0  0 | 0",
            "suit 0 0 0 0"} << 1;
        // The suit is taken back card by card, the newest entry first. JH holds 5 and then 10,
        // loses the 10 and keeps the 5; QH and KH lose their only chip. That makes three clear
        // cues, one for each card.
        QTest::newRow("a suit takes the last chip of each of its cards")
            << QStringList{"chip 5", "heart_11", "chip 10", "suite_heart", "-suite_heart"} << QStringList{
            "J  0  5  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << 3;
        QTest::newRow("the groups match the card's chip by position")
            << QStringList{"chip 5", "heart_11", "suite_heart", "-heart_11"} << QStringList{
            // The card's second chip is the suit's first entry: position 1 finds no suit entry to take.
            "J  0  5  0  0 | 0",
            "Q  0  5  0  0 | 0",
            "K  0  5  0  0 | 0",
            "suit 0 5 0 0"} << 1;
        // JH holds the street's chip at position 0 and the suit's at position 1. The first click
        // removes position 1, where neither group has an entry, so both groups stay. The second
        // removes position 0 and with it the first entry of both groups, while the other cards
        // keep their chips.
        QTest::newRow("a street and a suit over one card") << QStringList{"chip 5", "street_11", "suite_heart",
                                                                          "-heart_11", "-heart_11"} << QStringList{
            // The second click finds both groups' first entries at the card's position 0.
            "J  5  0  5  5 | 0",
            "Q  0  5  0  0 | 0",
            "K  0  5  0  0 | 0",
            "suit 0 0 0 0"} << 2;
        QTest::newRow("a right click on an empty card does nothing") << QStringList{"-spade_12"} << QStringList{
            "J  0  0  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << 0;
        // The four cues come from the four kings; the street cell adds none of its own.
        QTest::newRow("a street on cards that hold nothing else") << QStringList{"chip 2", "street_13", "-street_13"}
            << QStringList{
            "J  0  0  0  0 | 0",
            "Q  0  0  0  0 | 0",
            "K  0  0  0  0 | 0",
            "suit 0 0 0 0"} << 4;
    }
    // clang-format on
    void rightClicks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, board);
        QFETCH(int, clearCues);
        Card12Board b;
        open(b, 1000);
        QSignalSpy cues(&b, &BetBoard::cue);
        for (const QString &step : std::as_const(steps)) {
            // This prefix must be tested first, as the rest of the loop reads a step as a cell
            // name.
            if (step.startsWith(QLatin1String("chip "))) {
                const qint64 value = step.mid(5).toLongLong();
                const auto &chips = b.layout().chips;
                // The steps name chips by value while selectChip() takes a position, so "chip 10"
                // is searched for in the layout's list first.
                const auto at = std::find_if(chips.begin(), chips.end(), [value](Chip c) { return c.value == value; });
                QVERIFY(b.selectChip(int(at - chips.begin())));
                continue;
            }
            const bool back = step.startsWith(QLatin1Char('-'));
            const QString name = back ? step.mid(1) : step;
            // The cell is found by its wire name. A misspelt name leaves -1, and the check below
            // then fails with that name instead of using a wrong cell.
            int cell = -1;
            for (int i = 0; i < b.cellCount(); ++i) {
                if (Card12Table::cellName(i) == name)
                    cell = i;
            }
            QVERIFY2(cell >= 0, qPrintable(name));
            // The result of takeBack() is not checked here, because one row right-clicks an empty
            // card on purpose.
            if (back)
                b.takeBack(cell);
            else if (b.isCard(cell))
                QVERIFY(b.placeChip(cell));
            else
                QVERIFY(b.placeOnGroup(cell));
        }
        QCOMPARE(picture(b), normalized(board));
        // Placing a chip sends a cue too, so the clear cues are counted by their kind and not by
        // the number of signals.
        QCOMPARE(int(std::count_if(cues.begin(), cues.end(),
                                   [](const QVariantList &args) {
                                       return args.at(0).value<BetBoard::Cue>() == BetBoard::Cue::Clear;
                                   })),
                 clearCues);
        QCOMPARE(b.balance() + Money::fromPoints(b.totalBet()), Money::fromPoints(1000));
    }

    void doubleLookVersusAction_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<bool>("looksActive");
        QTest::addColumn<bool>("doubles");
        QTest::newRow("twice the total: doubles") << 200LL << true << true;
        // The look and the action use different limits. With 100 points staked the button looks
        // active from a balance of 100, but doubling goes through at 200 and not at 150.
        QTest::newRow("between the total and twice: looks active, does nothing") << 150LL << true << false;
        QTest::newRow("exactly the total: looks active, does nothing") << 100LL << true << false;
        QTest::newRow("below the total: grey") << 99LL << false << false;
    }
    void doubleLookVersusAction()
    {
        QFETCH(qint64, balance);
        QFETCH(bool, looksActive);
        QFETCH(bool, doubles);
        Card12Board board;
        open(board, 1000);
        stake(board, JS, 60);
        stake(board, QH, 40);
        // Setting the credit after staking fixes the balance apart from the 100 points on the
        // board, so the limits can be met exactly.
        board.setCredit(Money::fromPoints(balance));
        QCOMPARE(board.looks().doubleActive, looksActive);
        QCOMPARE(board.doubleBet(), doubles);
        QCOMPARE(board.totalBet(), doubles ? 200LL : 100LL);
        QCOMPARE(board.value(JS), doubles ? 120LL : 60LL);
        // Doubling costs the total once more: a balance of 200 falls to 100 while the total rises
        // from 100 to 200.
        QCOMPARE(board.balance(), Money::fromPoints(doubles ? balance - 100 : balance));
    }

    void doublePassesTheMaximumsAndLeavesTheGroups()
    {
        Card12Board board;
        open(board, 100000);
        // JS is brought to its maximum of 5000 so that a single chip on it is refused, while
        // doubling still takes it to 10000.
        stake(board, JS, 5000);
        board.selectChip(Chip10);
        board.placeOnGroup(SuiteSpade); // JS is full: only QS and KS take the chip
        // Doubling changes the card cells alone. QS and KS go from 10 to 20, and the spade cell
        // stays at the 10 that was placed through it.
        QVERIFY(board.doubleBet());
        QCOMPARE(picture(board),
                 normalized({"J 10000 0 0 0 | 0", "Q 20 0 0 0 | 0", "K 20 0 0 0 | 0", "suit 10 0 0 0"}));
        // The doubled part is one entry: one right click takes it back.
        QVERIFY(board.takeBack(QS));
        QCOMPARE(board.value(QS), 10LL);
    }

    void randomPicksDistinctCards()
    {
        Card12Board board;
        open(board, 1000);
        // This stake has to disappear before the pick. It also leaves chip 2 selected, which is
        // the chip the pick places.
        stake(board, JS, 50);
        // Always the first card still free: cards 0, 1, 2, ... in turn.
        board.setRandomSource([](int) { return 0; });
        QSignalSpy cues(&board, &BetBoard::cue);
        // Four chips of 2 cost 8, which leaves 992 of 1000. Had the 50 points not been given back,
        // 942 would remain.
        QCOMPARE(board.randomPick(4), 4);
        QCOMPARE(picture(board), normalized({"J 2 2 2 2 | 0", "Q 0 0 0 0 | 0", "K 0 0 0 0 | 0", "suit 0 0 0 0"}));
        // The earlier 50 went back before the pick.
        QCOMPARE(board.balance(), Money::fromPoints(992));
        QCOMPARE(cues.at(0).at(0).value<BetBoard::Cue>(), BetBoard::Cue::Clear);
    }

    void randomTenWithBalanceForThree()
    {
        Card12Board board;
        open(board, 6);
        // Each number is a position among the cards not yet drawn. 11 of twelve is KD, 0 of the
        // remaining eleven is JS, and 5 of the ten cards from index 1 to 10 is index 6, QC.
        board.setRandomSource(sequence({11, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
        QSignalSpy messages(&board, &BetBoard::message);
        // The result counts the chips placed, not the cards drawn: 6 points pay for three chips of
        // 2.
        QCOMPARE(board.randomPick(10), 3);
        // KD first, then JS, then the sixth card still free once JS and KD are gone: QC.
        QCOMPARE(picture(board), normalized({"J 2 0 0 0 | 0", "Q 0 0 2 0 | 0", "K 0 0 0 2 | 0", "suit 0 0 0 0"}));
        // The pick goes on after the balance is used up, so each of the other seven cards gives
        // its own message.
        QCOMPARE(messages.size(), 7);
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("TOPUP PLEASE!!"));
        QCOMPARE(board.balance(), Money());
    }

    void randomPickWithTheGlobalSourceStaysDistinct()
    {
        Card12Board board;
        open(board, 1000);
        // The source is random here, so repeated rounds make a duplicate likely to show. Each
        // round gives back the chips of the one before, which is why the balance is 980 after
        // every round and does not keep falling.
        for (int round = 0; round < 20; ++round) {
            QCOMPARE(board.randomPick(10), 10);
            int staked = 0;
            for (int card = 0; card < Card12Table::CardCount; ++card) {
                // A card drawn twice would hold 4.
                QVERIFY(board.value(card) == 0 || board.value(card) == 2);
                staked += board.value(card) > 0;
            }
            QCOMPARE(staked, 10);
            QCOMPARE(board.balance(), Money::fromPoints(980));
        }
    }

    void buttonLooksFreezeFromElevenSeconds_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<bool>("follows");
        QTest::newRow("12 seconds left: the looks follow the board") << 12 << true;
        QTest::newRow("11 seconds left: the looks stay") << 11 << false;
        QTest::newRow("3 seconds left: the looks stay") << 3 << false;
    }
    void buttonLooksFreezeFromElevenSeconds()
    {
        QFETCH(int, secondsLeft);
        QFETCH(bool, follows);
        Card12Board board;
        // The clock is set well above the limit before the board opens, so the looks start from a
        // known grey state and are not yet frozen.
        board.setSecondsLeft(40);
        open(board, 100);
        QCOMPARE(board.looks(), BetBoard::Looks{});
        // The freeze begins between 12 and 11 seconds. It concerns the looks alone: the chip below
        // is still accepted at 3 seconds.
        board.setSecondsLeft(secondsLeft);
        QSignalSpy looks(&board, &BetBoard::looksChanged);
        QVERIFY(board.placeChip(JS));
        const BetBoard::Looks staked{true, true, false, true};
        QCOMPARE(board.looks(), follows ? staked : BetBoard::Looks{});
        // Frozen looks send no change signal either, so a screen that listens to it keeps its
        // buttons as they are.
        QCOMPARE(looks.size(), follows ? 1 : 0);
        // Betting closed sets them grey at any second.
        board.setBettingOpen(false);
        QCOMPARE(board.looks(), BetBoard::Looks{});
    }

    void repeatAfterABoughtTicket_data()
    {
        QTest::addColumn<qint64>("balanceAfterTicket");
        QTest::addColumn<bool>("chipOnBoard");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("balance covers the previous total") << 90LL << false << true;
        // Repeating needs the previous total once and not twice as doubling does: 12 points are
        // enough for a previous bet of 12, and 11 are not.
        QTest::newRow("balance exactly the previous total") << 12LL << false << true;
        QTest::newRow("balance below the previous total") << 11LL << false << false;
        // Repeat requires an empty board. After the extra chip 88 points are left, more than the
        // 12 needed, so the refusal comes from the chip and not from the balance.
        QTest::newRow("chips already on the board") << 90LL << true << false;
    }
    void repeatAfterABoughtTicket()
    {
        QFETCH(qint64, balanceAfterTicket);
        QFETCH(bool, chipOnBoard);
        QFETCH(bool, repeats);
        Card12Board board;
        open(board, 100);
        stake(board, JH, 10);
        stake(board, KH, 2);
        // The board has to be marked as sent before the ticket is accepted. Acceptance then
        // empties it and keeps its 12 points as the previous bet.
        board.markSent();
        board.ticketAccepted(false);
        QCOMPARE(board.previousTotal(), 12LL);
        QCOMPARE(board.totalBet(), 0LL);
        board.setCredit(Money::fromPoints(balanceAfterTicket));
        if (chipOnBoard)
            stake(board, JS, 2);
        QCOMPARE(board.looks().repeatActive, repeats);
        // Read after the extra chip was paid for, so that a refused repeat can be compared with an
        // unchanged balance.
        const Money before = board.balance();

        QCOMPARE(board.repeatBet(), repeats);
        if (repeats) {
            QCOMPARE(picture(board), normalized({"J 0 10 0 0 | 0", "Q 0 0 0 0 | 0", "K 0 2 0 0 | 0", "suit 0 0 0 0"}));
            QCOMPARE(board.balance(), before - Money::fromPoints(12));
            QCOMPARE(board.totalBet(), 12LL);
            QVERIFY(board.takeBack(JH)); // what Repeat put back is one entry per card
            QCOMPARE(board.value(JH), 0LL);
        } else {
            QCOMPARE(board.balance(), before);
        }
    }

    void repeatTakesExactlyWhatItPutsBack()
    {
        // A previous total counted more than once (a ticket for several draws) does not take more than the board.
        Card12Board board;
        open(board, 1000);
        stake(board, JH, 10);
        board.markSent();
        board.rememberAsPrevious();
        board.clearAllWithoutRefund();
        // The balance is set anew after clearing, so the result depends on the repeat alone: 500
        // less the 10 points put back is 490.
        board.setCredit(Money::fromPoints(500));
        QVERIFY(board.repeatBet());
        QCOMPARE(board.totalBet(), 10LL);
        QCOMPARE(board.balance(), Money::fromPoints(490));
    }

    void enteringTheScreen()
    {
        Card12Board board;
        open(board, 100);
        stake(board, JS, 10);
        board.ticketAccepted(false);
        QSignalSpy chip(&board, &BetBoard::chipSelected);
        // Another chip than the default is selected first, so that the return to chip 2 is a real
        // change and its signal can be observed as the last one.
        board.selectChip(Chip500);
        board.reset(Money::fromPoints(300));
        QCOMPARE(board.chipValue(), 2LL);
        QCOMPARE(chip.last().at(0).toInt(), Chip2);
        QCOMPARE(board.previousTotal(), 0LL);
        // Nothing is left to repeat after the reset. The balance of 300 would have covered the
        // earlier 10 points, so the refusal comes from the forgotten bet.
        QVERIFY(!board.repeatBet());
        QCOMPARE(board.balance(), Money::fromPoints(300));
    }

    void clearGivesBackAndEmptiesEverything()
    {
        Card12Board board;
        open(board, 100);
        board.selectChip(Chip5);
        // The street puts 5 on each of four cards, and QH adds 2, so 22 points have to come back
        // from five cards and one group cell.
        board.placeOnGroup(Street11);
        stake(board, QH, 2);
        QSignalSpy cues(&board, &BetBoard::cue);
        QVERIFY(board.clearAll());
        QCOMPARE(picture(board), normalized({"J 0 0 0 0 | 0", "Q 0 0 0 0 | 0", "K 0 0 0 0 | 0", "suit 0 0 0 0"}));
        QCOMPARE(board.balance(), Money::fromPoints(100));
        // One cue stands for the whole clearing, unlike the right click on a group, which sends
        // one for each card.
        QCOMPARE(cues.size(), 1);
        // Clear on an empty board does nothing.
        QVERIFY(!board.clearAll());
        QCOMPARE(cues.size(), 1);
    }

    void purchaseList()
    {
        Card12Board board;
        open(board, 100);
        stake(board, JH, 2);
        // The list has a place for each card in wire order, including zeros, so a position alone
        // tells which card an amount belongs to.
        QCOMPARE(board.betList().amounts(), (QList<qint64>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(board.betList().total(), board.totalBet());
        board.selectChip(Chip1);
        for (int card = 0; card < Card12Table::CardCount; ++card)
            board.placeChip(card);
        QVERIFY(!board.betList().amounts().contains(0));
        // Suit and street cells are not bought.
        board.placeOnGroup(SuiteHeart);
        // A chip on the suit raises the amounts of three cards but adds no place of its own, so
        // the size stays at the number of cards.
        QCOMPARE(board.betList().size(), 12);
    }

    void historyStrip()
    {
        const HistoryStrip strip = Card12Table::historyStrip();
        // The three lists are read by position: result, time and bonus frame. "0" becomes JS, "5"
        // QH and "10" KC. An empty text, 12 as the first index past the cards, and -1 give hidden
        // places.
        const auto filled =
            strip.fill({"0", "5", "", "12", "-1", "10"}, {"10:04", "10:02", "", "", "", "09:54"}, {1, 3, 1, 1, 1, 2});
        QCOMPARE(filled.size(), 6);
        QVERIFY(filled[0].visible);
        QCOMPARE(filled[0].face.name, QStringLiteral("JS"));
        QVERIFY(!filled[0].face.red);
        QCOMPARE(filled[0].face.suitLabel, QStringLiteral("spade"));
        QCOMPARE(filled[1].face.name, QStringLiteral("QH"));
        QVERIFY(filled[1].face.red);
        QCOMPARE(filled[1].face.suitLabel, QStringLiteral("heart"));
        QCOMPARE(filled[1].bonusFrame, 3);
        QVERIFY(!filled[2].visible);
        QVERIFY(!filled[3].visible);
        QVERIFY(!filled[4].visible);
        // Hidden places are kept and not closed up, so the sixth result still meets the sixth
        // time.
        QCOMPARE(filled[5].face.name, QStringLiteral("KC"));
        QCOMPARE(filled[5].face.suitLabel, QStringLiteral("club"));
        QCOMPARE(filled[5].time, QStringLiteral("09:54"));
    }

    void advanceDrawsCountEveryChipPerDraw()
    {
        Card12Board board;
        open(board, 1000);
        board.setDrawCount(3);
        board.recount(Money::fromPoints(1000)); // an empty board: total and balance stay
        QCOMPARE(board.totalBet(), 0LL);
        board.selectChip(Chip10);
        QSignalSpy cues(&board, &BetBoard::cue);
        // A chip of 10 for three draws costs 30 and leaves 970, while the card and the purchase
        // list show 10.
        QVERIFY(board.placeChip(JS));
        QCOMPARE(board.value(JS), 10LL); // the stake of one draw
        QCOMPARE(board.totalBet(), 30LL);
        QCOMPARE(board.balance(), Money::fromPoints(970));
        QCOMPARE(board.betList().total(), 10LL);
        QCOMPARE(cues.size(), 0); // no click cue for several draws
    }

    void advanceRefusalsSayNothing_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("holds");
        QTest::addColumn<int>("chip");
        // The chip must be paid for both draws: 2 * 10 is 20, more than the 15 available, although
        // one draw could be paid.
        QTest::newRow("balance for one draw of two") << 15LL << 0LL << Chip10;
        // The card maximum is tested with the chip times the draws. 4992 + 2 * 5 is 5002 and over
        // 5000, whereas a single chip would reach 4997.
        QTest::newRow("a card 8 below its maximum refuses a chip of 5 for two draws") << 100000LL << 4992LL << Chip5;
    }
    void advanceRefusalsSayNothing()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, holds);
        QFETCH(int, chip);
        Card12Board board;
        open(board, 100000);
        // The stake is placed while the board counts one draw, where 4992 points are within the
        // maximum. The draw count is raised afterwards.
        stake(board, KH, holds);
        board.setDrawCount(2);
        board.recount(Money::fromPoints(100000));
        // This comes after recount(), which deducts the stakes for both draws and would otherwise
        // decide the balance under test.
        board.setCredit(Money::fromPoints(balance));
        board.selectChip(chip);
        QSignalSpy messages(&board, &BetBoard::message);
        QSignalSpy refusals(&board, &BetBoard::placementRefused);
        QVERIFY(!board.placeChip(KH));
        QCOMPARE(board.value(KH), holds);
        QCOMPARE(board.balance(), Money::fromPoints(balance));
        // With one draw the same refusals show a text. With several draws the unchanged board is
        // the sole sign, so both the message and the refusal signal are counted.
        QCOMPARE(messages.size(), 0);
        QCOMPARE(refusals.size(), 0);
    }

    void advanceModeThroughTakeBackAndClear()
    {
        Card12Board board;
        open(board, 1000);
        stake(board, JS, 10);
        stake(board, QH, 5);
        board.setDrawCount(3);
        // The argument is the credit before any stake is deducted. The cards hold 15 points, times
        // three draws 45, which leaves 955.
        board.recount(Money::fromPoints(1000));
        QCOMPARE(board.totalBet(), 45LL);
        QCOMPARE(board.balance(), Money::fromPoints(955));
        board.selectChip(Chip5);
        // Three hearts with 5 points for three draws add 45 to the total and bring it to 90,
        // leaving 910. The group cell records 5 * 3 = 15, unlike the cards, which show the stake
        // of one draw.
        QVERIFY(board.placeOnGroup(SuiteHeart)); // the suit records 15, each heart card one chip of 5
        QCOMPARE(picture(board), normalized({"J 10 5 0 0 | 0", "Q 0 10 0 0 | 0", "K 0 5 0 0 | 0", "suit 0 15 0 0"}));
        QCOMPARE(board.totalBet(), 90LL);
        // A right click gives back the chip of one draw.
        QVERIFY(board.takeBack(JS));
        // The total falls by 10 and not by 30. The balance follows the same amount, from 910 to
        // 920, so both together still make 1000.
        QCOMPARE(board.totalBet(), 80LL);
        QCOMPARE(board.balance(), Money::fromPoints(920));
        // Clear gives back all that is still deducted and ends advance mode.
        QVERIFY(board.clearAll());
        QCOMPARE(board.balance(), Money::fromPoints(1000));
        QCOMPARE(board.drawCount(), 1);
    }

    void backToTheCurrentDraw()
    {
        Card12Board board;
        open(board, 1000);
        stake(board, JS, 10);
        board.setDrawCount(2);
        board.recount(Money::fromPoints(1000));
        QCOMPARE(board.totalBet(), 20LL);
        // CURRENT: one draw again, counted from the list's credit.
        board.setDrawCount(1);
        // The recount starts from the undeducted credit again. Starting from the current balance
        // of 980 would deduct the ten points a second time.
        board.recount(Money::fromPoints(1000));
        QCOMPARE(board.totalBet(), 10LL);
        QCOMPARE(board.balance(), Money::fromPoints(990));
        // The reset at 5 seconds only drops the mode: chips and total stay until the board is emptied.
        board.setDrawCount(4);
        board.recount(Money::fromPoints(1000));
        // Setting the draw count alone moves no points; a recount would be needed for that. The
        // total therefore stays at 4 * 10 = 40.
        board.setDrawCount(1);
        QCOMPARE(board.totalBet(), 40LL);
        // Closing gives back every stake still deducted.
        board.clearAllWithoutRefund();
        // The balance stood at 960, and the 40 points returned follow the total and not the draw
        // count, which is already 1.
        QCOMPARE(board.balance(), Money::fromPoints(1000));
    }

    void randomPickEndsAdvanceMode()
    {
        Card12Board board;
        open(board, 1000);
        // The board is empty, so no recount is needed after changing the number of draws.
        board.setDrawCount(5);
        board.setRandomSource([](int) { return 0; });
        QCOMPARE(board.randomPick(2), 2);
        QCOMPARE(board.drawCount(), 1);
        // Two chips of 2 make 4. If the five draws still counted, the total would be 20, so the
        // mode has to end before the first chip is placed.
        QCOMPARE(board.totalBet(), 4LL);
    }
};

// The board works with values and signals alone, so an application object without a window system
// is enough.
QTEST_GUILESS_MAIN(Card12BoardTest)
#include "Card12BoardTest.moc"
