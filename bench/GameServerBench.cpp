// What the stand-in server costs per request as its tickets pile up: the purchases that seed 2,000 tickets (the
// first hundred against the last hundred), then a history page and a purchase at 2,000 tickets, each against
// the floor of a time fix (a request that looks at no ticket) over the same loopback connection in the same run.

#include "BenchStats.h"

#include "GameServer.h"
#include "LoopbackClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>

#include <cstdio>
#include <cstdlib>

namespace {

// The count the seeding loop reaches before the measured rounds start. Those rounds buy more, so
// the store holds 2,051 tickets at the end.
constexpr int TicketCount = 2000;
// Odd, so the median is a real middle value: the rank is 0.5 * 50 + 0.5, cut to 25, with 25
// samples on either side.
constexpr int Samples = 51;

// The stakes as the text of a JSON array of twelve, with 1 on the chosen card: card 2 gives
// [0,0,1,0,0,0,0,0,0,0,0,0]. The card must lie in 0..11, as it indexes the list directly.
QString card12Stakes(int card)
{
    QStringList values(12, QStringLiteral("0"));
    values[card] = QStringLiteral("1");
    return QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
}

double medianMs(const QList<qint64> &ns)
{
    QList<double> ms;
    for (qint64 n : ns)
        ms << double(n) / 1e6;
    return BenchStats::median(ms);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Betting open all through: the clock stands 30 s into a draw.
    const QDateTime now(QDate(2027, 1, 1), QTime(10, 0, 30));
    GameServer server;
    // The clock returns the same instant on each call, so the 10:02 AM draw bought below stays
    // ahead however long the run takes. The lambda holds a reference to now, which is declared
    // before the server and so outlives it.
    server.setClock([&now] { return now; });
    server.addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 100000000, QStringLiteral("DEMO"));
    LoopbackClient client(server.listen());
    const auto login =
        client.post("gamelogin", {{"username", "demo"}, {"password", "demo1234"}, {"store_id", "s"}, {"dev", "2"}});
    client.setToken(login.json.value("api_token").toString());
    const QString uid = QString::number(server.userId(QStringLiteral("demo")));

    // Times one purchase from the send to the checked reply, so the client's own work and JSON
    // parsing count too, as they do in the floor. Taking i % 12 moves the stake round the cards:
    // purchase 13 falls on card 1.
    const auto buy = [&](int i) {
        const qint64 start = BenchStats::monotonicNs();
        const auto r = client.post("playbet", {{"uid", uid},
                                               {"game_id", "14"},
                                               {"dev", "2"},
                                               {"print_stat", "1"},
                                               {"bet_values", card12Stakes(i % 12)},
                                               {"house", "false"},
                                               {"current_balance", "0"},
                                               {"total_bet", "1"},
                                               {"advance_draw", "10:02 AM"},
                                               {"advanceVarbl", "1"}});
        // A refused purchase adds no ticket, which would make the ticket counts in the printed
        // lines untrue, so the run stops.
        if (!r.json.value("status").toBool()) {
            std::fprintf(stderr, "purchase %d refused\n", i);
            std::exit(1);
        }
        return BenchStats::monotonicNs() - start;
    };
    const auto timeFix = [&] {
        const qint64 start = BenchStats::monotonicNs();
        client.post("updatetime", {{"game_id", "14"}});
        return BenchStats::monotonicNs() - start;
    };
    const auto history = [&] {
        const qint64 start = BenchStats::monotonicNs();
        const auto r = client.post("gamesummary",
                                   {{"game_id", "14"},
                                    {"dt1", "2027-01-01"},
                                    {"dt2", "2027-01-01"},
                                    {"all", "1"},
                                    {"unclaimed", "1"}},
                                   1);
        // A short page would cost less to build and send, and its time would not stand for a full
        // one.
        if (r.json.value("game_id").toArray().size() != GameServer::HistoryPageSize) {
            std::fprintf(stderr, "history page not full\n");
            std::exit(1);
        }
        return BenchStats::monotonicNs() - start;
    };

    QList<qint64> firstBuys, lastBuys, floorNs;
    const qint64 seedStart = BenchStats::monotonicNs();
    for (int i = 0; i < TicketCount; ++i) {
        const qint64 ns = buy(i);
        // Purchases 0 to 99 and 1900 to 1999 are kept one by one; the 1,800 between them count
        // only in the total seeding time.
        if (i < 100)
            firstBuys << ns;
        else if (i >= TicketCount - 100)
            lastBuys << ns;
    }
    const double seedMs = double(BenchStats::monotonicNs() - seedStart) / 1e6;

    QList<qint64> historyNs, buyNs;
    // The three requests take turns, so a slow spell of the machine touches them all alike. Each
    // round adds a ticket after its history page: the first page is read at 2,000 tickets, the
    // last at 2,050.
    for (int i = 0; i < Samples; ++i) {
        floorNs << timeFix();
        historyNs << history();
        buyNs << buy(i);
    }
    const double floor = medianMs(floorNs);
    std::printf("seeding %d tickets: %.0f ms; a purchase, first hundred %.2f ms, last hundred %.2f ms (medians)\n",
                TicketCount, seedMs, medianMs(firstBuys), medianMs(lastBuys));
    std::printf("at %d tickets, medians of %d: time fix (floor) %.2f ms, history page of 50 %.2f ms (%.2f x), "
                "purchase %.2f ms (%.2f x)\n",
                TicketCount, Samples, floor, medianMs(historyNs), medianMs(historyNs) / floor, medianMs(buyNs),
                medianMs(buyNs) / floor);
    return 0;
}
