#include "app/TerminalGames.h"
#include "support/TerminalFixture.h"

#include "games/card16/screen/Card16Screen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"

#include <QTest>

namespace {

// The terminal with the games it runs in the application, in place of the fixture's placeholders.
class AppFixture : public TerminalFixture
{
public:
    AppFixture() : TerminalFixture(Start::Later) { start(); }
    ~AppFixture() override = default;

protected:
    void prepare(TerminalApp &app) override { m_games = std::make_unique<TerminalGames>(app); }

private:
    std::unique_ptr<TerminalGames> m_games;
};

} // namespace

// The lobby's icons open the games the application registers.
class TerminalGamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSixteenCardIconOpensTheGame()
    {
        AppFixture f;
        QVERIFY(f.signIn());
        QVERIFY(f.enterGame(Screen::CARD16_SCREEN));
        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
        QVERIFY(f.find(QStringLiteral("card16_wheel")));
        QVERIFY(f.find(QStringLiteral("card16_bet_btn")));
        // Leaving through the exit box goes back to the lobby.
        f.app().Exit_Game();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }
};

QTEST_MAIN(TerminalGamesTest)
#include "TerminalGamesTest.moc"
