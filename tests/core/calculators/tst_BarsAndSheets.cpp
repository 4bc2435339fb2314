/*
 * Tests table lookups, hexagon metres-per-tonne text, single results, full reports and bad-input
 * handling for the hexagon bar, rebar, checker plate and profiled sheet calculators. Each
 * calculation has the same signature, taking a list choice (position and item text) and the length
 * and weight fields and returning an Outcome. So each data row stores a function pointer, and one
 * test body runs every calculator. Each lookup maps a list position to a per-metre or
 * per-square-metre weight, and gives an empty optional outside the list.
 */
#include "CoreSupport.h"
#include "core/calculators/Hexagon.h"
#include "core/calculators/PlateAndSheet.h"
#include "core/calculators/Rebar.h"

#include <QTest>

using namespace tolvex::calc;

// Hexagon bar, reinforcing bar, checker plate and profiled sheet.
class TestBarsAndSheets : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void metresPerTonne_data();
    void metresPerTonne();
    void results_data();
    void results();
    void reports_data();
    void reports();
    void badInput_data();
    void badInput();
};

using Lookup = std::optional<long double> (*)(int);
using Calculation = Outcome (*)(const ListChoice&, const PerMetreFields&);
// Both function-pointer types must be registered as metatypes before they can be used as QTest
// data columns.
Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(Calculation)

void TestBarsAndSheets::tables_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const auto hex = hexagonSizes();
    // Each table is checked at its first and last position and at a few interior positions, so a
    // shift in either the name list or the value list shows up.
    QTest::newRow("hexagon first") << hex << Lookup(hexagonKgPerMetre) << 41 << 0 << "8" << 0.435;
    QTest::newRow("hexagon 21") << hex << Lookup(hexagonKgPerMetre) << 41 << 13 << "21" << 3.0;
    QTest::newRow("hexagon 23") << hex << Lookup(hexagonKgPerMetre) << 41 << 15 << "23" << 3.92;
    QTest::newRow("hexagon last") << hex << Lookup(hexagonKgPerMetre) << 41 << 40 << "100" << 67.98;
    const auto rebar = rebarDiameters();
    QTest::newRow("rebar first") << rebar << Lookup(rebarKgPerMetre) << 20 << 0 << "6" << 0.222;
    QTest::newRow("rebar 12") << rebar << Lookup(rebarKgPerMetre) << 20 << 3 << "12" << 0.888;
    QTest::newRow("rebar last") << rebar << Lookup(rebarKgPerMetre) << 20 << 19 << "80" << 39.46;
    const auto plate = checkerPlateItems();
    const Lookup plateLookup = checkerPlateKgPerSquareMetre;
    QTest::newRow("plate first") << plate << plateLookup << 16 << 0 << "Ромбическое рифление 2,5"
                                 << 21.0;
    QTest::newRow("plate 7") << plate << plateLookup << 16 << 7 << "Ромбическое рифление 12,0"
                             << 99.3;
    QTest::newRow("plate 8") << plate << plateLookup << 16 << 8 << "Чечевичное рифление 2,5"
                             << 20.1;
    QTest::newRow("plate last") << plate << plateLookup << 16 << 15 << "Чечевичное рифление 12,0"
                                << 96.8;
    const auto sheet = profiledSheetItems();
    const Lookup sheetLookup = profiledSheetKgPerSquareMetre;
    QTest::newRow("sheet first") << sheet << sheetLookup << 29 << 0 << "C10-1000-0,6" << 5.6;
    QTest::newRow("sheet HC35") << sheet << sheetLookup << 29 << 10 << "HC35-1000-0,8" << 8.4;
    // These two profiled sheet entries keep a trailing tab in their text, and the rows expect it
    // as stored.
    QTest::newRow("sheet tab 19") << sheet << sheetLookup << 29 << 19 << "H60-845-0,9\t" << 11.1;
    QTest::newRow("sheet tab 25") << sheet << sheetLookup << 29 << 25 << "H114-600-1,0\t" << 17.2;
    QTest::newRow("sheet last") << sheet << sheetLookup << 29 << 28 << "H114-750-1,0" << 15.4;
}

void TestBarsAndSheets::tables()
{
    QFETCH(QStringList, items);
    QFETCH(Lookup, lookup);
    QFETCH(int, count);
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.at(pos), text);
    // The row's position must be in range, because the optional is dereferenced without a check;
    // QCOMPARE on doubles uses a fuzzy comparison.
    QCOMPARE(double(*lookup(pos)), value);
    // Positions -1 and count lie just outside both ends of the list, and both must give no value.
    QVERIFY(!lookup(-1));
    QVERIFY(!lookup(count));
}

