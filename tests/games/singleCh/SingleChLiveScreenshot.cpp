// Renders the single chance screen of a terminal signed in to the in-process game server to PNG files: betting,
// the spin, a won draw and the information page on its unclaimed tickets and its rules. For eyes, not for CTest:
// singlech-live-screenshot [output directory]
#include "support/SceneShot.h"
#include "support/SingleChFixture.h"

#include "games/info/InfoPage.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

void save(SingleChFixture &f, const QString &path)
{
    QCoreApplication::processEvents();
    saveSceneShot(*f.app().stage()->stageScene(), path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    SingleChFixture f;
    f.app().settings().setAutoClaim_enabled(false);
    f.alignDraw(40);
    if (!f.signIn() || !f.enterGame(Screen::SINGLE_CHANCE_SCREEN))
        return 1;
    f.settle();
    SingleChScreenItem *v = f.singleCh().view();
    f.click(v->s2w_coin_10);
    f.click(v->s2w_bet7);
    f.click(v->s2w_bet7);
    f.click(v->s2w_coin_2);
    f.click(v->s2w_odd_btn);
    f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 7, 3);
    f.click(v->s2w_bet_btn);
    f.settle();
    f.click(v->s2w_coin_50);
    f.click(v->s2w_bet0);
    f.click(v->s2w_bet0);
    f.click(v->s2w_bet4);
    f.advance(300);
    save(f, dir + QStringLiteral("/singlech-live-betting.png"));

    f.runToEnd();
    f.frames(70);
    save(f, dir + QStringLiteral("/singlech-live-spin.png"));
    f.frames(120);
    f.advance(500);
    save(f, dir + QStringLiteral("/singlech-live-result.png"));
    f.advance(2000);
    save(f, dir + QStringLiteral("/singlech-live-win.png"));
    f.seconds(6);

    f.click(v->s2w_info_btn);
    f.settle();
    f.advance(200);
    save(f, dir + QStringLiteral("/singlech-live-unclaimed.png"));
    f.game().infoPage()->showTab(InfoTab::Rules);
    f.settle();
    save(f, dir + QStringLiteral("/singlech-live-rules.png"));
    return 0;
}
