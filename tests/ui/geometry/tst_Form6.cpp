// The flat-blank window as a user meets it: examples, Clear, the window density,
// the menu entry points and bad input.
#include "TestSupport.h"
#include "core/geometry/FlatBlankTable.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/RadioGroup.h"
#include "ui/geometry/SketchView.h"
#include "ui/geometry/TForm6.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

// Drives the flat-blank window through showPage, its density and its named child widgets. Each
// test starts a new program in init and stops it in cleanup, so no choice, material or text
// carries from one test to the next.
class tst_Form6 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createdCleared();
    void triangleExample();
    void radioChoiceClearsOtherTabs();
    void computeWithoutChoiceDoesNothing();
    void densitySurvivesHiding();
    void groupWaitsForAlloy();
    void emptyMaterialGivesZero();
    void impossibleTriangle();
    void englishLines();
    void menuEntryPoints_data();
    void menuEntryPoints();
    void mainMenuItem();
    void badInput_data();
    void badInput();
    void nothingClipped();

private:
    // Shows every variant of every tab (each item of its radio group) and runs
    // `body(tab, item)` on it.
    template <typename Body> void forEachVariant(Body body) const
    {
        for (const auto& tab : geometry::blankTabs()) {
            m_window->showPage(tab.outerPage, tab.innerPage);
            // A tab without a radio group runs the body once, with item 0. A tab whose group has
            // three items runs it three times, each after that item is clicked.
            const int items =
                tab.radioGroup.isEmpty() ? 1 : d.get<RadioGroup>(tab.radioGroup)->items().size();
            for (int item = 0; item < items; ++item) {
                if (!tab.radioGroup.isEmpty())
                    chooseRadio(tab.radioGroup, item);
                body(tab, item);
            }
        }
    }
    void chooseRadio(const QString& group, int item) const
    {
        // Radio buttons are named after their group plus "_item" and the index, so item 2 of
        // RzRadioGroup1 is RzRadioGroup1_item2.
        d.get<QRadioButton>(group + QStringLiteral("_item%1").arg(item))->click();
    }
    void fill(const QStringList& names, const QStringList& texts) const
    {
        // Names and texts are paired by position, so texts must have at least as many entries as
        // names.
        for (int i = 0; i < names.size(); ++i)
            d.get<QLineEdit>(names[i])->setText(texts[i]);
    }
    QString text(const QString& label) const { return d.get<QLabel>(label)->text(); }
    void pickMaterial(const QString& entry) const
    {
        // As a QVERIFY2 in a void helper, a false chooseMaterial fails the test with the entry as
        // message but returns only from this helper, so the calling test goes on.
        QVERIFY2(chooseMaterial(m_window, entry), qPrintable(entry));
    }
    void computeTriangle() const
    {
        // All worked examples use this variant with 300, 400, 500 and 2. It is a right triangle,
        // so 0.5 × 300 × 400 = 60000 mm², shown as 0,060 m². With 2 as thickness in mm and steel
        // at 7,85 the weight is 0.06 × 0.002 × 7850 = 0.942 kg.
        chooseRadio(QStringLiteral("RzRadioGroup1"), 2);
        fill({"RzNumericEdit8", "RzNumericEdit9", "RzNumericEdit10", "RzNumericEdit11"},
             {"300", "400", "500", "2"});
        // RzBitBtn1 computes this tab, and its results land in Label15 for the area and Label16
        // for the weight.
        QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn1")), Qt::LeftButton);
    }

    FreshProgram m_program;
    TForm6* m_window = nullptr;
    PanelDriver d;
};

void tst_Form6::init()
{
    // The cast gives null if the started window is of another class, which the QVERIFY below
    // reports.
    m_window = qobject_cast<TForm6*>(m_program.start(QStringLiteral("Form6")));
    d = PanelDriver(m_window);
    QVERIFY(m_window);
    // Page 0,0 also brings the window up, so every test begins visible on the first tab.
    m_window->showPage(0, 0);
}

void tst_Form6::cleanup()
{
    // Stopping here means the next test's init starts a new program rather than reusing this one's
    // windows.
    m_program.stop();
}

