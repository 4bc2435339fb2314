// A second program saving its settings, for the test of two copies at once:
//   settingsWriter FOLDER material|language COUNT
// saves the material text "Материал N" (or the language marks, English for even N and
// Russian for odd N) COUNT times, as a running program does at each choice. Exits with
// 1 when a save failed.
#include "core/app/Configuration.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    tolvex::Configuration settings(args[1]);
    const bool material = args[2] == QStringLiteral("material");
    const int count = args[3].toInt();
    bool allSaved = true;
    for (int n = 0; n < count; ++n) {
        allSaved &= material ? settings.writeMaterial(QStringLiteral("Материал %1").arg(n))
                             : settings.writeLanguage(n % 2 == 1);
        QThread::msleep(20); // a user's next choice comes a moment later at the soonest
    }
    return allSaved ? 0 : 1;
}
