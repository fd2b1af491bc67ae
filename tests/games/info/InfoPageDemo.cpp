// The twelve-card information page against a small scripted server, the way a game screen uses it: the page is
// opened by the info button, a long history pages through, DETAILS opens a ticket, CLAIM and CANCEL go to the
// "game" below, which answers and reloads the page.
//
//   InfoPageDemo [dir]      renders every tab with rows to PNGs in dir (default: the working directory)
//   InfoPageDemo --window   shows the page in a window to try it by mouse
//   InfoPageDemo --scroll   prints the cost of one repaint while a full page of rows scrolls (a rough look;
//                           measured speed belongs to the benchmarks)

#include "games/card12/Card12InfoPreset.h"
#include "games/card16/Card16InfoPreset.h"
#include "games/info/HistoryPanel.h"
#include "games/info/InfoPage.h"
#include "games/info/InfoServerStub.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

// A fixed day rather than the real one, so the page asks for the same dates on each run. stamp()
// and the gamedraws reply spell out the same day as text, so the three have to change together.
const QDate Today(2024, 2, 29);

// One bet as the demo server keeps it. card and result are both positions 0 to 11, and the ticket
// has won when they are equal. The -1 of a draw to come can't equal a card, so a pending ticket
// counts as no win without a separate test.
struct Ticket
{
    QString id;
    int draw = 0;
    int stake = 0;
    int card = 0;
    int result = -1; // -1 while the draw is to come
    // Factor on the win, which is stake * 11 * bonus: a stake of 50 with bonus 2 wins 1100.
    int bonus = 1;
    QString state; // PENDING, NO WIN, DONE, CANCELLED, or WIN while unclaimed
    QTime time;
};

// The demo's tickets: 120 of today, newest first.
QList<Ticket> makeTickets()
{
    QList<Ticket> out;
    QTime t(17, 58, 12);
    for (int i = 0; i < 120; ++i) {
        Ticket k;
        // Seven digits padded with zeros behind a leading 4, so the first ticket is 40007310 and
        // the next 40007309.
        k.id = QStringLiteral("4%1").arg(7310 - i, 7, 10, QLatin1Char('0'));
        k.draw = 8640 - i;
        k.stake = QList<int>{10, 20, 5, 50, 100, 2}.at(i % 6);
        // 5 and 12 share no factor, so twelve tickets in a row cover all twelve cards: 0, 5, 10,
        // 3, 8 and so on.
        k.card = (i * 5) % 12;
        // Two minutes back per ticket plus an uneven 0 to 54 seconds, so the times don't look
        // regular. The order stays newest first because 54 is less than 120. The last ticket falls
        // at 14:00:12, so the subtraction doesn't wrap past midnight.
        k.time = t.addSecs(-i * 120 - (i % 7) * 9);
        // The two newest tickets wait for their draw: they keep result -1 and bonus 1, and are the
        // ones CANCEL accepts.
        if (i < 2) {
            k.state = QStringLiteral("PENDING");
        } else {
            k.result = (i * 7 + 3) % 12;
            // The test for 9 comes first, so ticket 117, a multiple of both 9 and 13, gets 2 and
            // not 3.
            k.bonus = i % 9 == 0 ? 2 : (i % 13 == 0 ? 3 : 1);
            // Without this line no ticket would win: i * 7 + 3 and i * 5 always differ by an odd
            // number, so they can't be equal modulo 12. It makes tickets 4, 15, 26 and so on
            // winners.
            if (i % 11 == 4)
                k.result = k.card;
            // Cancellation is tested before the win. Winners with an odd index (15, 37, 59, 81,
            // 103) stay unclaimed as WIN, those with an even index are already DONE.
            k.state = i % 17 == 5          ? QStringLiteral("CANCELLED")
                      : k.result == k.card ? (i % 2 ? QStringLiteral("WIN") : QStringLiteral("DONE"))
                                           : QStringLiteral("NO WIN");
        }
        out.append(k);
    }
    return out;
}

// Twelve-hour time with AM or PM behind the fixed date: 17:58:12 becomes 2024-02-29 05:58:12 PM.
QString stamp(const QTime &time)
{
    return QStringLiteral("2024-02-29 ") + time.toString(QStringLiteral("hh:mm:ss AP"));
}

