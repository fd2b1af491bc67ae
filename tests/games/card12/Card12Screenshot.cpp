// Renders the twelve-card screen to PNG files, in the looks of betting open and of a won draw, for eyes, not
// for CTest: card12-screenshot [output directory]
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include "support/SceneShot.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

// Builds one Card12ScreenItem, sets its texts, buttons, chips and wheel by hand, and saves four
// pictures of it: betting open, a won draw, a spin with betting closed, and that same spin on a
// full-HD stage. The one screen is carried from picture to picture, so each block starts from what
// the block before left on and has to undo what must not show; the blocks cannot be reordered
// freely. The clock is manual and is moved by the advance() calls, which decide how far the
// animations have run when a picture is taken.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // with it no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before the screen exists, so that nothing on it starts out on real time.
    TimeSource::instance().setManual(true);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    QGraphicsScene scene(0, 0, 1280, 720);
    auto *screen = new Card12ScreenItem;
    scene.addItem(screen);

    screen->vessaPlayer_txt->setText(QStringLiteral("demo"));
    screen->vessaGameID_txt->setText(QStringLiteral("48213"));
    screen->card12_DrawTime->setText(QStringLiteral("10:42 PM"));
    screen->card12_MsgBox->setText(QStringLiteral("Welcome to Twelve Cards! Draws every two minutes."));
    screen->card12_MsgBox->start();
    // The strip has just been started and time stands still otherwise, so the picture shows the
    // message as it is four seconds into its run.
    TimeSource::instance().advance(4000);
    screen->vessaTimer_txt->setSeconds(47);
    screen->vessaBalanceAmt_txt->setText(QStringLiteral("1834.5"));
    screen->vessaBetAmt_txt->setText(QStringLiteral("165"));
    screen->vessaWinAmt_txt->setText(QString());
    screen->vessaInfo_txt->setText(QStringLiteral("Place Your Chips"));
    // Frame 2 is the live look of these buttons; the spin picture sets the same six to frame 1,
    // the grey one.
    for (ButtonItem *b : {screen->vessaDouble_btn, screen->vessaClear_btn, screen->vessaBet_btn, screen->vessaInfoBtn,
                          screen->vessasettingsBtn, screen->vessaAdvanceBtn})
        b->setFrame(2);
    screen->vessaChip_3->setSelectedLook(true);
    screen->vessaCoinGlow->placeOn(screen->vessaChip_3);
    TimeSource::instance().advance(300);
    screen->heart_12->showBet(QStringLiteral("50"));
    screen->spade_11->showBet(QStringLiteral("10"));
    screen->club_13->showBet(QStringLiteral("5"));
    screen->diamond_11->showBet(QStringLiteral("100"));
    screen->vessaAutoClaim_toggleBtn->setFrame(2);

    struct Entry
    {
        const char *name;
        bool red;
        const char *suit;
        const char *time;
        int bonus;
    };
    // Newest first, two minutes apart, from 10:38 PM down to 10:28 PM. The first entry is the
    // queen of hearts, which the wheel is turned to below.
    const Entry entries[] = {{"QH", true, "heart", "10:38 PM", 1},  {"JS", false, "spade", "10:36 PM", 3},
                             {"KD", true, "diamond", "10:34 PM", 1}, {"QC", false, "club", "10:32 PM", 1},
                             {"KH", true, "heart", "10:30 PM", 2},  {"JC", false, "club", "10:28 PM", 1}};
    // The bound is written out, so it has to change together with the number of entries; slot 0
    // takes the newest.
    for (int i = 0; i < 6; ++i)
        screen->card12_historyStrip->setSlot(i, QString::fromLatin1(entries[i].name),
                                             QColor(entries[i].red ? 0xffff0000 : 0xff000000),
                                             QString::fromLatin1(entries[i].time), QString::fromLatin1(entries[i].suit),
                                             entries[i].bonus);

    // At rest on the last result (QH): segment under the pointer.
    screen->vessaOuterWheel->setWheelRotation(-31);
    screen->highlight_mc->show();
    saveSceneShot(scene, dir + QStringLiteral("/card12-betting.png"));

    // A won draw with a bonus.
    screen->vessaTimer_txt->setSeconds(7);
    screen->vessaInfo_txt->setText(QStringLiteral("YOU WON! 150"));
    screen->vessaWinAmt_txt->setText(QStringLiteral("150"));
    // QColor built from such a number ignores the top byte, so this is plain opaque yellow.
    screen->vessaWinAmt_txt->setColor(QColor(0xffffff00));
    screen->vessaOuterWheel->setWheelRotation(901);
    screen->vessaWinText->setText(QString());
    screen->winTweens->show();
    screen->mc_tween->gotoFrame(1);
    screen->card12_bonusAnim->show();
    screen->bonusAnimWindow->gotoFrame(3);
    screen->glow_rotation_mc->show();
    screen->glow_rotation_mc->playGlow();
    screen->highlight_mc->playPulse();
    screen->spade_11->setFrame(3);
    screen->vessaWin_popUp->setWin(QStringLiteral("150"));
    screen->vessaWin_popUp->setBonus(3);
    screen->vessaWin_popUp->popUp();
    screen->coin_animation->playShower();
    // Glow, pulse, pop-up and coin shower were all started with the clock standing still; this
    // single step carries them 800 ms in together.
    TimeSource::instance().advance(800);
    saveSceneShot(scene, dir + QStringLiteral("/card12-win.png"));

    // The spin, half way.
    screen->vessaWin_popUp->dismiss();
    // From here to the hiding of highlight_mc the win look is taken down again, or it would show
    // in the spin picture. spade_11 goes from its frame 3 back to a plain bet of 10.
    screen->coin_animation->stop();
    screen->coin_animation->gotoFrame(1);
    screen->spade_11->showBet(QStringLiteral("10"));
    screen->glow_rotation_mc->hide();
    screen->winTweens->hide();
    screen->card12_bonusAnim->hide();
    screen->highlight_mc->hide();
    screen->Bonus_Anim->show();
    screen->Bonus_Anim->play(20, true);
    screen->vessaOuterWheel->setWheelRotation(517);
    screen->vessaInfo_txt->setText(QStringLiteral("No More Bets."));
    TimeSource::instance().advance(200);
    // Betting closed: the board and its buttons do not respond, the buttons are grey.
    for (ButtonItem *b : {screen->vessaDouble_btn, screen->vessaClear_btn, screen->vessaBet_btn, screen->vessaInfoBtn,
                          screen->vessasettingsBtn, screen->vessaAdvanceBtn})
        b->setFrame(1);
    for (BetCellItem *cell : screen->cardCells() + screen->suitCells() + screen->streetCells())
        cell->setEnabled(false);
    for (ChipItem *chip : screen->chips())
        chip->setEnabled(false);
    for (ButtonItem *b : screen->randomPicks())
        b->setEnabled(false);
    saveSceneShot(scene, dir + QStringLiteral("/card12-spin.png"));

    // The same on a full-HD window: the stage scales the design up, the wheel's cache must stay sharp.
    scene.removeItem(screen);
    Stage stage;
    // removeItem() left the screen without an owner; adding it here gives it to the stage's scene.
    stage.stageScene()->addItem(screen);
    stage.resize(1920, 1080);
    stage.show();
    // Delivers the pending show and resize events, so the stage is laid out before it is grabbed.
    // The design is 1280 by 720, so 1920 by 1080 is a scale of exactly 1.5 both ways.
    QCoreApplication::processEvents();
    // Grabs the widget rather than the scene, so the stage's own scaling is in the picture.
    stage.grab().save(dir + QStringLiteral("/card12-fullhd.png"));
    qInfo("%s", qPrintable(dir + QStringLiteral("/card12-fullhd.png")));
    return 0;
}
