#include "games/card12/screen/Card12Screen.h"
#include "games/placeholder/PlaceholderGame.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/Stage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trelwick-terminal"));
    QApplication::setOrganizationName(QStringLiteral("trelwick"));
    QApplication::setQuitOnLastWindowClosed(false);

    TerminalApp terminal(TerminalConfig::resolve(QApplication::arguments()));
    Card12Screen card12(terminal);
    PlaceholderGame card16(terminal, Screen::CARD16_SCREEN, QStringLiteral("SIXTEEN CARDS"));
    PlaceholderGame doubleCh(terminal, Screen::DOUBLE_CHANCE_SCREEN, QStringLiteral("DOUBLE CHANCE"));
    PlaceholderGame singleCh(terminal, Screen::SINGLE_CHANCE_SCREEN, QStringLiteral("SINGLE CHANCE"));
    for (GameModule *game : std::initializer_list<GameModule *>{&card12, &card16, &doubleCh, &singleCh})
        terminal.registerGame(game);

    terminal.start();
    terminal.stage()->show();
    return QApplication::exec();
}