void tst_Form6::createdCleared()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Подсчёт площади и массы раскроя"));
    QCOMPARE(m_window->size(), QSize(369, 479));
    const auto fields = m_window->findChildren<NumericEdit*>();
    // The 67 NumericEdit children come from all tabs and variants, hidden ones included, and each
    // must start at 0.
    QCOMPARE(fields.size(), 67);
    for (NumericEdit* field : fields) {
        QCOMPARE(field->text(), QStringLiteral("0"));
        // Every field is reached from its caption.
        int buddies = 0;
        // Every label of the window is scanned, so a caption on another tab that points at this
        // field also counts toward the one allowed.
        for (QLabel* label : m_window->findChildren<QLabel*>())
            if (label->buddy() == field)
                ++buddies;
        QCOMPARE(buddies, 1);
    }
    // The result lines of every variant, not only the shown one, start empty.
    for (const auto& v : geometry::blankVariants()) {
        QVERIFY(text(v.areaLine).isEmpty());
        QVERIFY(text(v.weightLine).isEmpty());
    }
    for (RadioGroup* group : m_window->findChildren<RadioGroup*>()) {
        // An index of -1 means no variant is chosen in any group when the window is created.
        QCOMPARE(group->itemIndex(), -1);
        QCOMPARE(group->title(), QStringLiteral("Выбор параметров"));
    }
    // RzPanel2 stays hidden until a radio choice. RzPanel7 sits where there is no radio group, so
    // it shows at once. The alloy list RzComboBox2 shows only after a group entry is picked, as in
    // groupWaitsForAlloy.
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel2"))->isHidden());
    QVERIFY(!d.get<QWidget>(QStringLiteral("RzPanel7"))->isHidden()); // no radio group
    QVERIFY(d.get<QWidget>(QStringLiteral("RzComboBox2"))->isHidden());
    QCOMPARE(d.get<QComboBox>(QStringLiteral("RzComboBox1"))->count(), 52);
    QCOMPARE(d.get<QComboBox>(QStringLiteral("RzComboBox2"))->count(), 126);
    // No material is chosen yet, so the density is 0 and any weight would be 0.
    QCOMPARE(m_window->density(), 0.0);
    // Every variant's sketch is in the resources.
    const auto sketches = m_window->findChildren<SketchView*>();
    // There are 20 sketches in total. A sketch whose resource cannot be loaded fails with its path
    // as message.
    QCOMPARE(sketches.size(), 20);
    for (SketchView* sketch : sketches)
        QVERIFY2(sketch->isValid(), qPrintable(sketch->resourcePath()));
}

void tst_Form6::triangleExample()
{
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    computeTriangle();
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel4"))->isVisible());
    // Results use a decimal comma and three decimals, so 0.06 m² prints as 0,060.
    QCOMPARE(text("Label15"), QStringLiteral("Площадь составляет: 0,060 кв.м."));
    QCOMPARE(text("Label16"), QStringLiteral("Вес составляет: 0,942 кг."));
}

void tst_Form6::radioChoiceClearsOtherTabs()
{
    // These results come from RzRadioGroup1 on the first tab. The choice below belongs to another
    // tab's group and must wipe them.
    computeTriangle();
    QVERIFY(!text("Label15").isEmpty());
    m_window->showPage(1, 1);
    // Two clicks, item 0 then item 1, check that the last choice decides the panels: RzPanel8
    // hides and RzPanel9 shows.
    chooseRadio(QStringLiteral("RzRadioGroup3"), 0);
    chooseRadio(QStringLiteral("RzRadioGroup3"), 1);
    QVERIFY(text("Label15").isEmpty());
    // The triangle's own field goes back to 0 too, not just its result lines.
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit8"))->text(), QStringLiteral("0"));
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel8"))->isHidden());
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel9"))->isVisible());
}

void tst_Form6::computeWithoutChoiceDoesNothing()
{
    // On page 0,1 no item of its radio group is chosen, so RzBitBtn4 has no variant to compute and
    // all four result lines stay empty.
    m_window->showPage(0, 1);
    QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn4")), Qt::LeftButton);
    for (const char* line : {"Label22", "Label23", "Label27", "Label28"})
        QVERIFY(text(line).isEmpty());
}

