// The shaft window as a user meets it: the menu items, the examples, editing the
// step table, bad input, the printed sheet, the sketch as a file and the English
// texts.
#include "TestSupport.h"
#include "core/app/LanguageKeys.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/geometry/ShaftSketchView.h"
#include "ui/geometry/ShaftStepTable.h"
#include "ui/geometry/TForm32.h"
#include "ui/report/ResultSheet.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;
using geometry::ShaftColumn;
using geometry::StepKind;

// Each test runs the shaft window (Form32) inside a freshly started program, so every test begins
// with a table of one step, Ø50 × 100. cleanup empties the print target and stops the program.
class tst_Form32 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuItems_data();
    void menuItems();
    void newWindowSteel();
    void threeSteps();
    void stepButtons();
    void badInput_data();
    void badInput();
    void printedSheet_data();
    void printedSheet();
    void sketchFiles_data();
    void sketchFiles();
    void english();
    void nothingClipped_data();
    void nothingClipped();

private:
    ShaftStepTable* table() const { return m_window->table(); }
    // The four result labels, in this order: length, volume, surface, and mass in kg. One step Ø50
    // × 100 gives "100" first and "1,54134389566749" last.
    QStringList values() const
    {
        QStringList out;
        for (const char* name : {"RzLabel8", "RzLabel9", "RzLabel10", "RzLabel11"})
            out << d.get<QLabel>(QLatin1String(name))->text();
        return out;
    }
    void pickSteel() const
    {
        // 7,85 in the material's name is the density that the mass figures below are worked with.
        QVERIFY(chooseMaterial(m_window, QStringLiteral("Сталь конструкционная - 7,85")));
    }
    void click(const char* button) const
    {
        QTest::mouseClick(d.get<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }
    // The three-step example typed in: Ø50 × 100, Ø40 × 60 with a bore of 20, a cone
    // Ø40 → Ø30 × 40.
    void typeThreeSteps() const
    {
        // Each added step copies the selected one and becomes selected. Step 2 is therefore a copy
        // of Ø50 × 100 that is then changed, and the cone inherits D1 = 40 from step 2 and resets
        // the bore to 0.
        click("RzBitBtn1");
        table()->setCell(1, ShaftColumn::D1, QStringLiteral("40"));
        table()->setCell(1, ShaftColumn::Length, QStringLiteral("60"));
        table()->setCell(1, ShaftColumn::Bore, QStringLiteral("20"));
        click("RzBitBtn1");
        table()->setKind(2, StepKind::Cone);
        table()->setCell(2, ShaftColumn::D2, QStringLiteral("30"));
        table()->setCell(2, ShaftColumn::Length, QStringLiteral("40"));
        table()->setCell(2, ShaftColumn::Bore, QStringLiteral("0"));
    }
    // Steps of assorted kinds, lengths and bores.
    void typeSteps(int count) const
    {
        // Selects the first step so every added step follows the one added before. A count of 1
        // adds nothing.
        table()->selectStep(0);
        for (int i = 1; i < count; ++i) {
            click("RzBitBtn1");
            // Every step with i % 4 == 3 is a cone. For example, i = 3 gives a cone from Ø42 to
            // Ø24 that is 8 long.
            table()->setKind(i, i % 4 == 3 ? StepKind::Cone : StepKind::Cylinder);
            table()->setCell(i, ShaftColumn::D1, QString::number(30 + 4 * (i % 5)));
            if (i % 4 == 3)
                table()->setCell(i, ShaftColumn::D2, QString::number(24 + i % 3));
            table()->setCell(i, ShaftColumn::Length, QString::number(8 + 13 * (i % 3)));
            // The bore of 10 falls only on steps with i % 5 == 1, where D1 is 34. The smallest D2
            // is 24, so no step breaks the bore rule.
            table()->setCell(i, ShaftColumn::Bore, i % 5 == 1 ? QStringLiteral("10") : "0");
        }
    }

    FreshProgram m_program;
    // The window comes from the running program, and init and english set it again after each
    // start.
    TForm32* m_window = nullptr;
    PanelDriver d;
};

void tst_Form32::init()
{
    // qobject_cast gives null if the named window is not a TForm32; the QVERIFY below catches
    // that.
    m_window = qobject_cast<TForm32*>(m_program.start(QStringLiteral("Form32")));
    d = PanelDriver(m_window);
    QVERIFY(m_window);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Создание эскиза вала и расчет его массы"));
}

void tst_Form32::cleanup()
{
    // Empties the PDF target that printedSheet sets, before the program stops.
    setPrintTarget({});
    m_program.stop();
}

