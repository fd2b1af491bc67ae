// The twelve-card page against the stand-in game server: a ticket bought through the server layer shows in the
// history with its texts, and its details come back, the whole way over loopback.

#include "games/card12/Card12InfoPreset.h"
#include "games/info/BetDetailsWindow.h"
#include "games/info/DetailsRow.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "terminal/server/ServerClient.h"
#include "ui/controls/SceneDriver.h"
#include "utils/time/TimeSource.h"

#include "GameServer.h"

#include <QTest>

// Runs the page, the client and a game server in one process, joined by real requests over
// loopback. signInAndBuy comes first because it obtains the token, the user id and the ticket;
// openPage then hands that user id to the page and opens it. The server reads its time from m_now,
// so a test moves from before the draw to after it by changing that member.
class InfoPageStandInTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void boughtTicketShowsInTheHistoryWithItsDetails();
    void ticketStillToBeDrawnShowsInTheHistory();

private:
    bool signInAndBuy();
    void openPage();

    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<ServerClient> m_client;
    std::unique_ptr<SceneDriver> m_driver;
    // Not owned here: the scene holds the page after addItem, so this pointer is valid only as
    // long as m_driver.
    InfoPage *m_page = nullptr;
    QDateTime m_now;
    qint64 m_uid = 0;
    QString m_ticket;
};

void InfoPageStandInTest::init()
{
    TimeSource::instance().setManual(true);
    // Thirty seconds into a draw of a fixed day, so betting is open whatever the wall clock says.
    m_now = QDateTime(QDate(2024, 2, 29), QTime(10, 0, 30));
    m_server = std::make_unique<GameServer>();
    // The clock reads m_now at each call, so a later change of the member reaches the server
    // without setting the clock again.
    m_server->setClock([this] { return m_now; });
    m_server->addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 1000000, QStringLiteral("DEMO PLAYER"));
    // Listening must come before port() is read for the client's address, since the port is not
    // fixed in advance.
    QVERIFY(m_server->listen() != 0);
    m_client = std::make_unique<ServerClient>();
    m_client->setServer(QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
    // Lets through the two gate numbers used below, 0 for the login and 3 for the bet.
    m_client->setDeliveryGate([](int gate) { return gate == 0 || gate == 3; });
    m_driver = std::make_unique<SceneDriver>();
    m_page = new InfoPage(Card12InfoPreset::config(), *m_client);
    m_driver->scene.addItem(m_page);
}

void InfoPageStandInTest::cleanup()
{
    // The page refers to the client, and the client talks to the server, so they go in this order:
    // page with its scene, client, server.
    m_driver.reset();
    m_client.reset();
    m_server.reset();
    // One test object serves all test functions. A ticket left from the previous one would end the
    // wait in signInAndBuy before the new bet is answered.
    m_ticket.clear();
}

// Waits up to five seconds for each reply and gives false if the login or the bet does not
// succeed. The bet is built only after the login, because it needs the user id and the token from
// that reply.
bool InfoPageStandInTest::signInAndBuy()
{
    bool signedIn = false;
    GameLoginRequest login{QStringLiteral("demo"), QStringLiteral("demo1234"), QStringLiteral("device-1")};
    m_client->gameLogin(login, 0, this, [&](const ServerResult<GameLoginReply> &r) {
        if (r.isReply() && r.reply->status == ReplyStatus::True) {
            m_client->setToken(r.reply->apiToken);
            m_uid = r.reply->userId;
            signedIn = true;
        }
    });
    if (!QTest::qWaitFor([&] { return signedIn; }, 5000))
        return false;

    PlayBetRequest bet;
    bet.uid = m_uid;
    bet.game = GameId::CARD12;
    bet.stakes = QList<Money>(12);
    // The index in stakes is the position on the table: 9 is KH and 0 is JS.
    bet.stakes[9] = Money::fromPoints(10); // KH
    bet.stakes[0] = Money::fromPoints(5);  // JS
    // The total has to agree with the stakes, 10 + 5 = 15, and the balance is what remains: 10000
    // - 15 = 9985.
    bet.totalBet = Money::fromPoints(15);
    bet.currentBalance = Money::fromPoints(10000 - 15);
    bet.advanceDraw = QStringLiteral("2024-02-29 10:02:00 AM");
    m_client->playBet(bet, 3, this, [&](const ServerResult<PlayBetReply> &r) {
        if (r.isReply() && r.reply->status == ReplyStatus::True)
            m_ticket = r.reply->uniqueId;
    });
    return QTest::qWaitFor([&] { return !m_ticket.isEmpty(); }, 5000);
}

void InfoPageStandInTest::openPage()
{
    InfoPageContext context;
    context.uid = m_uid;
    context.today = QDate(2024, 2, 29);
    context.period = [] { return TimePeriod::Short; };
    context.bettingOpen = [] { return true; };
    m_page->setUp(context);
    m_page->open();
}

void InfoPageStandInTest::boughtTicketShowsInTheHistoryWithItsDetails()
{
    QVERIFY(signInAndBuy());
    // Set before the clock moves, while the 10:02:00 draw is still the next one. Index 9 with
    // bonus 2 is what the history later shows as KH - 2X.
    QVERIFY(m_server->setResult(GameKind::Card12, GameServer::NextDraw, 9, 2));
    // From 10:00:30 this leads to 10:02:30, half a minute past the draw of the ticket.
    m_now = m_now.addSecs(120); // the draw is decided and the ticket settled
    openPage();
    HistoryPanel *history = m_page->historyPanel();
    QTRY_COMPARE(history->rows().size(), 1);
    const HistoryRow *row = history->rows().at(0);
    QCOMPARE(row->Id(), m_ticket);
    QCOMPARE(row->text(QStringLiteral("txt_played")), QStringLiteral("15"));
    QCOMPARE(row->text(QStringLiteral("txt_result")), QStringLiteral("KH - 2X"));
    QCOMPARE(row->text(QStringLiteral("txt_draw_date")), QStringLiteral("2024-02-29"));
    QCOMPARE(row->text(QStringLiteral("txt_draw_time")), QStringLiteral("10:02:00 AM"));

    m_driver->click(row);
    history->detailsPressed();
    BetDetailsWindow *window = history->detailsWindow();
    QTRY_VERIFY(window->isVisible());
    // Only the two positions with a stake are listed, out of twelve. They come in index order, JS
    // (0) before KH (9), although the bet set KH first.
    QCOMPARE(window->rows().size(), 2);
    QCOMPARE(window->rows().at(0)->betPosition(), QStringLiteral("JS"));
    QCOMPARE(window->rows().at(1)->betPosition(), QStringLiteral("KH"));
    QVERIFY(!window->rows().at(1)->won().isEmpty());
}

void InfoPageStandInTest::ticketStillToBeDrawnShowsInTheHistory()
{
    QVERIFY(signInAndBuy());
    openPage();
    // The server sends "" as the bonus of a ticket whose draw is still to come; the ticket still shows.
    QTRY_COMPARE(m_page->historyPanel()->rows().size(), 1);
}

QTEST_MAIN(InfoPageStandInTest)
#include "InfoPageStandInTest.moc"
