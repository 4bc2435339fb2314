/*
 * Checks isInstalledLayout against small folder trees built in a fresh temporary directory for
 * each data row. A row gives the executable folder, the folders and empty files to create under
 * the root, and the expected answer. The rows show which layouts count as installed: the folder
 * must be named bin, share/tolvex beside it must be a folder (it may be empty), and a .lng file in
 * the bin folder makes it a portable copy.
 */
#include "CoreSupport.h"
#include "core/app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvex;
using tolvex::test::addColumns;

// Telling an installed program (bin beside share/tolvex) from a portable copy.
class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void installedLayout_data();
    void installedLayout();
};

void TestProgramFolder::installedLayout_data()
{
    addColumns<QString, QStringList, QStringList, bool>(
        {"executableFolder", "folders", "files", "installed"});

    QTest::newRow("prefix with share/tolvex")
        << "usr/bin" << QStringList{"usr/bin", "usr/share/tolvex"}
        << QStringList{"usr/share/tolvex/english.lng"} << true;
    QTest::newRow("user's own prefix")
        << "opt/tolvex/bin" << QStringList{"opt/tolvex/bin", "opt/tolvex/share/tolvex"}
        << QStringList{} << true;
    // Same tree as the first row, but a .lng file inside bin itself is enough to make it a
    // portable copy.
    QTest::newRow("portable copy in a bin folder")
        << "usr/bin" << QStringList{"usr/bin", "usr/share/tolvex"}
        << QStringList{"usr/bin/russian.lng"} << false;
    QTest::newRow("bin without share/tolvex")
        << "usr/bin" << QStringList{"usr/bin", "usr/share/other"} << QStringList{} << false;
    QTest::newRow("share/tolvex is a file") << "usr/bin" << QStringList{"usr/bin", "usr/share"}
                                            << QStringList{"usr/share/tolvex"} << false;
    QTest::newRow("folder not named bin")
        << "usr/tolvex" << QStringList{"usr/tolvex", "usr/share/tolvex"} << QStringList{} << false;
}

void TestProgramFolder::installedLayout()
{
    QFETCH(QString, executableFolder);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(bool, installed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // mkpath also creates missing parents, so "usr/share/tolvex" creates "usr/share" too.
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    for (const QString& file : files) {
        // Opening WriteOnly creates an empty file; only the file's existence matters to the check.
        QFile f(root.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The folder is passed as a full path under the temporary root, which is removed when root
    // goes out of scope.
    QCOMPARE(isInstalledLayout(root.filePath(executableFolder)), installed);
}

TOLVEX_TEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programFolder.moc"
