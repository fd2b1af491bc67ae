/*
 * Checks the text, id and barcode position of tickets as plain data, without printing anything.
 * Server replies written as JSON pass through the reply readers into the ticket builders of both
 * games, and the page's lines are compared character by character, blanks and tabs included.
 * Further tests hand stake lists straight to the purchase builder, to pin how stakes turn into
 * lines, and build pages by hand, to pin when a page counts as printable. Rows come from the _data
 * functions, whose column names and types must match the QFETCH calls.
 */
#include "games/card16/Card16Tickets.h"
#include "games/singleCh/SingleChTickets.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/PlayBetReply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Text that does not parse, or is not an object, gives an empty object and no error here, so a
// typo in a row shows up only when the reply is read.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A document as a game builds it: the reply passed through the terminal's own reader, its values handed to the
// ticket in one line, with the terminal's user name (and draw number).
PrintedPage documentFor(const QString &document, const QByteArray &reply, const QString &gameUser, qint64 gameCount)
{
    // The reader's result is taken with value() unchecked, so a row must hold a reply that the
    // reader accepts.
    if (document == QLatin1String("card16 claim")) {
        const ClaimBetReply r = ClaimBetReply::fromJson(json(reply), GameId::CARD16).value();
        return Card16Tickets::claim({r.uniqueId, r.totalWon, r.drawTime, r.betTime, gameUser});
    }
    if (document == QLatin1String("card16 cancel")) {
        const DeleteBetReply r = DeleteBetReply::fromJson(json(reply), GameId::CARD16).value();
        // The ticket takes the cancel time before the ticket time, although it prints them the
        // other way round.
        return Card16Tickets::cancel({r.uniqueId, r.drawTime, r.cancelTime, r.ticketTime, r.totalBet, gameUser});
    }
    if (document == QLatin1String("singleCh purchased")) {
        const PlayBetReply r = PlayBetReply::fromJson(json(reply), GameId::SINGLE_CHANCE).value();
        // The one document that prints the draw number; rows for the others pass 0.
        return SingleChTickets::purchased(
            {r.uniqueId, r.playDetails, r.drawTime, r.betTime, r.totalBet, gameUser, gameCount});
    }
    if (document == QLatin1String("singleCh claim")) {
        const ClaimBetReply r = ClaimBetReply::fromJson(json(reply), GameId::SINGLE_CHANCE).value();
        return SingleChTickets::claim({r.uniqueId, r.totalWon, r.drawTime, r.betTime, gameUser});
    }
    // Reached by elimination: a document name that matches none of the cases above is also read as
    // a single chance cancel.
    const DeleteBetReply r = DeleteBetReply::fromJson(json(reply), GameId::SINGLE_CHANCE).value();
    return SingleChTickets::cancel({r.uniqueId, r.drawTime, r.cancelTime, r.ticketTime, r.totalBet, gameUser});
}

// The leading and trailing blanks are part of the expected text, here and in the rows below.
const QString Card16Header1 = QStringLiteral("    VELDRA GAMES ");
const QString AmusementLine = QStringLiteral("For Amusement Only ");
const QString Card16GameName = QStringLiteral(" Game Name : Tovak 16 Card ");

} // namespace

class TicketDocumentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesFromReplies_data();
    void linesFromReplies();
    void stakeLinesFollowTheStakes_data();
    void stakeLinesFollowTheStakes();
    void purchaseWithoutStakesPrintsNothing();
    void lineCountMustFitTheText_data();
    void lineCountMustFitTheText();
};

