#include "support/Card12Fixture.h"

#include "games/core/DrawTimer.h"
#include "games/placeholder/PlaceholderGame.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString QuitHeader = QStringLiteral("Confirmation");
const QString QuitMessage = QStringLiteral("Are you sure you want quit this app?");
const QString GameHeader = QStringLiteral("Exit to Lobby");
const QString GameMessage = QStringLiteral("Are you sure you want to leave this game?");

} // namespace

// The one confirmation box on every screen, Escape and Back, the close and minimise controls, and the lock-down.
class ExitBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsAndYesByScreen_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("opener"); // a key, or the objectName of the screen's close control
        QTest::addColumn<bool>("quitBox");
        const auto login = Screen::LOGIN_SCREEN;
        const auto lobby = Screen::LOBBY_SCREEN;
        QTest::newRow("Escape on the sign-in screen") << login << QStringLiteral("Escape") << true;
        QTest::newRow("Back on the sign-in screen") << login << QStringLiteral("Back") << true;
        QTest::newRow("close control on the sign-in screen") << login << QStringLiteral("loginCloseBtn") << true;
        QTest::newRow("Escape in the lobby") << lobby << QStringLiteral("Escape") << true;
        QTest::newRow("close control in the lobby") << lobby << QStringLiteral("lobbyCloseBtn") << true;
        QTest::newRow("Escape on the twelve-card screen") << Screen::CARD12_SCREEN << QStringLiteral("Escape") << false;
        QTest::newRow("Back on the single chance screen")
            << Screen::SINGLE_CHANCE_SCREEN << QStringLiteral("Back") << false;
        QTest::newRow("close control of the double chance screen")
            << Screen::DOUBLE_CHANCE_SCREEN << QStringLiteral("closeBtn") << false;
    }
    void textsAndYesByScreen()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, opener);
        QFETCH(bool, quitBox);
        TerminalFixture t;
        if (screen != Screen::LOGIN_SCREEN)
            QVERIFY(t.signIn());
        if (screen != Screen::LOGIN_SCREEN && screen != Screen::LOBBY_SCREEN)
            QVERIFY(t.enterGame(screen));
        QSignalSpy quit(&t.app(), &TerminalApp::quitRequested);
        ExitBoxItem *box = t.exitBox();
        QVERIFY(box);
        QVERIFY(!box->isVisible());

        if (opener == QLatin1String("Escape"))
            t.key(Qt::Key_Escape);
        else if (opener == QLatin1String("Back"))
            t.key(Qt::Key_Back);
        else
            t.click(t.find(opener));
        QVERIFY(box->isVisible());
        QCOMPARE(box->header->text(), quitBox ? QuitHeader : GameHeader);
        QCOMPARE(box->msg->text(), quitBox ? QuitMessage : GameMessage);

        // Escape again while the box is up changes nothing.
        t.key(Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QCOMPARE(box->header->text(), quitBox ? QuitHeader : GameHeader);

        t.click(box->Btn_Yes);
        QVERIFY(!box->isVisible());
        if (quitBox) {
            QCOMPARE(quit.size(), 1);
            QCOMPARE(t.app().currentScreen(), screen);
        } else {
            QCOMPARE(quit.size(), 0);
            QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!t.game(screen).drawTimer()->isRunning());
        }
    }

    void noAndTheBackdropCancel_data()
    {
        QTest::addColumn<bool>("backdrop");
        QTest::newRow("No") << false;
        QTest::newRow("a press on the backdrop") << true;
    }
    void noAndTheBackdropCancel()
    {
        QFETCH(bool, backdrop);
        TerminalFixture t;
        QVERIFY(t.signIn());
        QVERIFY(t.enterGame(Screen::CARD16_SCREEN));
        QSignalSpy quit(&t.app(), &TerminalApp::quitRequested);
        ExitBoxItem *box = t.exitBox();
        t.key(Qt::Key_Escape);
        QVERIFY(box->isVisible());
        // While the box is up the screen beneath takes no press.
        QSignalSpy closePressed(t.find<ButtonItem>(QStringLiteral("closeBtn")), &ButtonItem::pressed);
        if (backdrop)
            t.clickAt(box->Base, QPointF(20, 20));
        else
            t.click(box->Btn_No);
        QVERIFY(!box->isVisible());
        QCOMPARE(closePressed.size(), 0);
        QCOMPARE(quit.size(), 0);
        QCOMPARE(t.app().currentScreen(), Screen::CARD16_SCREEN);
        QVERIFY(t.game(Screen::CARD16_SCREEN).drawTimer()->isRunning());
    }

    void yesActsOnTheScreenCurrentAtThePress_data()
    {
        QTest::addColumn<Screen>("game");
        QTest::addColumn<bool>("boxStays");
        QTest::newRow("sixteen cards leave it up") << Screen::CARD16_SCREEN << true;
        QTest::newRow("twelve cards hide it on entry") << Screen::CARD12_SCREEN << false;
    }
    void yesActsOnTheScreenCurrentAtThePress()
    {
        // A quit box opened in the lobby while an entry is out stays up, with its texts, over the sixteen-card
        // screen; its Yes then closes the game instead of quitting. The twelve-card entry hides it.
        QFETCH(Screen, game);
        QFETCH(bool, boxStays);
        std::unique_ptr<TerminalFixture> rig;
        if (game == Screen::CARD12_SCREEN)
            rig = std::make_unique<Card12Fixture>();
        else
            rig = std::make_unique<TerminalFixture>();
        TerminalFixture &t = *rig;
        QVERIFY(t.signIn());
        t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::delay(300)});
        t.click(game == Screen::CARD12_SCREEN ? t.lobby()->jokerGameIcon : t.lobby()->card16GameIcon);
        t.key(Qt::Key_Escape);
        ExitBoxItem *box = t.exitBox();
        QVERIFY(box->isVisible());
        QTRY_COMPARE(t.app().currentScreen(), game);
        QCOMPARE(box->isVisible(), boxStays);
        if (!boxStays)
            return;
        QCOMPARE(box->header->text(), QuitHeader);
        t.key(Qt::Key_Escape);
        QCOMPARE(box->msg->text(), QuitMessage);

        QSignalSpy quit(&t.app(), &TerminalApp::quitRequested);
        t.click(box->Btn_Yes);
        QCOMPARE(quit.size(), 0);
        QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!t.game(Screen::CARD16_SCREEN).drawTimer()->isRunning());
    }

    void minimisingPausesNothing()
    {
        TerminalFixture t;
        t.click(t.login()->loginMinimizeBtn);
        QTRY_VERIFY(t.app().stage()->windowState() & Qt::WindowMinimized);
        t.app().stage()->showNormal();
        QVERIFY(t.signIn());
        t.server().setNextReplies(QStringLiteral("startgame"),
                                  {Scripted::reply(TerminalFixture::entryReply(Screen::CARD12_SCREEN, 30, 301))});
        QVERIFY(t.enterGame(Screen::CARD12_SCREEN));
        t.click(t.find(QStringLiteral("minimizeBtn")));
        QTRY_VERIFY(t.app().stage()->windowState() & Qt::WindowMinimized);
        QCOMPARE(t.find<TextItem>(QStringLiteral("countdown"))->text(), QStringLiteral("90"));
        t.advance(3000);
        QCOMPARE(t.game(Screen::CARD12_SCREEN).drawTimer()->secondsLeft(), 87);
        QCOMPARE(t.find<TextItem>(QStringLiteral("countdown"))->text(), QStringLiteral("87"));
    }

    void theWindowIsTheTerminals()
    {
        TerminalFixture t;
        LoginScreen *login = t.login();
        // The right button still reaches the screens (the boards take bets back with it).
        QSignalSpy right(login->LoginButton, &ButtonItem::rightPressed);
        t.click(login->LoginButton, Qt::RightButton);
        QCOMPARE(right.size(), 1);
        QCOMPARE(t.app().stage()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(t.app().stage()->viewport()->contextMenuPolicy(), Qt::NoContextMenu);
        // Only the terminal's own quit closes the window.
        QVERIFY(!t.app().stage()->close());
        QVERIFY(t.app().stage()->isVisible());
        t.key(Qt::Key_F4, Qt::AltModifier);
        QVERIFY(t.app().stage()->isVisible());
        QCOMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
    }
};

QTEST_MAIN(ExitBoxTest)
#include "ExitBoxTest.moc"
