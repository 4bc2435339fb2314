/*
 * Finds an add-on library's file and runs a module's entry points from it. libraryFile tries every
 * platform file name in each folder libraryFolders() gives, folder by folder; libraryName falls
 * back to the bare name so that QLibrary does its own search. ModuleRun gives each entry point its
 * own handle and resolves them all before calling them in order.
 */
#include "ui/modules/ModuleLibrary.h"

#include "core/app/ProgramFolder.h"
#include "core/modules/ModuleContracts.h"

#include <QDir>
#include <QFileInfo>

namespace tolvex::modules
{

QString libraryFile(const char* baseName)
{
    const QString base = QString::fromLatin1(baseName);
    // For base "Voltmod": Voltmod.dll, libVoltmod.so, Voltmod.so, libVoltmod.dylib, Voltmod.dylib;
    // an earlier folder wins over an earlier name.
    const QStringList candidates{
        base + QStringLiteral(".dll"), QStringLiteral("lib") + base + QStringLiteral(".so"),
        base + QStringLiteral(".so"), QStringLiteral("lib") + base + QStringLiteral(".dylib"),
        base + QStringLiteral(".dylib")};
    for (const QString& folder : libraryFolders())
        for (const QString& name : candidates) {
            const QString path = QDir(folder).filePath(name);
            // isLibrary accepts only suffixes this platform loads, so a .dll lying in the folder
            // is passed over on Linux.
            if (QFileInfo(path).isFile() && QLibrary::isLibrary(path))
                return path;
        }
    return {};
}

QString libraryName(const char* baseName)
{
    const QString local = libraryFile(baseName);
    return local.isEmpty() ? QString::fromLatin1(baseName) : local;
}

ModuleRun::ModuleRun(const char* baseName, std::span<const char* const> entryPoints,
                     quintptr mainWindowId)
{
    const QString name = libraryName(baseName);
    std::vector<EntryPoint> functions;
    for (const char* entry : entryPoints) {
        // All entry points are resolved first, so with one missing, those before it still run; a
        // failed load gives null for that entry.
        auto library = std::make_unique<QLibrary>(name);
        // The error string of a failed load may name another file: only the result counts.
        functions.push_back(library->load() ? reinterpret_cast<EntryPoint>(library->resolve(entry))
                                            : nullptr);
        m_handles.push_back(std::move(library));
    }
    for (EntryPoint function : functions) {
        // The first null ends the run with m_succeeded still false; m_calls tells release()
        // whether any entry point ran.
        if (!function)
            return;
        function(mainWindowId);
        ++m_calls;
    }
    m_succeeded = true;
}

void ModuleRun::release()
{
    if (m_calls == 0)
        for (const auto& library : m_handles)
            if (library->isLoaded())
                library->unload();
    m_handles.clear(); // a QLibrary going away leaves its library loaded
}

} // namespace tolvex::modules
