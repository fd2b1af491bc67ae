/*
 * Drives the settings page and the screen's toggles by clicks and compares the button frames, the
 * settings getters and the stored flags after them. Every test gets its own fixture from init(),
 * and two of them start from the defaults of a fresh terminal without changing them first. On the
 * page frame 2 means on and frame 1 off, while the screen's music button runs the other way and
 * shows frame 2 when muted. The stored flag "soundEnabled" is likewise true while the sound is
 * muted.
 */
#include "support/Card12Fixture.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/LayerItem.h"
#include "terminal/LocalStore.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"

#include <QTest>

// The twelve-card settings page and the screen's sound and auto-claim toggles: each keeps the other in step,
// writes the store at once, and the settings come back after a restart of the terminal.
class Card12SettingsPageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pageSwitchesSurviveARestart();
    void screenTogglesKeepThePageInStep();
    void pageSwitchesWorkWhileBettingIsClosed();

private:
    void enterGame();
    // Looked up on each call, as is page(), so that no test holds a pointer from before
    // f->restart().
    Card12ScreenItem *view() const { return f->card12().view(); }
    Card12SettingsPageItem *page() const { return f->card12().settingsPage(); }
    // Reads a flag by its raw key, which checks the stored form apart from the typed getters.
    bool stored(const char *key) const { return f->app().settings().toggleBtns().flag(QString::fromLatin1(key)); }

    std::unique_ptr<Card12Fixture> f;
};

void Card12SettingsPageTest::init()
{
    f = std::make_unique<Card12Fixture>();
    // A port of 0 means the server is not listening. A failure in init() makes Qt Test skip the
    // test function.
    QVERIFY(f->server().port() != 0);
    STEP(enterGame());
}

void Card12SettingsPageTest::enterGame()
{
    // Two seconds into a draw, so that betting stays open long enough.
    STEP(f->signInAndEnterAt(118));
    // page() is not checked here, but the advance page and open betting are, since the clicks that
    // follow count on a built screen that takes them.
    QVERIFY(f->card12().advancePage());
    QVERIFY(f->card12().cycle().isBettingOpen());
}

void Card12SettingsPageTest::cleanup()
{
    // Without this the assignment in init() would build the next fixture while the old one was
    // still alive, and only then delete it.
    f.reset();
}

void Card12SettingsPageTest::pageSwitchesSurviveARestart()
{
    // A fresh terminal: sound on, auto claim on, auto bet off.
    QVERIFY(!view()->card12_SettingsPage->isVisible());
    QCOMPARE(page()->pelmarSoundBtn->frame(), 2);
    QCOMPARE(page()->pelmarAutoClaimBtn->frame(), 2);
    QCOMPARE(page()->pelmarAutoBetBtn->frame(), 1);
    // The Bet button is shown only while auto bet is off, so its visibility follows that switch in
    // the checks below.
    QVERIFY(view()->vessaBet_btn->isVisible());

    f->click(view()->vessasettingsBtn);
    QVERIFY(view()->card12_SettingsPage->isVisible());
    // Auto claim is on, and the info line says so.
    QCOMPARE(view()->vessaInfo_txt->text(), QStringLiteral("AUTO CLAIM ENABLED"));
    f->click(page()->pelmarSoundBtn);
    f->click(page()->pelmarAutoClaimBtn);
    f->click(page()->pelmarAutoBetBtn);
    QCOMPARE(page()->pelmarSoundBtn->frame(), 1);
    // Sound is now off: frame 1 on the page and frame 2 on the screen's button say the same thing.
    QCOMPARE(view()->vessaMusicBtn->frame(), 2);
    QCOMPARE(page()->pelmarAutoClaimBtn->frame(), 1);
    QCOMPARE(view()->vessaAutoClaim_toggleBtn->frame(), 1);
    QCOMPARE(page()->pelmarAutoBetBtn->frame(), 2);
    QVERIFY(!view()->vessaBet_btn->isVisible());
    QVERIFY(f->app().settings().muteSound());
    QVERIFY(!f->app().settings().autoClaim_enabled());
    QVERIFY(f->app().settings().autoBet_enabled());
    // The page's auto-claim switch leaves the info line alone.
    QCOMPARE(view()->vessaInfo_txt->text(), QStringLiteral("AUTO CLAIM ENABLED"));
    f->click(page()->close);
    QVERIFY(!view()->card12_SettingsPage->isVisible());

    // Nothing between the clicks and this restart asks for a save, so the values can only come
    // back if the clicks wrote them.
    f->restart();
    // Read before signing in again, so the settings belong to the terminal and do not wait for a
    // session.
    QVERIFY(f->app().settings().muteSound());
    QVERIFY(!f->app().settings().autoClaim_enabled());
    QVERIFY(f->app().settings().autoBet_enabled());
    STEP(enterGame());
    QCOMPARE(page()->pelmarSoundBtn->frame(), 1);
    QCOMPARE(view()->vessaMusicBtn->frame(), 2);
    QCOMPARE(page()->pelmarAutoClaimBtn->frame(), 1);
    QCOMPARE(view()->vessaAutoClaim_toggleBtn->frame(), 1);
    QCOMPARE(page()->pelmarAutoBetBtn->frame(), 2);
    QVERIFY(!view()->vessaBet_btn->isVisible());

    // And back: each switch is written again at once.
    f->click(view()->vessasettingsBtn);
    // Each switch is flipped once more, which returns all three to the defaults: sound on, auto
    // claim on, auto bet off.
    for (ButtonItem *button : {page()->pelmarSoundBtn, page()->pelmarAutoClaimBtn, page()->pelmarAutoBetBtn})
        f->click(button);
    // False here means the sound is on, as the flag follows the mute.
    QVERIFY(!stored("soundEnabled"));
    QVERIFY(stored("autoClaimEnabled"));
    QVERIFY(!stored("autoBetEnabled"));
    QVERIFY(view()->vessaBet_btn->isVisible());
    f->restart();
    QVERIFY(!f->app().settings().muteSound());
    QVERIFY(f->app().settings().autoClaim_enabled());
    QVERIFY(!f->app().settings().autoBet_enabled());
}

