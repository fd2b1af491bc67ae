#include "terminal/TerminalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QObject *TerminalModule::load(const QString &name)
{
    return loadFile(QDir(QCoreApplication::applicationDirPath()).filePath(name));
}

QObject *TerminalModule::loadFile(const QString &path)
{
    // The loader keeps the library loaded and its plugin object alive until the program ends, which is what a
    // module is for; a second load of the same file hands out the same object.
    QPluginLoader loader(path);
    if (QObject *module = loader.instance())
        return module;
    qWarning("module %s not loaded: %s", qPrintable(path), qPrintable(loader.errorString()));
    return nullptr;
}
