#include "ui/common/Plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QSet>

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
    static QHash<QByteArray, QPointer<QObject>> loaded;
    static QSet<QByteArray> missing;
    if (missing.contains(baseName))
        return nullptr;
    if (QObject* found = loaded.value(baseName))
        return found;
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
    if (!instance) {
        qWarning("The plugin %s was not found beside the program or in lib/tolvex.", baseName);
        missing.insert(baseName);
        return nullptr;
    }
    // The plugin and what it made (connections, sockets) go with the application, while
    // its library is still loaded: nothing of it is left behind at exit.
    instance->setParent(QCoreApplication::instance());
    loaded.insert(baseName, instance);
    return instance;
}

} // namespace tolvex
