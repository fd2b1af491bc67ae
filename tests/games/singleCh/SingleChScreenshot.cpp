// Renders the single chance screen to PNG files, in the looks of betting open, of the spin, of a won draw and of
// the insufficient-balance pop-up, for eyes, not for CTest: singlech-screenshot [output directory]
#include "games/singleCh/SingleChDisplay.h"
#include "games/singleCh/SingleChTable.h"
#include "games/singleCh/SingleChWheel.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChChipStackItem.h"
#include "games/singleCh/ui/SingleChHistoryItem.h"
#include "games/singleCh/ui/SingleChInsufficientItem.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include "support/SceneShot.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace {

// Sets only what the screen shows, with no bet placed behind it. The amount is broken into chips
// by chipStack(), so 713 is drawn as 500, 100, 100, 10, 2 and 1. The digit is used as an index
// into positions() and must be one it holds.
void stake(SingleChScreenItem *screen, int digit, qint64 amount)
{
    screen->positions()[digit]->showBet(QString());
    screen->stack(digit)->setStack(SingleChTable::chipStack(amount), amount);
}

// Text, colour and bar all come from the same number of seconds, so a shot can't show them
// disagreeing.
void showClock(SingleChScreenItem *screen, int secondsLeft)
{
    screen->s2w_time_txt->setText(SingleChDisplay::clockText(secondsLeft));
    screen->s2w_time_txt->setColor(QColor::fromRgba(
        SingleChDisplay::clockIsRed(secondsLeft) ? SingleChDisplay::ClockRed : SingleChDisplay::ClockBlack));
    screen->s2w_timer_masktop->setX(SingleChDisplay::timerBarPosition(secondsLeft));
}
} // namespace

