// The geometry windows' layout tables and their window density.
#include "CoreSupport.h"
#include "core/geometry/FlatBlankTable.h"
#include "core/geometry/GeometryNumbers.h"
#include "core/geometry/SolidTable.h"
#include "core/geometry/WindowDensity.h"
#include "core/materials/MaterialCatalogue.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace tolvex::geometry;
using tolvex::test::addColumns;

// Qt Test runs these private slots in declaration order, and each slot ending in _data supplies
// the rows for the slot of the same name without that suffix.
class tst_GeometryTables : public QObject
{
    Q_OBJECT
private slots:
    void blankCounts();
    void blankNamesUnique();
    void blankLabelsOfKeyTable_data();
    void blankLabelsOfKeyTable();
    void solidCounts();
    void sketchesExist();
    void densityByMaterialAndAlloy();
    void densityTyped_data();
    void densityTyped();
    void wholeNumbers_data();
    void wholeNumbers();
};

// Checks the shape of the blank tables: one variant per kind, how many inputs and variants there
// are, and which variant sits on which tab.
void tst_GeometryTables::blankCounts()
{
    const auto& variants = blankVariants();
    QCOMPARE(int(variants.size()), BlankCount);
    QCOMPARE(int(blankTabs().size()), 10);
    QCOMPARE(int(blankOuterTabs().size()), 4);
    int fields = 0;
    QList<int> perTab(10, 0);
    for (int i = 0; i < BlankCount; ++i) {
        const BlankVariant& v = variants[std::size_t(i)];
        // A variant's kind equals its position, so indexing the table by kind gives that kind's
        // variant.
        QCOMPARE(int(v.kind), i);
        fields += int(v.inputs.size());
        // Every variant ends with the metal thickness input, whatever its other inputs are.
        QCOMPARE(v.inputs.back().caption, QStringLiteral("Толщина металла:"));
        ++perTab[v.tab];
        // A variant has a radio item exactly when its tab has a radio group; tabs without a group
        // hold only variants with an empty radio item.
        QCOMPARE(v.radioItem.isEmpty(), blankTabs()[std::size_t(v.tab)].radioGroup.isEmpty());
    }
    QCOMPARE(fields, 67);
    // The counts per tab add up to 3+2+1+3+3+2+1+3+1+1 = 20, and each of the BlankCount variants
    // adds one, so the test only passes if BlankCount is 20.
    QCOMPARE(perTab, (QList<int>{3, 2, 1, 3, 3, 2, 1, 3, 1, 1}));
    QCOMPARE(variants.front().routine, QStringLiteral("treug_proizv1"));
    QCOMPARE(variants.back().inputs.size(), std::size_t(4));
}

// Every widget name across variants and tabs is inserted into a set and counted; equal sizes mean
// no name occurs twice.
void tst_GeometryTables::blankNamesUnique()
{
    QSet<QString> names;
    int count = 0;
    auto add = [&](const QString& name) {
        names.insert(name);
        ++count;
    };
    for (const BlankVariant& v : blankVariants()) {
        for (const BlankInput& in : v.inputs) {
            add(in.labelName);
            add(in.fieldName);
        }
        add(v.areaLine);
        add(v.weightLine);
        add(v.panelName);
    }
    for (const BlankTab& t : blankTabs()) {
        add(t.sheetName);
        add(t.computeButton);
        add(t.clearButton);
    }
    QCOMPARE(names.size(), count);
    // 67 inputs give two names each (134), the 20 variants give 40 area and weight lines and 20
    // panels, and the 10 tabs give three names each (30).
    QCOMPARE(count, 67 * 2 + 40 + 20 + 30);
}

// Each row pairs one caption with every label name that must carry it; a caption written with a
// space before the comma counts as a different caption and gets its own row.
void tst_GeometryTables::blankLabelsOfKeyTable_data()
{
    // labels: the language key table's targets
    addColumns<QString, QStringList>({"caption", "labels"});
    QTest::newRow("LNG_36") << "Высота, h:" << QStringList{"Label2",  "Label25", "Label36",
                                                           "Label52", "Label74", "Label69"};
    QTest::newRow("LNG_183") << "Сторона, а:" << QStringList{"Label12", "Label7",  "Label24",
                                                             "Label19", "Label40", "Label35"};
    QTest::newRow("LNG_183 with blank") << "Сторона , а:" << QStringList{"Label58", "Label53"};
    QTest::newRow("LNG_184") << "Сторона, b:"
                             << QStringList{"Label13", "Label8", "Label20", "Label41"};
    QTest::newRow("LNG_200") << "Угол:" << QStringList{"Label48", "Label42", "Label59",
                                                       "Label81", "Label86", "Label92"};
    QTest::newRow("LNG_225") << "Радиус, R:"
                             << QStringList{"Label80", "Label97", "Label85", "Label91"};
    QTest::newRow("LNG_52") << "Диаметр, D:" << QStringList{"Label106", "Label102"};
    QTest::newRow("LNG_188") << "Толщина металла:"
                             << QStringList{"Label17",  "Label18", "Label4",  "Label26",
                                            "Label21",  "Label32", "Label49", "Label43",
                                            "Label38",  "Label64", "Label57", "Label54",
                                            "Label75",  "Label70", "Label82", "Label108",
                                            "Label103", "Label98", "Label87", "Label93"};
}