void TestBarsAndSheets::metresPerTonne_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::newRow("8") << 0 << "2298,8";
    // The expected text follows from 1000 kg divided by the hexagon weight per metre, e.g. 1000 /
    // 3.0 = 333,33…, shown as "333,3": comma as the decimal separator, one decimal at most, and
    // none for a whole number as in "37".
    QTest::newRow("21") << 13 << "333,3";
    QTest::newRow("63") << 32 << "37";
    QTest::newRow("100") << 40 << "14,7";
    // An out-of-range position gives an empty string rather than a number.
    QTest::newRow("none") << -1 << QString();
}

void TestBarsAndSheets::metresPerTonne()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    QCOMPARE(hexagonMetresPerTonneText(pos), text);
}

// Results of single calculations (the other examples are in the reports).
void TestBarsAndSheets::results_data()
{
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("result");
    // The area is the weight divided by the weight per square metre: 100 / 15,625 = 6,4 kg per
    // square metre, so positions 6, 2 and 4 must all hold 6,4.
    QTest::newRow("sheet C21-1000-0,6, 100 kg") << Calculation(profiledSheetArea) << 6 << "0"
                                                << "100"
                                                << "15,625";
    QTest::newRow("sheet C15-1000-0,6, 100 kg") << Calculation(profiledSheetArea) << 2 << "0"
                                                << "100"
                                                << "15,625";
    QTest::newRow("sheet C18-1000-0,6, 100 kg") << Calculation(profiledSheetArea) << 4 << "0"
                                                << "100"
                                                << "15,625";
    // The rebar reads the weight field's value (a double), the hexagon converts the text.
    QTest::newRow("rebar 12, 4,4 kg") << Calculation(rebarLength) << 3 << "0"
                                      << "4,4"
                                      << "4,95495495495496";
    // 1,3 kg / 3,92 kg per metre = 0,331632653061224 m, given to fifteen significant digits with a
    // comma.
    QTest::newRow("hexagon 23, 1,3 kg") << Calculation(hexagonLength) << 15 << "0"
                                        << "1,3"
                                        << "0,331632653061224";
}

void TestBarsAndSheets::results()
{
    QFETCH(Calculation, calculation);
    QFETCH(int, pos);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(QString, result);
    // The item text is left empty here, so these results are taken from the position and the two
    // fields.
    const Outcome out = calculation({pos, QString()}, {length, weight});
    QCOMPARE(out.status, Status::Done);
    QCOMPARE(out.result, result);
}

