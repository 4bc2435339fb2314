// The solids window and its two base dialogs as a user meets them.
#include "TestSupport.h"
#include "core/geometry/SolidTable.h"
#include "ui/common/NumericEdit.h"
#include "ui/geometry/BaseSidesDialog.h"
#include "ui/geometry/SketchView.h"
#include "ui/geometry/TfrmVolume.h"
#include "ui/geometry/WholeNumberEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

// Drives the solids window. compute shows a solid's page, fills its inputs and presses RzBitBtn1,
// and values reads the four result lines Label6 to Label9. Each test runs on a newly started
// program.
class tst_frmVolume : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void created();
    void examples_data();
    void examples();
    void prismBaseTooLarge();
    void coneLeavesTotalEmpty();
    void segmentWithoutRadii();
    void clearAndClose();
    void densitySurvivesHiding();
    void baseDialogs_data();
    void baseDialogs();
    void baseDialogCancel();
    void badInput_data();
    void badInput();
    void nothingClipped();
    void wholeNumbersOnly_data();
    void wholeNumbersOnly();

private:
    QStringList values() const
    {
        QStringList out;
        for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
            out << d.get<QLabel>(QLatin1String(name))->text();
        return out;
    }
    void compute(geometry::Solid kind, const QStringList& texts)
    {
        // solidPages is indexed by the Solid value, so its order must follow the enum's order.
        const auto& page = geometry::solidPages()[std::size_t(kind)];
        m_window->showPage(page.outerPage, page.innerPage);
        for (int i = 0; i < texts.size(); ++i)
            d.get<QLineEdit>(page.inputs[std::size_t(i)].fieldName)->setText(texts[i]);
        // The same RzBitBtn1 computes on every page.
        QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn1")), Qt::LeftButton);
    }
    void pickSteel() const
    {
        QVERIFY(chooseMaterial(m_window, QStringLiteral("Сталь конструкционная - 7,85")));
    }

    FreshProgram m_program;
    TfrmVolume* m_window = nullptr;
    PanelDriver d;
};

// This lets Solid be stored in the test data columns and read back by QFETCH.
Q_DECLARE_METATYPE(tolvex::geometry::Solid)

void tst_frmVolume::init()
{
    m_window = qobject_cast<TfrmVolume*>(m_program.start(QStringLiteral("frmVolume")));
    d = PanelDriver(m_window);
    QVERIFY(m_window);
}

void tst_frmVolume::cleanup()
{
    m_program.stop();
}

void tst_frmVolume::created()
{
    // Unlike Form6, this window starts hidden, and init does not show it.
    QVERIFY(m_window->isHidden());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Объёмные фигуры"));
    QCOMPARE(m_window->size(), QSize(475, 514));
    // "Шар", inner tab "Пояс".
    QCOMPARE(m_window->outerTabs()->currentIndex(), 4);
    QCOMPARE(m_window->innerTabs(4)->currentIndex(), 3);
    QCOMPARE(values(), QStringList(4, "0"));
    const auto fields = m_window->findChildren<NumericEdit*>();
    // There are 37 NumericEdit children across all pages, and each starts at 0.
    QCOMPARE(fields.size(), 37);
    for (NumericEdit* field : fields)
        QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(d.get<QLabel>(QStringLiteral("Label4"))->text(),
             QStringLiteral("Объём тела составляет, куб.м: "));
    for (SketchView* sketch : m_window->findChildren<SketchView*>())
        QVERIFY2(sketch->isValid(), qPrintable(sketch->resourcePath()));
    // There are 12 sketches, and each must load from the resources.
    QCOMPARE(m_window->findChildren<SketchView*>().size(), 12);
    // Both base dialogs exist as soon as the program has started, before any button opens them.
    QVERIFY(m_program->window(QStringLiteral("frmSquareCalc"))->isHidden());
    QCOMPARE(m_program->window(QStringLiteral("frmPerimetrCalc"))->windowTitle(),
             QStringLiteral("Вычисление периметра основания"));
}

