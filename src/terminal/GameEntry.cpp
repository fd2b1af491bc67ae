#include "terminal/GameEntry.h"

#include "terminal/GameModule.h"
#include "terminal/LobbyScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/TextItem.h"

GameEntry::GameEntry(TerminalApp &terminal) : QObject(&terminal), m_terminal(terminal) {}

void GameEntry::registerGame(GameModule *module)
{
    Q_ASSERT(isGameScreen(module->screen()) && !game(module->screen()));
    m_games.append(module);
}

GameModule *GameEntry::game(Screen screen) const
{
    for (GameModule *module : m_games) {
        if (module->screen() == screen)
            return module;
    }
    return nullptr;
}

void GameEntry::stopAll()
{
    for (GameModule *module : m_games)
        module->resetState();
    m_entriesOut.clear();
}

void GameEntry::send(Screen screen)
{
    GameModule *module = game(screen);
    if (!module || m_entriesOut.contains(screen))
        return;
    m_entriesOut.append(screen);
    m_terminal.server().startGame(m_terminal.session().uid(), module->gameId(), m_terminal.settings().period(), 0,
                                  this, [this, screen](const ServerResult<StartGameReply> &result) {
                                      m_entriesOut.removeAll(screen);
                                      replied(screen, result);
                                  });
}

void GameEntry::replied(Screen screen, const ServerResult<StartGameReply> &result)
{
    // A failure of the entry request changes nothing; the icon can be pressed again.
    if (result.isFailure())
        return;
    GameModule *module = game(screen);
    if (result.outcome == ReplyOutcome::Unreadable || !module) {
        m_terminal.showScreen(Screen::LOGIN_SCREEN);
        return;
    }
    const StartGameReply &reply = *result.reply;
    if (reply.status == ReplyStatus::False) {
        if (reply.userBlocked()) {
            m_terminal.showScreen(Screen::LOGIN_SCREEN);
            return;
        }
        if (LobbyScreen *lobby = m_terminal.lobbyScreen())
            lobby->error_txt->setText(reply.gameBlocked() ? QStringLiteral("Could Not Connect To Server") : reply.message);
        return;
    }
    if (reply.status != ReplyStatus::True)
        return;
    // A reply that finds the lobby gone (another game's icon, a sign-out) would overwrite the balance of the
    // screen in use and start a countdown nobody sees: it changes nothing.
    if (m_terminal.currentScreen() != Screen::LOBBY_SCREEN)
        return;
    // The game stores its fields and the draw number, which only it keeps up to date from then on.
    if (!module->storeEntry(reply)) {
        m_terminal.showScreen(Screen::LOGIN_SCREEN);
        return;
    }
    Session &session = m_terminal.session();
    session.setBalancePoints(reply.userCredit);
    session.setNextDrawTime(reply.nextDrawTime);
    module->startCountdown(module->entryRunLength(reply));
    m_terminal.showScreen(screen);
}
