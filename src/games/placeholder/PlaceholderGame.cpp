/*
 * Runs a bare countdown screen in place of a game board. An entry's reply is turned into a run
 * length by entryRunLength() and into a draw number and last result by storeEntry();
 * startCountdown() sets the timer going. From there the timer drives everything: tick() writes the
 * seconds, and complete() moves on to the next draw and starts the timer again. The draw number
 * and next draw time live in the shared session, and the texts are updated only while this game's
 * screen is current.
 */
#include "games/placeholder/PlaceholderGame.h"

#include "games/card12/Card12Schedule.h"
#include "games/card16/Card16Schedule.h"
#include "games/core/DrawTimer.h"
#include "games/doubleCh/DoubleChSchedule.h"
#include "games/singleCh/SingleChSchedule.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/GameShell.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/SoundCues.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/ScreenItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

PlaceholderGame::PlaceholderGame(const GameHost &host, Screen screen, GameId game, const QString &title,
                                 ScheduleFor schedule, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_screen(screen)
    , m_game(game)
    , m_title(title)
    , m_schedule(std::move(schedule))
    , m_timer(new DrawTimer(this))
{
    connect(m_timer, &DrawTimer::ticked, this, &PlaceholderGame::tick);
    connect(m_timer, &DrawTimer::completed, this, &PlaceholderGame::complete);
}

PlaceholderGame::~PlaceholderGame() = default;

// The period changes the schedule for double chance alone; the other lambdas ignore it. Login and
// lobby have no game, so the caller has to expect null for them. Without a default case, the
// compiler can warn when a new Screen value is not handled here.
std::unique_ptr<PlaceholderGame> PlaceholderGame::standIn(const GameHost &host, Screen screen)
{
    switch (screen) {
    case Screen::CARD12_SCREEN:
        return std::make_unique<PlaceholderGame>(host, screen, GameId::CARD12, QStringLiteral("TWELVE CARDS"),
                                                 [](TimePeriod) { return Card12Schedule::schedule(); });
    case Screen::CARD16_SCREEN:
        return std::make_unique<PlaceholderGame>(host, screen, GameId::CARD16, QStringLiteral("SIXTEEN CARDS"),
                                                 [](TimePeriod) { return Card16Schedule::schedule(); });
    case Screen::DOUBLE_CHANCE_SCREEN:
        return std::make_unique<PlaceholderGame>(
            host, screen, GameId::DOUBLE_CHANCE, QStringLiteral("DOUBLE CHANCE"),
            [](TimePeriod period) { return DoubleChSchedule::schedule(period == TimePeriod::Long); });
    case Screen::SINGLE_CHANCE_SCREEN:
        return std::make_unique<PlaceholderGame>(host, screen, GameId::SINGLE_CHANCE, QStringLiteral("SINGLE CHANCE"),
                                                 [](TimePeriod) { return SingleChSchedule::schedule(); });
    case Screen::LOGIN_SCREEN:
    case Screen::LOBBY_SCREEN:
        break;
    }
    return nullptr;
}

ScreenItem *PlaceholderGame::createScreen()
{
    auto *root = new ScreenItem;
    auto *card = new PanelItem(QRectF(290, 150, 700, 420), m_title, root);
    // The texts are deleted with the screen's item tree, which this object can outlive. Their weak
    // pointers then turn null, which is why tick() and showState() test them first.
    m_countdown = new TextItem(QRectF(290, 230, 700, 120), card);
    m_countdown->setObjectName(QStringLiteral("countdown"));
    m_countdown->setFont(Theme::font(96, QFont::Bold));
    m_countdown->setColor(QColor(Theme::Green));
    m_countdown->setAlignment(Qt::AlignCenter);
    m_state = new TextItem(QRectF(320, 370, 640, 120), card);
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setWordWrap(true);
    m_state->setAlignment(Qt::AlignCenter);
    auto *note = new TextItem(QRectF(320, 500, 640, 40), card);
    note->setText(QStringLiteral("This game's board is on its way."));
    note->setColor(QColor(Theme::TextMuted));
    note->setAlignment(Qt::AlignCenter);
    ButtonItem *closeButton = WindowButtons::makeClose(QStringLiteral("closeBtn"), QPointF(1220, 16), root);
    // Pressing close opens the exit box and does not call close() itself, so the countdown runs on
    // while the box is up.
    connect(closeButton, &ButtonItem::pressed, this, [this] {
        m_host.shell.Show_exit_box(ExitBoxItem::GameHeader, ExitBoxItem::GameMessage);
    });
    ButtonItem *minimize = WindowButtons::makeMinimize(QStringLiteral("minimizeBtn"), QPointF(1168, 16), root);
    connect(minimize, &ButtonItem::clicked, this, [this] { m_host.shell.minimize_game(); });
    m_item = root;
    return root;
}

// Fills both texts at once, without waiting for the timer's next tick. It has no effect unless
// createScreen() has run and the screen is already current.
void PlaceholderGame::setUp()
{
    showState();
    tick(m_timer->secondsLeft());
}

int PlaceholderGame::entryRunLength(const StartGameReply &reply) const
{
    // The period is read at each call, so a change of the setting counts from the next entry.
    return m_schedule(m_host.settings.period()).entrySecondsLeft(reply.gameTime, reply.drawNumber);
}

void PlaceholderGame::startCountdown(int runLength)
{
    m_timer->start(runLength);
}

void PlaceholderGame::tick(int secondsLeft)
{
    // Padded to two digits and held within 0 to 999: 7 shows as "07", -3 as "00" and 1200 as
    // "999".
    if (m_countdown && m_host.shell.currentScreen() == m_screen)
        m_countdown->setText(QStringLiteral("%1").arg(qBound(0, secondsLeft, 999), 2, 10, QLatin1Char('0')));
}

// Runs whichever screen is current, so the draw number keeps step while the texts are out of view.
// Draw 41 becomes 42 here without asking the server; the next entry's reply overwrites the count.
void PlaceholderGame::complete()
{
    m_host.session.setGame_count(m_host.session.game_count() + 1);
    m_timer->start(DRAW_PERIOD + m_host.session.time_fix());
    if (m_host.shell.currentScreen() == m_screen)
        showState();
}

void PlaceholderGame::showState()
{
    if (!m_state || m_host.shell.currentScreen() != m_screen)
        return;
    // The last two texts go in through one arg() call, so a percent sign followed by a digit in
    // the result is not taken for a placeholder.
    m_state->setText(QStringLiteral("Draw %1    ·    Last result %2    ·    Next draw %3")
                         .arg(m_host.session.game_count())
                         .arg(m_lastResult.isEmpty() ? QStringLiteral("-") : m_lastResult, m_host.session.nextDrawTime()));
}

// Without the stop, complete() would go on restarting the countdown and counting draws after the
// player is back in the lobby.
void PlaceholderGame::close()
{
    m_timer->stop();
    m_host.sounds.stopAll();
    m_host.shell.showScreen(Screen::LOBBY_SCREEN);
}

// Accepts every reply. A missing last result becomes an empty string, which showState() shows as
// "-".
bool PlaceholderGame::storeEntry(const StartGameReply &reply)
{
    m_lastResult = reply.lastResult ? QString::number(*reply.lastResult) : QString();
    m_host.session.setGame_count(reply.drawNumber);
    return true;
}

// Unlike close(), this forgets the last result and leaves the sounds and the current screen alone.
void PlaceholderGame::resetState()
{
    m_timer->stop();
    m_lastResult.clear();
}