void tst_frmVolume::examples_data()
{
    // The lines are the four result lines in order. An empty string means the solid leaves that
    // line blank.
    addColumns<geometry::Solid, QStringList, QStringList>({"kind", "fields", "lines"});
    using geometry::Solid;
    // Perimeter 400, base area 10000 and height 100 give a lateral area of 0.4 × 0.1 = 0,04. With
    // both bases, 0,04 + 2 × 0.01 = 0,06. The volume is 0.01 × 0.1 = 0,001, which weighs 7,85 kg.
    QTest::newRow("prism") << Solid::Prizma << QStringList{"400", "10000", "100"}
                           << QStringList{"0,04", "0,06", "0,001", "7,85"};
    // Read as diameter 100 and height 200 mm: π × 0.1 × 0.2 = 0,0628, plus both ends 0,0785. The
    // volume 0.00157 is shown cut to 0,0015, while the weight uses the full value: 0.00157 × 7850
    // = 12,330.
    QTest::newRow("cylinder") << Solid::Cilindr << QStringList{"100", "200"}
                              << QStringList{"0,0628", "0,0785", "0,0015", "12,330"};
    // Diameter 100: π × 0.1² = 0,0314, and π × 0.1³ / 6 = 0.000524 is shown as 0,0005, weighing
    // 4,1102. The first line stays blank for a sphere.
    QTest::newRow("sphere") << Solid::Shar << QStringList{"100"}
                            << QStringList{"", "0,0314", "0,0005", "4,1102"};
    QTest::newRow("pyramid") << Solid::Piramida << QStringList{"0", "0", "10000", "300"}
                             << QStringList{"0", "0,01", "0,001", "7,85"};
    QTest::newRow("torus") << Solid::Tor << QStringList{"20", "200"}
                           << QStringList{"0,0394", "", "0,0001", "1,5495"};
    // A volume of 6,5449E-5 is still printed in fixed form as 0,0000. The cone's 5,2359E-6 in
    // coneLeavesTotalEmpty switches to exponent form.
    QTest::newRow("sphere 50: 6,5449E-5 m³ below the exponent limit")
        << Solid::Shar << QStringList{"50"} << QStringList{"", "0,0078", "0,0000", "0,5137"};
}

void tst_frmVolume::examples()
{
    QFETCH(geometry::Solid, kind);
    QFETCH(QStringList, fields);
    pickSteel();
    compute(kind, fields);
    // QTEST compares with the lines column of the current row.
    QTEST(values(), "lines");
}

void tst_frmVolume::prismBaseTooLarge()
{
    pickSteel();
    // A valid cylinder is computed first, so the refused prism can be seen to leave its results in
    // place.
    compute(geometry::Solid::Cilindr, {"100", "200"});
    ModalWatcher watcher;
    // With perimeter 400, the base is allowed at most 100 × 100 = 10000 mm². The value 10001 is
    // refused with a single Information box.
    compute(geometry::Solid::Prizma, {"400", "10001", "100"});
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().front().caption, QStringLiteral("Information"));
    QCOMPARE(watcher.texts().front(), QStringLiteral("При данном периметре, площадь основания \n\r"
                                                     " должна быть не более 10000 кв.мм."));
    QCOMPARE(values(), (QStringList{"0,0628", "0,0785", "0,0015", "12,330"}));
}

void tst_frmVolume::coneLeavesTotalEmpty()
{
    // No material is picked in this test, so the density is 0 and the weight line shows 0.
    compute(geometry::Solid::Prizma, {"400", "10000", "100"});
    compute(geometry::Solid::Konus, {"10", "50"});
    // The cone's results replace the prism's. Its second line is blank and its volume prints in
    // exponent form.
    QCOMPARE(values(), (QStringList{"0,0016", "", "5,2359E-6", "0"}));
}

