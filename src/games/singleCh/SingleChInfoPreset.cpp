#include "games/singleCh/SingleChInfoPreset.h"

#include "terminal/Screen.h"

InfoPageConfig SingleChInfoPreset::config()
{
    InfoPageConfig c;
    c.game = GameId::SINGLE_CHANCE;
    c.gate = int(Screen::SINGLE_CHANCE_SCREEN);
    c.firstTab = InfoTab::Unclaimed;
    c.title = QStringLiteral("SINGLE CHANCE");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW REPORT");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    c.resultText = InfoPageConfig::ResultText::AsSent;
    c.detailsLayout = InfoPageConfig::DetailsLayout::Singles;
    c.detailsRowSpacing = 30;
    c.hiddenAtSecondsLeft = 10;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    // TODO: the single chance rules text comes with the game itself; until then the tab shows only its title.
    c.rulesTitle = QStringLiteral("HOW TO PLAY SINGLE CHANCE");
    return c;
}