void TicketDocumentsTest::linesFromReplies_data()
{
    QTest::addColumn<QString>("document");
    // A bare literal in a row is streamed as a QString, so the replies are wrapped in QByteArray
    // to match this column.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("gameUser");
    // Rows write 0LL and not 0, because the streamed type has to be the column's and qint64 is a
    // long long.
    QTest::addColumn<qint64>("gameCount");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("ticketId");

    QTest::newRow("sixteen-card claim: id 123456789012, a win of 150.00 prints 150")
        << "card16 claim"
        << QByteArray(R"({"status":true,"usercredit":"1150.00","unique_id":"123456789012","totalwon":"150.00",
                          "drawtime":"2027-01-01 12:30:00","bettime":"2027-01-01 12:28:11"})")
        << "demo" << 0LL
        << QStringList{Card16Header1,
                       AmusementLine,
                       " User      : demo",
                       Card16GameName,
                       " Draw Time:2027-01-01 12:30:00",
                       " Ticket Time:2027-01-01 12:28:11",
                       " Win Point150"}
        << "123456789012";
    // The amounts come as JSON numbers here and as strings in the row above; the reader takes
    // both. Trailing zeros are dropped in print, and the decimal point too when nothing follows
    // it.
    QTest::newRow("sixteen-card claim: an empty user name ends line 3 with \": \"; 12.50 prints 12.5")
        << "card16 claim" << QByteArray(R"({"status":true,"usercredit":10,"unique_id":"77","totalwon":12.50,
                          "drawtime":"12:30 PM","bettime":"12:29 PM"})")
        << "" << 0LL << QStringList{Card16Header1,         AmusementLine,           " User      : ", Card16GameName,
                                    " Draw Time:12:30 PM", " Ticket Time:12:29 PM", " Win Point12.5"}
        << "77";
    // The \n inside the raw string is a JSON escape, which the parser turns into a real line feed.
    // Each line break character becomes one blank, so the \r\n after the name prints as two. Left
    // in, the feeds would push the win line past the seven lines that the page prints.
    QTest::newRow("sixteen-card claim: markup prints literally, a line feed stays on its line")
        << "card16 claim" << QByteArray(R"({"status":true,"usercredit":10,"unique_id":"<i>9</i>","totalwon":"0.05",
                          "drawtime":"<b>noon</b>","bettime":"a\nb"})")
        << "<b>Ann</b> &amp; Lee\r\n"
        << 0LL << QStringList{Card16Header1,
                              AmusementLine,
                              " User      : <b>Ann</b> &amp; Lee  ",
                              Card16GameName,
                              " Draw Time:<b>noon</b>",
                              " Ticket Time:a b",
                              " Win Point0.05"}
        << "<i>9</i>";
    // The labels differ from the claim ticket's: " Draw Time : " has blanks around its colon, and
    // " Cancel Time " has no colon at all. The blank ninth line still counts and moves the barcode
    // down by 10.
    QTest::newRow("sixteen-card cancel: nine lines, the last blank")
        << "card16 cancel" << QByteArray(R"({"status":true,"newcredit":"500.00","unique_id":"123456789012",
                          "drawtime":"2027-01-01 12:30:00","canceltime":"2027-01-01 12:29:02",
                          "tickettime":"2027-01-01 12:28:11","totalbet":"40.00"})")
        << "demo" << 0LL
        << QStringList{Card16Header1,
                       AmusementLine,
                       " User      : demo",
                       Card16GameName,
                       " Draw Time : 2027-01-01 12:30:00",
                       " Ticket Time : 2027-01-01 12:28:11",
                       " Total Point : 40",
                       " Cancel Time 2027-01-01 12:29:02",
                       " "}
        << "123456789012";
    // The position in playdetails is the digit: position 1 holds 2, 4 holds 5 and 7 holds 10.
    // Digits without a stake are left out and the others go two to a line, so 7 stands alone on
    // the last one. Nine lines come before the stakes.
    QTest::newRow("single chance purchase: stakes on 1, 4 and 7 give two stake lines, 11 in all")
        << "singleCh purchased"
        << QByteArray(R"({"status":true,"unique_id":"5550001","balance":"983.00","playdetails":[0,2,0,0,5,0,0,10,0,0],
                          "drawtime":"2027-01-01 12:30:00","bettime":"2027-01-01 12:28:11","totalbet":"17.00"})")
        << "demo" << 412LL
        << QStringList{"VG ",
                       AmusementLine,
                       " User        : demo",
                       " Game ID     : 412",
                       " Game Name   : Single Chance ",
                       " Draw Time   : 2027-01-01 12:30:00",
                       " Ticket Time : 2027-01-01 12:28:11",
                       " Total Point : 17",
                       " Item\tPoint\tItem\tPoint",
                       "\t1\t2\t4\t5",
                       "\t7\t10"}
        << "5550001";
    // Here playdetails is a string that holds the array, which the reader also takes. Each pair is
    // the digit and then its stake, so the first line reads digit 0 with 1, digit 1 with 2. A
    // stake may carry a fraction, as 10.5 does.
    QTest::newRow("single chance purchase: all ten digits staked give five stake lines, 14 in all")
        << "singleCh purchased"
        << QByteArray(R"({"status":true,"unique_id":"5550002","balance":0,"playdetails":"[1,2,3,4,5,6,7,8,9,10.5]",
                          "drawtime":"D","bettime":"T","totalbet":55.5})")
        << "demo" << 1LL
        << QStringList{"VG ",
                       AmusementLine,
                       " User        : demo",
                       " Game ID     : 1",
                       " Game Name   : Single Chance ",
                       " Draw Time   : D",
                       " Ticket Time : T",
                       " Total Point : 55.5",
                       " Item\tPoint\tItem\tPoint",
                       "\t0\t1\t1\t2",
                       "\t2\t3\t3\t4",
                       "\t4\t5\t5\t6",
                       "\t6\t7\t7\t8",
                       "\t8\t9\t9\t10.5"}
        << "5550002";
    // This reply spells its keys total_won, draw_time and bet_time, where the sixteen-card claim
    // has totalwon, drawtime and bettime; ClaimBetReply reads both. The heading has four blanks in
    // front, unlike the one on the purchase ticket.
    QTest::newRow("single chance claim: a win of 18.00 prints 18")
        << "singleCh claim" << QByteArray(R"({"status":true,"credit":"118.00","unique_id":"5550001","total_won":"18.00",
                          "draw_time":"2027-01-01 12:30:00","bet_time":"2027-01-01 12:28:11"})")
        << "demo" << 0LL
        << QStringList{"    VG ",
                       AmusementLine,
                       " User        : demo",
                       " Game Name   : Single Chance ",
                       " Draw Time   : 2027-01-01 12:30:00",
                       " Ticket Time : 2027-01-01 12:28:11",
                       " Win Point   : 18"}
        << "5550001";
    // The colons stand one column further right than on the claim and purchase tickets. An empty
    // user name leaves the blank after its colon in place.
    QTest::newRow("single chance cancel: labels padded to 13, the last line a single blank")
        << "singleCh cancel" << QByteArray(R"({"status":true,"newcredit":"100","unique_id":"5550003","drawtime":"12:30",
                          "canceltime":"12:29","tickettime":"12:28","totalbet":"7.10"})")
        << "" << 0LL
        << QStringList{"    VG ",
                       AmusementLine,
                       " User         : ",
                       " Game Name    : Single Chance ",
                       " Draw Time    : 12:30",
                       " Ticket Time  : 12:28",
                       " Total Point  : 7.1",
                       " Cancel Time  : 12:29",
                       " "}
        << "5550003";
}