// Answers the page's requests from one list of tickets. main() changes that list through find(),
// and the next gamesummary reply shows the change, which is how CLAIM and CANCEL become visible
// after a reload. The handlers capture this, so the object has to stay where it was built while
// the stub can still call them.
class DemoServer
{
public:
    DemoServer() : m_tickets(makeTickets())
    {
        m_stub.setHandler(QStringLiteral("gamesummary"),
                          [this](const InfoServerStub::Request &r) { return summary(r); });
        m_stub.setHandler(QStringLiteral("gamedraws"), [](const InfoServerStub::Request &) {
            QJsonArray data;
            QTime t(18, 0);
            // Thirty draws, two minutes apart, back from 18:00. Result and bonus use the formulas
            // of makeTickets(), but without the wins forced there.
            for (int i = 0; i < 30; ++i) {
                const QTime at = t.addSecs(-120 * i);
                data.append(QJsonObject{{"drawtime", QStringLiteral("29/02/2024 ") + at.toString("hh:mm AP")},
                                        {"result", (i * 7 + 3) % 12},
                                        {"double_bonus", i % 9 == 0 ? 2 : (i % 13 == 0 ? 3 : 1)}});
            }
            return QJsonDocument(QJsonObject{{"status", true}, {"data", data}}).toJson();
        });
        m_stub.setHandler(QStringLiteral("printbet"), [this](const InfoServerStub::Request &r) {
            const Ticket *k = find(r.fields.value(QStringLiteral("unique_id")));
            // An unknown id gets a plain status of false, with no other fields to read.
            if (!k)
                return QByteArray(R"({"status":false})");
            QJsonArray stakes;
            for (int i = 0; i < 12; ++i)
                stakes.append(i == k->card ? k->stake : (i == (k->card + 4) % 12 ? k->stake / 2 : (i == 11 ? 5 : 0)));
            const bool won = k->result == k->card;
            return QJsonDocument(QJsonObject{{"status", true},
                                             {"play_details", stakes},
                                             {"winposition", k->result < 0 ? QJsonValue("") : QJsonValue(k->result)},
                                             {"winamount", won ? k->stake * 11 * k->bonus : 0}})
                .toJson();
        });
        // Echoes the requested dates as whole days; the amounts are fixed but agree with each
        // other: 4285.5 - 3960 = 325.5, and less the commission of 128.565 that leaves 196.935.
        m_stub.setHandler(QStringLiteral("account"), [](const InfoServerStub::Request &r) {
            return QJsonDocument(QJsonObject{{"status", true},
                                             {"from_date", r.fields.value(QStringLiteral("dt1")) + " 00:00:00"},
                                             {"to_date", r.fields.value(QStringLiteral("dt2")) + " 23:59:59"},
                                             {"play_point", 4285.5},
                                             {"win_point", 3960},
                                             {"commission_point", 128.565},
                                             {"ntp_point", 196.935},
                                             {"agent_point", 42.855}})
                .toJson();
        });
    }

    QString address() const { return m_stub.address(); }
    // Returns a pointer into m_tickets, or null for an unknown id. The pointer stays good because
    // the list isn't added to or removed from after construction, and writing through it changes
    // what later replies say.
    Ticket *find(const QString &id)
    {
        for (Ticket &k : m_tickets) {
            if (k.id == id)
                return &k;
        }
        return nullptr;
    }

private:
    // Filters the tickets, cuts out one page of up to 50 and sends it as parallel arrays: entry n
    // of each array belongs to the same ticket, so each array must get exactly one entry per pass
    // of the loop.
    QByteArray summary(const InfoServerStub::Request &r)
    {
        const bool unclaimed = r.fields.value(QStringLiteral("unclaimed")) == QLatin1String("2");
        const bool all = r.fields.value(QStringLiteral("all")) == QLatin1String("2");
        QList<const Ticket *> chosen;
        for (const Ticket &k : m_tickets) {
            if (unclaimed && k.state != QLatin1String("WIN"))
                continue;
            // Cancelled tickets are left out unless the request asks for all of them, so a ticket
            // cancelled in the demo may leave the list on reload.
            if (!all && k.state == QLatin1String("CANCELLED"))
                continue;
            chosen.append(&k);
        }
        // Rounds up: 120 tickets give 169 / 50 = 3 pages. An empty selection still counts as one
        // page, which keeps the bounds of the next line in order.
        const int pages = qMax(1, int((chosen.size() + 49) / 50));
        // A missing or unreadable page number converts to 0 and is raised to 1; one past the end
        // becomes the last page.
        const int page = qBound(1, r.query.value(QStringLiteral("page")).toInt(), pages);
        QJsonArray ids, draws, starts, plays, wins, ends, endPoints, statuses, results, bonuses, drawTimes, times;
        // Made-up balance that starts at 10000 on each page and drops by 7 per row. It isn't
        // carried from ticket to ticket or from page to page.
        int credit = 10000;
        for (int i = (page - 1) * 50; i < qMin(int(chosen.size()), page * 50); ++i) {
            const Ticket &k = *chosen.at(i);
            const int win = k.result == k.card ? k.stake * 11 * k.bonus : 0;
            ids.append(k.id);
            draws.append(k.draw);
            starts.append(credit);
            plays.append(k.stake);
            wins.append(win);
            ends.append(credit - k.stake);
            // The win is added just for DONE tickets, so an unclaimed win shows in the win column
            // but not yet in the end points.
            endPoints.append(credit - k.stake + (k.state == QLatin1String("DONE") ? win : 0));
            // The internal WIN goes out as NO CLAIM; the other states are sent under their own
            // names.
            statuses.append(k.state == QLatin1String("WIN") ? QStringLiteral("NO CLAIM") : k.state);
            results.append(k.result < 0 ? QJsonValue("") : QJsonValue(k.result));
            bonuses.append(k.bonus);
            // Drops the seconds and adds two minutes, so a ticket of 17:58:12 gets 108 seconds
            // more and a draw at 18:00:00.
            drawTimes.append(stamp(k.time.addSecs(120 - k.time.second())));
            times.append(stamp(k.time));
            credit -= 7;
        }
        const QJsonObject reply{{"status", true},
                                {"game_id", ids},
                                {"game_play", draws},
                                {"start_point", starts},
                                {"play", plays},
                                {"win", wins},
                                {"end", ends},
                                {"end_point", endPoints},
                                {"ticket_status", statuses},
                                {"result", results},
                                {"double_bonus", bonuses},
                                {"draw_time", drawTimes},
                                {"ticket_time", times},
                                {"current_page", page},
                                {"total_pages", pages},
                                {"total_summary_act", int(ids.size())}};
        return QJsonDocument(reply).toJson();
    }

