#include "CoreSupport.h"
#include "core/common/PrivateProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvex;

// Two copies of the program saving their settings into one tolvex.ini at the same
// time, each its own key, many times over: no copy's change and no other line of the
// file may be lost.
class TestTwoCopies : public QObject
{
    Q_OBJECT
private slots:
    void eachKeepsTheOthersLines()
    {
        QTemporaryDir folder;
        const QString ini = QDir(folder.path()).filePath(QStringLiteral("tolvex.ini"));
        // A large file makes each save take long enough for the two to overlap.
        QByteArray original = "; settings\r\n[Network]\r\nEmail=1\r\n\r\n";
        for (int n = 0; original.size() < 1024 * 1024; ++n)
            original += "; line " + QByteArray::number(n) + "\r\n";
        {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }

        constexpr int Saves = 40;
        QProcess material, language;
        for (auto [process, mode] : {std::pair{&material, "material"}, {&language, "language"}})
            process->start(QStringLiteral(TOLVEX_SETTINGS_WRITER),
                           {folder.path(), QString::fromLatin1(mode), QString::number(Saves)});
        for (QProcess* process : {&material, &language}) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0); // every save was made
        }

        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // Every line that was there is there still, in its place; after them a blank line and the
        // two new sections, each with the last value its copy wrote (save 39 is Russian).
        QVERIFY(saved.startsWith(original));
        const QByteArray materialSection = "[Preferens]\r\nSpisok_material=Материал 39\r\n";
        const QByteArray languageSection = "[Language]\r\nRussian=1\r\nEnglish=0\r\n";
        const QByteArray tail = saved.mid(original.size());
        QVERIFY2(tail == "\r\n" + materialSection + "\r\n" + languageSection ||
                     tail == "\r\n" + languageSection + "\r\n" + materialSection,
                 tail.constData());
        QVERIFY(!QFile::exists(ini + QStringLiteral(".lock")));
    }
};

TOLVEX_TEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twoCopies.moc"
