// Renders the sixteen-card screen to PNG files, in the looks of betting open, of the rings turning and of a won
// draw, for eyes, not for CTest: card16-screenshot [output directory]
#include "games/card16/Card16ResultDisplay.h"
#include "games/card16/Card16Table.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/card16/ui/ChipStackItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "support/SceneShot.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QApplication>
#include <QDir>

namespace {
// Paints a stake on a cell with no board or balance behind it: the amount as text and the stack at
// the frame for that amount. Zero or less clears the text, since an empty string is passed.
void stake(BetCellItem *cell, qint64 amount)
{
    cell->showBet(amount > 0 ? QString::number(amount) : QString());
    Card16ScreenItem::stackOf(cell)->gotoFrame(Card16Table::stackFrame(amount, 1));
}

// Puts the screen into a resting look. Both rings take one angle, and visibility is set both ways,
// so a clip shown for an earlier picture is hidden again when the new look does not want it.
void rest(Card16ScreenItem *screen, const Card16ResultDisplay::Look &look)
{
    screen->card16_wheel->setWheelRotation(look.angle);
    screen->card16_wheel->setInnerRotation(look.angle);
    screen->street_win->gotoLabel(look.rankLabel);
    screen->suite_win->gotoLabel(look.suitLabel);
    screen->street_win->setVisible(look.rankAndSuit);
    screen->suite_win->setVisible(look.rankAndSuit);
    screen->winTweens->setVisible(look.bonus);
    screen->card16_bonusAnim->setVisible(look.bonus);
    screen->mc_tween->gotoFrame(look.tweenFrame);
    screen->bonusAnimWindow->gotoFrame(look.bonusFrame);
}
} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is built; the
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Under manual time the animations wait for advance(), so the pictures do not depend on how
    // fast the program runs.
    TimeSource::instance().setManual(true);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    QGraphicsScene scene(0, 0, 1280, 720);
    // The scene owns the item from addItem() on. Removing it near the end hands it back, and the
    // stage's scene then takes it over.
    auto *screen = new Card16ScreenItem;
    scene.addItem(screen);

    screen->player_txt->setText(QStringLiteral("demo"));
    screen->unique_id_txt->setText(QStringLiteral("48213"));
    screen->card16_DrawTime->setText(QStringLiteral("22:42"));
    screen->timer_mc_16->setSeconds(47);
    screen->tovak_balance_txt->setText(QStringLiteral("1834.50"));
    screen->totalBet_txt->setText(QStringLiteral("182.00"));
    screen->win_txt->setText(QStringLiteral("0.00"));
    screen->card16_info_txt->setText(QStringLiteral("PLACE YOUR CHIPS!"));
    for (ButtonItem *b :
         {screen->card16_double_btn, screen->card16_clear_btn, screen->card16_bet_btn, screen->card16_info_btn})
        b->setFrame(2);
    screen->chip_3->setSelectedLook(true);
    // 10 on the hearts row, 50 on QS, 2 on AC, 100 on KD.
    stake(screen->suite_heart, 10);
    // A stake on the row shows on each of its four cards as well; with no board to spread it, the
    // cells are set by hand.
    for (BetCellItem *cell : {screen->heart_11, screen->heart_12, screen->heart_13, screen->heart_14})
        stake(cell, 10);
    stake(screen->spade_12, 50);
    stake(screen->club_14, 2);
    stake(screen->diamond_13, 100);
    screen->card16_autoclaim_enable_btn->setFrame(2);

    // The two lists run in step: slot 0 shows card 5 with bonus 1, slot 1 card 12 with bonus 3.
    // The times fall by two minutes a slot, from 22:40 to 22:22.
    const int history[] = {5, 12, 0, 15, 8, 3, 10, 6, 13, 1};
    const int bonuses[] = {1, 3, 1, 1, 2, 1, 1, 1, 1, 1};
    for (int i = 0; i < 10; ++i) {
        // The face is dereferenced without a check, so the list may hold nothing but card numbers
        // the table knows.
        const HistoryStrip::Face face = *Card16Table::historyFace(history[i]);
        screen->card16_historyStrip->setSlot(i, face.name, QColor(face.red ? 0xffff0000 : 0xff000000),
                                             QStringLiteral("22:%1").arg(40 - 2 * i), face.suitLabel, bonuses[i]);
    }
    // Rests on card 5, the same card as in slot 0 of the strip.
    rest(screen, Card16ResultDisplay::onEntry(5, {QStringLiteral("5")}, {1}));
    screen->highlight_mc->show();
    saveSceneShot(scene, dir + QStringLiteral("/card16-betting.png"));

    // The rings turning, half way to AC.
    const Card16Spin spin = *Card16Spin::toCard(15, -22.5, -22.5);
    screen->street_win->hide();
    screen->suite_win->hide();
    screen->highlight_mc->hide();
    screen->Bonus_Anim->show();
    screen->Bonus_Anim->play(20, true);
    // Both angles are taken from the spin itself, at 1500, so the clock has no part in them. Each
    // ring is asked for separately because it follows its own course.
    screen->card16_wheel->setWheelRotation(spin.outerAt(1500));
    screen->card16_wheel->setInnerRotation(spin.innerAt(1500));
    screen->timer_mc_16->setSeconds(117);
    screen->card16_info_txt->setText(QStringLiteral("No More Bets."));
    // Moves the animation started above on from its start before the picture is taken.
    TimeSource::instance().advance(200);
    for (ButtonItem *b :
         {screen->card16_double_btn, screen->card16_clear_btn, screen->card16_bet_btn, screen->card16_info_btn})
        b->setFrame(1);
    for (BetCellItem *cell : screen->boardCells())
        cell->setEnabled(false);
    for (ChipItem *chip : screen->chips())
        chip->setEnabled(false);
    saveSceneShot(scene, dir + QStringLiteral("/card16-spin.png"));

    // A won draw with a bonus: AC, times 2.
    screen->Bonus_Anim->stop();
    screen->Bonus_Anim->hide();
    rest(screen, Card16ResultDisplay::afterDraw(15, 2));
    // These two lines come after rest(), which has turned both rings to the look's angle. They
    // leave each ring at the end of its own spin and would be overwritten if they came first.
    screen->card16_wheel->setWheelRotation(spin.outerTo());
    screen->card16_wheel->setInnerRotation(spin.innerTo());
    screen->highlight_mc->show();
    screen->highlight_mc->playPulse();
    screen->card16_wheelBlinks->show();
    screen->card16_wheelBlinks->play(4, true);
    screen->glow_rotation_mc->show();
    screen->glow_rotation_mc->playGlow();
    // club_14 is AC, card 15, the one drawn.
    screen->club_14->setFrame(3);
    screen->win_txt->setText(QStringLiteral("1200.00"));
    screen->card16_info_txt->setText(Card16ResultDisplay::infoText(Money::fromPoints(1200)));
    screen->card16_win_popup->setWin(QStringLiteral("1200"));
    screen->card16_win_popup->setBonus(2);
    screen->card16_win_popup->popUp();
    screen->wincoin->playShower();
    // One step, taken after everything has been started, carries the pulse, blinks, glow, popup
    // and coins forward together.
    TimeSource::instance().advance(800);
    saveSceneShot(scene, dir + QStringLiteral("/card16-win.png"));

    // The same on a full-HD window: the stage scales the design up.
    scene.removeItem(screen);
    // Declared after the application, so it is destroyed before it, as widgets must be.
    Stage stage;
    stage.stageScene()->addItem(screen);
    stage.resize(1920, 1080);
    stage.show();
    // Lets the pending resize and show events be handled, so that grab() sees the scaled layout.
    QCoreApplication::processEvents();
    stage.grab().save(dir + QStringLiteral("/card16-fullhd.png"));
    qInfo("%s", qPrintable(dir + QStringLiteral("/card16-fullhd.png")));
    return 0;
}