    InfoServerStub m_stub;
    QList<Ticket> m_tickets;
};

// The game screen beneath the page: enough of a backdrop to see that the page lies over a screen.
class Backdrop : public QGraphicsObject
{
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 1280, 720); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->fillRect(boundingRect(),
                    Theme::verticalGradient(boundingRect(), QColor(0xff17305a), QColor(Theme::Background)));
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(Theme::Gold), 6));
        p->setBrush(QColor(0xff0d1a33));
        p->drawEllipse(QPointF(330, 380), 250, 250);
        p->setPen(QColor(Theme::Gold));
        p->setFont(Theme::font(40, QFont::Bold));
        p->drawText(QRectF(640, 120, 600, 80), Qt::AlignCenter, QStringLiteral("TWELVE CARDS"));
    }
};

// Replies reach the page through the event loop, so main() has to let it run before it looks at
// rows or takes a picture. This waits the full time whether or not anything arrives.
void settle(int ms = 150)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Draws the scene straight into an image at one pixel per scene unit, so no view or window is
// needed.
void shoot(QGraphicsScene &scene, const QString &path)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&p, QRectF(0, 0, 1280, 720), QRectF(0, 0, 1280, 720));
    // The painter must let go of the image before it is saved.
    p.end();
    image.save(path);
    qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    const QStringList args = app.arguments();
    const bool window = args.contains(QStringLiteral("--window"));
    const QDir out(args.size() > 1 && !window ? args.at(1) : QDir::currentPath());

    DemoServer server;
    // Declared after the server and before the scene. Destruction runs the other way round, so the
    // scene goes first and takes the page with it while the client still exists.
    ServerClient client;
    client.setServer(server.address());
    client.setToken(QStringLiteral("demo-token"));

    QGraphicsScene scene(0, 0, 1280, 720);
    scene.addItem(new Backdrop);
    auto *page = new InfoPage(Card12InfoPreset::config(), client);
    scene.addItem(page);
    InfoPageContext context;
    context.uid = 1001;
    context.today = Today;
    context.period = [] { return TimePeriod::Short; };
    context.bettingOpen = [] { return true; };
    page->setUp(context);

    // The game's side of CLAIM and CANCEL, with the server's answers played here.
    QObject::connect(page, &InfoPage::claimPressed, page, [page, &server] {
        // With no ticket selected, or an id the server doesn't know, the press does nothing.
        Ticket *k = page->selectedTicket() ? server.find(*page->selectedTicket()) : nullptr;
        if (!k)
            return;
        if (k->state == QLatin1String("WIN")) {
            // The state changes before the reload, so the new reply already shows the ticket as
            // DONE and the unclaimed filter drops it. Ticket 15, with stake 50 and bonus 1,
            // reports 550 points.
            k->state = QStringLiteral("DONE");
            page->setMessage(QString::number(k->stake * 11 * k->bonus) + QStringLiteral(" points Added Successfully"));
            page->reloadCurrentPage();
        } else {
            page->setMessage(QStringLiteral("No win to claim on this ticket"));
        }
    });
    QObject::connect(page, &InfoPage::claimAllPressed, page, [page] {
        page->setMessage(QStringLiteral("Win Added Successfully"));
        page->reloadCurrentPage();
    });
    QObject::connect(page, &InfoPage::cancelPressed, page, [page, &server] {
        Ticket *k = page->selectedTicket() ? server.find(*page->selectedTicket()) : nullptr;
        if (!k)
            return;
        // Just a ticket whose draw is to come can be cancelled; others get the failure message and
        // no reload.
        if (k->state == QLatin1String("PENDING")) {
            k->state = QStringLiteral("CANCELLED");
            page->setMessage(QStringLiteral("Ticket Cancelled Successfully"));
            page->reloadCurrentPage();
        } else {
            page->setMessage(QStringLiteral("Ticket Cancel failed."));
        }
    });

    page->open();
    settle();

    if (window) {
        QGraphicsView view(&scene);
        view.setFixedSize(1280, 720);
        // The view's frame can make the visible area slightly smaller than the scene, which would
        // otherwise bring up scroll bars.
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
        return app.exec();
    }

    HistoryPanel *history = page->historyPanel();
    if (args.contains(QStringLiteral("--scroll"))) {
        QGraphicsView view(&scene);
        view.setFixedSize(1280, 720);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
        settle(50);
        view.viewport()->repaint(); // the first paint fills the row caches
        constexpr int Steps = 120;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Steps; ++i) {
            history->pane()->scrollTo(i * 15.0);
            // repaint() paints at once, while update() could merge several steps into one paint
            // and make the average meaningless.
            view.viewport()->repaint();
        }
        qInfo("%d rows, %.2f ms per repaint while scrolling", int(history->rows().size()), double(t.elapsed()) / Steps);
        return 0;
    }
    if (history->rows().size() > 3)
        history->selectRow(history->rows().at(3));
    shoot(scene, out.filePath(QStringLiteral("infopage-history.png")));

    history->nextPage();
    settle();
    shoot(scene, out.filePath(QStringLiteral("infopage-history-page2.png")));

    if (!history->rows().isEmpty()) {
        history->selectRow(history->rows().at(1));
        history->detailsPressed();
        // Gives the ticket's reply time to arrive, so that the picture shows the details filled
        // in.
        settle();
    }
    shoot(scene, out.filePath(QStringLiteral("infopage-details.png")));
    history->closeDetails();

    page->showTab(InfoTab::Unclaimed);
    settle();
    if (!history->rows().isEmpty()) {
        history->selectRow(history->rows().at(0));
        // Emits the signal itself in place of a mouse click. The handler connected above runs
        // before this returns; the reloaded list needs the settle() that follows.
        Q_EMIT page->claimPressed();
        settle();
    }
    shoot(scene, out.filePath(QStringLiteral("infopage-unclaimed.png")));

    page->showTab(InfoTab::Result);
    settle();
    shoot(scene, out.filePath(QStringLiteral("infopage-result.png")));

    page->showTab(InfoTab::Report);
    settle();
    shoot(scene, out.filePath(QStringLiteral("infopage-report.png")));

    page->showTab(InfoTab::Rules);
    settle();
    shoot(scene, out.filePath(QStringLiteral("infopage-rules.png")));

    // Looked up by object name and called by method name, so the demo needn't know the picker's
    // class. If the name isn't found, this picture is left out.
    if (auto *picker = findItem<QGraphicsObject>(page->reportPanel(), QStringLiteral("rprtFrmCalendar"))) {
        page->showTab(InfoTab::Report);
        settle();
        QMetaObject::invokeMethod(picker, "toggleCalendar");
        settle(50);
        shoot(scene, out.filePath(QStringLiteral("infopage-report-calendar.png")));
    }

    // The same page with the sixteen-card values, in auto-bet mode: no UNCLAIMED TICKETS tab, no CANCEL, CLAIM,
    // ALL CLAIM or REFRESH, and the info button still lists the unclaimed tickets.
    page->hide();
    auto *card16 = new InfoPage(Card16InfoPreset::config(), client);
    scene.addItem(card16);
    // The rest of the context carries over from the first page; the flag has to be set before
    // setUp() receives the context.
    context.autoBet = true;
    card16->setUp(context);
    card16->open();
    settle();
    card16->showTab(InfoTab::GameHistory);
    settle();
    shoot(scene, out.filePath(QStringLiteral("infopage-card16-autobet.png")));
    return 0;
}
