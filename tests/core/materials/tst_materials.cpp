/*
 * Checks the built-in material catalogue, the alloy table and the DensitySelection state that
 * turns a choice into a density. The first tests pin each table's size and chosen rows, with their
 * texts exactly as stored, blanks included. Later tests drive one DensitySelection through
 * chooseMaterial, chooseAlloy and typeText calls, checking density, whether the alloy box is
 * visible and reportName after each step. The last ones look an entry up by its text, including
 * saved texts compared against the material lists that savedMaterialIndex receives.
 */
#include "CoreSupport.h"
#include "core/app/LanguageFile.h"
#include "core/materials/DensitySelection.h"
#include "core/materials/MaterialCatalogue.h"

#include <QTest>

using namespace tolvex::materials;
using tolvex::test::addColumns;

class MaterialsTest : public QObject
{
    Q_OBJECT
private slots:
    void catalogueShape()
    {
        // The counts pin the tables: the data rows below go up to index 51 and 125, so a changed
        // table moves those rows too.
        QCOMPARE(materials().size(), std::size_t(52));
        QCOMPARE(alloys().size(), std::size_t(126));
        int groups = 0;
        for (std::size_t i = 0; i < materials().size(); ++i) {
            const Material& m = materials()[i];
            // An entry is a group exactly when its text ends with the list marker, and the groups
            // are counted, because groupsOpenTheirAlloy_data has one row for each of the eight.
            QCOMPARE(m.isGroup(), m.text.endsWith(QStringLiteral("(из списка)")));
            groups += m.isGroup();
            if (i > 0) // the built-in list is in the box's sorted order
                QVERIFY2(QString::localeAwareCompare(materials()[i - 1].text, m.text) < 0,
                         qPrintable(m.text));
        }
        QCOMPARE(groups, 8);
    }

