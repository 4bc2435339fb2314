/*
 * Drives the running main window's hollow-section, hexagon, rebar, checker-plate, profiled-sheet
 * and fastener panels through a PanelDriver and checks their cascading lists, field resets,
 * refusals and message boxes. Each test starts with a freshly started program in init and ends
 * with it stopped in cleanup, so no test sees state left by another. Tests open a group by name,
 * fill fields, pick list entries and press buttons. They then compare list items with the calc
 * functions, field texts with expected values, and modal boxes with the texts and captions
 * captured by ModalWatcher. The _data methods feed table rows to shared test bodies.
 */
#include "TestSupport.h"
#include "core/calculators/Fasteners.h"
#include "core/calculators/HollowSections.h"
#include "core/calculators/Rebar.h"
#include "ui/app/TfrmGeneral.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

// The panels of the hollow sections, hexagon, rebar, checker plate, profiled sheet
// and fasteners in the running main window.
class TestTablePanelsII : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void squareTube();
    void rectangularTubeCascade();
    void tubeRefusals_data();
    void tubeRefusals();
    void tubeTitleInformation();
    void hexagonWithoutSize();
    void rebar();
    void refusals_data();
    void refusals();
    void fasteners();
    void groupOpeningResets_data();
    void groupOpeningResets();

private:
    // The cast yields null when the started program's main window is not a TfrmGeneral, which init
    // turns into a failure.
    TfrmGeneral* main() const { return qobject_cast<TfrmGeneral*>(m_program->main()); }

    FreshProgram m_program;
    PanelDriver d;
};

void TestTablePanelsII::init()
{
    // The driver is rebuilt from each new start, so it is always bound to the current program.
    d = PanelDriver(m_program.start());
    QVERIFY(main());
}

void TestTablePanelsII::cleanup()
{
    // The driver is replaced with an empty one before the program stops, so it is never left bound
    // to a stopped program.
    d = PanelDriver();
    m_program.stop();
}

void TestTablePanelsII::squareTube()
{
    d.open("gbTrubaKvadrat");
    // The size list is filled as soon as the group opens, while the wall list stays empty until a
    // size is picked.
    QCOMPARE(d.items("RzComboBox3"), calc::squareTubeSizes());
    QVERIFY(d.items("RzComboBox4").isEmpty());
    typeInto(d.field("RzNumericEdit30"), "6");
    d.field("RzNumericEdit31")->setText("1");
    pick(d.list("RzComboBox3"), 6);
    // Picking size index 6 fills the walls for that size but selects none of them.
    QCOMPARE(d.items("RzComboBox4"), calc::squareTubeWalls(6));
    QCOMPARE(d.list("RzComboBox4")->currentText(), QString());
    pick(d.list("RzComboBox4"), 0);
    // Neither the size nor the wall of a square tube resets the fields.
    QCOMPARE(d.text("RzNumericEdit30"), "6");
    QCOMPARE(d.text("RzNumericEdit31"), "1");
    // boxesOf yields the texts of the modal boxes raised by pressing the button; an empty list
    // means the calculation ran without a prompt.
    QCOMPARE(d.boxesOf("RzBitBtn41"), QStringList());
    const QString weight = d.text("RzNumericEdit31");
    const QString before = d.report("RzMemo2");
    // The weight field must have changed from the "1" put there, which shows the calculation wrote
    // it, and a report must exist to compare against later.
    QVERIFY(weight != "1" && !before.isEmpty());
    // Another size empties the wall: the wall is asked for; the weight and report stay.
    pick(d.list("RzComboBox3"), 19);
    QCOMPARE(d.items("RzComboBox4"), calc::squareTubeWalls(19));
    QCOMPARE(d.boxesOf("RzBitBtn41"), QStringList{"Выберите толщину стенки трубы."});
    QCOMPARE(d.text("RzNumericEdit31"), weight);
    QCOMPARE(d.report("RzMemo2"), before);
}