void tst_Form6::densitySurvivesHiding()
{
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    computeTriangle();
    // close returns true only when the close is accepted. Closing clears both the results and the
    // fields, as checked below.
    QVERIFY(m_window->close());
    QVERIFY(m_window->isHidden());
    QVERIFY(text("Label16").isEmpty()); // closing clears
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit8"))->text(), QStringLiteral("0"));
    // Arguments -1,-1 bring the window back without changing tabs. The material choice must have
    // survived, so the same triangle gives 0,942 kg again.
    m_window->showPage(-1, -1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(d.get<QComboBox>(QStringLiteral("RzComboBox1"))->currentText(),
             QStringLiteral("Сталь конструкционная - 7,85"));
    computeTriangle();
    QCOMPARE(text("Label16"), QStringLiteral("Вес составляет: 0,942 кг."));
}

void tst_Form6::groupWaitsForAlloy()
{
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    // A group entry replaces the single material: the alloy list shows and RzPanel1 hides.
    pickMaterial(QStringLiteral("Латуни (из списка)"));
    auto* alloys = d.get<QComboBox>(QStringLiteral("RzComboBox2"));
    QVERIFY(alloys->isVisible());
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel1"))->isHidden());
    // The alloy list opens at index 56, yet the weight below still uses steel's 7,85. The density
    // changes only when an alloy is actually picked.
    QCOMPARE(alloys->currentIndex(), 56);
    computeTriangle();
    QCOMPARE(text("Label16"), QStringLiteral("Вес составляет: 0,942 кг."));
    // Picking the index that is already current still takes its density: 0.00012 m³ × 8300 = 0.996
    // kg.
    pick(alloys, 56); // 8,3
    // Only the compute button is pressed again, since the triangle's fields still hold 300, 400,
    // 500 and 2.
    QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn1")), Qt::LeftButton);
    QCOMPARE(text("Label16"), QStringLiteral("Вес составляет: 0,996 кг."));
}

void tst_Form6::emptyMaterialGivesZero()
{
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    auto* box = d.get<QComboBox>(QStringLiteral("RzComboBox1"));
    // The material box is editable, and a typed density overrides the chosen entry.
    typeInto(box->lineEdit(), QStringLiteral("8,5"));
    QCOMPARE(m_window->density(), 8.5);
    {
        ModalWatcher watcher; // a text that is no number: the error box, density kept
        // The cursor moves to the end without selecting, so the X is appended rather than
        // replacing the text.
        box->lineEdit()->end(false);
        QTest::keyClick(box->lineEdit(), Qt::Key_X); // "8,5x"
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().front().caption, QStringLiteral("Error"));
        QCOMPARE(m_window->density(), 8.5);
    }
    // An empty text sets the density to 0 instead of keeping 8,5, so the same 0.00012 m³ weighs
    // 0,000 kg.
    typeInto(box->lineEdit(), QString());
    QCOMPARE(m_window->density(), 0.0);
    computeTriangle();
    QCOMPARE(text("Label16"), QStringLiteral("Вес составляет: 0,000 кг."));
}

void tst_Form6::impossibleTriangle()
{
    ModalWatcher watcher;
    // Sides 1, 2 and 10 cannot form a triangle because 1 + 2 < 10. The thickness field is left at
    // its 0.
    chooseRadio(QStringLiteral("RzRadioGroup1"), 2);
    fill({"RzNumericEdit8", "RzNumericEdit9", "RzNumericEdit10"}, {"1", "2", "10"});
    QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn1")), Qt::LeftButton);
    // Exactly one message box is expected, carrying the window's no-triangle text, and no area is
    // written.
    QCOMPARE(watcher.texts(), QStringList{geometry::noTriangleText()});
    QVERIFY(text("Label15").isEmpty());
}

void tst_Form6::englishLines()
{
    // The language is switched through the main window's two menu checks after this window already
    // exists. Both are set so that only English is checked.
    auto* main = qobject_cast<TfrmGeneral*>(m_program->main());
    main->russianItem()->setChecked(false);
    main->englishItem()->setChecked(true);
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    computeTriangle();
    // Only the words change: the number keeps its decimal comma, as in 0,060.
    QCOMPARE(text("Label15"), QStringLiteral("Total area: 0,060 sqr.m."));
    QCOMPARE(text("Label16"), QStringLiteral("Total weight: 0,942 kg."));
    // The material lists are not translated.
    QCOMPARE(d.get<QComboBox>(QStringLiteral("RzComboBox1"))->currentText(),
             QStringLiteral("Сталь конструкционная - 7,85"));
}

void tst_Form6::menuEntryPoints_data()
{
    // sheet: the figure tab that must be shown
    addColumns<int, int, QString>({"outer", "inner", "sheet"});
    QTest::newRow("triangle, right") << 0 << 1 << "TabSheet19";
    QTest::newRow("quadrilateral, rhombus") << 1 << 2 << "TabSheet6";
    QTest::newRow("trapezium") << 2 << -1 << "TabSheet16";
    QTest::newRow("sector, annular sector") << 3 << 3 << "TabSheet8";
    QTest::newRow("sector, ring") << 3 << 1 << "TabSheet3";
}

