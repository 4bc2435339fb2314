#pragma once

#include <QString>
#include <QStringList>

// Where the program's files are: the folder of the running executable, unless the
// environment variable TOLVEX_HOME names another one.
//
// Two layouts are told apart. A portable copy keeps its language files beside the
// executable and its settings there too, when that folder can be written. An installed
// program has its executable in the bin folder of an install prefix with share/tolvex
// beside it (/usr/bin/tolvex and /usr/share/tolvex); it keeps its settings in the
// user's configuration folder only and never writes beside its executable.
namespace tolvex
{

QString programFolder();
QString programFile(const QString& name); // programFolder() + "/" + name
// The installed data folder (../share/tolvex beside the executable's folder), where
// an installed program finds its language files.
QString installedDataFolder();

// Whether an executable in `executableFolder` belongs to an installed program: the
// folder is named bin, ../share/tolvex is a folder, and no language file lies beside
// the executable.
bool isInstalledLayout(const QString& executableFolder);
// The running program is an installed one (and TOLVEX_HOME names no other folder).
bool isInstalledProgram();
// Where extension and picture libraries are looked up, in this order: the program
// folder, then lib/tolvex of the install prefix.
QStringList libraryFolders();

} // namespace tolvex
