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
    terminal.start();
    terminal.stage()->show();
    return QApplication::exec();
}
