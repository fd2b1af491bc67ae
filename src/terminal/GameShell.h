#pragma once

#include "terminal/Screen.h"

#include <QString>

class ScreenItem;

// What a game asks of the terminal's window: which screen is current, showing another, the exit box and the
// minimise. The terminal is the one shell; a game knows it by this alone.
class GameShell
{
public:
    virtual ~GameShell() = default;

    virtual Screen currentScreen() const = 0;
    // The current screen's laid-out items (null while none is built).
    virtual ScreenItem *currentScreenItem() const = 0;
    virtual void showScreen(Screen screen) = 0;
    virtual void Show_exit_box(const QString &headerText, const QString &msgText) = 0;
    virtual void Remove_Exit_Box() = 0;
    virtual void minimize_game() = 0;
};
