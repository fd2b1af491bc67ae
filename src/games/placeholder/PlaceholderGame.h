#pragma once

#include "games/core/DrawSchedule.h"
#include "terminal/GameModule.h"
#include "terminal/GameHost.h"
#include "terminal/server/TimePeriod.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DrawTimer;
class TextItem;
class ScreenItem;

// Stands in for a game whose screen is not built yet: it takes the entry reply, runs the game's draw countdown
// from it (restarting at every completion) and shows the draw number, the countdown, the last result and the next
// draw time, with a close control back to the lobby.
class PlaceholderGame : public QObject, public GameModule
{
    Q_OBJECT
public:
    using ScheduleFor = std::function<DrawSchedule(TimePeriod)>;

    PlaceholderGame(const GameHost &host, Screen screen, GameId game, const QString &title, ScheduleFor schedule,
                    QObject *parent = nullptr);
    ~PlaceholderGame() override;

    // The stand-in for the game of a game screen, with that game's id, title and schedule.
    static std::unique_ptr<PlaceholderGame> standIn(const GameHost &host, Screen screen);

    Screen screen() const override { return m_screen; }
    GameId gameId() const override { return m_game; }
    int entryRunLength(const StartGameReply &reply) const override;
    ScreenItem *createScreen() override;
    void setUp() override;
    void startCountdown(int runLength) override;
    void close() override;
    bool storeEntry(const StartGameReply &reply) override;
    void resetState() override;

    DrawTimer *drawTimer() const { return m_timer; }

private:
    void tick(int secondsLeft);
    void complete();
    void showState();

    GameHost m_host;
    Screen m_screen;
    GameId m_game;
    QString m_title;
    ScheduleFor m_schedule;
    DrawTimer *m_timer;
    QString m_lastResult;
    QPointer<ScreenItem> m_item;
    QPointer<TextItem> m_countdown;
    QPointer<TextItem> m_state;
};