void TestTablePanelsII::rectangularTubeCascade()
{
    d.open("gbTrubaPryamugol");
    QCOMPARE(d.items("RzComboBox5"), calc::rectTubeLargerSides());
    d.field("RzNumericEdit32")->setText("5");
    d.field("RzNumericEdit33")->setText("7");
    pick(d.list("RzComboBox5"), 19);
    QCOMPARE(d.items("RzComboBox6"), calc::rectTubeSmallerSides(19));
    QVERIFY(d.items("RzComboBox7").isEmpty());
    // Unlike the square tube, each pick in the rectangular cascade resets both fields to "0". The
    // fields are therefore refilled before every further pick.
    QCOMPARE(d.text("RzNumericEdit32"), "0");
    QCOMPARE(d.text("RzNumericEdit33"), "0");
    d.field("RzNumericEdit32")->setText("5");
    pick(d.list("RzComboBox6"), 0);
    QCOMPARE(d.items("RzComboBox7"), calc::rectTubeWalls(19, 0));
    QCOMPARE(d.text("RzNumericEdit32"), "0");
    d.field("RzNumericEdit32")->setText("5");
    d.field("RzNumericEdit33")->setText("7");
    pick(d.list("RzComboBox7"), 0);
    QCOMPARE(d.text("RzNumericEdit32"), "0");
    QCOMPARE(d.text("RzNumericEdit33"), "0");
    // A new larger side empties both lists after it.
    pick(d.list("RzComboBox5"), 0);
    QCOMPARE(d.items("RzComboBox6"), calc::rectTubeSmallerSides(0));
    QCOMPARE(d.list("RzComboBox6")->currentText(), QString());
    QVERIFY(d.items("RzComboBox7").isEmpty());
    QCOMPARE(d.list("RzComboBox7")->currentText(), QString());
}

void TestTablePanelsII::tubeRefusals_data()
{
    // The key column is the message key whose text the button's refusal shows. Rows with key 424
    // put "0" in the length field; rows with key 425 put "0" in the weight field.
    addColumns<QString, QString, QString, int>({"button", "length", "weight", "key"});
    QTest::newRow("square weight") << "RzBitBtn41"
                                   << "0"
                                   << "5" << 424;
    QTest::newRow("square length") << "RzBitBtn40"
                                   << "5"
                                   << "0" << 425;
    QTest::newRow("rect weight") << "RzBitBtn43"
                                 << "0"
                                 << "5" << 424;
    QTest::newRow("rect length") << "RzBitBtn42"
                                 << "5"
                                 << "0" << 425;
}

void TestTablePanelsII::tubeRefusals()
{
    QFETCH(QString, button);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(int, key);
    // A row's button name decides square or rectangular, and that choice picks both the field pair
    // and the group to open.
    const bool square = button == "RzBitBtn41" || button == "RzBitBtn40";
    QLineEdit* lengthField = d.field(square ? "RzNumericEdit30" : "RzNumericEdit32");
    QLineEdit* weightField = d.field(square ? "RzNumericEdit31" : "RzNumericEdit33");
    d.open(square ? "gbTrubaKvadrat" : "gbTrubaPryamugol");
    lengthField->setText(length);
    weightField->setText(weight);
    auto* press = d.get<QPushButton>(button);
    // No language file yet: the built-in text; a language file's text replaces it.
    const QString builtIn = main()->messageText(key);
    QVERIFY(!builtIn.isEmpty());
    {
        // Each watcher lives in its own block, so its captured texts cover exactly one click.
        ModalWatcher watcher;
        press->click();
        QCOMPARE(watcher.texts(), QStringList{builtIn});
        QCOMPARE(watcher.seen().first().caption, "Information");
    }
    // Replacing the message for the key must change the very next refusal's text, showing the text
    // is looked up at click time.
    main()->setMessageText(key, "LNG_" + QString::number(key));
    {
        ModalWatcher watcher;
        press->click();
        QCOMPARE(watcher.texts(), QStringList{"LNG_" + QString::number(key)});
    }
    main()->setMessageText(key, builtIn);
    // Both refusals leave the typed field values exactly as entered.
    QCOMPARE(lengthField->text(), length);
    QCOMPARE(weightField->text(), weight);
    // An empty tested field passes the refusal rule; with no size chosen the size is
    // asked for before the field is read; nothing changes.
    (key == 424 ? lengthField : weightField)->clear();
    {
        ModalWatcher watcher;
        press->click();
        QCOMPARE(watcher.texts(), QStringList{"Выберите размер трубы из списка."});
    }
}

