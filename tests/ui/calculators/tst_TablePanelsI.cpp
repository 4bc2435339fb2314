/*
 * Drives the calculator panels of the running main window through a PanelDriver and checks their
 * fields, lists, message boxes, reports and focus. init starts a fresh program and builds the
 * driver on it before each test function and data row, and cleanup clears the driver and then
 * stops the program, so nothing carries from one to the next. The wiring rows pair control texts
 * and a button with a CoreCall that builds, from the panel's current field texts, the answer the
 * calc core gives; the helpers at the top gather those texts into the core's field structs, and
 * checkWiring compares. The other functions check the pipe, I-beam, channel, rail and angle
 * panels: refusals, prompts for a missing choice, focus after a choice, and which values reset
 * when a group is opened again.
 */
#include "TestSupport.h"
#include "core/calculators/Angles.h"
#include "core/calculators/Beams.h"
#include "core/calculators/Fasteners.h"
#include "core/calculators/Hexagon.h"
#include "core/calculators/HollowSections.h"
#include "core/calculators/Pipe.h"
#include "core/calculators/PlateAndSheet.h"
#include "core/calculators/Rebar.h"
#include "core/calculators/RoundBar.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/common/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace
{
// The message a calculation shows when a field it reads holds "0". An empty or non-numeric field
// gives an "Error" box instead, as railNotANumber and angleFailures show.
const QString Refusal = QStringLiteral("Введите значение, отличное от нуля.");
// The material box entry the wiring rows choose; its 7,85 is matched by density(7.85) in their
// expected core calls.
const QString Steel = QStringLiteral("Сталь конструкционная - 7,85");

// The pipe's fields as they stand.
calc::PipeFields pipeFields(const PanelDriver& d)
{
    // The texts are read when the CoreCall runs, so the struct holds whatever the fields show at
    // that moment.
    return {d.text("neDiametrTrubi"), d.text("RzNumericEdit18"), d.text("RzNumericEdit19"),
            d.text("RzNumericEdit20")};
}
// The length (or area) and weight fields of a product sold by the metre.
calc::PerMetreFields perMetre(const PanelDriver& d, const char* length, const char* weight)
{
    // Each row passes the two object names, the length (or area) field first and the weight field
    // second.
    return {d.text(length), d.text(weight)};
}
// The round bar's and the square bar's or sheet's fields.
calc::RoundBarFields roundBar(const PanelDriver& d)
{
    return {d.text("RzNumericEdit25"), d.text("RzNumericEdit26"), d.text("RzNumericEdit27")};
}
calc::SquareSheetFields squareSheet(const PanelDriver& d)
{
    return {d.text("RzNumericEdit21"), d.text("RzNumericEdit22"), d.text("RzNumericEdit23"),
            d.text("RzNumericEdit24")};
}
// The density the material box sets, held as a double.
long double density(double value)
{
    // Going through double keeps the expected value on a double's rounding: 7.85 becomes the
    // nearest double and is then widened, which is not the same value as the long double literal
    // 7.85L.
    return static_cast<long double>(value);
}
} // namespace

// Lets CoreCall values sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tolvex::test::CoreCall)

// The pipe, I-beam, channel, rail and angle panels in the running main window, and the
// wiring of every calculator panel of the main window to its core.
class TestTablePanelsI : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void wiring_data();
    void wiring();
    void pipeAtStart();
    void pipe();
    void pipeKindMissing();
    void beams_data();
    void beams();
    void beamRefusals_data();
    void beamRefusals();
    void railNotANumber();
    void angleLists();
    void angles();
    void angleFailures();
    void groupOpeningResets_data();
    void groupOpeningResets();

private:
    // qobject_cast yields nullptr if the main window is not a TfrmGeneral; init checks for that
    // before anything uses it.
    TfrmGeneral* main() const { return qobject_cast<TfrmGeneral*>(m_program->main()); }

    // Started by init and stopped by cleanup for every function and data row.
    FreshProgram m_program;
    // Built on the program init starts; reset to an empty driver between tests.
    PanelDriver d;
};

// A fresh program for every test function: each stands on its own.
void TestTablePanelsI::init()
{
    d = PanelDriver(m_program.start());
    QVERIFY(main());
    main()->activateWindow();
}

void TestTablePanelsI::cleanup()
{
    // The driver is emptied first, so it is never left built on a program that has already
    // stopped.
    d = PanelDriver();
    m_program.stop();
}

void TestTablePanelsI::layout_data()
{
    // Rows: the group entry, the panel it shows, the panel's title label and its report box.
    addColumns<QString, QString, QString, QString>({"group", "panel", "title", "memo"});
    QTest::newRow("I-beam") << "gbDvutavr"
                            << "pnlDvutavr"
                            << "RzLabel81"
                            << "RzMemo14";
    QTest::newRow("channel") << "gbShveler"
                             << "pnlShveler"
                             << "RzLabel6"
                             << "RzMemo4";
    QTest::newRow("angle") << "gbUgolok"
                           << "pnlUgolok"
                           << "RzLabel77"
                           << "RzMemo10";
    QTest::newRow("rail") << "gbRels"
                          << "pnlRels"
                          << "RzLabel67"
                          << "RzMemo5";
    QTest::newRow("pipe") << "gbTruba"
                          << "pnlTruba"
                          << "RzLabel78"
                          << "RzMemo11";
}

