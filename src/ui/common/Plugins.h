#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tolvex
{

// The program's own plugins: parts that bring in a large Qt library of their own, kept
// out of the start and loaded on their first use. A plugin `baseName`
// (libtolvex_network.so) is looked up beside the executable, then in lib/tolvex of the
// install prefix (bin/../lib/tolvex), then in Qt's library paths. Unlike the add-on
// modules, a plugin is never looked up in TOLVEX_HOME: that folder holds settings, not
// code.
QStringList pluginFolders();

// The plugin's root object, loaded once and kept while the application runs (it is a
// child of the application); nullptr (with a warning) when no folder has it or it does
// not load.
QObject* loadPlugin(const char* baseName);

} // namespace tolvex