void tst_Form32::menuItems_data()
{
    addColumns<QString, QString, QString>({"menu", "item", "caption"});
    // Two entries open the same window: N32 in the main menu and trayN32 in the tray menu, each
    // with its own caption.
    QTest::newRow("main menu") << "MainMenu1"
                               << "N32"
                               << "Расчеты валов";
    QTest::newRow("tray menu") << "PopupMenu2"
                               << "trayN32"
                               << "Расчет валов";
}

void tst_Form32::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QWidget* bar = m_program->main()->findChild<QWidget*>(menu);
    QVERIFY(bar);
    QAction* action = bar->findChild<QAction*>(item);
    QVERIFY(action);
    // The mnemonic marker is removed before comparing, so only the visible caption counts.
    QCOMPARE(language::withoutMnemonic(action->text()), caption);
    QVERIFY(action->isEnabled());
    // The window exists hidden until the entry is triggered. It then opens modeless, and the main
    // window stays enabled.
    QVERIFY(m_window->isHidden());
    action->trigger();
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isModal());
    QVERIFY(m_program->main()->isEnabled());
    m_window->close();
    QVERIFY(m_window->isHidden());
}

void tst_Form32::newWindowSteel()
{
    QCOMPARE(table()->rowCount(), 1);
    // Column 1 holds D1 and column 3 the length of the default step Ø50 × 100.
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("50"));
    QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("100"));
    // Without a material the mass is 0; steel gives the hand-calculated figures.
    QCOMPARE(values().last(), QStringLiteral("0"));
    pickSteel();
    // Volume π·25²·100 = 196 349,54 mm³ is shown as 196,349… after dividing by 1000. Surface
    // π·50·100 + 2·π·25² = 19 634,95 mm² is shown divided by 100. Mass is 196,3495 × 7,85 / 1000 =
    // 1,54134 kg.
    QCOMPARE(values(),
             (QStringList{"100", "196,349540849362", "196,349540849362", "1,54134389566749"}));
    QCOMPARE(d.get<QPlainTextEdit>(QStringLiteral("RzMemo1"))->toPlainText().split(u'\n').first(),
             QStringLiteral("Ступень 1: цилиндр Ø50 мм, длина 100 мм"));
}

void tst_Form32::threeSteps()
{
    pickSteel();
    typeThreeSteps();
    // Volume π·92 833,3… mm³; surface (8 475 + 35·√1625)·π mm² (see the core test).
    QCOMPARE(values(),
             (QStringList{"200", "291,644518008252", "310,574554390189", "2,28940946636478"}));
    const QString report = d.get<QPlainTextEdit>(QStringLiteral("RzMemo1"))->toPlainText();
    // In the report, the shape line of step 3 is followed directly by the bore line of step 2, so
    // bores are listed after the shapes.
    QVERIFY2(report.contains(QStringLiteral("Ступень 3: конус от Ø40 до Ø30 мм, длина 40 мм\n"
                                            "Ступень 2: сквозное отверстие Ø20 мм\n")),
             qPrintable(report));
    QCOMPARE(m_window->sketch()->steps().size(), std::size_t(3));
}