// Each panel fits the calculator area, every control inside it, the report taking
// the height that is left.
void TestTablePanelsI::layout()
{
    QFETCH(QString, group);
    QFETCH(QString, panel);
    QFETCH(QString, title);
    QFETCH(QString, memo);
    d.open(group);
    QWidget* p = d.get(panel);
    QVERIFY(p->isVisible());
    // The panel's minimum size hint must fit within 273 × 399 pixels; on failure the message gives
    // the actual hint as "W x H".
    const QSize least = p->minimumSizeHint();
    QVERIFY2(least.width() <= 273 && least.height() <= 399,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    QVERIFY(d.get<QLabel>(title)->parentWidget() == p);
    // Only visible direct children are checked. Deeper widgets have geometry relative to their own
    // parents, which would not compare with p->rect().
    for (QWidget* child : p->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(p) || child->parentWidget() != p)
            continue;
        QVERIFY2(p->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // The report box must be at least 120 pixels tall. Each visible button must then be at least 6
    // pixels wider than its caption's advance, e.g. 66 for a 60-pixel caption.
    QVERIFY(d.get(memo)->height() >= 120);
    // The buttons of the bottom row show their whole captions.
    for (QPushButton* b : p->findChildren<QPushButton*>())
        if (b->isVisibleTo(p))
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 6,
                     qPrintable(b->objectName()));
}

// The field texts and choices go to the calculator's core; its answer comes back to the
// result field and the report box. The values themselves are pinned by the core tests.
void TestTablePanelsI::wiring_data()
{
    // Columns: the group, the control texts to apply, the button, the report box and the CoreCall.
    // answer() names the field the core's result must appear in. Field texts use a comma as the
    // decimal mark ("6,5", "31,4"), while the tube lists use a point ("2.0").
    addColumns<QString, ControlTexts, QString, QString, CoreCall>(
        {"group", "settings", "button", "memo", "core"});
    using namespace calc;

    // The two round bar rows show the direction of each button: RzBitBtn19 reads 25 and 26 and
    // fills RzNumericEdit27, while RzBitBtn18 reads 25 and 27 and fills RzNumericEdit26.
    QTest::newRow("round bar, weight")
        << "gbProkat"
        << ControlTexts{{"RzComboBox1", Steel}, {"RzNumericEdit25", "20"}, {"RzNumericEdit26", "1"}}
        << "RzBitBtn19"
        << "RzMemo13" << CoreCall([](const PanelDriver& d) {
               return answer(roundBarWeight(roundBar(d), density(7.85), Steel), "RzNumericEdit27");
           });
    QTest::newRow("round bar, length")
        << "gbProkat"
        << ControlTexts{{"RzComboBox1", Steel}, {"RzNumericEdit25", "20"}, {"RzNumericEdit27", "5"}}
        << "RzBitBtn18"
        << "RzMemo13" << CoreCall([](const PanelDriver& d) {
               return answer(roundBarLength(roundBar(d), density(7.85), Steel), "RzNumericEdit26");
           });
    // Setting RadioGroup3_item0 to "1" goes with Profile::Square in the expected call; the sheet
    // row below sets item1 and uses Profile::Sheet.
    QTest::newRow("square bar, weight")
        << "gbList"
        << ControlTexts{{"RzComboBox1", Steel},
                        {"RadioGroup3_item0", "1"},
                        {"RzNumericEdit21", "10"},
                        {"RzNumericEdit23", "1000"}}
        << "RzBitBtn21"
        << "RzMemo12" << CoreCall([](const PanelDriver& d) {
               return answer(
                   squareSheetWeight(Profile::Square, squareSheet(d), density(7.85), Steel),
                   "RzNumericEdit24");
           });
    QTest::newRow("sheet, thickness")
        << "gbList"
        << ControlTexts{{"RzComboBox1", Steel},
                        {"RadioGroup3_item1", "1"},
                        {"RzNumericEdit21", "1000"},
                        {"RzNumericEdit22", "2000"},
                        {"RzNumericEdit24", "31,4"}}
        << "RzBitBtn20"
        << "RzMemo12" << CoreCall([](const PanelDriver& d) {
               return answer(
                   squareSheetLength(Profile::Sheet, squareSheet(d), density(7.85), Steel),
                   "RzNumericEdit23");
           });
    // The final true in the expected call goes with cbTrubaSquare set to "1". The inner-diameter
    // row sets no check box and calls truba1 without that argument.
    QTest::newRow("pipe, outer diameter, weight and surface")
        << "gbTruba" << ControlTexts{{"RzComboBox1", Steel},   {"rgTrubaDiametr_item0", "1"},
                                     {"neDiametrTrubi", "57"}, {"RzNumericEdit18", "3,5"},
                                     {"RzNumericEdit19", "1"}, {"cbTrubaSquare", "1"}}
        << "RzBitBtn23"
        << "RzMemo11" << CoreCall([](const PanelDriver& d) {
               return answer(truba(DiameterKind::Outer, pipeFields(d), density(7.85), Steel,
                                   MaterialSource::MaterialBox, true),
                             "RzNumericEdit20");
           });
    QTest::newRow("pipe, inner diameter, length")
        << "gbTruba"
        << ControlTexts{{"RzComboBox1", Steel},
                        {"rgTrubaDiametr_item1", "1"},
                        {"neDiametrTrubi", "50"},
                        {"RzNumericEdit18", "3,5"},
                        {"RzNumericEdit20", "100"}}
        << "RzBitBtn22"
        << "RzMemo11" << CoreCall([](const PanelDriver& d) {
               return answer(truba1(DiameterKind::Inner, pipeFields(d), density(7.85), Steel),
                             "RzNumericEdit19");
           });
    // A group entry of the material box: the alloy box names the material.
    QTest::newRow("pipe, alloy") << "gbTruba"
                                 << ControlTexts{{"RzComboBox1", "Латуни (из списка)"},
                                                 {"rgTrubaDiametr_item0", "1"},
                                                 {"neDiametrTrubi", "57"},
                                                 {"RzNumericEdit18", "3,5"},
                                                 {"RzNumericEdit19", "1"},
                                                 {"cbTrubaSquare", "1"}}
                                 << "RzBitBtn23"
                                 << "RzMemo11" << CoreCall([](const PanelDriver& d) {
                                        // The pipe's expected call names the alloy entry's own
                                        // text and 8.3 with MaterialSource::AlloyBox, not the
                                        // material box entry and its density.
                                        return answer(
                                            truba(DiameterKind::Outer, pipeFields(d), density(8.3),
                                                  "Латунь литейная по ГОСТ 17711-72 ЛК80-3Л - 8,3",
                                                  MaterialSource::AlloyBox, true),
                                            "RzNumericEdit20");
                                    });
    QTest::newRow("I-beam, weight")
        << "gbDvutavr" << ControlTexts{{"ComboBox10", "20а"}, {"RzNumericEdit28", "6"}}
        << "RzBitBtn17"
        << "RzMemo14" << CoreCall([](const PanelDriver& d) {
               return answer(balka(7, "20а", perMetre(d, "RzNumericEdit28", "RzNumericEdit29")),
                             "RzNumericEdit29");
           });
    // The channel length row reads the weight text "70,8" from RzNumericEdit4 and expects the
    // result in RzNumericEdit3.
    QTest::newRow("channel, length")
        << "gbShveler" << ControlTexts{{"ComboBox17", "6,5"}, {"RzNumericEdit4", "70,8"}}
        << "RzBitBtn35"
        << "RzMemo4" << CoreCall([](const PanelDriver& d) {
               return answer(
                   shvelerLength(1, "6,5", perMetre(d, "RzNumericEdit3", "RzNumericEdit4")),
                   "RzNumericEdit3");
           });
    QTest::newRow("rail, weight")
        << "gbRels" << ControlTexts{{"ComboBox16", "KP - 50"}, {"RzNumericEdit5", "12,5"}}
        << "RzBitBtn34"
        << "RzMemo5" << CoreCall([](const PanelDriver& d) {
               return answer(rels(0, "KP - 50", perMetre(d, "RzNumericEdit5", "RzNumericEdit6")),
                             "RzNumericEdit6");
           });
    QTest::newRow("equal-leg angle, weight")
        << "gbUgolok"
        << ControlTexts{{"RadioGroup4_item0", "1"},
                        {"ComboBox12", "50"},
                        {"ComboBox13", "5"},
                        {"RzNumericEdit15", "6"}}
        << "RzBitBtn25"
        << "RzMemo10" << CoreCall([](const PanelDriver& d) {
               // The equal-leg selection carries the width text "50" and leaves the unequal size
               // empty; the unequal-leg selection below does the reverse.
               const AngleSelection s{AngleType::EqualLeg, 7, -1, 2, "50", {}, "5"};
               return answer(Ugolok(s, perMetre(d, "RzNumericEdit15", "RzNumericEdit16")),
                             "RzNumericEdit16");
           });
    QTest::newRow("unequal-leg angle, length")
        << "gbUgolok"
        << ControlTexts{{"RadioGroup4_item1", "1"},
                        {"ComboBox11", "140 х 90"},
                        {"ComboBox13", "8"},
                        {"RzNumericEdit16", "141"}}
        << "RzBitBtn24"
        << "RzMemo10" << CoreCall([](const PanelDriver& d) {
               const AngleSelection s{AngleType::UnequalLeg, -1, 14, 0, {}, "140 х 90", "8"};
               return answer(Ugolok1(s, perMetre(d, "RzNumericEdit15", "RzNumericEdit16")),
                             "RzNumericEdit15");
           });
    QTest::newRow("square tube, weight")
        << "gbTrubaKvadrat"
        << ControlTexts{{"RzComboBox3", "40"}, {"RzComboBox4", "2.0"}, {"RzNumericEdit30", "6"}}
        << "RzBitBtn41"
        << "RzMemo2" << CoreCall([](const PanelDriver& d) {
               // A TubeChoice holds one number and one text for each list the row sets: two for
               // the square tube, three for the rectangular tube below.
               const TubeChoice c{{6, 0}, {"40", "2.0"}};
               return answer(squareTubeWeight(c, perMetre(d, "RzNumericEdit30", "RzNumericEdit31")),
                             "RzNumericEdit31");
           });
    QTest::newRow("rectangular tube, length")
        << "gbTrubaPryamugol"
        << ControlTexts{{"RzComboBox5", "60"},
                        {"RzComboBox6", "40"},
                        {"RzComboBox7", "3.0"},
                        {"RzNumericEdit33", "100"}}
        << "RzBitBtn42"
        << "RzMemo1" << CoreCall([](const PanelDriver& d) {
               const TubeChoice c{{10, 2, 0}, {"60", "40", "3.0"}};
               return answer(rectTubeLength(c, perMetre(d, "RzNumericEdit32", "RzNumericEdit33")),
                             "RzNumericEdit32");
           });
    // This weight row reads RzNumericEdit32 and writes RzNumericEdit33, the reverse of the length
    // row above.
    QTest::newRow("rectangular tube, weight")
        << "gbTrubaPryamugol"
        << ControlTexts{{"RzComboBox5", "60"},
                        {"RzComboBox6", "40"},
                        {"RzComboBox7", "3.0"},
                        {"RzNumericEdit32", "23,2558139534884"}}
        << "RzBitBtn43"
        << "RzMemo1" << CoreCall([](const PanelDriver& d) {
               const TubeChoice c{{10, 2, 0}, {"60", "40", "3.0"}};
               return answer(rectTubeWeight(c, perMetre(d, "RzNumericEdit32", "RzNumericEdit33")),
                             "RzNumericEdit33");
           });
    // The hexagon also shows the stored metres per tonne of its size.
    QTest::newRow("hexagon, weight")
        << "gbShestigran" << ControlTexts{{"ComboBox3", "21"}, {"RzNumericEdit11", "10"}}
        << "RzBitBtn28"
        << "RzMemo8" << CoreCall([](const PanelDriver& d) {
               // Besides the core's answer, RzNumericEdit12 must show hexagonMetresPerTonneText
               // for the same number given to the core: 13 here, 0 in the length row.
               CoreAnswer a = answer(
                   hexagonWeight({13, "21"}, perMetre(d, "RzNumericEdit11", "RzNumericEdit13")),
                   "RzNumericEdit13");
               a.shown.append({"RzNumericEdit12", hexagonMetresPerTonneText(13)});
               return a;
           });
    QTest::newRow("hexagon, length")
        << "gbShestigran" << ControlTexts{{"ComboBox3", "8"}, {"RzNumericEdit13", "1000"}}
        << "RzBitBtn27"
        << "RzMemo8" << CoreCall([](const PanelDriver& d) {
               CoreAnswer a = answer(
                   hexagonLength({0, "8"}, perMetre(d, "RzNumericEdit11", "RzNumericEdit13")),
                   "RzNumericEdit11");
               a.shown.append({"RzNumericEdit12", hexagonMetresPerTonneText(0)});
               return a;
           });
    QTest::newRow("rebar, weight")
        << "gbAtrmatura" << ControlTexts{{"ComboBox20", "6"}, {"RzNumericEdit1", "100"}}
        << "RzBitBtn15"
        << "RzMemo3" << CoreCall([](const PanelDriver& d) {
               return answer(rebarWeight({0, "6"}, perMetre(d, "RzNumericEdit1", "RzNumericEdit2")),
                             "RzNumericEdit2");
           });
    QTest::newRow("rebar, length")
        << "gbAtrmatura" << ControlTexts{{"ComboBox20", "12"}, {"RzNumericEdit2", "100"}}
        << "RzBitBtn14"
        << "RzMemo3" << CoreCall([](const PanelDriver& d) {
               return answer(
                   rebarLength({3, "12"}, perMetre(d, "RzNumericEdit1", "RzNumericEdit2")),
                   "RzNumericEdit1");
           });
    QTest::newRow("checker plate, weight")
        << "gbListRiflen"
        << ControlTexts{{"ComboBox18", "Ромбическое рифление 4,0"}, {"RzNumericEdit9", "10"}}
        << "RzBitBtn30"
        << "RzMemo7" << CoreCall([](const PanelDriver& d) {
               return answer(checkerPlateWeight({2, "Ромбическое рифление 4,0"},
                                                perMetre(d, "RzNumericEdit9", "RzNumericEdit10")),
                             "RzNumericEdit10");
           });
    QTest::newRow("profiled sheet, area")
        << "gbProfnastil" << ControlTexts{{"ComboBox19", "C21-1000-0,6"}, {"RzNumericEdit8", "100"}}
        << "RzBitBtn31"
        << "RzMemo6" << CoreCall([](const PanelDriver& d) {
               return answer(profiledSheetArea({6, "C21-1000-0,6"},
                                               perMetre(d, "RzNumericEdit7", "RzNumericEdit8")),
                             "RzNumericEdit7");
           });
    QTest::newRow("fasteners")
        << "gbMetizi"
        << ControlTexts{{"ComboBox14", "10"}, {"ComboBox15", "50"}, {"RzNumericEdit14", "100"}}
        << "RzBitBtn26"
        << "RzMemo9" << CoreCall([](const PanelDriver& d) {
               // The fastener result goes to a label, RzLabel32. bolt takes the RzNumericEdit14
               // text directly, not a length and weight pair.
               return answer(bolt({7, "10"}, {6, "50"}, d.text("RzNumericEdit14")), "RzLabel32");
           });
}

void TestTablePanelsI::wiring()
{
    QFETCH(QString, group);
    QFETCH(ControlTexts, settings);
    QFETCH(QString, button);
    QFETCH(QString, memo);
    QFETCH(CoreCall, core);
    // checkWiring applies the settings, clicks and compares; this slot only fetches the row.
    checkWiring(d, group, settings, button, memo, core);
}

void TestTablePanelsI::pipeAtStart()
{
    d.open("gbTruba");
    // At start the diameter field is disabled and reads "0", no kind is chosen, the check box is
    // off, and RzBitBtn53 is hidden inside pnlTruba.
    QVERIFY(!d.field("neDiametrTrubi")->isEnabled());
    QCOMPARE(d.text("neDiametrTrubi"), "0");
    QVERIFY(!d.get<QCheckBox>("cbTrubaSquare")->isChecked());
    QCOMPARE(d.get("cbTrubaSquare")->toolTip(),
             "Включает в себя площадь торцов, наружнюю и внутреннюю поверхность трубы");
    QVERIFY(!d.get<QRadioButton>("rgTrubaDiametr_item0")->isChecked());
    QVERIFY(!d.get<QRadioButton>("rgTrubaDiametr_item1")->isChecked());
    QVERIFY(!d.get("RzBitBtn53")->isVisibleTo(d.get("pnlTruba")));
    // The disabled diameter field reads "0": both calculations stop at the refusal.
    d.field("RzNumericEdit18")->setText("3,5");
    d.field("RzNumericEdit19")->setText("1");
    d.field("RzNumericEdit20")->setText("1");
    // Both buttons refuse. RzNumericEdit20, which RzBitBtn23 fills on success, keeps the "1"
    // typed.
    QCOMPARE(d.boxesOf("RzBitBtn23"), QStringList{Refusal});
    QCOMPARE(d.boxesOf("RzBitBtn22"), QStringList{Refusal});
    QCOMPARE(d.text("RzNumericEdit20"), "1");
}

// A diameter kind enables the diameter field; a refused field changes nothing; the
// kind, the field's state and the check box survive opening the group again.
void TestTablePanelsI::pipe()
{
    d.set({{"RzComboBox1", Steel}});
    d.open("gbTruba");
    d.set({{"rgTrubaDiametr_item0", "1"}});
    QVERIFY(d.field("neDiametrTrubi")->isEnabled());
    d.set({{"neDiametrTrubi", "57"}, {"RzNumericEdit18", "3,5"}, {"RzNumericEdit19", "1"}});
    // An empty list means the click raised no message. The report now holds text that the refused
    // clicks below must leave as it is.
    QCOMPARE(d.boxesOf("RzBitBtn23"), QStringList());
    const QString report = d.report("RzMemo11");
    QVERIFY(!report.isEmpty());

    // The wall reads "0": refused, nothing changes.
    d.get<QCheckBox>("cbTrubaSquare")->click();
    d.field("RzNumericEdit18")->setText("0");
    d.field("RzNumericEdit20")->setText("100");
    QCOMPARE(d.boxesOf("RzBitBtn22"), QStringList{Refusal});
    QCOMPARE(d.boxesOf("RzBitBtn23"), QStringList{Refusal});
    QCOMPARE(d.text("RzNumericEdit19"), "1");
    QCOMPARE(d.text("RzNumericEdit20"), "100");
    QCOMPARE(d.report("RzMemo11"), report);

    // Choose the inner kind and reopen. Fields go back to "0" on reopening (groupOpeningResets),
    // but the kind, the field's enabled state and the check box stay.
    d.set({{"rgTrubaDiametr_item1", "1"}});
    d.open("gbTruba");
    QVERIFY(d.field("neDiametrTrubi")->isEnabled());
    QVERIFY(d.get<QCheckBox>("cbTrubaSquare")->isChecked());
    QVERIFY(d.get<QRadioButton>("rgTrubaDiametr_item1")->isChecked());
}

// A diameter given without its kind is refused with a clear message.
void TestTablePanelsI::pipeKindMissing()
{
    // The kind is cleared before the group opens. With no kind the diameter field stays disabled,
    // so it is enabled by hand to type a diameter.
    d.get<RadioGroup>("rgTrubaDiametr")->setItemIndex(-1);
    d.open("gbTruba");
    d.field("neDiametrTrubi")->setEnabled(true);
    d.field("neDiametrTrubi")->setText("57");
    d.field("RzNumericEdit18")->setText("3,5");
    d.field("RzNumericEdit19")->setText("1");
    d.field("RzNumericEdit20")->setText("5");
    const QString before = d.report("RzMemo11");
    const QString ask = "Укажите, какой диаметр трубы введен: \"Внешний\" или \"Внутренний\".";
    // Both buttons ask for the kind, though no field reads zero, and nothing they would write
    // changes.
    QCOMPARE(d.boxesOf("RzBitBtn23"), QStringList{ask});
    QCOMPARE(d.boxesOf("RzBitBtn22"), QStringList{ask});
    QCOMPARE(d.text("RzNumericEdit20"), "5");
    QCOMPARE(d.text("RzNumericEdit19"), "1");
    QCOMPARE(d.report("RzMemo11"), before);
}

// Each list holds its table's profiles, none chosen; choosing one moves the focus on to
// the length (the channel and rail) or leaves it in the list (the I-beam).
void TestTablePanelsI::beams_data()
{
    // Rows: the group, its size list, the entries expected from the core table's size names, and
    // the widget that must hold focus after a pick.
    addColumns<QString, QString, QStringList, QString>({"group", "list", "profiles", "focused"});
    QTest::newRow("I-beam") << "gbDvutavr"
                            << "ComboBox10" << calc::sizeNames(calc::iBeamTable()) << "ComboBox10";
    QTest::newRow("channel") << "gbShveler"
                             << "ComboBox17" << calc::sizeNames(calc::channelTable())
                             << "RzNumericEdit3";
    QTest::newRow("rail") << "gbRels"
                          << "ComboBox16" << calc::sizeNames(calc::railTable()) << "RzNumericEdit5";
}

void TestTablePanelsI::beams()
{
    QFETCH(QString, group);
    QFETCH(QString, list);
    QFETCH(QStringList, profiles);
    QFETCH(QString, focused);
    d.open(group);
    QCOMPARE(d.items(list), profiles);
    QCOMPARE(d.list(list)->currentText(), QString());
    // Focus starts in the list, so the I-beam row checks that a pick leaves it there.
    d.list(list)->setFocus();
    pick(d.list(list), 1);
    QCOMPARE(main()->focusWidget(), d.get(focused));
}

void TestTablePanelsI::beamRefusals_data()
{
    // Example: "I-beam weight" leaves RzNumericEdit28 at "0", puts "7" in RzNumericEdit29, and
    // RzBitBtn17, which reads 28 and writes 29, must refuse.
    addColumns<QString, QString, QString, QString>({"group", "tested", "other", "button"});
    QTest::newRow("I-beam weight") << "gbDvutavr"
                                   << "RzNumericEdit28"
                                   << "RzNumericEdit29"
                                   << "RzBitBtn17";
    QTest::newRow("I-beam length") << "gbDvutavr"
                                   << "RzNumericEdit29"
                                   << "RzNumericEdit28"
                                   << "RzBitBtn16";
    QTest::newRow("channel weight") << "gbShveler"
                                    << "RzNumericEdit3"
                                    << "RzNumericEdit4"
                                    << "RzBitBtn36";
    QTest::newRow("channel length") << "gbShveler"
                                    << "RzNumericEdit4"
                                    << "RzNumericEdit3"
                                    << "RzBitBtn35";
    QTest::newRow("rail weight") << "gbRels"
                                 << "RzNumericEdit5"
                                 << "RzNumericEdit6"
                                 << "RzBitBtn34";
    QTest::newRow("rail length") << "gbRels"
                                 << "RzNumericEdit6"
                                 << "RzNumericEdit5"
                                 << "RzBitBtn33";
}

void TestTablePanelsI::beamRefusals()
{
    QFETCH(QString, group);
    QFETCH(QString, tested);
    QFETCH(QString, other);
    QFETCH(QString, button);
    d.open(group);
    // Opening the group set both fields to "0"; only the other one is given a value.
    d.field(other)->setText("7");
    QCOMPARE(d.boxesOf(button), QStringList{Refusal});
    // Neither field changes on refusal: the tested one still reads "0" and the other keeps "7",
    // though the button writes there on success.
    QCOMPARE(d.field(tested)->text(), "0");
    QCOMPARE(d.field(other)->text(), "7");
}

void TestTablePanelsI::railNotANumber()
{
    d.open("gbRels");
    pick(d.list("ComboBox16"), 0);
    d.field("RzNumericEdit6")->setText("9");
    // An empty field, unlike "0", does not bring the refusal: the single box raised carries the
    // caption "Error".
    d.field("RzNumericEdit5")->clear();
    {
        // The braces limit the watcher to this one click.
        ModalWatcher watcher;
        d.click("RzBitBtn34");
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, "Error");
    }
    QCOMPARE(d.text("RzNumericEdit6"), "9");
    // No rail chosen: the rail is asked for; no field and no report changes.
    d.open("gbRels");
    d.field("RzNumericEdit6")->setText("9");
    const QString before = d.report("RzMemo5");
    {
        ModalWatcher watcher;
        d.click("RzBitBtn33");
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, "Information");
        QCOMPARE(watcher.seen().first().text, "Выберите тип рельса из списка.");
    }
    // RzNumericEdit5, which the length button writes, keeps the "0" that opening gave it.
    QCOMPARE(d.text("RzNumericEdit5"), "0");
    QCOMPARE(d.report("RzMemo5"), before);
}