void TestTablePanelsII::tubeTitleInformation()
{
    // Both title labels share one tooltip and one message. The tooltip omits the unit that the
    // message box adds.
    for (const char* title : {"RzLabel60", "RzLabel66"}) {
        QCOMPARE(d.get(title)->toolTip(), "При вычислениях взята плотность стали - 7,85");
        ModalWatcher watcher;
        QTest::mouseClick(d.get(title), Qt::LeftButton);
        QCOMPARE(watcher.texts(),
                 QStringList{"При вычислениях взята плотность стали - 7,85 г/см³"});
        QCOMPARE(watcher.seen().first().caption, "Information");
    }
}

void TestTablePanelsII::hexagonWithoutSize()
{
    // In both directions the size is asked for; no field and no report changes.
    d.open("gbShestigran");
    // The three fields get distinct values so any overwrite by either button would show in the
    // checks below.
    d.field("RzNumericEdit12")->setText("5");
    typeInto(d.field("RzNumericEdit11"), "10");
    typeInto(d.field("RzNumericEdit13"), "7");
    const QString before = d.report("RzMemo8");
    // Each button raises exactly one Information box asking for the size.
    for (const char* button : {"RzBitBtn28", "RzBitBtn27"}) {
        ModalWatcher watcher;
        d.click(button);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, "Information");
        QCOMPARE(watcher.seen().first().text, "Выберите размер шестигранника из списка.");
    }
    QCOMPARE(d.text("RzNumericEdit13"), "7");
    QCOMPARE(d.text("RzNumericEdit11"), "10");
    QCOMPARE(d.report("RzMemo8"), before);
}

// A diameter moves the focus on to the length.
void TestTablePanelsII::rebar()
{
    d.open("gbAtrmatura");
    // The window is activated first so that focusWidget reports focus inside it.
    main()->activateWindow();
    QCOMPARE(d.items("ComboBox20"), calc::rebarDiameters());
    // Focus is parked on the second field first, so the move to the first field after picking a
    // diameter is observable.
    d.get("RzNumericEdit2")->setFocus();
    pick(d.list("ComboBox20"), 0);
    QCOMPARE(main()->focusWidget(), d.get("RzNumericEdit1"));
}

void TestTablePanelsII::refusals_data()
{
    // The result column names the other field of the pair; it is empty for fasteners, which have
    // only the count field.
    addColumns<QString, QString, QString, QString>({"group", "tested", "button", "result"});
    QTest::newRow("hexagon weight") << "gbShestigran"
                                    << "RzNumericEdit11"
                                    << "RzBitBtn28"
                                    << "RzNumericEdit13";
    QTest::newRow("hexagon length") << "gbShestigran"
                                    << "RzNumericEdit13"
                                    << "RzBitBtn27"
                                    << "RzNumericEdit11";
    QTest::newRow("rebar weight") << "gbAtrmatura"
                                  << "RzNumericEdit1"
                                  << "RzBitBtn15"
                                  << "RzNumericEdit2";
    QTest::newRow("rebar length") << "gbAtrmatura"
                                  << "RzNumericEdit2"
                                  << "RzBitBtn14"
                                  << "RzNumericEdit1";
    QTest::newRow("plate weight") << "gbListRiflen"
                                  << "RzNumericEdit9"
                                  << "RzBitBtn30"
                                  << "RzNumericEdit10";
    QTest::newRow("plate area") << "gbListRiflen"
                                << "RzNumericEdit10"
                                << "RzBitBtn29"
                                << "RzNumericEdit9";
    QTest::newRow("sheet weight") << "gbProfnastil"
                                  << "RzNumericEdit7"
                                  << "RzBitBtn32"
                                  << "RzNumericEdit8";
    QTest::newRow("sheet area") << "gbProfnastil"
                                << "RzNumericEdit8"
                                << "RzBitBtn31"
                                << "RzNumericEdit7";
    QTest::newRow("fasteners") << "gbMetizi"
                               << "RzNumericEdit14"
                               << "RzBitBtn26"
                               << "";
}