void tst_Form32::stepButtons()
{
    // The window must be active, or the Alt and Insert keys below would not reach its buttons.
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    table()->setFocus();
    typeThreeSteps();
    // Move the cone to the left end and back, by button and by key.
    table()->selectStep(2);
    // RzBitBtn3 moves the selected step one place left: the cone goes from 2 to 1.
    click("RzBitBtn3");
    QCOMPARE(table()->selectedStep(), 1);
    // A button's key clicks it a moment later, as a click of the mouse looks.
    QTest::keyClick(table(), Qt::Key_Left, Qt::AltModifier);
    // QTRY waits because the key press clicks its button a moment later.
    QTRY_COMPARE(table()->selectedStep(), 0);
    QCOMPARE(table()->steps().front().kind, StepKind::Cone);
    // With the cone at the left end, move-left is disabled.
    QVERIFY(!d.get<QPushButton>(QStringLiteral("RzBitBtn3"))->isEnabled());
    QTest::keyClick(table(), Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE(table()->selectedStep(), 1);
    // RzBitBtn4 moves the cone from 1 back to the right end. Moving steps does not change the
    // length, which stays 200.
    click("RzBitBtn4");
    QCOMPARE(table()->steps().back().kind, StepKind::Cone);
    QCOMPARE(values().first(), QStringLiteral("200"));

    // Insert adds after the selected step, like it; Ctrl+Delete removes.
    table()->selectStep(0);
    // Insert after step 0 copies Ø50 × 100, so the length grows from 200 to 300.
    QTest::keyClick(table(), Qt::Key_Insert);
    QTRY_COMPARE(table()->rowCount(), 4);
    QCOMPARE(table()->selectedStep(), 1);
    QCOMPARE(table()->steps()[1].d1, QStringLiteral("50"));
    QCOMPARE(values().first(), QStringLiteral("300"));
    // Ctrl+Delete removes the selected copy, and the length falls back to 200.
    QTest::keyClick(table(), Qt::Key_Delete, Qt::ControlModifier);
    QTRY_COMPARE(table()->rowCount(), 3);
    QCOMPARE(values().first(), QStringLiteral("200"));

    // At most 50 steps; the last step stays.
    while (table()->rowCount() < 50)
        click("RzBitBtn1");
    QVERIFY(!d.get<QPushButton>(QStringLiteral("RzBitBtn1"))->isEnabled());
    QVERIFY(!table()->addStep());
    // At one step the remove button is disabled, and removeStep refuses.
    while (table()->rowCount() > 1)
        click("RzBitBtn2");
    QVERIFY(!d.get<QPushButton>(QStringLiteral("RzBitBtn2"))->isEnabled());
    QVERIFY(!table()->removeStep());
    m_window->close();
}

void tst_Form32::badInput_data()
{
    // column is the ShaftColumn value of the cell to change in step 2; problem is the exact
    // message expected in RzLabel3.
    addColumns<int, QString, QString>({"column", "text", "problem"});

    // Step 2 has D1 40, so a bore of 45 is refused.
    QTest::newRow("bore 45 in the 40 step")
        << int(ShaftColumn::Bore) << "45"
        << "Ступень 2: отверстие Ø45 мм должно быть меньше наименьшего диаметра ступени (Ø40 мм).";
    QTest::newRow("length 0") << int(ShaftColumn::Length) << "0"
                              << "Ступень 2: длина должна быть больше нуля.";
    // The second character is the letter O, not a zero.
    QTest::newRow("no number") << int(ShaftColumn::D1) << "4O"
                               << "Ступень 2: «4O» в графе «D (D1), мм» не является числом.";
}

void tst_Form32::badInput()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    pickSteel();
    typeThreeSteps();
    // Row 1 is "Ступень 2": messages count steps from 1.
    table()->setCell(1, ShaftColumn(column), text);
    auto* line = d.get<QLabel>(QStringLiteral("RzLabel3"));
    QCOMPARE(line->text(), problem);
    QVERIFY(!line->isHidden());
    QVERIFY(table()->isMarked(1, ShaftColumn(column)));
    // Any invalid cell empties all four results, the report and the sketch, and disables the three
    // buttons from RzBitBtn5 to RzBitBtn7, including the print button.
    QCOMPARE(values(), QStringList(4, QString()));
    QVERIFY(d.get<QPlainTextEdit>(QStringLiteral("RzMemo1"))->toPlainText().isEmpty());
    QVERIFY(m_window->sketch()->steps().empty());
    for (const char* b : {"RzBitBtn5", "RzBitBtn6", "RzBitBtn7"})
        QVERIFY(!d.get<QPushButton>(QLatin1String(b))->isEnabled());
    // The table keeps what was typed; putting the cell right brings the results back.
    QCOMPARE(table()->steps().size(), std::size_t(3));
    QCOMPARE(table()->item(1, column)->text(), text);
    // Indexed by ShaftColumn value: D1 = 1, Length = 3 and Bore = 4 give step 2's original 40, 60
    // and 20. Restoring that value brings back the three-step mass.
    const QString good[] = {QString(), "40", QString(), "60", "20"};
    table()->setCell(1, ShaftColumn(column), good[column]);
    QVERIFY(line->isHidden());
    QVERIFY(!table()->isMarked(1, ShaftColumn(column)));
    QCOMPARE(values().last(), QStringLiteral("2,28940946636478"));
}

void tst_Form32::printedSheet_data()
{
    // expected: in the order printed
    addColumns<int, QStringList>({"steps", "expected"});
    // Each string is searched from where the previous one was found, so they must appear in this
    // order.
    QTest::newRow("3") << 3
                       << QStringList{"Вал ступенчатый",
                                      "Ступень 1: цилиндр Ø50 мм, длина 100 мм",
                                      "Ступень 2: сквозное отверстие Ø20 мм",
                                      "Масса вала: 2,28940946636478 кг",
                                      "Ø30",
                                      "200"};
    QTest::newRow("1") << 1
                       << QStringList{"Вал ступенчатый", "Масса вала: 1,54134389566749 кг", "Ø50",
                                      "100"};
    // "Ø46" is step 4's D1, 30 + 4·4, from typeSteps.
    QTest::newRow("5") << 5 << QStringList{"Вал ступенчатый", "Ступень 5:", "Ø46"};
    QTest::newRow("20") << 20 << QStringList{"Вал ступенчатый", "Ступень 20:", "Масса вала:"};
}

