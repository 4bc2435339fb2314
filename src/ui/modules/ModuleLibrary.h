#pragma once

#include <QLibrary>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <span>
#include <vector>

// Loading the optional libraries: by base name (Voltmod, Nonfer, alloypix), the
// program folder first, then lib/tolvex of the install prefix, then the system's
// usual library search.
namespace tolvex::modules
{

// The library's file in the program folder or in lib/tolvex of the install prefix,
// under this platform's names (alloypix.dll, liballoypix.so …), or an empty text when
// there is none.
QString libraryFile(const char* baseName);
// The name to hand to QLibrary: the file found by libraryFile(), else the bare name.
QString libraryName(const char* baseName);

// One run of an add-on module: one handle per entry point, the entry points called
// in order with the main window's id. The first missing library or entry point ends
// the run (the remaining calls are skipped). After a run without failure the
// library stays loaded; after a failure the caller reports it, then `release()`s,
// which unloads the library only when none of its entry points ran: one that ran may
// have opened windows whose code lives in the library.
class ModuleRun
{
public:
    ModuleRun(const char* baseName, std::span<const char* const> entryPoints,
              quintptr mainWindowId);
    bool succeeded() const { return m_succeeded; }
    int calls() const { return m_calls; }
    void release();

private:
    std::vector<std::unique_ptr<QLibrary>> m_handles;
    bool m_succeeded = false;
    int m_calls = 0;
};

} // namespace tolvex::modules