// One screen serves all four shots and no game runs behind it. Whatever a shot sets stays for the
// next one until it is changed by hand, so the order of the blocks matters.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin as it is built. With
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // From here time moves by the advance() calls below, not by how fast the program runs.
    TimeSource::instance().setManual(true);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    // The scene takes ownership of the screen added to it, so nothing deletes the screen here.
    // Declared after the application, the scene is also destroyed before it.
    QGraphicsScene scene(0, 0, 1280, 720);
    auto *screen = new SingleChScreenItem;
    scene.addItem(screen);

    screen->player_txt->setText(QStringLiteral("demo"));
    screen->unique_id_txt->setText(QStringLiteral("48213"));
    screen->nextDraw_time->setText(QStringLiteral("10:44"));
    screen->s2wBalance_txt->setText(QStringLiteral("1834.50"));
    screen->s2w_balance_txt->setText(QStringLiteral("1834.50"));
    screen->s2w_total_bet_txt->setText(QStringLiteral("1215.00"));
    screen->s2w_totalwin_txt->setText(QStringLiteral("0.00"));
    screen->s2w_info_txt->setText(QString());
    screen->s2w_print_enable_btn->setFrame(2);
    screen->s2w_autoclaim_enable_btn->setFrame(1);
    showClock(screen, 72);
    screen->s2w_wheel->setWheelRotation(*SingleChWheel::angle(3));
    for (ChipItem *chip : screen->chips())
        chip->setSelectedLook(chip->value() == 10);
    // setPos() works in the glow's parent coordinates, so the glow lands on the chip only while
    // both share a parent coordinate system.
    screen->s2w_coin_glow->setPos(screen->s2w_coin_10->centerInParent());

    stake(screen, 1, 10);
    stake(screen, 3, 713);
    stake(screen, 4, 2);
    stake(screen, 7, 1000);
    stake(screen, 9, 490);
    screen->s2w_previous_btn->hide();

    // The three lists run in parallel, newest draw first: the third entries together are digit 0
    // at 10:38 with a bonus of 3.
    const QList<SingleChDisplay::HistoryBox> boxes = SingleChDisplay::historyBoxes(
        {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("9"),
         QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("6")},
        {QStringLiteral("10:42"), QStringLiteral("10:40"), QStringLiteral("10:38"), QStringLiteral("10:36"),
         QStringLiteral("10:34"), QStringLiteral("10:32"), QStringLiteral("10:30"), QStringLiteral("10:28"),
         QStringLiteral("10:26"), QStringLiteral("10:24")},
        {1, 1, 3, 1, 1, 2, 1, 1, 1, 1});
    // The count comes from the boxes computed above, so the panel must have a box for each of
    // them.
    for (int i = 0; i < boxes.size(); ++i) {
        const SingleChHistoryItem::Box &box = screen->s2w_hist_pannel->box(i);
        box.box->gotoFrame(boxes[i].frame);
        box.time_txt->setText(boxes[i].time);
        box.number_txt->setText(boxes[i].number);
        box.bonusnumber_txt->setText(boxes[i].bonusNumber);
        box.bns->gotoFrame(boxes[i].bonusFrame);
    }
    screen->s2w_his_high->show();

    screen->s2w_msg->showMessage(QStringLiteral("place_chip"));
    screen->s2w_msg->playFromStart();
    // The banner has to be started before time is advanced, or the shot would show its first
    // moment.
    TimeSource::instance().advance(600);
    saveSceneShot(scene, dir + QStringLiteral("/singlech-betting.png"));

    // The spin, halfway.
    screen->s2w_msg->gotoFrame(1);
    // Hidden by hand, as are the cells disabled below; the last shot has to bring back what it
    // needs.
    for (ButtonItem *b : {screen->s2w_odd_btn, screen->s2w_even_btn, screen->s2w_double_btn, screen->s2w_clear_btn,
                          screen->s2w_bet_btn})
        b->hide();
    for (BetCellItem *cell : screen->positions())
        cell->setEnabled(false);
    showClock(screen, 118);
    screen->s2w_wheel->setWheelRotation(77.5);
    screen->s2w_center_bonus_anim->show();
    screen->s2w_center_bonus_anim->gotoFrame(7);
    saveSceneShot(scene, dir + QStringLiteral("/singlech-spin.png"));

    // A won draw: 7 with a bonus of 3.
    screen->s2w_center_bonus_anim->hide();
    // Wheel, centre text and highlight must all name the same digit, 7.
    screen->s2w_wheel->setWheelRotation(*SingleChWheel::angle(7));
    screen->s2w_wheel_glow->show();
    screen->s2w_wheel_glow->gotoFrame(20);
    screen->s2w_center_result_txt->setText(QStringLiteral("7"));
    screen->s2w_center_result->show();
    screen->s2w_center_result->gotoFrame(12);
    screen->s2w_center_bonus->gotoFrame(3);
    screen->s2w_center_bonus_final->show();
    screen->s2w_center_bonus_final->gotoFrame(12);
    screen->s2w_high7->gotoFrame(10);
    // The 1000 staked on 7 at nine times, the rate at which the ticket tests pay 18 for 2, makes
    // 9000, and the bonus of 3 makes it 27000.
    screen->s2w_totalwin_txt->setText(QStringLiteral("27000.00"));
    screen->s2w_win_popup->setWin(QStringLiteral("27000"));
    screen->s2w_win_popup->setBonus(3);
    screen->s2w_win_popup->popUp();
    screen->s2w_msg->showMessage(QStringLiteral("you_win"));
    screen->s2w_msg->playFromStart();
    // Moves the pop-up and the banner on together, both having been started above.
    TimeSource::instance().advance(700);
    saveSceneShot(scene, dir + QStringLiteral("/singlech-win.png"));

    // The insufficient-balance pop-up over an open board.
    screen->s2w_win_popup->dismiss();
    screen->s2w_wheel_glow->hide();
    screen->s2w_msg->showMessage(QStringLiteral("top_up"));
    screen->s2w_msg->playFromStart();
    // Undoes the disabling done for the spin shot, so that the board looks open again.
    for (BetCellItem *cell : screen->positions())
        cell->setEnabled(true);
    screen->s2w_odd_btn->show();
    screen->s2w_even_btn->show();
    screen->insufficient_balance->popUp();
    TimeSource::instance().advance(700);
    saveSceneShot(scene, dir + QStringLiteral("/singlech-topup.png"));
    return 0;
}