void TestTablePanelsI::angleLists()
{
    d.open("gbUgolok");
    // Each size list must hold the core's texts for its own angle table.
    QCOMPARE(d.items("ComboBox12"), calc::angleSizeTexts(calc::equalLegAngles()));
    QCOMPARE(d.items("ComboBox11"), calc::angleSizeTexts(calc::unequalLegAngles()));
    QCOMPARE(d.get("RadioGroup4")->toolTip(), "Выберите тип уголка");
    QCOMPARE(d.get<QRadioButton>("RadioGroup4_item0")->text(), "Равнополочный");
    QCOMPARE(d.get<QRadioButton>("RadioGroup4_item1")->text(), "Неравнополочный");

    // The equal-leg option shows and enables ComboBox12 and hides and disables ComboBox11.
    d.get<QRadioButton>("RadioGroup4_item0")->click();
    QVERIFY(d.list("ComboBox12")->isVisible() && d.list("ComboBox12")->isEnabled());
    QVERIFY(!d.list("ComboBox11")->isVisible() && !d.list("ComboBox11")->isEnabled());
    // An equal-leg width refills the thicknesses but keeps the fields.
    d.field("RzNumericEdit15")->setText("4");
    d.field("RzNumericEdit16")->setText("5");
    pick(d.list("ComboBox12"), 2);
    // The thickness list is refilled from the equal-leg table at index 2, the index just picked,
    // with no thickness chosen.
    const QStringList thicknesses = calc::angleThicknessTexts(calc::equalLegAngles(), 2);
    QCOMPARE(d.items("ComboBox13"), thicknesses);
    QCOMPARE(d.list("ComboBox13")->currentText(), QString());
    QCOMPARE(d.text("RzNumericEdit15"), "4");
    QCOMPARE(d.text("RzNumericEdit16"), "5");
    // A thickness moves the focus to the length.
    d.list("ComboBox13")->setFocus();
    pick(d.list("ComboBox13"), 0);
    QCOMPARE(main()->focusWidget(), d.get("RzNumericEdit15"));

    // Switching the type: the other list, thickness text emptied (items stay), fields "0".
    d.get<QRadioButton>("RadioGroup4_item1")->click();
    // Switching the type hides ComboBox12. The thickness list keeps the equal-leg items but shows
    // no choice, and both fields read "0".
    QVERIFY(d.list("ComboBox11")->isVisible() && d.list("ComboBox11")->isEnabled());
    QVERIFY(!d.list("ComboBox12")->isVisible());
    QCOMPARE(d.list("ComboBox13")->currentText(), QString());
    QCOMPARE(d.items("ComboBox13"), thicknesses);
    QCOMPARE(d.text("RzNumericEdit15"), "0");
    QCOMPARE(d.text("RzNumericEdit16"), "0");
    // An unequal-leg size resets the fields.
    d.field("RzNumericEdit15")->setText("4");
    d.field("RzNumericEdit16")->setText("5");
    // Picking unequal size 7 refills the thicknesses for that index. Unlike the equal-leg width
    // picked above, it also sets both fields back to "0".
    pick(d.list("ComboBox11"), 7);
    QCOMPARE(d.items("ComboBox13"), calc::angleThicknessTexts(calc::unequalLegAngles(), 7));
    QCOMPARE(d.text("RzNumericEdit15"), "0");
    QCOMPARE(d.text("RzNumericEdit16"), "0");
}