void tst_Form6::menuEntryPoints()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(QString, sheet);
    // The window is closed first, so each row checks that showPage itself brings it up.
    m_window->close();
    // The window directory selects the page, then shows the window.
    m_window->showPage(outer, inner);
    QVERIFY(m_window->isVisible());
    // Only the outer index is compared directly. The inner choice is checked through the sheet
    // that must be visible.
    QCOMPARE(m_window->outerTabs()->currentIndex(), outer);
    QVERIFY(d.get<QWidget>(sheet)->isVisible());
    // "Общее меню" leaves the tabs as they are.
    m_window->showPage(-1, -1);
    QVERIFY(d.get<QWidget>(sheet)->isVisible());
}

void tst_Form6::mainMenuItem()
{
    m_window->close();
    auto* item = m_program->main()->findChild<QAction*>(QStringLiteral("N51"));
    QVERIFY(item);
    // The action is triggered as the menu would. The window must open on TabSheet8 with RzPanel21
    // shown, the same sheet as the annular-sector row of menuEntryPoints.
    item->trigger(); // "Сектор" > "Сектор кольцевой"
    QVERIFY(m_window->isVisible());
    QVERIFY(d.get<QWidget>(QStringLiteral("TabSheet8"))->isVisible());
    QVERIFY(d.get<QWidget>(QStringLiteral("RzPanel21"))->isVisible());
}

void tst_Form6::badInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("minus") << "-";
    QTest::newRow("separator") << ",";
    QTest::newRow("garbage") << "abc";
    // A 64-digit number, to probe overflow in the area and weight.
    QTest::newRow("huge") << "9" + QString(63, '9');
    QTest::newRow("negative") << "-250";
}

void tst_Form6::badInput()
{
    QFETCH(QString, input);
    ModalWatcher watcher; // a triangle that cannot exist answers with a box
    pickMaterial(QStringLiteral("Сталь конструкционная - 7,85"));
    // For each variant of each tab, every visible field on the tab's sheet gets the same text.
    // Hidden fields of the other variants keep theirs.
    forEachVariant([&](const auto& tab, int) {
        for (NumericEdit* field :
             d.get<QWidget>(tab.sheetName)->template findChildren<NumericEdit*>())
            if (field->isVisible())
                field->setText(input);
        QTest::mouseClick(d.get<QPushButton>(tab.computeButton), Qt::LeftButton);
        // Every label on the sheet, captions included, must be free of nan and inf in any letter
        // case.
        for (QLabel* line : d.get<QWidget>(tab.sheetName)->template findChildren<QLabel*>()) {
            QVERIFY2(!line->text().contains("nan", Qt::CaseInsensitive), qPrintable(line->text()));
            QVERIFY2(!line->text().contains("inf", Qt::CaseInsensitive), qPrintable(line->text()));
        }
        // An empty field must be turned back into 0 by the compute press.
        if (input.isEmpty())
            for (NumericEdit* field :
                 d.get<QWidget>(tab.sheetName)->template findChildren<NumericEdit*>())
                if (field->isVisible())
                    QCOMPARE(field->text(), QStringLiteral("0")); // refilled
    });
}

void tst_Form6::nothingClipped()
{
    // Every variant shown with long result lines: every label, button and field lies
    // inside the window and is as wide as its text needs.
    m_window->resize(m_window->size());
    forEachVariant([&](const auto& tab, int item) {
        // The long lines are set on the result lines of all variants each time, so whichever
        // variant is shown carries them.
        for (const auto& v : geometry::blankVariants()) {
            d.get<QLabel>(v.areaLine)
                ->setText(QStringLiteral("Площадь составляет: 123456,789 кв.м."));
            d.get<QLabel>(v.weightLine)->setText(QStringLiteral("Total weight: 1234567,891 kg."));
        }
        // Pending layout and paint events run here, so the widgets' sizes reflect the new texts
        // before they are measured.
        QApplication::processEvents();
        const QStringList clipped = clippedWidgets(m_window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
        // One screenshot is saved per tab and item, named Form6_<sheet>_<item>.
        saveShot(m_window, QStringLiteral("Form6_%1_%2").arg(tab.sheetName).arg(item));
    });
}

TOLVEX_TEST_MAIN(tst_Form6)
#include "tst_Form6.moc"
