#include "ui/common/Plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPluginLoader>

namespace tolvex
{

QStringList pluginFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program, QDir::cleanPath(program + QStringLiteral("/../lib/tolvex"))};
    for (const QString& path : QCoreApplication::libraryPaths())
        if (!folders.contains(path))
            folders << path;
    return folders;
}

QObject* loadPlugin(const char* baseName)
{
    static QHash<QByteArray, QObject*> loaded;
    if (const auto found = loaded.constFind(baseName); found != loaded.constEnd())
        return *found;
    const QString base = QString::fromLatin1(baseName);
    const QStringList names{QStringLiteral("lib") + base + QStringLiteral(".so"),
                            base + QStringLiteral(".dll"),
                            QStringLiteral("lib") + base + QStringLiteral(".dylib")};
    QObject* instance = nullptr;
    for (const QString& folder : pluginFolders()) {
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo(path).isFile() || !QLibrary::isLibrary(path))
                continue;
            QPluginLoader loader(path);
            instance = loader.instance(); // kept loaded: the loader going away leaves it
            if (!instance)
                qWarning("%s", qPrintable(loader.errorString()));
            break;
        }
        if (instance)
            break;
    }
    if (!instance)
        qWarning("The plugin %s was not found beside the program or in lib/tolvex.", baseName);
    loaded.insert(baseName, instance);
    return instance;
}

} // namespace tolvex