void TestBarsAndSheets::reports_data()
{
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("report");
    // Every expected report begins with the shared heading, and the rest is compared exactly,
    // including the CRLF line breaks and the trailing units.
    const QString head = tolvex::test::ReportHeading;
    // 10 m × 3,0 kg/m (position 13) = 30 kg.
    QTest::newRow("hexagon weight")
        << Calculation(hexagonWeight) << 13 << "21"
        << "10"
        << "0"
        << head + "Диаметр вписанного круга 21\r\nпри длине шестигранника 10 м.,\r\n"
                  "общий вес шестигранника составляет: 30 кг.";
    // 1000 kg / 0,435 kg/m (position 0) = 2298,85057471264 m.
    QTest::newRow("hexagon length")
        << Calculation(hexagonLength) << 0 << "8"
        << "0"
        << "1000"
        << head + "Диаметр вписанного круга 8\r\nпри весе шестигранника в 1000 кг.,\r\n"
                  "общая длина шестигранника равна: 2298,85057471264 м.";
    // 100 m × 0,222 kg/m = 22,2 kg.
    QTest::newRow("rebar weight")
        << Calculation(rebarWeight) << 0 << "6"
        << "100"
        << "0"
        << head + "Диаметр стержня арматуры 6 мм,\r\nпри 100 м. арматуры,\r\n"
                  "общий её вес, составляет: 22,2 кг.";
    // 100 kg / 0,888 kg/m = 112,612612612613 m.
    QTest::newRow("rebar length")
        << Calculation(rebarLength) << 3 << "12"
        << "0"
        << "100"
        << head + "Диаметр стержня арматуры 12 мм,\r\nпри весе в 100 кг.,\r\n"
                  "длина арматуры составляет: 112,612612612613 м.";
    // 335 kg over 10 square metres puts checker plate position 2 at 33,5 kg per square metre.
    QTest::newRow("plate weight")
        << Calculation(checkerPlateWeight) << 2 << "Ромбическое рифление 4,0"
        << "10"
        << "0"
        << head + "Тип листа и толщина основания, S: \r\nРомбическое рифление 4,0\r\n"
                  "при площади в 10 кв.м.,\r\nобщий вес листа составляет: 335 кг.";
    // 1000 kg / 15,4083204930663 square metres gives 64,9 kg per square metre for position 13.
    QTest::newRow("plate area")
        << Calculation(checkerPlateArea) << 13 << "Чечевичное рифление 8,0"
        << "0"
        << "1000"
        << head + "Тип листа и толщина основания, S: \r\nЧечевичное рифление 8,0\r\n"
                  "при весе листа в 1000 кг.,\r\n"
                  "общая площадь листа составляет: 15,4083204930663 кв.м";
    // 25 square metres × 8,7 kg per square metre = 217,5 kg.
    QTest::newRow("sheet weight")
        << Calculation(profiledSheetWeight) << 15 << "H57-750-0,7"
        << "25"
        << "0"
        << head + "Тип профилированного листа H57-750-0,7\r\nпри площади листа в 25 кв.м.,\r\n"
                  "общий вес составляет: 217,5 кг.";
    QTest::newRow("sheet area")
        << Calculation(profiledSheetArea) << 6 << "C21-1000-0,6"
        << "0"
        << "100"
        << head + "Тип профилированного листа C21-1000-0,6\r\nпри весе в 100 кг.,\r\n"
                  "площадь листа составляет: 15,625 кв.м.";
}

void TestBarsAndSheets::reports()
{
    QFETCH(Calculation, calculation);
    QFETCH(int, pos);
    QFETCH(QString, item);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(QString, report);
    QCOMPARE(calculation({pos, item}, {length, weight}).report, report);
}

void TestBarsAndSheets::badInput_data()
{
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<Status>("status");
    // Each calculation checks only the field it reads: a weight calculation checks the length and
    // a length or area calculation checks the weight. A zero there is refused. An empty field is
    // refused for hexagon weight but is not a number for hexagon length and profiled sheet weight,
    // so empty input is handled differently from one calculator to another.
    QTest::newRow("hexagon weight, 0") << Calculation(hexagonWeight) << "0"
                                       << "1" << Status::Refused;
    QTest::newRow("hexagon weight, empty") << Calculation(hexagonWeight) << ""
                                           << "1" << Status::Refused;
    QTest::newRow("hexagon length, 0") << Calculation(hexagonLength) << "1"
                                       << "0" << Status::Refused;
    QTest::newRow("hexagon length, empty") << Calculation(hexagonLength) << "1"
                                           << "" << Status::NotANumber;
    QTest::newRow("rebar weight, 0") << Calculation(rebarWeight) << "0"
                                     << "1" << Status::Refused;
    QTest::newRow("rebar length, 0") << Calculation(rebarLength) << "1"
                                     << "0" << Status::Refused;
    QTest::newRow("plate weight, 0") << Calculation(checkerPlateWeight) << "0"
                                     << "1" << Status::Refused;
    // A lone comma does not parse as a number.
    QTest::newRow("plate area, ,") << Calculation(checkerPlateArea) << "1"
                                   << "," << Status::NotANumber;
    QTest::newRow("sheet weight, empty") << Calculation(profiledSheetWeight) << ""
                                         << "1" << Status::NotANumber;
    QTest::newRow("sheet area, 0") << Calculation(profiledSheetArea) << "1"
                                   << "0" << Status::Refused;
}

void TestBarsAndSheets::badInput()
{
    QFETCH(Calculation, calculation);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(Status, status);
    // Position 0 with a placeholder item is a valid choice, so the status comes only from the two
    // fields.
    const Outcome out = calculation({0, "x"}, {length, weight});
    QCOMPARE(out.status, status);
    // Only refusals are expected to carry message key 419; the key is not checked for other
    // statuses.
    if (status == Status::Refused)
        QCOMPARE(out.messageKey, 419);
}

TOLVEX_TEST_GUILESS_MAIN(TestBarsAndSheets)
#include "tst_BarsAndSheets.moc"