void Card12SettingsPageTest::screenTogglesKeepThePageInStep()
{
    // The page is never opened in this test, so its buttons have to follow the screen while
    // hidden.
    f->click(view()->vessaMusicBtn);
    QVERIFY(f->app().settings().muteSound());
    QCOMPARE(view()->vessaMusicBtn->frame(), 2);
    QCOMPARE(page()->pelmarSoundBtn->frame(), 1);
    QVERIFY(stored("soundEnabled"));

    f->click(view()->vessaAutoClaim_toggleBtn);
    QVERIFY(!f->app().settings().autoClaim_enabled());
    QCOMPARE(page()->pelmarAutoClaimBtn->frame(), 1);
    // Unlike the page's switch, the screen's toggle also writes the info line.
    QCOMPARE(view()->vessaInfo_txt->text(), QStringLiteral("AUTO CLAIM DISABLED"));
    QVERIFY(!stored("autoClaimEnabled"));
    f->click(view()->vessaAutoClaim_toggleBtn);
    QCOMPARE(view()->vessaInfo_txt->text(), QStringLiteral("AUTO CLAIM ENABLED"));
    QCOMPARE(page()->pelmarAutoClaimBtn->frame(), 2);

    f->click(view()->vessaMusicBtn);
    QVERIFY(!f->app().settings().muteSound());
    QCOMPARE(page()->pelmarSoundBtn->frame(), 2);

    // The purchase follows the toggle: print_stat 1 while it is off.
    f->click(view()->vessaAutoClaim_toggleBtn);
    // A stake has to lie on the board, because an empty board sends no purchase.
    f->click(view()->vessaChip_3);
    f->click(view()->cardCells().at(2));
    f->click(view()->vessaBet_btn);
    // The request travels over a real connection, so this waits in real time, not on the game
    // clock.
    QTRY_COMPARE_WITH_TIMEOUT(f->server().requestsTo(QStringLiteral("playbet")).size(), 1,
                              Card12Fixture::ReplyWaitMs);
    QCOMPARE(f->server().requestsTo(QStringLiteral("playbet")).first().fields.value(QStringLiteral("print_stat")),
             QStringLiteral("1"));
    QCOMPARE(f->server().requestsTo(QStringLiteral("playbet")).first().fields.value(QStringLiteral("advanceVarbl")),
             QStringLiteral("1"));
}

void Card12SettingsPageTest::pageSwitchesWorkWhileBettingIsClosed()
{
    // Opened while betting is still open, because the button is dead once it closes. Entry is at
    // 118 seconds left, so 110 seconds later about 8 remain and betting has closed.
    f->click(view()->vessasettingsBtn);
    f->runSeconds(110);
    QVERIFY(!f->card12().cycle().isBettingOpen());
    QVERIFY(view()->card12_SettingsPage->isVisible());

    f->click(page()->pelmarSoundBtn);
    QVERIFY(f->app().settings().muteSound());
    f->click(page()->pelmarAutoBetBtn);
    QVERIFY(f->app().settings().autoBet_enabled());
    QVERIFY(stored("autoBetEnabled"));

    // The screen's own toggles and the settings button wait for betting to open again.
    f->click(view()->vessaMusicBtn);
    // The page muted the sound just above; had this click counted, it would be on again.
    QVERIFY(f->app().settings().muteSound());
    f->click(view()->vessaAutoClaim_toggleBtn);
    QVERIFY(f->app().settings().autoClaim_enabled());
    // The page's close button still works now, but the last click shows that the page cannot be
    // reopened.
    f->click(page()->close);
    QVERIFY(!view()->card12_SettingsPage->isVisible());
    f->click(view()->vessasettingsBtn);
    QVERIFY(!view()->card12_SettingsPage->isVisible());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(Card12SettingsPageTest)
#include "Card12SettingsPageTest.moc"
