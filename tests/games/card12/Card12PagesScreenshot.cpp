// Renders the advance-draw page and the settings page open over the twelve-card screen to PNG files, from a
// terminal signed in to the in-process game server. For eyes, not for CTest:
// card12-pages-screenshot [output directory]
#include "support/Card12Fixture.h"
#include "support/SceneShot.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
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

void save(Card12Fixture &f, const QString &path)
{
    saveSceneShot(*f.app().stage()->stageScene(), path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    Card12Fixture f;
    // Two seconds into a draw, so that betting stays open long enough.
    f.alignDraw(118);
    if (!f.signIn() || !f.enterGame(Screen::CARD12_SCREEN))
        return 1;
    Card12ScreenItem *view = f.card12().view();
    f.click(view->vessaChip_3);
    for (int card : {0, 5, 10})
        f.click(view->cardCells().at(card));
    f.click(view->vessaAdvanceBtn);
    Card12AdvancePageItem *page = f.card12().advancePage();
    if (!QTest::qWaitFor([page] { return !page->rows().isEmpty(); }, Card12Fixture::ReplyWaitMs))
        return 1;
    for (int row : {0, 1, 3})
        f.click(page->rows().at(row)->chkBox);
    f.runSeconds(5);
    QCoreApplication::processEvents();
    save(f, dir + QStringLiteral("/card12-advance-page.png"));

    f.click(page->advanceBtn);
    f.click(view->vessasettingsBtn);
    f.click(f.card12().settingsPage()->pelmarAutoBetBtn);
    QCoreApplication::processEvents();
    save(f, dir + QStringLiteral("/card12-settings-page.png"));
    return 0;
}