void tst_frmVolume::segmentWithoutRadii()
{
    pickSteel();
    compute(geometry::Solid::Shar, {"100"});
    // Zero radii give 0 on the first line and blanks on the rest. The sphere's earlier results are
    // cleared, weight included.
    compute(geometry::Solid::SharSegment, {"0", "0", "10"});
    QCOMPARE(values(), (QStringList{"0", "", "", ""}));
}

void tst_frmVolume::clearAndClose()
{
    compute(geometry::Solid::Cilindr, {"100", "200"});
    // RzBitBtn2 resets all four result lines and the fields to 0.
    QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn2")), Qt::LeftButton);
    QCOMPARE(values(), QStringList(4, "0"));
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit14"))->text(), QStringLiteral("0"));
    compute(geometry::Solid::Cilindr, {"100", "200"});
    // RzBitBtn3 hides the window and clears it in the same way.
    QTest::mouseClick(d.get<QPushButton>(QStringLiteral("RzBitBtn3")), Qt::LeftButton);
    QVERIFY(m_window->isHidden());
    QCOMPARE(values(), QStringList(4, "0"));
    // Selecting tabs clears nothing.
    compute(geometry::Solid::Cilindr, {"100", "200"});
    // Moving to outer tab 5 keeps the last results, so the cylinder's 0,0628 is still shown.
    m_window->showPage(5, -1);
    QCOMPARE(values()[0], QStringLiteral("0,0628"));
}

void tst_frmVolume::densitySurvivesHiding()
{
    pickSteel();
    m_window->close();
    // The window is reopened through showPage after closing. The steel choice must still give
    // 12,330 for the cylinder.
    m_window->showPage(2, 0);
    QVERIFY(m_window->isVisible());
    compute(geometry::Solid::Cilindr, {"100", "200"});
    QCOMPARE(values()[3], QStringLiteral("12,330"));
}

void tst_frmVolume::baseDialogs_data()
{
    addColumns<QString, QString>({"button", "dialog"});
    QTest::newRow("area") << "RzBitBtn5"
                          << "frmSquareCalc";
    QTest::newRow("perimeter") << "RzBitBtn4"
                               << "frmPerimetrCalc";
}

void tst_frmVolume::baseDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    // The two dialog buttons are reached on outer page 0.
    m_window->showPage(0, -1);
    QString seen, shown;
    // The click below blocks while the dialog runs modally, so the dialog's part is queued 50 ms
    // ahead and runs inside its event loop. If no BaseSidesDialog is active by then, nothing
    // happens, seen stays empty and the comparison fails.
    QTimer::singleShot(50, [&] {
        // Inside this lambda, d is the dialog and hides the member of the same name.
        auto* d = qobject_cast<BaseSidesDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = d->objectName();
        d->sideAField()->setValue(100);
        d->sideBField()->setValue(100);
        shown = d->sideAField()->text();
        d->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"))->click();
    });
    QTest::mouseClick(d.get<QToolButton>(button), Qt::LeftButton);
    QCOMPARE(seen, dialog);
    QCOMPARE(shown, QStringLiteral("100"));
    // Sides 100 and 100 give an area of 10000 and a perimeter of 2 × (100 + 100) = 400. Both
    // fields are filled whichever dialog was opened.
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit2"))->text(), QStringLiteral("10000"));
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit1"))->text(), QStringLiteral("400"));
}

