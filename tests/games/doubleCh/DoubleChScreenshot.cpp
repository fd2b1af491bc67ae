// Renders the double chance screen to PNG files, betting open, mid-spin and after a won draw, for eyes, not for
// CTest: doublech-screenshot [output directory]
#include "games/doubleCh/DoubleChHistory.h"
#include "games/doubleCh/DoubleChSpin.h"
#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/DoubleChWheel.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChCenterItem.h"
#include "games/doubleCh/ui/DoubleChHistoryItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"
#include "games/doubleCh/ui/DoubleChTooltipItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "support/SceneShot.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>

namespace {
// Keeps the bar's length, colour and digits in step. The colour tests run from the lowest limit
// up, so 10 gives red, 11 to 20 yellow and 21 or more green.
void setTimer(DoubleChTimerBarItem *bar, int secondsLeft)
{
    // The frame counts the seconds gone out of 120: 47 left shows frame 73, 118 left shows frame
    // 2.
    bar->gotoFrame(120 - secondsLeft);
    bar->showLayer(secondsLeft <= 10 ? DoubleChTimerBarItem::Layer::Red
                                     : secondsLeft <= 20 ? DoubleChTimerBarItem::Layer::Yellow
                                                         : DoubleChTimerBarItem::Layer::Green);
    bar->secondsText()->setText(QString::number(secondsLeft));
}
} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, whose constructor loads the platform plugin. With the
    // offscreen plugin no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On a manual clock the animations stand where the advance() calls below put them, not where
    // the speed of the machine would.
    TimeSource::instance().setManual(true);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    QGraphicsScene scene(0, 0, 1280, 720);
    auto *screen = new DoubleChScreenItem;
    scene.addItem(screen);

    screen->player_txt->setText(QStringLiteral("Welcome,demo"));
    screen->unique_id_txt->setText(QStringLiteral("48214"));
    screen->double_drawTime->setText(QStringLiteral("22:44"));
    screen->double_autoclaim_enable_btn->setFrame(2);
    screen->double_print_enable_btn->setFrame(2);
    setTimer(screen->timer_slide, 47);
    screen->double_balance_txt->setText(QStringLiteral("1834.50"));
    screen->double_total_bet_txt->setText(QStringLiteral("137"));
    screen->double_total_win_txt->setText(QStringLiteral("0"));
    screen->double_info_txt->setText(QStringLiteral("Place your bets."));
    screen->status_bar_mc->showMessage(QStringLiteral("Place your bets."));
    TimeSource::instance().advance(300);
    screen->chips()[3]->setSelectedLook(true);
    screen->double_coinGlow->placeOn(screen->chips()[3]);

    // The list is indexed with DoubleChTable's cell numbers, here and for the winners further
    // down, so its order has to match the table's.
    const QList<DoubleChCellItem *> cells = screen->boardCells();
    const QList<std::pair<int, int>> stakes = {
        {DoubleChTable::andarCell(7), 20}, {DoubleChTable::baharCell(4), 10}, {DoubleChTable::doubleCell(45), 10},
        {DoubleChTable::doubleCell(7), 5},  {DoubleChTable::doubleCell(70), 2}, {DoubleChTable::doubleCell(99), 1000},
    };
    for (const auto &[cell, amount] : stakes)
        cells[cell]->showBet(QString::number(amount));
    // A held row: every number of row 3 has a chip.
    for (int units = 0; units < 10; ++units)
        cells[DoubleChTable::doubleCell(30 + units)]->showBet(QStringLiteral("10"));
    screen->rowHeaders()[3]->setHighlighted(true);

    // Four lists read by position: units digit, tens digit, number, bonus. The second entries 5,
    // 4, 45 and 2 make one draw, so a change in one list needs its partners changed too.
    const QList<DoubleChHistory::Slot> history = DoubleChHistory::fill(
        {7, 5, 0, 3, 9, 1, 6, 2, 8, 4}, {0, 4, 9, 3, 1, 5, 6, 7, 2, 8}, {7, 45, 90, 33, 19, 51, 66, 72, 28, 84},
        {1, 2, 1, 1, 5, 1, 1, 3, 1, 1});
    for (int i = 0; i < history.size(); ++i)
        screen->wheel_number_history->setSlot(i, history[i].bonus, history[i].andar, history[i].bahar, history[i].number);

    // At rest on the last result, 07.
    screen->setOuterRotation(*DoubleChWheel::outerFinal(0));
    // The outer wheel carries the tens and the inner the units. The angles are optionals, empty
    // for a digit outside 0 to 9, hence the dereference.
    screen->setInnerRotation(*DoubleChWheel::innerFinal(7));
    screen->doubleCenter->showResult(DoubleChTable::twoDigits(7), 1);
    // 45 holds a chip of 10 and a number pays 90 times, which gives the 900.
    screen->double_tooltip->showAt(QPointF(760, 330), QStringLiteral("NUMBER"), QStringLiteral("45"), QStringLiteral("10"), QStringLiteral("900"));
    saveSceneShot(scene, dir + QStringLiteral("/doublech-betting.png"));

    // Mid-spin towards 45, betting closed.
    screen->double_tooltip->hide();
    for (DoubleChCellItem *cell : cells)
        cell->setEnabled(false);
    setTimer(screen->timer_slide, 118);
    screen->double_info_txt->setText(QStringLiteral("For Amusement Only No Cash Value"));
    screen->status_bar_mc->showMessage(QStringLiteral("For Amusement Only No Cash Value"));
    screen->doubleCenter->gotoFrame(1);
    screen->Bonus_Anim->show();
    screen->Bonus_Anim->gotoFrame(9);
    DoubleChSpin spin = *DoubleChSpin::to(4, 5);
    // Sixty steps leave both wheels turning: the outer has gone 723 of its 1089 degrees, from 315
    // to 1038, and the inner is 29 steps into its second run, at -310.5.
    for (int frame = 0; frame < 60; ++frame)
        spin.step();
    screen->setOuterRotation(spin.outerAngle());
    screen->setInnerRotation(spin.innerAngle());
    TimeSource::instance().advance(200);
    saveSceneShot(scene, dir + QStringLiteral("/doublech-spin.png"));

    // The wheels stop on 45 with a bonus of 2 and a win.
    while (!spin.isFinished())
        spin.step();
    // The same spin has been stepped on to frame 151, so these are the final angles, 1404 for the
    // tens digit 4 and -1008 for the units digit 5.
    screen->setOuterRotation(spin.outerAngle());
    screen->setInnerRotation(spin.innerAngle());
    screen->Bonus_Anim->hide();
    screen->wheel_1_txt->setText(QStringLiteral("4"));
    screen->wheel_2_txt->setText(QStringLiteral("5"));
    screen->outerArrow->show();
    screen->innerArrow->show();
    screen->doubleCenter->showResult(DoubleChTable::twoDigits(45), 2);
    // Marks the winning cells whether or not a chip lies there: andar 5 wins with 45 but has none.
    for (int cell : DoubleChTable::winningCells(45))
        cells[cell]->showWinner();
    // 10 on bahar 4 at 9 times and 10 on 45 at 90 times make 990, doubled by the bonus to 1980.
    // The balance follows as 1834.50 - 137 + 1980 = 3677.50.
    screen->double_total_win_txt->setText(QStringLiteral("1980"));
    screen->double_balance_txt->setText(QStringLiteral("3677.50"));
    screen->double_info_txt->setText(QStringLiteral("For Amusement Only No Cash Value"));
    screen->win_glow_rotation_mc->show();
    screen->win_glow_rotation_mc->playGlow();
    screen->doublewin_popup->setWin(QStringLiteral("1980"));
    screen->doublewin_popup->setBonus(2);
    screen->doublewin_popup->popUp();
    screen->coin_animation->playShower();
    // Comes after the glow, the popup and the coin shower have been started, so that the picture
    // catches them under way.
    TimeSource::instance().advance(900);
    saveSceneShot(scene, dir + QStringLiteral("/doublech-win.png"));
    return 0;
}
