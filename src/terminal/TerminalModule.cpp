#include "terminal/TerminalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QStringList TerminalModule::searchPath(const QString &programDir)
{
    QStringList folders{QDir::cleanPath(programDir)};
    const QString installed = QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(TRELWICK_MODULES_FROM_PROGRAM));
    if (!folders.contains(installed))
        folders << installed;
    return folders;
}

QObject *TerminalModule::load(const QString &name)
{
    return load(name, searchPath(QCoreApplication::applicationDirPath()));
}

QObject *TerminalModule::load(const QString &name, const QStringList &folders)
{
    // The first file found is the module: a broken one is reported as such, not passed over for an older copy.
    const QString file = QStringLiteral("lib%1.so").arg(name);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return loadFile(path);
    }
    qWarning("module %s not loaded: no %s in %s", qPrintable(name), qPrintable(file),
             qPrintable(folders.join(QLatin1String(", "))));
    return nullptr;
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