void tst_Form32::printedSheet()
{
    QFETCH(int, steps);
    QFETCH(QStringList, expected);
    TOLVEX_NEEDS_PROGRAM("pdftotext");
    pickSteel();
    if (steps == 3)
        typeThreeSteps();
    else
        typeSteps(steps);
    const QString pdf = m_program.folder().file(QStringLiteral("shaft.pdf"));
    setPrintTarget(pdf);
    {
        // The watcher lives only in this block, and no message may appear while printing.
        ModalWatcher watcher;
        click("RzBitBtn6");
        QVERIFY2(watcher.seen().isEmpty(), qPrintable(watcher.texts().join(u'|')));
    }
    // simplified joins the PDF's line breaks and runs of spaces into single spaces, so phrases
    // that the sheet breaks across lines still match.
    const QString printed = pdfText(pdf).simplified();
    qsizetype at = 0;
    for (const QString& e : expected) {
        at = printed.indexOf(e, at);
        QVERIFY2(at >= 0, qPrintable(e));
    }
    // For a look by eye, like the window pictures.
    if (const QString shots = qEnvironmentVariable("TOLVEX_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, shots + QStringLiteral("/Form32-sheet-%1.pdf").arg(steps));
}

void tst_Form32::sketchFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("svg") << "shaft.svg";
    QTest::newRow("png") << "shaft.png";
}

void tst_Form32::sketchFiles()
{
    QFETCH(QString, name);
    m_window->show();
    typeThreeSteps();
    const QString path = m_program.folder().file(name);
    QVERIFY(m_window->saveSketch(path));
    if (name.endsWith(QStringLiteral(".png"))) {
        const QImage image(path);
        QVERIFY(!image.isNull());
        // The PNG is written at twice the sketch's size. For example, a 400 × 300 sketch gives an
        // 800 × 600 image.
        QCOMPARE(image.size(), m_window->sketch()->size() * 2);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        // The SVG must carry step 1's Ø50 and step 2's Ø20 bore as text.
        QVERIFY(svg.contains(QStringLiteral("Ø50")) && svg.contains(QStringLiteral("Ø20")));
    }
    // Saving into a folder that does not exist must return false.
    QVERIFY(!m_window->saveSketch(QStringLiteral("/nonexistent-folder/") + name));
    m_window->close();
}

void tst_Form32::english()
{
    // The language files must be in place before the restart, so the restarted program can offer
    // English. The window pointer and driver are then taken again.
    m_program.folder().addLanguageFiles();
    m_window = qobject_cast<TForm32*>(m_program.restart(QStringLiteral("Form32")));
    d = PanelDriver(m_window);
    qobject_cast<TfrmGeneral*>(m_program->main())->chooseEnglish();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Stepped shaft: sketch and mass"));
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Kind"));
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Cylinder"));
    QCOMPARE(d.get<QLabel>(QStringLiteral("RzLabel7"))->text(), QStringLiteral("Mass, kg:"));
    QCOMPARE(d.get<QPlainTextEdit>(QStringLiteral("RzMemo1"))->toPlainText().split(u'\n').first(),
             QStringLiteral("Step 1: cylinder Ø50 mm, length 100 mm"));
    // A negative length gives the same check as zero, now worded in English for step 1.
    table()->setCell(0, ShaftColumn::Length, QStringLiteral("-1"));
    QCOMPARE(d.get<QLabel>(QStringLiteral("RzLabel3"))->text(),
             QStringLiteral("Step 1: the length must be greater than zero."));
}

void tst_Form32::nothingClipped_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("20") << 20;
}

void tst_Form32::nothingClipped()
{
    QFETCH(int, steps);
    m_window->show();
    pickSteel();
    typeSteps(steps);
    // The steps must be valid first, so the clipping check runs with all results filled in.
    QVERIFY2(m_window->outcome().ok(), qPrintable(m_window->outcome().message));
    // The window must be exposed, or the widget geometry read by clippedWidgets is not yet laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QStringList clipped = clippedWidgets(m_window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    saveShot(m_window, QStringLiteral("Form32-%1").arg(steps));
    m_window->close();
}

TOLVEX_TEST_MAIN(tst_Form32)
#include "tst_Form32.moc"