// Opened again, nothing chosen: the profile is asked for; no field or report changes.
void TestTablePanelsI::angles()
{
    d.open("gbUgolok");
    d.set({{"RadioGroup4_item0", "1"},
           {"ComboBox12", "50"},
           {"ComboBox13", "5"},
           {"RzNumericEdit15", "6"}});
    // A full, successful calculation first, so the report holds text to compare against.
    QCOMPARE(d.boxesOf("RzBitBtn25"), QStringList());
    const QString before = d.report("RzMemo10");
    QVERIFY(!before.isEmpty());
    // Opening again clears the lists, so the second click has no profile chosen.
    d.open("gbUgolok");
    d.field("RzNumericEdit15")->setText("2");
    d.field("RzNumericEdit16")->setText("3");
    // The prompt comes instead of a result: RzNumericEdit16, which this button writes, keeps "3"
    // and the report stays as before.
    QCOMPARE(d.boxesOf("RzBitBtn25"), QStringList{"Выберите профиль из списка."});
    QCOMPARE(d.text("RzNumericEdit16"), "3");
    QCOMPARE(d.report("RzMemo10"), before);
}

void TestTablePanelsI::angleFailures()
{
    d.open("gbUgolok");
    d.field("RzNumericEdit16")->setText("5");
    // After opening, RzNumericEdit15 reads "0", so the weight button refuses although
    // RzNumericEdit16 holds 5, and it leaves 16 as typed.
    QCOMPARE(d.boxesOf("RzBitBtn25"), QStringList{Refusal});
    QCOMPARE(d.text("RzNumericEdit16"), "5");
    // Past the refusal rule, with no angle chosen, the profile is asked for before the
    // field is read.
    d.field("RzNumericEdit15")->clear();
    // An empty field is not zero, so the refusal rule passes it by, and with no angle chosen the
    // profile prompt comes before the field is read.
    QCOMPARE(d.boxesOf("RzBitBtn25"), QStringList{"Выберите профиль из списка."});
    d.get<QRadioButton>("RadioGroup4_item0")->click();
    // indexOf finds the entries by their text, so the picks do not depend on where "50" and "5"
    // stand in the lists.
    pick(d.list("ComboBox12"), d.items("ComboBox12").indexOf("50"));
    pick(d.list("ComboBox13"), d.items("ComboBox13").indexOf("5"));
    d.field("RzNumericEdit15")->clear();
    {
        ModalWatcher watcher;
        // With an angle chosen, the empty length field now gives one "Error" box.
        d.click("RzBitBtn25");
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, "Error");
    }
    // A lone "-" in the field the length button RzBitBtn24 reads gives one "Error" box too.
    d.field("RzNumericEdit16")->setText("-");
    {
        ModalWatcher watcher;
        d.click("RzBitBtn24");
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, "Error");
    }
    // RzNumericEdit15, which the length button writes, keeps its cleared text.
    QCOMPARE(d.text("RzNumericEdit15"), "");
}