void tst_frmVolume::baseDialogCancel()
{
    m_window->showPage(0, -1);
    auto* dialog =
        qobject_cast<BaseSidesDialog*>(m_program->window(QStringLiteral("frmSquareCalc")));
    QVERIFY(dialog);
    // The dialog already exists, so its values can be set before the button opens it.
    dialog->sideAField()->setValue(-1500);
    dialog->sideBField()->setValue(1234567);
    // Grouped, negative in parentheses, when not being edited.
    QCOMPARE(dialog->sideAField()->text(), QStringLiteral("(1\u00a0500)"));
    QCOMPARE(dialog->sideBField()->text(), QStringLiteral("1\u00a0234\u00a0567"));
    ModalWatcher watcher; // rejects the dialog
    QTest::mouseClick(d.get<QToolButton>(QStringLiteral("RzBitBtn5")), Qt::LeftButton);
    // The watcher must have closed exactly this dialog, and nothing is written back to the area
    // field.
    QCOMPARE(watcher.closedDialogs(), QStringList{"frmSquareCalc"});
    QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit2"))->text(), QStringLiteral("0"));
    QCOMPARE(dialog->sideA(), 1500 * -1); // kept between uses
}

void tst_frmVolume::badInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("minus") << "-";
    QTest::newRow("garbage") << "x1";
    QTest::newRow("huge") << "9" + QString(63, '9');
    QTest::newRow("negative") << "-40";
}

void tst_frmVolume::badInput()
{
    QFETCH(QString, input);
    ModalWatcher watcher; // prism check and floating-point boxes
    pickSteel();
    for (const auto& page : geometry::solidPages()) {
        // QStringList(n, input) repeats the input once for each of the page's fields.
        compute(page.kind, QStringList(int(page.inputs.size()), input));
        for (const QString& line : values()) {
            QVERIFY2(!line.contains("nan", Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains("inf", Qt::CaseInsensitive), qPrintable(line));
        }
        // Empty input must come back as 0 in the page's first field after computing.
        if (input.isEmpty())
            QCOMPARE(d.get<QLineEdit>(page.inputs.front().fieldName)->text(), QStringLiteral("0"));
    }
}

void tst_frmVolume::nothingClipped()
{
    for (const auto& page : geometry::solidPages()) {
        m_window->showPage(page.outerPage, page.innerPage);
        // Every page is shown with four-digit results. A clipped widget fails the test by name,
        // and a screenshot is kept per sheet.
        for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
            d.get<QLabel>(QLatin1String(name))->setText(QStringLiteral("1,2345"));
        QApplication::processEvents();
        const QStringList clipped = clippedWidgets(m_window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
        saveShot(m_window, QStringLiteral("frmVolume_%1").arg(page.sheetName));
    }
}

// The base dialogs' fields take whole numbers only: a decimal separator is refused
// while typing, so "12,5" never becomes a silent 0.
void tst_frmVolume::wholeNumbersOnly_data()
{
    addColumns<QString, QString, qint64>({"typed", "shown", "value"});
    // Comma, dot and apostrophe are dropped while typing, so 12,5 becomes 125. The minus sign and
    // the space in 10 000 stay, and the value ignores the space.
    QTest::newRow("12,5") << "12,5"
                          << "125" << qint64(125);
    QTest::newRow("12.5") << "12.5"
                          << "125" << qint64(125);
    QTest::newRow("1'000") << "1'000"
                           << "1000" << qint64(1000);
    QTest::newRow("-1500") << "-1500"
                           << "-1500" << qint64(-1500);
    QTest::newRow("10 000") << "10 000"
                            << "10 000" << qint64(10000);
}

void tst_frmVolume::wholeNumbersOnly()
{
    QFETCH(QString, typed);
    // A stand-alone field named probe, outside any window.
    WholeNumberEdit edit(QStringLiteral("probe"));
    edit.show();
    edit.setFocus();
    // With focus set and all text selected, the keys replace the field's text instead of adding to
    // it.
    edit.selectAll();
    QTest::keyClicks(&edit, typed);
    // The text is read while the field still has focus, so it is not in the grouped form seen in
    // baseDialogCancel.
    QTEST(edit.text(), "shown");
    QTEST(edit.value(), "value");
}

TOLVEX_TEST_MAIN(tst_frmVolume)
#include "tst_frmVolume.moc"
