// Renders the sixteen-card screen as a user plays it, from a terminal signed in to the in-process game server:
// chips on cards, a row and a column, the rings turning, the won draw, the information page. For eyes, not for
// CTest: card16-play-screenshot [output directory]
#include "support/Card16Fixture.h"
#include "support/SceneShot.h"

#include "games/card16/screen/Card16Screen.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/info/InfoPage.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/Stage.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void save(Card16Fixture &f, const QString &path)
{
    saveSceneShot(*f.app().stage()->stageScene(), path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    Card16Fixture f;
    f.app().settings().setAutoClaim_enabled(false);
    f.signInAndEnterAt(40);
    if (QTest::currentTestFailed() || !f.view())
        return 1;
    Card16ScreenItem *v = f.view();
    f.click(v->chip_3);
    f.click(v->heart_12);
    f.click(v->suite_spade);
    f.click(v->chip_1);
    f.click(v->street_14);
    f.click(v->diamond_13);
    f.server().setResult(GameKind::Card16, GameServer::NextDraw, 13, 3); // AS, times 3
    f.click(v->card16_bet_btn);
    f.settle();
    f.click(v->chip_4);
    f.click(v->club_11);
    f.seconds(2);
    save(f, dir + QStringLiteral("/card16-play-betting.png"));

    f.runToEnd();
    f.frames(150);
    save(f, dir + QStringLiteral("/card16-play-spin.png"));
    f.seconds(8);
    save(f, dir + QStringLiteral("/card16-play-win.png"));

    f.seconds(5);
    f.click(v->card16_info_btn);
    f.settle();
    f.seconds(1);
    save(f, dir + QStringLiteral("/card16-play-info.png"));
    return 0;
}