void TestTablePanelsII::refusals()
{
    QFETCH(QString, group);
    QFETCH(QString, tested);
    QFETCH(QString, button);
    QFETCH(QString, result);
    d.open(group);
    // The other field is set to "12" so it can be checked as left unchanged by the refusal.
    if (!result.isEmpty())
        d.field(result)->setText("12");
    const QString builtIn = main()->messageText(419);
    // The replacement text proves the refusal reads message 419 at click time. The built-in text
    // is restored right after the click, before any comparison can end the test.
    main()->setMessageText(419, "LNG_419");
    ModalWatcher watcher;
    d.click(button); // the tested field reads "0" after the group's reset
    main()->setMessageText(419, builtIn);
    QCOMPARE(watcher.texts(), QStringList{"LNG_419"});
    QCOMPARE(d.text(tested), "0");
    if (!result.isEmpty())
        QCOMPARE(d.text(result), "12");
}

void TestTablePanelsII::fasteners()
{
    d.open("gbMetizi");
    // The length list stays empty until a diameter is picked, and then holds the lengths for that
    // diameter.
    QCOMPARE(d.items("ComboBox14"), calc::boltDiameters());
    QVERIFY(d.items("ComboBox15").isEmpty());
    pick(d.list("ComboBox14"), 0);
    QCOMPARE(d.items("ComboBox15"), calc::boltLengths(0));
    d.set({{"ComboBox14", "10"}, {"ComboBox15", "50"}});
    // Setting both lists moves focus to the count field.
    QCOMPARE(main()->focusWidget(), d.get("RzNumericEdit14"));
    typeInto(d.field("RzNumericEdit14"), "100");
    QCOMPARE(d.boxesOf("RzBitBtn26"), QStringList());
    const QString weight = d.text("RzLabel32");
    const QString before = d.report("RzMemo9");
    // A weight label and a report must exist so later steps can show they are kept.
    QVERIFY(!weight.isEmpty() && !before.isEmpty());
    // Another diameter empties the length: the length is asked for; the result and the
    // report stay until a length is chosen.
    pick(d.list("ComboBox14"), 15);
    // Picking diameter index 15 clears the length selection and refills the list for that
    // diameter.
    QCOMPARE(d.list("ComboBox15")->currentText(), QString());
    QCOMPARE(d.items("ComboBox15"), calc::boltLengths(15));
    typeInto(d.field("RzNumericEdit14"), "1");
    // With no length chosen, the count "1" only produces the length prompt, and the result label
    // and report keep the earlier calculation.
    QCOMPARE(d.boxesOf("RzBitBtn26"), QStringList{"Выберите длину болта."});
    QCOMPARE(d.text("RzLabel32"), weight);
    QCOMPARE(d.report("RzMemo9"), before);
    pick(d.list("ComboBox15"), 17);
    QCOMPARE(d.boxesOf("RzBitBtn26"), QStringList());
    // The expected text comes from calc::bolt with index 15 paired with "48", index 17 paired with
    // "300", and the count "1" typed above.
    const QString longest = calc::bolt({15, "48"}, {17, "300"}, "1").result;
    QCOMPARE(d.text("RzLabel32"), longest);
    // An empty count is no number.
    d.field("RzNumericEdit14")->clear();
    ModalWatcher watcher;
    d.click("RzBitBtn26");
    QCOMPARE(watcher.seen().size(), 1);
    // An empty count raises a single Error box and leaves the last computed result in place.
    QCOMPARE(watcher.seen().first().caption, "Error");
    QCOMPARE(d.text("RzLabel32"), longest);
}