void TicketDocumentsTest::linesFromReplies()
{
    QFETCH(QString, document);
    QFETCH(QByteArray, reply);
    QFETCH(QString, gameUser);
    QFETCH(qint64, gameCount);
    QFETCH(QStringList, lines);
    QFETCH(QString, ticketId);

    const PrintedPage page = documentFor(document, reply, gameUser, gameCount);
    // An unprintable page has no lines, so a marker line stands in and the comparison fails with a
    // readable difference.
    QCOMPARE(page.lines().value_or(QStringList{"not printable"}), lines);
    QCOMPARE(page.lineCount(), lines.size());
    QCOMPARE(page.ticketId(), ticketId);
    // The barcode starts one line pitch below the last line's baseline: 7 lines give 130, 14 give
    // 200.
    QCOMPARE(page.barcodeTop(), 60 + 10 * lines.size());
}

// The stakes are whole points, with the list position as the digit, and the second column holds
// only what follows the fixed header lines.
void TicketDocumentsTest::stakeLinesFollowTheStakes_data()
{
    QTest::addColumn<QList<int>>("stakes");
    QTest::addColumn<QStringList>("stakeLines");

    // Ten zero stakes still make a printable ticket that ends with the header; an empty list does
    // not, as purchaseWithoutStakesPrintsNothing checks.
    QTest::newRow("no stake on any digit") << QList<int>(10, 0) << QStringList{};
    QTest::newRow("one stake: a line with a single digit")
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 3} << QStringList{"\t9\t3"};
    QTest::newRow("two stakes: one full line")
        << QList<int>{4, 0, 0, 0, 0, 0, 0, 0, 0, 6} << QStringList{"\t0\t4\t9\t6"};
    // Digits 4 to 9 are missing from the list and count as not staked.
    QTest::newRow("a shorter list prints the digits it holds") << QList<int>{0, 8, 0, 2} << QStringList{"\t1\t8\t3\t2"};
    // The stakes of 5 sit at positions 10 and 11, which are no digits, so they leave no line.
    QTest::newRow("a longer list prints the digits 0 to 9 only")
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5} << QStringList{};
}

