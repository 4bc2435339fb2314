/*
 * Checks how the electrical and nonferrous module openers load their libraries, call the entry
 * points and fall back to a message box and a description window when that fails. Each row builds
 * a program folder, optionally places a library in it, and runs the opener with a main window
 * whose native id is passed along with every entry-point call that ModuleLog records. An
 * OrderedDirectory tied to the ModalWatcher records each window request and how many boxes
 * preceded it. The last tests cover the motors program starter and the two description windows.
 */
#include "ModuleTestSupport.h"

#include "core/app/LanguageState.h"
#include "core/modules/ModuleContracts.h"
#include "ui/modules/ModuleLibrary.h"
#include "ui/modules/ModuleWindows.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

// Registers WindowId with the meta-type system so a QList of it can be a test data column.
Q_DECLARE_METATYPE(tolvex::WindowId)

class TestModuleLoader : public QObject
{
    Q_OBJECT
private slots:
    void modules_data()
    {
        // placed: stand-in library put into the folder
        // languageText: LNG_42x of an applied language file
        addColumns<QString, bool, QString, QStringList, QString, QList<WindowId>>(
            {"placed", "nonferrous", "languageText", "calls", "box", "shown"});

        // "CreateMyFormVoltmod", then "CreateMyForm2" … "CreateMyForm41".
        QStringList all{"CreateMyFormVoltmod"};
        for (int n = 2; n <= 41; ++n)
            all << QStringLiteral("CreateMyForm%1").arg(n);
        const QString electrical = QStringLiteral("Не удалось открыть модуль «Электротехника».");
        const QString nonferrous = QStringLiteral("Не удалось открыть модуль «Алюминий и медь».");

        // Without the library no entry point is called; the default message appears and the
        // description window Form21 is requested.
        QTest::newRow("no Voltmod") << "" << false << "" << QStringList{} << electrical
                                    << QList<WindowId>{WindowId::Form21};
        // When the language file supplies the message, the box shows that text instead of the
        // built-in one.
        QTest::newRow("no Voltmod, English file")
            << "" << false << "The \"Electrical engineering\" module could not be opened."
            << QStringList{} << "The \"Electrical engineering\" module could not be opened."
            << QList<WindowId>{WindowId::Form21};
        QTest::newRow("Voltmod: 41 calls in order")
            << "Voltmod" << false << "" << all << "" << QList<WindowId>{};
        QTest::newRow("no Nonfer")
            << "" << true << "" << QStringList{} << nonferrous << QList<WindowId>{WindowId::Form23};
        // This library has only the first nonferrous entry point: that one is called, then the
        // failure box and Form23 follow.
        QTest::newRow("Nonfer without its second entry point")
            << "Nonfer" << true << "" << QStringList{"CreateMyFormNonfer"} << nonferrous
            << QList<WindowId>{WindowId::Form23};
    }
    void modules()
    {
        QFETCH(QString, placed);
        QFETCH(bool, nonferrous);
        QFETCH(QString, languageText);
        QFETCH(QStringList, calls);
        QFETCH(QString, box);
        QFETCH(QList<WindowId>, shown);

        ProgramFolder folder;
        if (!placed.isEmpty())
            QVERIFY(placeLibrary(folder, placed, placed));
        ModuleLog log;
        LanguageState language;
        if (!languageText.isEmpty())
            language.setMessage(nonferrous ? 422 : 421, languageText);
        ModalWatcher watcher;
        OrderedDirectory windows(watcher);
        const WindowContext context{windows, language};
        QWidget main;
        // winId creates the native window; its number in decimal follows each entry-point name in
        // the log, so expected lines read name, space, id.
        const QString id = QString::number(quintptr(main.winId()));

        if (nonferrous)
            openNonferrousModule(&main, context);
        else
            openElectricalModule(&main, context);

        QStringList expected;
        for (const QString& call : calls)
            expected << call + u' ' + id;
        QCOMPARE(log.lines(), expected);
        QCOMPARE(watcher.texts(), box.isEmpty() ? QStringList{} : QStringList{box});
        QList<WindowId> requested;
        for (const auto& r : windows.requests()) {
            requested << r.id;
            // Every request, including the description window, must be modal.
            QCOMPARE(r.modality, Modality::Modal);
        }
        QCOMPARE(requested, shown);
        // The description comes after the message.
        for (int before : windows.boxesBefore)
            QCOMPARE(before, 1);
        // A library whose entry point ran stays loaded, failure or not: what it opened
        // (Nonfer's panel in the main window) goes on painting with the library's code.
        QLibrary probe(
            modules::libraryName(nonferrous ? modules::NonferLibrary : modules::VoltmodLibrary));
        // The library counts as loaded exactly when at least one entry point was called: without
        // calls it was never loaded.
        QCOMPARE(probe.isLoaded(), !calls.isEmpty());
        QVERIFY(!main.grab().isNull());
    }

    void motorsProgramAbsentShowsNothing()
    {
        ModalWatcher watcher;
        // Without the motors program nothing appears, not even a box; the 50 ms wait gives a late
        // box time to show.
        startMotorsProgram();
        QTest::qWait(50);
        QCOMPARE(watcher.seen().size(), 0);
    }

    void descriptionWindows_data()
    {
        addColumns<bool, QString, QSize>({"nonferrous", "caption", "client"});
        // client is the window's expected size after creation.
        QTest::newRow("Form21") << false << "Модуль \"Электротехника\"" << QSize(688, 446);
        QTest::newRow("Form23") << true << "Алюминий и медь" << QSize(691, 361);
    }
    void descriptionWindows()
    {
        QFETCH(bool, nonferrous);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> w(nonferrous ? createForm23({windows, language})
                                              : createForm21({windows, language}));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), client);
        w->show(); // the text is laid out when the window is first shown
        auto* memo = w->findChild<QPlainTextEdit*>();
        QVERIFY(memo && memo->isReadOnly());
        // More than 1500 characters only shows that the description was filled in; its wording is
        // not checked.
        QVERIFY(memo->toPlainText().size() > 1500);
        saveShot(w.get(), w->objectName());
    }
};

TOLVEX_TEST_MAIN(TestModuleLoader)
#include "tst_moduleLoader.moc"
