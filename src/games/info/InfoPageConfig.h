#pragma once

#include "games/info/InfoTab.h"
#include "terminal/server/GameId.h"

#include <QList>
#include <QString>
#include <QStringList>

// One rules section: a heading and its paragraphs, laid out by the rules panel.
struct RulesSection
{
    QString heading;
    QStringList paragraphs;
};

// Everything in which the four games' information pages differ. The page itself is one class and knows no game;
// each game folder holds its preset (Card12InfoPreset, ...), and the game screen builds the page with it.
struct InfoPageConfig
{
    // How a draw result reads in the result and history lists.
    enum class ResultText
    {
        CardName,  // the position name of the result index ("KH")
        TwoDigits, // 00 to 99 in the result list, as sent in the history
        AsSent,    // the number as the server sends it
    };
    // Which rows the details window makes from a ticket's stakes.
    enum class DetailsLayout
    {
        Positions,        // one row per staked position, named after it
        Singles,          // "Singles : d"
        DigitsAndNumbers, // three groups: each units digit ("Andar : d"), each tens digit ("Bahar : d"), each two-digit
                          // number ("Doubles : nn")
    };
    // What a click on the ALL box does besides switching it.
    enum class AllBoxClick
    {
        SwitchAndReload, // asks for page 1 with the new state
        SwitchOnly,      // the next request carries it (or nothing reads it)
    };

    GameId game = GameId::CARD12;
    int gate = 0; // the game's screen number: its replies are dropped once it is no longer current
    InfoTab firstTab = InfoTab::GameHistory;
    QString title;
    QString historyViewLabel = QStringLiteral("VIEW");
    QString reportViewLabel = QStringLiteral("VIEW");
    AllBoxClick allBoxClick = AllBoxClick::SwitchOnly;
    // With auto bet on: the UNCLAIMED TICKETS tab, CANCEL, CLAIM, ALL CLAIM and REFRESH hidden.
    bool hideControlsInAutoBet = false;
    // Shown in the history's message when the server refuses the history; empty: nothing.
    QString falseSummaryMessage;
    ResultText resultText = ResultText::CardName;
    QStringList positionNames; // by result index / stake position
    DetailsLayout detailsLayout = DetailsLayout::Positions;
    qreal detailsRowSpacing = 50;
    // The card games list a stake only when it is above 0; the others list every stake that is not 0.
    bool detailsOnlyPositiveStakes = false;
    // When the game hides the page (seconds left in the draw); the page does not count seconds itself.
    int hiddenAtSecondsLeft = 10;
    QStringList historyColumns;
    QString rulesTitle;
    QList<RulesSection> rules;

    static QStringList defaultHistoryColumns();
};
