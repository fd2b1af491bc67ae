/*
 * Builds a ready-to-use information page for tests and gives them the means to drive it. The
 * constructor connects client to server, puts the page in the driver's scene and hands it a
 * context, but doesn't open it. A test then clicks controls by name, waits for the requests this
 * causes and reads the texts, with summary() as a source of history replies. The screen, period
 * and betting flag are read through callbacks at the time of each call, so a test can change them
 * while the page is in use.
 */
#pragma once

#include "games/card12/Card12InfoPreset.h"
#include "games/info/HistoryPanel.h"
#include "games/info/InfoPage.h"
#include "games/info/InfoServerStub.h"
#include "terminal/server/ServerClient.h"
#include "ui/controls/SceneDriver.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

// One game's information page on a 1280 x 720 stage, talking to the recording stub server through a real
// ServerClient whose delivery gate follows `currentScreen`. Controls are found by their objectNames under a
// panel and clicked through the view.
struct InfoPageFixture
{
    static constexpr int Card12Screen = 3;
    static inline const QDate Today = QDate(2024, 2, 29);

    explicit InfoPageFixture(const InfoPageConfig &config = Card12InfoPreset::config())
    {
        // The time source is one shared instance, so manual mode applies to everything that reads
        // it, not just to this page.
        TimeSource::instance().setManual(true);
        client.setServer(server.address());
        client.setToken(QStringLiteral("token-1"));
        // Gate 0 passes on any screen, another gate just while its screen is current. Setting
        // currentScreen to a different number imitates a player who left the game before the reply
        // came.
        client.setDeliveryGate([this](int gate) { return gate == 0 || gate == currentScreen; });
        // Replaces the member's default, so a fixture built for another game starts on that game's
        // own screen.
        currentScreen = config.gate;
        page = new InfoPage(config, client);
        driver.scene.addItem(page);
        context.uid = 1001;
        context.today = Today;
        context.autoBet = false;
        // This and the next callback capture the fixture itself, so it must not be copied or moved
        // while the page is in use.
        context.period = [this] { return period; };
        context.bettingOpen = [this] { return bettingOpen; };
        page->setUp(context);
    }

    // A missing control gives a warning with its name and a null result, which makes a misspelt
    // name easy to spot in the test log.
    template <class T = QGraphicsObject> T *find(const QGraphicsItem *root, const QString &name) const
    {
        T *item = findItem<T>(root, name);
        if (!item)
            qWarning("no control %s", qPrintable(name));
        return item;
    }
    ButtonItem *historyButton(const QString &name) const { return find<ButtonItem>(page->historyPanel(), name); }
    // The text item must exist, since the result of find() is used at once.
    QString historyText(const QString &name) const { return find<TextItem>(page->historyPanel(), name)->text(); }

    void click(const QGraphicsItem *item) { driver.click(item); }
    void clickTab(InfoTab tab) { driver.click(page->tabButton(tab)); }

    // Waits for the loopback round trip of the n-th request to an endpoint and its reply's delivery.
    bool waitForRequests(const QString &endpoint, int n)
    {
        QElapsedTimer t;
        t.start();
        // n is a total, not a number of further requests: after one earlier request, wait for 2.
        // The wait gives up after five seconds, and the result is then false.
        while (server.count(endpoint) < n && t.elapsed() < 5000)
            QTest::qWait(2);
        // The reply travels back through the event loop after the stub has recorded the request.
        for (int i = 0; i < 20; ++i)
            QTest::qWait(2);
        return server.count(endpoint) >= n;
    }

    // A history page of `rows` tickets with every array full.
    static QJsonObject summary(int rows, int currentPage = 1, int totalPages = 1, int totalAct = -1)
    {
        QJsonArray ids, plays, draws, starts, wins, ends, endPoints, statuses, results, bonuses, drawTimes, ticketTimes;
        static const QStringList states = {QStringLiteral("PENDING"), QStringLiteral("NO WIN"), QStringLiteral("DONE"),
                                           QStringLiteral("CANCELLED")};
        for (int i = 0; i < rows; ++i) {
            ids.append(QStringLiteral("T%1").arg(1000 + i));
            draws.append(500 + i);
            starts.append(1000 - i);
            plays.append(10);
            wins.append(i % 3 == 0 ? 110 : 0);
            ends.append(990 - i);
            endPoints.append(990 - i);
            statuses.append(states.at(i % 4));
            results.append(i % 12);
            bonuses.append(i % 5 == 0 ? 2 : 1);
            // Minutes start again after 59, so rows 0 and 60 carry the same times.
            drawTimes.append(QStringLiteral("2024-02-29 10:%1:00 AM").arg(i % 60, 2, 10, QLatin1Char('0')));
            ticketTimes.append(QStringLiteral("2024-02-29 09:%1:30 AM").arg(i % 60, 2, 10, QLatin1Char('0')));
        }
        return {{"status", true},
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
                {"ticket_time", ticketTimes},
                {"current_page", currentPage},
                {"total_pages", totalPages},
                {"total_summary_act", totalAct < 0 ? rows : totalAct}};
    }

    // The order of the members matters: they are destroyed from last to first, so the driver's
    // scene, with the page in it, goes before the client, and the client before the server.
    InfoServerStub server;
    ServerClient client;
    SceneDriver driver;
    InfoPageContext context;
    InfoPage *page = nullptr;
    int currentScreen = Card12Screen;
    TimePeriod period = TimePeriod::Short;
    bool bettingOpen = true;
};
