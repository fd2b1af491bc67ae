#pragma once

#include "support/GameFixture.h"

#include "games/card12/Card12Description.h"
#include "games/card12/Card12Table.h"
#include "games/card16/Card16Description.h"
#include "games/card16/Card16Table.h"
#include "games/doubleCh/DoubleChDescription.h"
#include "games/doubleCh/DoubleChTable.h"
#include "games/info/InfoPage.h"
#include "games/play/GameScreen.h"
#include "games/play/TicketDesk.h"
#include "terminal/Session.h"
#include "games/singleCh/SingleChDescription.h"
#include "games/singleCh/SingleChTable.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/PlayBetRequest.h"
#include "ui/kit/ScreenItem.h"
#include "ui/kit/TextEntryItem.h"

#include <QPointer>
#include <QTest>

#include <utility>

Q_DECLARE_METATYPE(Scripted)
Q_DECLARE_METATYPE(Screen)

// A game's real description on the layer, with the game's cells (as many as its server counts) but plain chips
// of 1, 2, 5 and 10 points and no groups or artwork: what the layer does by a description alone shows here,
// without a game's own screen and its hooks in the way.
class BareGame : public GameScreen
{
public:
    BareGame(const GameHost &host, GameDescription description, const BoardLayout &table)
        : GameScreen(host, std::move(description), std::make_unique<BetBoard>(layout(table)))
    {
    }

    static BoardLayout layout(const BoardLayout &table)
    {
        BoardLayout layout;
        layout.cards = table.cards;
        for (qint64 value : {1, 2, 5, 10})
            layout.chips.append(Chip{value});
        layout.defaultChip = 1;
        return layout;
    }

    bool storeGameEntry(const StartGameReply &) override { return true; }

    // One chip of the layout's `chip` (0 to 3: 1, 2, 5 and 10 points) on `cell`.
    void stake(int cell, int chip)
    {
        selectChip(chip);
        placeChip(cell);
    }

    TextEntryItem *claimBox() const { return m_claimBox; }

    QString info;
    int spins = 0;
    int results = 0;
    int pageWirings = 0;

protected:
    ScreenItem *buildView() override
    {
        m_view = new ScreenItem;
        m_claimBox = new TextEntryItem(QRectF(0, 0, 200, 30), QString(), m_view);
        return m_view;
    }
    QGraphicsItem *infoPageLayer() const override { return m_view; }
    void wireView() override {}
    void wireInfoPage(InfoPage &page) override
    {
        ++pageWirings;
        connect(&page, &InfoPage::claimPressed, this, [this] { tickets().claimSelected(); });
        connect(&page, &InfoPage::cancelPressed, this, [this] { tickets().cancelSelected(); });
        connect(&page, &InfoPage::claimAllPressed, this, [this] { tickets().claimAll(); });
    }
    // What two of the games' screens add to the form, without which the server takes no ticket: the
    // twelve-card game's draw, the double chance game's three lists (the bare cells as its doubles).
    void fillPurchase(PlayBetRequest &request) override
    {
        if (gameId() == GameId::CARD12)
            request.advanceDraw = session().nextDrawTime();
        if (gameId() == GameId::DOUBLE_CHANCE)
            request.doubles = std::exchange(request.stakes, {});
    }
    void showCell(int) override {}
    void showAmounts() override {}
    void showInfo(const QString &text) override { info = text; }
    void bettingChanged(bool) override {}
    void startSpin(const DrawResult &) override
    {
        ++spins;
        spinFinished();
    }
    void showResult(const DrawResult &) override { ++results; }
    void resetScene() override {}

private:
    QPointer<ScreenItem> m_view;
    QPointer<TextEntryItem> m_claimBox;
};

// The four games' descriptions, by the name the tests' rows carry.
inline GameDescription describedGame(const QString &name)
{
    if (name == QLatin1String("card12"))
        return Card12Description::make();
    if (name == QLatin1String("card16"))
        return Card16Description::make();
    if (name == QLatin1String("doubleCh"))
        return DoubleChDescription::make();
    return SingleChDescription::make();
}

inline const QStringList &gameNames()
{
    static const QStringList names{QStringLiteral("card12"), QStringLiteral("card16"), QStringLiteral("doubleCh"),
                                   QStringLiteral("singleCh")};
    return names;
}

inline BoardLayout gameTable(const QString &name)
{
    if (name == QLatin1String("card12"))
        return Card12Table::layout();
    if (name == QLatin1String("card16"))
        return Card16Table::layout();
    if (name == QLatin1String("doubleCh"))
        return DoubleChTable::layout();
    return SingleChTable::layout();
}

inline GameFixture::MakeGame bareGame(const QString &name)
{
    return [name](const GameHost &host) {
        return std::make_unique<BareGame>(host, describedGame(name), gameTable(name));
    };
}

inline BareGame &bare(GameFixture &f)
{
    return static_cast<BareGame &>(f.game());
}

// A "game" column with a row for each of the four.
inline void rowPerGame()
{
    QTest::addColumn<QString>("game");
    for (const QString &game : gameNames())
        QTest::newRow(qPrintable(game)) << game;
}
