#include "support/TerminalFixture.h"

#include "app/TerminalGames.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"

#include <QTest>

#include <memory>

namespace {

// The terminal as the application runs it: its four games made and registered by TerminalGames.
class ApplicationFixture : public TerminalFixture
{
public:
    ApplicationFixture() : TerminalFixture(Start::Later) { start(); }

protected:
    void prepare(TerminalApp &app) override { m_games = std::make_unique<TerminalGames>(app); }

private:
    std::unique_ptr<TerminalGames> m_games;
};

} // namespace

// The lobby's single chance icon opens the game itself, not a stand-in screen.
class SingleChLobbyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theIconOpensTheGame()
    {
        ApplicationFixture f;
        QVERIFY(f.signIn());
        QVERIFY(f.enterGame(Screen::SINGLE_CHANCE_SCREEN));
        f.settle();
        QVERIFY(dynamic_cast<SingleChScreenItem *>(f.currentScreen()));
        QVERIFY(f.find(QStringLiteral("s2w_wheel")));
        f.click(f.find<ButtonItem>(QStringLiteral("s2w_close_btn")));
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }
};

QTEST_MAIN(SingleChLobbyTest)
#include "SingleChLobbyTest.moc"