// Both lists are sorted, so the order of the tables does not matter, but an extra or a missing
// label still fails the comparison.
void tst_GeometryTables::blankLabelsOfKeyTable()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QStringList found;
    for (const BlankVariant& v : blankVariants())
        for (const BlankInput& in : v.inputs)
            if (in.caption == caption)
                found << in.labelName;
    found.sort();
    labels.sort();
    QCOMPARE(found, labels);
}

void tst_GeometryTables::solidCounts()
{
    const auto& pages = solidPages();
    QCOMPARE(int(pages.size()), SolidCount);
    QCOMPARE(int(solidOuterTabs().size()), 6);
    QCOMPARE(int(solidResultLines().size()), 4);
    int fields = 0;
    QSet<QString> names;
    for (int i = 0; i < SolidCount; ++i) {
        QCOMPARE(int(pages[std::size_t(i)].kind), i);
        for (const SolidInput& in : pages[std::size_t(i)].inputs) {
            names << in.labelName << in.fieldName;
            ++fields;
        }
    }
    QCOMPARE(fields, 37);
    // 37 inputs with two names each give 74, so no label or field name is repeated among the solid
    // pages.
    QCOMPARE(names.size(), 74);
    QCOMPARE(pages.back().inputs.back().labelName, QStringLiteral("Label46"));
    QCOMPARE(solidResultLines()[2].caption, QStringLiteral("Объём тела составляет, куб.м: "));
}

// The blank and solid sketches must name 32 distinct paths, and each one must be a readable SVG
// file.
void tst_GeometryTables::sketchesExist()
{
    QStringList paths;
    for (const BlankVariant& v : blankVariants())
        paths << v.sketch;
    for (const SolidPage& p : solidPages())
        paths << p.sketch;
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 32);
    for (QString path : paths) {
        // The resource prefix ":/" is rewritten to the source tree's resources folder, so the
        // files are read straight from disk.
        path.replace(QStringLiteral(":/"), QStringLiteral(TOLVEX_SOURCE_DIR "/resources/"));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY2(file.readAll().contains("<svg"), qPrintable(path));
    }
}

// An ordinary material returns -1 and sets the density at once. A group returns the alloy index
// where the box opens and keeps the old density until chooseAlloy is called.
void tst_GeometryTables::densityByMaterialAndAlloy()
{
    using tolvex::materials::materialIndexOf;
    WindowDensity d;
    QCOMPARE(d.density(), 0.0);
    QVERIFY(!d.alloyBoxVisible());
    QCOMPARE(d.chooseMaterial(materialIndexOf(QStringLiteral("Сталь конструкционная - 7,85"))), -1);
    QCOMPARE(d.density(), 7.85);
    // A group entry opens the alloy box at its first alloy, the density waits.
    QCOMPARE(d.chooseMaterial(materialIndexOf(QStringLiteral("Латуни (из списка)"))), 56);
    QVERIFY(d.alloyBoxVisible());
    QCOMPARE(d.density(), 7.85);
    d.chooseAlloy(56);
    QCOMPARE(d.density(), 8.3);
    // The zinc group opens at 122; choosing 125, a later alloy of that group, gives 6.3.
    QCOMPARE(d.chooseMaterial(materialIndexOf(QStringLiteral("Цинковые сплавы (из списка)"))), 122);
    d.chooseAlloy(125);
    QCOMPARE(d.density(), 6.3);
    // An ordinary entry after a group keeps the alloy box visible.
    d.chooseMaterial(materialIndexOf(QStringLiteral("Медь - 8,96")));
    QCOMPARE(d.density(), 8.96);
    QVERIFY(d.alloyBoxVisible());
}

// Text that is rejected leaves the density set by the alloy (2.75); an empty text is accepted as
// 0, and a trailing separator is read as a whole number.
void tst_GeometryTables::densityTyped_data()
{
    addColumns<QString, bool, double>({"text", "accepted", "density"});
    QTest::newRow("empty gives 0") << "" << true << 0.0;
    QTest::newRow("number") << "8,5" << true << 8.5;
    QTest::newRow("trailing separator") << "7," << true << 7.0;
    QTest::newRow("not a number keeps the value") << "Сталь" << false << 2.75;
    QTest::newRow("minus alone") << "-" << false << 2.75;
}

void tst_GeometryTables::densityTyped()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    WindowDensity d;
    d.chooseMaterial(0); // a group: the alloy box opens
    d.chooseAlloy(0);    // 2.75
    QCOMPARE(d.typeText(text), accepted);
    QTEST(d.density(), "density");
    QVERIFY(d.alloyBoxVisible()); // typing does not hide it
}

// The Russian locale groups thousands with a no-break space and writes negative values in
// parentheses.
void tst_GeometryTables::wholeNumbers_data()
{
    addColumns<qint64, QString>({"value", "grouped"});
    QTest::newRow("small") << qint64(400) << "400";
    QTest::newRow("thousands") << qint64(10000) << "10\u00a0000";
    QTest::newRow("negative in parentheses") << qint64(-1500) << "(1\u00a0500)";
    QTest::newRow("zero") << qint64(0) << "0";
}

void tst_GeometryTables::wholeNumbers()
{
    QFETCH(qint64, value);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTEST(groupedWhole(value, russian), "grouped");
    // Both the grouped form and the plain form of QString::number, which writes a minus sign, must
    // read back to the same value.
    QCOMPARE(readWhole(groupedWhole(value, russian), russian), value);
    QCOMPARE(readWhole(QString::number(value), russian), value);
}

TOLVEX_TEST_GUILESS_MAIN(tst_GeometryTables)
#include "tst_GeometryTables.moc"