void TestTablePanelsII::groupOpeningResets_data()
{
    // Lists are named in cascade order, so every list after the first is filled only by a pick in
    // the one before it.
    addColumns<QString, QStringList, QStringList>({"group", "lists", "fields"});
    QTest::newRow("hexagon") << "gbShestigran" << QStringList{"ComboBox3"}
                             << QStringList{"RzNumericEdit11", "RzNumericEdit12",
                                            "RzNumericEdit13"};
    QTest::newRow("rebar") << "gbAtrmatura" << QStringList{"ComboBox20"}
                           << QStringList{"RzNumericEdit1", "RzNumericEdit2"};
    QTest::newRow("plate") << "gbListRiflen" << QStringList{"ComboBox18"}
                           << QStringList{"RzNumericEdit9", "RzNumericEdit10"};
    QTest::newRow("sheet") << "gbProfnastil" << QStringList{"ComboBox19"}
                           << QStringList{"RzNumericEdit7", "RzNumericEdit8"};
    QTest::newRow("fasteners") << "gbMetizi" << QStringList{"ComboBox14", "ComboBox15"}
                               << QStringList{"RzNumericEdit14"};
    QTest::newRow("square tube") << "gbTrubaKvadrat" << QStringList{"RzComboBox3", "RzComboBox4"}
                                 << QStringList{"RzNumericEdit30", "RzNumericEdit31"};
    QTest::newRow("rect tube") << "gbTrubaPryamugol"
                               << QStringList{"RzComboBox5", "RzComboBox6", "RzComboBox7"}
                               << QStringList{"RzNumericEdit32", "RzNumericEdit33"};
}

void TestTablePanelsII::groupOpeningResets()
{
    QFETCH(QString, group);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, fields);
    d.open(group);
    for (const QString& name : lists) {
        QComboBox* box = d.list(name);
        // A list that is still empty is filled by picking index 1 in the first list before its own
        // index 0 is picked.
        if (box->count() == 0) // a following list: choose in the one before it
            pick(d.list(lists.first()), 1);
        pick(box, 0);
    }
    // The value "3" differs from the reset value "0", so the reset is visible.
    for (const QString& name : fields)
        d.field(name)->setText("3");
    // The label and memo belong to the fastener panel but are set and read for every group. This
    // shows that only opening the fasteners group touches them.
    d.get<QLabel>("RzLabel32")->setText("x");
    const QString report = d.get<QPlainTextEdit>("RzMemo9")->toPlainText();
    // Opening another group and coming back triggers the group's opening reset.
    d.open("gbProkat");
    d.open(group);
    for (const QString& name : lists) {
        // Opening clears the selection but keeps the list items.
        QCOMPARE(d.list(name)->currentText(), QString());
        QVERIFY(d.list(name)->count() > 0); // the items stay
    }
    for (const QString& name : fields)
        QCOMPARE(d.text(name), "0");
    // Only the fasteners group clears the result label; every other group leaves the "x".
    QCOMPARE(d.text("RzLabel32"), group == "gbMetizi" ? "" : "x");
    // No group's opening reset touches the fastener report.
    QCOMPARE(d.get<QPlainTextEdit>("RzMemo9")->toPlainText(), report);
}

TOLVEX_TEST_MAIN(TestTablePanelsII)
#include "tst_TablePanelsII.moc"
