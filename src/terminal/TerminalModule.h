#pragma once

#include <QString>

class QObject;

// The terminal's modules: plugins that live next to the program and hold the code that needs a large library
// the first frame does not, loaded on first use. A module that is missing or does not load is reported once;
// the caller then goes without it.
namespace TerminalModule {

// The module's plugin object, or null; `name` is the file's base name ("trelwick-sound").
QObject *load(const QString &name);
// The same from a file of its own.
QObject *loadFile(const QString &path);

} // namespace TerminalModule
