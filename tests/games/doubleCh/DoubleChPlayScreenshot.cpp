// Renders the double chance screen as a signed-in terminal plays it against the in-process game server: betting,
// the wheels mid-spin, the result, and the information page. For eyes, not for CTest:
// doublech-play-screenshot [output directory]
#include "support/DoubleChFixture.h"
#include "support/SceneShot.h"

#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/ui/ChipItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void save(DoubleChFixture &f, const QString &path)
{
    saveSceneShot(*f.app().stage()->stageScene(), path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    DoubleChFixture f;
    f.alignDraw(40);
    if (!f.signIn() || !f.enterGame(Screen::DOUBLE_CHANCE_SCREEN))
        return 1;
    DoubleChScreenItem *v = f.doubleCh().view();
    f.click(v->chips()[3]);
    f.click(v->andarCells()[5]);
    f.click(v->baharCells()[4]);
    f.click(v->doubleCells()[45]);
    f.click(v->columnHeaders()[7]);
    f.server().setResult(GameKind::DoubleChance, GameServer::NextDraw, 45, 2);
    f.click(v->double_buy_btn);
    f.settle();
    f.click(v->doubleCells()[12]);
    f.seconds(2);
    save(f, dir + QStringLiteral("/doublech-play-betting.png"));

    f.runToEnd();
    f.frames(70);
    save(f, dir + QStringLiteral("/doublech-play-spin.png"));
    f.frames(90);
    f.runSeconds(1);
    save(f, dir + QStringLiteral("/doublech-play-result.png"));

    f.seconds(6);
    f.click(v->double_info_btn);
    f.settle();
    save(f, dir + QStringLiteral("/doublech-play-info.png"));
    return 0;
}
