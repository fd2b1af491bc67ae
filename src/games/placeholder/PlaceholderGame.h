#pragma once

#include "terminal/GameModule.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DrawTimer;
class TerminalApp;
class TextItem;
class ScreenItem;

// Stands in for a game whose screen is not built yet: it takes the entry reply, runs the game's draw countdown
// from it (restarting at every completion) and shows the draw number, the countdown, the last result and the next
// draw time, with a close control back to the lobby.
class PlaceholderGame : public QObject, public GameModule
{
    Q_OBJECT
public:
    PlaceholderGame(TerminalApp &app, Screen screen, const QString &title, QObject *parent = nullptr);
    ~PlaceholderGame() override;

    Screen screen() const override { return m_screen; }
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

    TerminalApp &m_app;
    Screen m_screen;
    QString m_title;
    DrawTimer *m_timer;
    QString m_lastResult;
    QPointer<ScreenItem> m_item;
    QPointer<TextItem> m_countdown;
    QPointer<TextItem> m_state;
};