    void entries_data()
    {
        addColumns<int, QString, double>({"index", "text", "density"});
        // The texts keep their stray blanks, a trailing one in row 1 and a double one in row 2,
        // while the density is still the plain number after the dash.
        QTest::newRow("0 group") << 0 << "Алюминиевые сплавы (из списка)" << 2.75;
        QTest::newRow("1 trailing blank") << 1 << "Алюминий - 2,6889 " << 2.6889;
        QTest::newRow("2 double blank") << 2 << "Асбест  - 2,5" << 2.5;
        QTest::newRow("28") << 28 << "Нержавейка - 8,00" << 8.0;
        // The bracketed range after the density does not change the value: the density is 21.35,
        // the number before the brackets.
        QTest::newRow("34 platinum mended") << 34 << "Платина - 21,35 (21,2 - 21,5)" << 21.35;
        QTest::newRow("38 steel") << 38 << "Сталь конструкционная - 7,85" << 7.85;
        QTest::newRow("51 last") << 51 << "Эбонит - 1,25" << 1.25;
    }
    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(double, density);
        QCOMPARE(materials()[std::size_t(index)].text, text);
        QCOMPARE(materials()[std::size_t(index)].density, density);
    }

    void alloyEntries_data()
    {
        addColumns<int, QString, double>({"index", "text", "density"});
        QTest::newRow("0") << 0 << "Аллюминиевый сплав литейный по ГОСТ 2685-75 АЛ1 - 2,75" << 2.75;
        // Each expected density is the number after the last " - ", so the doubled blank before
        // the grade does not matter.
        QTest::newRow("9 two blanks")
            << 9 << "Аллюминиевый сплав литейный по ГОСТ 2685-75  АЛ13 - 2,60" << 2.6;
        QTest::newRow("15 trailing blank")
            << 15 << "Баббиты оловянные и свинцовые по ГОСТ 1320-74 Б88 - 7,35 " << 7.35;
        // The grade itself holds "1,5", but the density is 7.6, the number after the final dash.
        QTest::newRow("29 comma in grade")
            << 29
            << "Бронза безоловянная, обрабатываемая давлением по ГОСТ 18175-78 Бр "
               "АЖМц10-3-1,5 - 7,6"
            << 7.6;
        QTest::newRow("56") << 56 << "Латунь литейная по ГОСТ 17711-72 ЛК80-3Л - 8,3" << 8.3;
        QTest::newRow("111") << 111 << "Медно-никелевые сплавы Сплав ТБ МН16 - 9,02" << 9.02;
        // "9,5" belongs to the grade name, and the density is the 8.7 after the dash.
        QTest::newRow("120 blank in grade")
            << 120 << "Никелевые сплавы Хромель Т НХ 9,5 - 8,7" << 8.7;
        QTest::newRow("125 last") << 125 << "Цинковые сплавы антифрикционные ЦАМ 10-5 - 6,3" << 6.3;
    }
    void alloyEntries()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(double, density);
        QCOMPARE(alloys()[std::size_t(index)].text, text);
        QCOMPARE(alloys()[std::size_t(index)].density, density);
    }

    // Each row pairs a group with the alloy it opens, e.g. material 20 opens alloy 56, whose text
    // in alloyEntries_data ends "- 8,3", so the density is 8.3. Aluminium, group 0, opens alloy 0
    // at 2.75, the same value material 0 has in entries_data.
    void groupsOpenTheirAlloy_data()
    {
        addColumns<int, int, double>({"material", "alloy", "density"});
        QTest::newRow("aluminium") << 0 << 0 << 2.75;
        QTest::newRow("babbits") << 3 << 15 << 7.35;
        QTest::newRow("bronze") << 5 << 21 << 7.6;
        QTest::newRow("brass") << 20 << 56 << 8.3;
        QTest::newRow("magnesium") << 23 << 91 << 1.8;
        QTest::newRow("copper-nickel") << 24 << 106 << 8.9;
        QTest::newRow("nickel") << 29 << 116 << 8.9;
        QTest::newRow("zinc") << 46 << 122 << 6.2;
    }
    void groupsOpenTheirAlloy()
    {
        QFETCH(int, material);
        QFETCH(int, alloy);
        QFETCH(double, density);
        DensitySelection s;
        s.chooseMaterial(material);
        QVERIFY(s.alloyBoxVisible());
        QCOMPARE(s.selectedAlloy(), alloy);
        // The group's density is its first alloy's, as the alloy table's rows give it.
        QCOMPARE(s.density(), density);
        // While a group is chosen, the report names the alloy and not the group.
        QCOMPARE(s.reportName("group text", "alloy text"), QStringLiteral("alloy text"));
    }

    void selectionSequence()
    {
        DensitySelection s;
        // A fresh selection has density 0 until something is chosen or typed.
        QCOMPARE(s.density(), 0.0);
        s.chooseMaterial(20); // brass group
        s.chooseAlloy(122);   // any alloy may be picked, here a zinc one
        QCOMPARE(s.density(), 6.2);
        QVERIFY(s.alloyBoxVisible());
        // Empty typed text is accepted: density becomes 1.0, the alloy box hides and the report
        // then uses the typed name.
        QVERIFY(s.typeText(QString()));
        QCOMPARE(s.density(), 1.0);
        QVERIFY(!s.alloyBoxVisible());
        QCOMPARE(s.reportName("typed", "alloy"), QStringLiteral("typed"));
        // Only a comma decimal separator is accepted, so "7.5" returns false and the earlier 7.5
        // is kept.
        QVERIFY(s.typeText(QStringLiteral("7,5")));
        QCOMPARE(s.density(), 7.5);
        QVERIFY(!s.typeText(QStringLiteral("7.5")));
        QCOMPARE(s.density(), 7.5);
        QVERIFY(!s.typeText(QString(400, QChar('9')))); // beyond a double
        QCOMPARE(s.density(), 7.5);
        s.chooseMaterial(-1); // nothing selected: density kept
        QCOMPARE(s.density(), 7.5);
        // Material 38 is not a group, so its own density 7.85 applies and the report keeps the
        // material text.
        s.chooseMaterial(38);
        QCOMPARE(s.density(), 7.85);
        QCOMPARE(s.reportName("Сталь", "alloy"), QStringLiteral("Сталь"));
    }

    void indexOfText()
    {
        // The match is on the whole text: "7,8" in place of "7,85" finds nothing and gives -1.
        QCOMPARE(materialIndexOf(QStringLiteral("Сталь конструкционная - 7,85")), 38);
        QCOMPARE(materialIndexOf(QStringLiteral("Сталь конструкционная - 7,8")), -1);
    }

    // A saved material text restores its entry whatever language it was saved in and
    // whether or not the configuration file kept its blanks.
    void savedText_data()
    {
        addColumns<QString, int>({"saved", "index"});
        QTest::newRow("aluminium, trailing blank lost") << "Алюминий - 2,6889" << 1;
        QTest::newRow("aluminium as listed") << "Алюминий - 2,6889 " << 1;
        QTest::newRow("steel with blanks around") << "  Сталь конструкционная - 7,85 " << 38;
        QTest::newRow("steel saved in English") << "Structural steel - 7.85" << 38;
        QTest::newRow("aluminium saved in English") << "Aluminium - 2.6889" << 1;
        // A bare number, as left by a typed density, matches no entry.
        QTest::newRow("typed density") << "7,85" << -1;
        QTest::newRow("the default blank") << " " << -1;
    }
    void savedText()
    {
        QFETCH(QString, saved);
        QFETCH(int, index);
        // The shipped language files give exactly two material lists, and savedMaterialIndex
        // compares the saved text against them and the built-in catalogue.
        const QList<QStringList> lists =
            tolvex::language::shippedMaterialLists({QStringLiteral(TOLVEX_LANG_DIR)});
        QCOMPARE(lists.size(), 2);
        QCOMPARE(savedMaterialIndex(saved, lists), index);
    }
};

TOLVEX_TEST_GUILESS_MAIN(MaterialsTest)
#include "tst_materials.moc"
