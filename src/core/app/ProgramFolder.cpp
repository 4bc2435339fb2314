/*
 * Resolves where the program's files live: programFolder uses a non-empty TOLVEX_HOME, made
 * absolute, and falls back to the executable's folder, and programFile and libraryFolders build on
 * it. isInstalledLayout judges a folder by its name, a share/tolvex sibling and an absence of .lng
 * files. isInstalledProgram applies that test only while TOLVEX_HOME is empty.
 */
#include "core/app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolvex
{

QString programFolder()
{
    const QString home = qEnvironmentVariable("TOLVEX_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString& name)
{
    return QDir(programFolder()).filePath(name);
}

QString installedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/tolvex"));
}

bool isInstalledLayout(const QString& executableFolder)
{
    const QDir folder(executableFolder);
    if (folder.dirName() != QStringLiteral("bin"))
        return false;
    if (!QFileInfo(folder.filePath(QStringLiteral("../share/tolvex"))).isDir())
        return false;
    // Even one .lng file beside the executable makes the copy count as portable, inside a bin
    // folder too.
    return folder.entryList({QStringLiteral("*.lng")}, QDir::Files).isEmpty();
}

bool isInstalledProgram()
{
    return qEnvironmentVariable("TOLVEX_HOME").isEmpty() &&
           isInstalledLayout(QCoreApplication::applicationDirPath());
}

QStringList libraryFolders()
{
    return {programFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/../lib/tolvex"))};
}

} // namespace tolvex
