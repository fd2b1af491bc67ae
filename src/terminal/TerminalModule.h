#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The terminal's modules: plugins that hold the code that needs a large library the first frame does not, loaded
// on first use. In the build tree a module lies next to the program; installed, it lies in the terminal's own
// library folder (lib/<multiarch>/trelwick), found from the program's folder so that an installation works under
// any root, with no library path set. A module that is missing or does not load is reported once; the caller then
// goes without it.
namespace TerminalModule {

// The folders a module is looked for in, first one first, for a program in `programDir`.
QStringList searchPath(const QString &programDir);
// The module's plugin object, or null; `name` is the module's name ("trelwick-sound"), looked for along the
// search path of the running program.
QObject *load(const QString &name);
// The same along the given folders.
QObject *load(const QString &name, const QStringList &folders);
// The same from a file of its own.
QObject *loadFile(const QString &path);

} // namespace TerminalModule