void TestTablePanelsI::groupOpeningResets_data()
{
    // Rows: the group, the lists opening must clear, and the fields it must set to "0". The pipe
    // has no list to clear.
    addColumns<QString, QStringList, QStringList>({"group", "lists", "fields"});
    QTest::newRow("I-beam") << "gbDvutavr" << QStringList{"ComboBox10"}
                            << QStringList{"RzNumericEdit28", "RzNumericEdit29"};
    QTest::newRow("channel") << "gbShveler" << QStringList{"ComboBox17"}
                             << QStringList{"RzNumericEdit3", "RzNumericEdit4"};
    QTest::newRow("angle") << "gbUgolok" << QStringList{"ComboBox12", "ComboBox11", "ComboBox13"}
                           << QStringList{"RzNumericEdit15", "RzNumericEdit16"};
    QTest::newRow("rail") << "gbRels" << QStringList{"ComboBox16"}
                          << QStringList{"RzNumericEdit5", "RzNumericEdit6"};
    QTest::newRow("pipe") << "gbTruba" << QStringList{}
                          << QStringList{"neDiametrTrubi", "RzNumericEdit18", "RzNumericEdit19",
                                         "RzNumericEdit20"};
}

void TestTablePanelsI::groupOpeningResets()
{
    QFETCH(QString, group);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, fields);
    // Values are set before the group is opened. A list with no items is skipped, since index 0
    // would select nothing.
    for (const QString& name : lists)
        if (d.list(name)->count() > 0)
            d.list(name)->setCurrentIndex(0);
    for (const QString& name : fields)
        d.field(name)->setText("12");
    // Opening another group leaves this group's fields as typed.
    d.open("gbProkat");
    for (const QString& name : fields)
        QCOMPARE(d.field(name)->text(), "12");
    // Only opening this group itself clears its lists and sets its fields to "0".
    d.open(group);
    for (const QString& name : lists)
        QCOMPARE(d.list(name)->currentText(), QString());
    for (const QString& name : fields)
        QCOMPARE(d.field(name)->text(), "0");
}

TOLVEX_TEST_MAIN(TestTablePanelsI)
#include "tst_TablePanelsI.moc"