void TicketDocumentsTest::stakeLinesFollowTheStakes()
{
    QFETCH(QList<int>, stakes);
    QFETCH(QStringList, stakeLines);

    // The times and the total stay empty, since only the number of lines and the stake lines are
    // compared.
    PurchasedTicket ticket{QStringLiteral("1"), {}, {}, {}, Money(), QStringLiteral("demo"), 7};
    for (const int stake : stakes)
        ticket.stakes.append(Money::fromPoints(stake));
    const QStringList lines = SingleChTickets::purchased(ticket).lines().value();
    // The header count is the nine lines up to and including the "Item" line, so one stake line
    // makes ten in all.
    QCOMPARE(lines.size(), SingleChTickets::PurchasedHeaderLineCount + stakeLines.size());
    QCOMPARE(lines.mid(SingleChTickets::PurchasedHeaderLineCount), stakeLines);
}

void TicketDocumentsTest::purchaseWithoutStakesPrintsNothing()
{
    const PurchasedTicket ticket{
        QStringLiteral("1"),    {}, QStringLiteral("D"), QStringLiteral("T"), Money::fromPoints(5),
        QStringLiteral("demo"), 7};
    // The list is empty here, not filled with zeros, and that alone makes the page unprintable:
    // id, times, total and user are all given.
    QVERIFY(!SingleChTickets::purchased(ticket).isPrintable());
}

// A page is printable when its line count is not negative and its text has at least that many
// lines.
void TicketDocumentsTest::lineCountMustFitTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("printable");

    QTest::newRow("fewer lines than the text: the rest is not printed") << "a\nb\nc" << 2 << true;
    // The text ends in a blank after its last line feed, the same shape as a cancel ticket with
    // its closing blank line, so all three lines must count.
    QTest::newRow("the text after the last line feed counts as a line") << "a\nb\n " << 3 << true;
    QTest::newRow("more lines than the text") << "a\nb" << 3 << false;
    QTest::newRow("a negative count") << "a" << -1 << false;
    QTest::newRow("a page made with nothing") << QString() << -1 << false;
}

void TicketDocumentsTest::lineCountMustFitTheText()
{
    QFETCH(QString, text);
    QFETCH(int, lineCount);
    QFETCH(bool, printable);

    const PrintedPage page(text, lineCount, QStringLiteral("1"));
    QCOMPARE(page.isPrintable(), printable);
    // Only a printable page has lines to look at. It gives exactly the count asked for: "a\nb\nc"
    // with a count of 2 gives two lines.
    if (printable)
        QCOMPARE(page.lines()->size(), lineCount);
    // A default-constructed page belongs to no row, so it is checked along with each of them.
    QVERIFY(!PrintedPage().isPrintable());
}

// Runs without a GUI application, so building a page and reading its lines must not come to need
// fonts or a display.
QTEST_GUILESS_MAIN(TicketDocumentsTest)
#include "TicketDocumentsTest.moc"
