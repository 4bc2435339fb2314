// Rope tables, the rope calculation, cross-section formulas and the assortment texts.
#include "CoreSupport.h"
#include "core/common/NumberText.h"
#include "core/engineering/RopeAssortment.h"
#include "core/engineering/RopeCalculation.h"
#include "core/engineering/RopeSection.h"
#include "core/engineering/RopeTables.h"

#include <QFile>
#include <QTest>
#include <cmath>

using namespace tolvex;
using namespace tolvex::ropes;
using tolvex::test::addColumns;

namespace
{
// Finds a row by the exact diameter text in the table at that index, comparing C strings, so "2.0"
// and "2" differ. qFatal ends the run when nothing matches, so every diameter a test names must
// exist in that table, and the index must lie within ropeConstructions().
const RopeRow& row(int table, const char* diameter)
{
    for (const RopeRow& r : ropeConstructions()[std::size_t(table)].rows)
        if (qstrcmp(r.diameter, diameter) == 0)
            return r;
    qFatal("no row %s", diameter);
}
// Short name for a cell with no data. It is distinct from a stored 0, which stands for a value
// printed as "-".
constexpr std::optional<qint32> none = std::nullopt;
} // namespace

class tst_ropes : public QObject
{
    Q_OBJECT
private slots:
    void diameterLists_data();
    void diameterLists();
    void sourcedValues_data();
    void sourcedValues();
    void sourceFiles_data();
    void sourceFiles();
    void massPerArea();
    void forcesAscend();
    void ropeLines_data();
    void ropeLines();
    void sections_data();
    void sections();
    void assortment();
    void assortmentPictures_data();
    void assortmentPictures();
};

// One row per table, named after its standard; each list gives the diameters as written in that
// table, in the table's order.
void tst_ropes::diameterLists_data()
{
    addColumns<int, QString>({"table", "diameters"});
    const char* lists[] = {
        "1.6, 1.7, 1.8, 2.0, 2.1, 2.4, 2.7, 2.8, 3.6, 4.2, 4.6, 5.0, 5.6, 6.4, 7.0, 7.8, 8.5, 9.2, "
        "9.9, 10.5, 11.5, 12.0, 12.5, 14.0, 15.5, 17.0, 18.5, 20.0, 21.0, 22.5, 24.0, 27.0",
        "3.6, 3.8, 4.1, 4.5, 4.8, 5.1, 5.6, 6.2, 6.9, 7.6, 8.3, 9.1, 9.9, 11, 12, 13, 14, 15, "
        "16.5, "
        "18, 19.5, 21, 22.5, 24, 25, 27, 28, 30.5, 32, 33.5, 37, 39.5, 42, 44.5, 47.5, 51, 56",
        "6.3, 6.7, 7.4, 8.1, 9.0, 9.7, 11.5, 13.5, 15.0, 16.5, 18.0, 20.0, 22.0, 23.5, 25.5, 27.0, "
        "29.0, 31.0, 33.0, 34.5, 36.5, 38.0, 39.5, 42.0, 43.0, 44.5, 46.5, 48.5, 50.5, 53.5, 56.0, "
        "58.5, 60.5, 63.0, 65.0, 68.0, 72.0",
        "5.9, 6.4, 7.2, 8.6, 10.5, 13.0, 14.5, 16.0, 17.5, 19.5, 21.0, 23.0, 25.0, 26.5, 28.0, "
        "30.0, 32.5, 35.5, 36.5, 39.0, 41.0, 42.0, 45.0, 49.0, 52.0, 57.0, 60.5, 61.5, 64.0, 68.0, "
        "72.0",
        "1.9, 2.0, 2.2, 2.4, 2.6, 2.8, 3.1, 3.5, 3.8, 4.2, 4.6, 5.6, 6.4, 7.4, 8.2, 9.2, 10.0, "
        "11.0, 12.0, 13.0, 14.0, 15.0, 15.5, 16.5, 18.5, 20.0, 22.0, 24.0, 26.0, 27.5",
        "2.2, 2.3, 2.5, 2.7, 2.9, 3.3, 3.7, 4.0, 4.9, 5.9, 6.8, 7.8, 8.7, 9.7, 10.5, 11.5, 12.5, "
        "13.5, 14.5, 15.5, 16.5, 17.5, 19.5, 21.0, 23.0, 25.5, 27.0, 29.0",
        "4.6, 5.1, 5.7, 6.4, 7.8, 8.8, 10.5, 11.5, 12.0, 13.0, 14.0, 15.0, 16.5, 17.5, 19.5, 20.5, "
        "22.0, 23.0, 25.5, 28.0, 30.5, 32.5, 35.0, 37.0, 39.0, 40.0, 41.0, 43.5, 45.0, 46.0",
        "8.1, 9.7, 11.5, 13.0, 14.5, 16.0, 17.5, 19.5, 21.0, 22.5, 24.0, 25.5, 27.5, 29.0, 32.0, "
        "35.5, 38.5, 42.0, 45.0, 48.5",
        "7.8, 9.5, 11.5, 12.5, 14.0, 15.5, 17.0, 19.0, 20.5, 22.0, 23.0, 25.0, 27.0, 28.0, 31.0, "
        "34.0, 37.0, 41.0, 44.0, 47.0",
        "5.8, 6.5, 8.5, 11.5, 13.5, 15.5, 17.0, 19.5, 21.5, 23.0, 25.0, 27.0, 29.0, 30.5, 33.0, "
        "35.0, 39.0, 43.0, 47.0, 50.0, 52.0, 54.0, 56.0, 58.0, 62.0, 66.5, 71.0, 75.0",
        "30.5, 32, 34, 35.5",
        "38.5, 40.5, 42.5, 45, 47, 51",
        "50, 52, 54, 55, 60, 65, 70",
    };
    // Ties the number of lists to the number of tables, so a table added without a list fails here
    // before any row is made.
    QCOMPARE(ropeConstructions().size(), std::size(lists));
    for (int i = 0; i < int(std::size(lists)); ++i)
        QTest::addRow("%s", qPrintable(ropeConstructions()[std::size_t(i)].standard))
            << i << QString::fromUtf8(lists[i]);
}

void tst_ropes::diameterLists()
{
    QFETCH(int, table);
    QFETCH(QString, diameters);
    QStringList names;
    for (const RopeRow& r : ropeConstructions()[std::size_t(table)].rows)
        names << QString::fromUtf8(r.diameter);
    // The joined text is compared, so order, count and the written form of each diameter ("11"
    // against "11.0") all have to match.
    QCOMPARE(names.join(QStringLiteral(", ")), diameters);
}

void tst_ropes::sourcedValues_data()
{
    using F = std::array<std::optional<qint32>, 4>;
    // Each force array holds the four strength groups in order. none means no data; 0 means the
    // source prints "-" for that group.
    addColumns<int, QString, std::optional<double>, std::optional<double>, F>(
        {"table", "diameter", "area", "mass", "forces"});
    QTest::newRow("3064 1.6") << 0 << "1.6" << std::optional(1.41) << std::optional(0.012)
                              << F{0, 0, 2105, 2340};
    QTest::newRow("3064 5.0") << 0 << "5.0" << std::optional(14.29) << std::optional(0.122)
                              << F{16650, 19000, 20800, 22650};
    QTest::newRow("3064 27.0") << 0 << "27.0" << std::optional(420.84) << std::optional(3.59)
                               << F{490000, 560500, 602500, 0};
    // 0,1055 kg per metre is 105,5 kg per 1000 m, kept to four decimals.
    QTest::newRow("3064 4.6 mass 105,5")
        << 0 << "4.6" << std::optional(12.30) << std::optional(0.1055) << F{0, 16350, none, none};
    QTest::newRow("3064 24.0 as printed") << 0 << "24.0" << std::optional(337.03)
                                          << std::optional(2.875) << F{396000, none, none, none};
    QTest::newRow("2688 3.6") << 1 << "3.6" << std::optional(4.98) << std::optional(0.0488)
                              << F{0, 0, 7465, 8295};
    QTest::newRow("2688 56") << 1 << "56" << std::optional(1190.53) << std::optional(11.65)
                             << F{1385000, 1580000, 1705000, 0};
    // A row may carry a mass and nothing else, with the area and all four forces empty.
    QTest::newRow("2688 12 mass 527") << 1 << "12" << std::optional<double>()
                                      << std::optional(0.527) << F{none, none, none, none};
    QTest::newRow("2688 13 unsourced") << 1 << "13" << std::optional<double>()
                                       << std::optional<double>() << F{none, none, none, none};
    // Table indices follow the file list in sourceFiles_data: 2 is 7668, 6 is 3077, 8 is 7667, 10
    // is 3090 and 12 is 7676.
    QTest::newRow("7668 72.0") << 2 << "72.0" << std::optional(2008.28) << std::optional(19.8)
                               << F{2255000, none, none, none};
    QTest::newRow("7668 15.0") << 2 << "15.0" << std::optional<double>() << std::optional(0.812)
                               << F{none, none, none, none};
    QTest::newRow("7669 42.0 left out") << 3 << "42.0" << std::optional<double>()
                                        << std::optional<double>() << F{none, none, none, none};
    QTest::newRow("3077 35.0") << 6 << "35.0" << std::optional(470.34) << std::optional(4.61)
                               << F{none, none, none, 748500};
    // The fourth group here is 0, not none, because the source prints "-" for it.
    QTest::newRow("3077 46.0 none at 1960")
        << 6 << "46.0" << std::optional(794.70) << std::optional(7.79) << F{none, none, none, 0};
    QTest::newRow("7667 23.0 not listed") << 8 << "23.0" << std::optional<double>()
                                          << std::optional<double>() << F{none, none, none, none};
    // Closed ropes: mass of 1000 m / 1000 (5249,8 kg per 1000 m is 5,2498 kg per metre).
    QTest::newRow("3090 30.5") << 10 << "30.5" << std::optional(616.59) << std::optional(5.2498)
                               << F{664000, 724500, 785000, 845600};
    QTest::newRow("3090 32") << 10 << "32" << std::optional(673.9) << std::optional(5.7371)
                             << F{none, none, none, none};
    QTest::newRow("3090 35.5") << 10 << "35.5" << std::optional(800.12) << std::optional(6.8103)
                               << F{862000, 940500, 1015000, 1085000};
    QTest::newRow("7676 70") << 12 << "70" << std::optional<double>() << std::optional<double>()
                             << F{none, none, none, none};
}

void tst_ropes::sourcedValues()
{
    using F = std::array<std::optional<qint32>, 4>;
    QFETCH(int, table);
    QFETCH(QString, diameter);
    QFETCH(std::optional<double>, area);
    QFETCH(std::optional<double>, mass);
    QFETCH(F, forces);
    const RopeRow& r = row(table, diameter.toUtf8().constData());
    QCOMPARE(r.wiresArea, area);
    QCOMPARE(r.massPerMetre, mass);
    // QVERIFY checks all four groups at once, so a failure does not show which group differs.
    QVERIFY(r.breakingForce == forces);
}

// Every cell of every table against the gathered source files (tests/data/ropes): a
// value as the file prints it (mass of 1000 m / 1000 per metre; "-": no value printed,
// shown as 0), an empty cell as no data. The handbook's own telling rows win where the
// file has no value; their values are pinned above.
void tst_ropes::sourceFiles_data()
{
    // Row t checks table t, so this file list must keep the order of ropeConstructions().
    addColumns<int, QString>({"table", "file"});
    const QStringList files = {"gost_3064_80", "gost_2688_80", "gost_7668_80", "gost_7669_80",
                               "gost_3066_80", "gost_3069_80", "gost_3077_80", "gost_7665_80",
                               "gost_7667_80", "gost_3079_80", "gost_3090_73", "gost_7675_73",
                               "gost_7676_73"};
    for (int t = 0; t < files.size(); ++t)
        QTest::newRow(qPrintable(files[t])) << t << files[t];
}

void tst_ropes::sourceFiles()
{
    QFETCH(int, table);
    QFETCH(QString, file);
    // These rows have values pinned in sourcedValues, and only they may hold a value where the
    // file cell is empty.
    const QStringList telling = {"gost_3064_80 1.6", "gost_3064_80 5.0", "gost_3064_80 27.0",
                                 "gost_2688_80 3.6", "gost_2688_80 56",  "gost_3090_73 30.5",
                                 "gost_3090_73 32",  "gost_3090_73 35.5"};
    // TOLVEX_SOURCE_DIR roots the path in the source tree, so the test does not depend on the
    // build directory.
    QFile csv(QStringLiteral(TOLVEX_SOURCE_DIR "/tests/data/ropes/") + file + ".csv");
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
    // trimmed() drops the final newline so that no empty last line counts as a row. Each line is
    // trimmed again below, which also strips a carriage return.
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.first().trimmed(), QByteArray("diameter,wires_area_mm2,mass_per_1000m_kg,"
                                                 "force_g1_N,force_g2_N,force_g3_N,force_g4_N"));
    const RopeConstruction& c = ropeConstructions()[std::size_t(table)];
    // There must be exactly one file line per table row after the header, with no blank or extra
    // lines.
    QCOMPARE(qsizetype(c.rows.size()), lines.size() - 1);
    // The standard comes from the file name: "gost_3064_80".mid(5) is "3064_80", and with the
    // underscore replaced it becomes "ГОСТ 3064-80".
    QCOMPARE(c.standard, "ГОСТ " + file.mid(5).replace('_', '-'));
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const RopeRow& r = c.rows[i];
        // This is a plain comma split with no quoting, so no cell may contain a comma; numbers in
        // the files use a point.
        const QList<QByteArray> cells = lines[qsizetype(i) + 1].trimmed().split(',');
        QCOMPARE(cells.size(), 7);
        QCOMPARE(QByteArray(r.diameter), cells[0]);
        const bool own = telling.contains(file + ' ' + r.diameter);
        auto check = [&](std::optional<double> program, const QByteArray& cell, double scale,
                         const char* what) {
            const QString where = QStringLiteral("%1 %2 %3").arg(file, r.diameter, what);
            if (cell.isEmpty()) {
                // An empty cell needs the program to hold no value either, except on the pinned
                // rows.
                QVERIFY2(own || !program, qPrintable(where));
                return;
            }
            const double expected = cell == "-" ? 0 : cell.toDouble() / scale;
            QVERIFY2(program.has_value(), qPrintable(where));
            // Adding 1 to both sides lets qFuzzyCompare handle an expected 0, which it cannot
            // compare directly; for small values the relative tolerance then acts as an absolute
            // one.
            QVERIFY2(qFuzzyCompare(1 + *program, 1 + expected), qPrintable(where));
        };
        check(r.wiresArea, cells[1], 1, "area");
        check(r.massPerMetre, cells[2], 1000, "mass");
        for (int g = 0; g < 4; ++g) {
            const auto& f = r.breakingForce[std::size_t(g)];
            // Forces are stored as qint32 and widened to double so the same check serves them.
            check(f ? std::optional<double>(*f) : std::nullopt, cells[3 + g], 1, "force");
        }
    }
}

// kg per 1000 m per mm² of wire stays within the construction's band (the bands of the
// sources' checks, to two decimals).
void tst_ropes::massPerArea()
{
    // Bands are indexed like ropeConstructions(). {0, 0} marks a table with no band, and the first
    // QVERIFY2 below fails if such a table has any row with both area and mass.
    const std::pair<double, double> bands[] = {{8.465, 8.585}, {9.75, 9.85}, {9.845, 9.895}, {0, 0},
                                               {0, 0},         {0, 0},       {9.785, 9.815}, {0, 0},
                                               {0, 0},         {0, 0},       {8.505, 8.525}, {0, 0},
                                               {0, 0}};
    int checked = 0;
    for (std::size_t t = 0; t < ropeConstructions().size(); ++t) {
        for (const RopeRow& r : ropeConstructions()[t].rows) {
            if (!r.wiresArea || !r.massPerMetre)
                continue;
            // Mass per metre × 1000 gives kg per 1000 m. For 3064 5.0 that is 0,122 × 1000 / 14,29
            // = 8,537, inside 8,465–8,585; for 3090 30.5 it is 5249,8 / 616,59 = 8,514, inside
            // 8,505–8,525.
            const double ratio = *r.massPerMetre * 1000 / *r.wiresArea;
            QVERIFY2(bands[t].first > 0, r.diameter);
            QVERIFY2(ratio >= bands[t].first && ratio <= bands[t].second,
                     qPrintable(QStringLiteral("%1 %2: %3")
                                    .arg(ropeConstructions()[t].standard, r.diameter)
                                    .arg(ratio)));
            ++checked;
        }
    }
    // Pins the number of rows holding both values at 54, so data added to or dropped from any
    // table shows up here even when its ratio is in band.
    QCOMPARE(checked, 32 + 2 + 9 + 8 + 3);
}

void tst_ropes::forcesAscend()
{
    for (const RopeConstruction& c : ropeConstructions()) {
        for (const RopeRow& r : c.rows) {
            // last restarts at 0 for each row, so groups are compared only within one diameter.
            qint32 last = 0;
            for (const auto& f : r.breakingForce) {
                // Zero ("-") and missing groups are skipped, so 3064 1.6 with 0, 0, 2105, 2340
                // passes; each remaining force must be strictly greater than the one before it.
                if (!f || *f == 0)
                    continue;
                QVERIFY2(*f > last, qPrintable(c.standard + QLatin1Char(' ') + r.diameter));
                last = *f;
            }
        }
    }
}

void tst_ropes::ropeLines_data()
{
    // lines: mass, area, four forces
    addColumns<int, QString, QString, bool, QStringList>(
        {"table", "diameter", "length", "english", "lines"});
    // The text shown for each value a row lacks.
    const QString nd = QStringLiteral("нет данных");
    // The mass line is mass per metre × length, 0,122 × 100 = 12,2, shown without trailing zeros;
    // area and forces do not depend on length.
    QTest::newRow("5.0 × 100") << 0 << "5.0"
                               << "100" << false << QStringList{"12,2 кг.", "14,29", "16650",
                                                                "19000",    "20800", "22650"};
    QTest::newRow("english") << 0 << "5.0"
                             << "100" << true << QStringList{"12,2 kg.", "14,29", "16650",
                                                             "19000",    "20800", "22650"};
    // Groups the source prints as "-" show 0, not the no-data text.
    QTest::newRow("1.6: none in two groups")
        << 0 << "1.6"
        << "1" << false << QStringList{"0,012 кг.", "1,41", "0", "0", "2105", "2340"};
    // 3090 32 has an area and a mass but no forces, so all four force lines show the no-data text.
    QTest::newRow("closed 32 × 1")
        << 10 << "32"
        << "1" << false << QStringList{"5,7371 кг.", "673,9", nd, nd, nd, nd};
    QTest::newRow("length 0") << 0 << "27.0"
                              << "0" << false
                              << QStringList{"0 кг.", "420,84", "490000", "560500", "602500", "0"};
    // A negative length is not refused: 0,122 × −2,5 gives −0,305.
    QTest::newRow("negative length")
        << 0 << "5.0"
        << "-2,5" << false
        << QStringList{"-0,305 кг.", "14,29", "16650", "19000", "20800", "22650"};
    QTest::newRow("no data") << 1 << "13"
                             << "10" << false << QStringList{nd, nd, nd, nd, nd, nd};
    // 0,527 kg per metre × 10 = 5,27, while the area and forces have no data.
    QTest::newRow("ЛК-Р 12: 527 kg per 1000 m")
        << 1 << "12"
        << "10" << false << QStringList{"5,27 кг.", nd, nd, nd, nd, nd};
    // 11,65 × 2 = 23,3; the fourth group prints 0 from the source's "-".
    QTest::newRow("ЛК-Р 56 × 2") << 1 << "56"
                                 << "2" << false << QStringList{"23,3 кг.", "1190,53", "1385000",
                                                                "1580000",  "1705000", "0"};
    QTest::newRow("closed 30.5 × 1")
        << 10 << "30.5"
        << "1" << false
        << QStringList{"5,2498 кг.", "616,59", "664000", "724500", "785000", "845600"};
    QTest::newRow("closed 35.5 × 10")
        << 10 << "35.5"
        << "10" << false
        << QStringList{"68,103 кг.", "800,12", "862000", "940500", "1015000", "1085000"};
    QTest::newRow("unsourced row") << 12 << "60"
                                   << "5" << false << QStringList{nd, nd, nd, nd, nd, nd};
    // Table 4 is 3066. Its 27.5 row has only a mass, 9,63 / 3 = 3,21 kg per metre.
    QTest::newRow("mass only") << 4 << "27.5"
                               << "3" << false << QStringList{"9,63 кг.", nd, nd, nd, nd, nd};
}

void tst_ropes::ropeLines()
{
    QFETCH(int, table);
    QFETCH(QString, diameter);
    QFETCH(QString, length);
    QFETCH(bool, english);
    QFETCH(QStringList, lines);
    // The length text is parsed with a comma separator and must parse, since the result is
    // dereferenced without a check.
    const Outcome r = ropeResult(row(table, diameter.toUtf8().constData()),
                                 *parseNumber(length, QLatin1Char(',')), english, QLatin1Char(','));
    QCOMPARE(r.lines, lines);
}

void tst_ropes::sections_data()
{
    // round: round wires
    // organic: organic discs
    addColumns<QString, int, int, bool>({"formula", "round", "organic", "shaped"});
    QTest::newRow("single lay") << "1х37(1+6+12+18)" << 37 << 0 << false;
    // "6/6" counts as two layers of six, so (1 + 6 + 6 + 6) × 6 = 114, and "1о.с" adds one organic
    // disc.
    QTest::newRow("ЛК-Р") << "6х19(1+6+6/6)+1о.с" << 114 << 1 << false;
    QTest::newRow("metal strand core") << "6х7(1+6)+1х7(1+6)" << 49 << 0 << false;
    // 6 strands of 36 plus a 7 × 7 core give 216 + 49 = 265 round wires.
    QTest::newRow("seven-strand core") << "6х36(1+7+7/7+14)+7х7(1+6)" << 216 + 49 << 0 << false;
    // The semicolon separates layers just like a plus: (1 + 6 + 6 + 12) × 6 = 150.
    QTest::newRow("filler") << "6х25(1+6;6+12)+1о.с" << 150 << 1 << false;
    // All three factors multiply: 6 × 7 strands of 19 give 798 wires.
    QTest::newRow("triple lay") << "6х7х19(1+6+6/6)+1о.с" << 6 * 7 * 19 << 1 << false;
    // A leading 0 gives strands with no centre wire, (15 + 15) × 6 = 180, and "7о.с." adds seven
    // organic discs; a blank before the bracket is accepted.
    QTest::newRow("organic strand centres") << "6х30 (0+15+15)+7о.с." << 180 << 7 << false;
    QTest::newRow("latin x, blanks, point") << "6x37(1+6+12+18)+1 о.с." << 222 << 1 << false;
    // Only the numeric layers count as round wires (1 + 6 + 12 = 19); the letter layers make
    // shaped non-empty.
    QTest::newRow("closed") << "1х(1+6+12+к+к+з)" << 19 << 0 << true;
    QTest::newRow("empty") << "" << -1 << 0 << false;
    // A formula without a bracketed layer list, one with a dangling plus, or one with an unknown
    // core word makes parsing return no value.
    QTest::newRow("no layers") << "6х19+1о.с" << -1 << 0 << false;
    QTest::newRow("dangling plus") << "6х19(1+6+)+1о.с" << -1 << 0 << false;
    QTest::newRow("unknown core") << "6х19(1+6+12)+сталь" << -1 << 0 << false;
}

void tst_ropes::sections()
{
    QFETCH(QString, formula);
    QFETCH(int, round);
    QFETCH(int, organic);
    QFETCH(bool, shaped);
    const auto parsed = parseSectionFormula(formula);
    QCOMPARE(parsed.has_value(), round >= 0);
    if (!parsed)
        return;
    const SectionGeometry g = sectionGeometry(*parsed);
    int wires = 0, cores = 0;
    for (const SectionDisc& d : g.discs) {
        (d.organic ? cores : wires)++;
        QVERIFY(d.r > 0);
        // Every disc must lie inside the unit circle, so the geometry is scaled to a rope radius
        // of 1; 1e-9 allows for rounding.
        QVERIFY(std::hypot(d.x, d.y) + d.r <= 1 + 1e-9); // nothing drawn outside the rope
    }
    QCOMPARE(wires, round);
    QCOMPARE(cores, organic);
    QCOMPARE(!g.shaped.isEmpty(), shaped);
}

void tst_ropes::assortment()
{
    const auto& entries = assortmentEntries();
    // The 26 entries run row by row, five to a row: row 5, column 4 is (5 − 1) × 5 + 3 = 23, and
    // column 5 is 24.
    QCOMPARE(int(entries.size()), 26);
    // Row 5, column 5 tells the same as row 5, column 4.
    QCOMPARE(assortmentText(entries[24]), assortmentText(entries[23]));
    const QString first = assortmentText(entries[0]);
    // Lines are joined with "\n\r", the carriage return coming after the newline.
    QVERIFY(first.startsWith(QStringLiteral("Канат двойной свивки типа ЛК-Р конструкции\n\r"
                                            "6х19(1+6+6/6)+1о.с\n\rГОСТ 2688-80\n\r")));
    // Entry lines are kept exactly as written, trailing spaces included; entry 21 uses a Latin x.
    QCOMPARE(entries[6].lines.at(2), QStringLiteral("ГОСТ 3068-88 "));
    QCOMPARE(entries[25].lines.at(0), QStringLiteral("Канат стальной конструкционный "));
    QCOMPARE(entries[21].lines.at(1), QStringLiteral("6x19(1+6+6+6/6)+7x7(1+6)"));
    for (const AssortmentEntry& e : entries) {
        // Every entry's section formula must parse, and assortmentPictures depends on this.
        QVERIFY2(parseSectionFormula(e.section), qPrintable(e.section));
        const QStringList lines = assortmentText(e).split(QStringLiteral("\n\r"));
        // The text must begin with the entry's own lines unchanged; every later line must be
        // non-empty and at most 55 characters long.
        QCOMPARE(lines.mid(0, e.lines.size()), e.lines);
        for (const QString& line : lines.mid(e.lines.size()))
            QVERIFY2(!line.isEmpty() && line.size() <= 55, qPrintable(line));
    }
    // These texts use a plain "\n" between lines, not "\n\r".
    QVERIFY(classificationText().startsWith(
        QStringLiteral("Канаты подразделяются по следующим признакам:")));
    QVERIFY(classificationText().contains(QStringLiteral("\nпо точности изготовления:\n")));
    QVERIFY(recommendationsText().startsWith(
        QStringLiteral("Рекомендации по применению канатов различных конструкций. ")));
    QVERIFY(recommendationsText().contains(
        QStringLiteral("\n\n\nКанаты трехрядные из азотсодержащей стали\n")));
}

void tst_ropes::assortmentPictures_data()
{
    // index: grid position, row by row
    // designation: strands х wires per strand, as the caption has it
    addColumns<int, QString, int, int>({"index", "designation", "strands", "wires"});
    // name is the grid position "row,column" and serves only as the row name; rows must stay in
    // entry order, since index counts them.
    const struct {
        const char* name;
        const char* designation;
        int strands;
        int wires;
    } rows[] = {
        {"1,1", "6х19", 6, 19},    {"1,2", "1х7", 1, 7},   {"1,3", "1х19", 1, 19},
        {"1,4", "1х37", 1, 37},    {"1,5", "6х7", 6, 7},   {"2,1", "6х19", 6, 19},
        {"2,2", "6x37", 6, 37},    {"2,3", "6х7", 6, 7},   {"2,4", "6х19", 6, 19},
        {"2,5", "6x19", 6, 19},    {"3,1", "6x37", 6, 37}, {"3,2", "6х19", 6, 19},
        {"3,3", "6х37", 6, 37},    {"3,4", "6х19", 6, 19}, {"3,5", "6х30", 6, 30},
        {"4,1", "6х7х19", 42, 19}, {"4,2", "6х25", 6, 25}, {"4,3", "6х25", 6, 25},
        {"4,4", "6х36", 6, 36},    {"4,5", "6х36", 6, 36}, {"5,1", "6х19", 6, 19},
        {"5,2", "6x19", 6, 19},    {"5,3", "6х31", 6, 31}, {"5,4", "6х31", 6, 31},
        {"5,5", "6х31", 6, 31},    {"6,1", "6x26", 6, 26},
    };
    int index = 0;
    for (const auto& r : rows)
        QTest::newRow(r.name) << index++ << QString::fromUtf8(r.designation) << r.strands
                              << r.wires;
}

// Each picture draws the strands its caption names, each with the caption's wires.
void tst_ropes::assortmentPictures()
{
    QFETCH(int, index);
    QFETCH(QString, designation);
    QFETCH(int, strands);
    QFETCH(int, wires);
    const AssortmentEntry& entry = assortmentEntries().at(std::size_t(index));
    // The caption must contain the designation character for character, so a Cyrillic х and a
    // Latin x as listed have to match the caption.
    QVERIFY2(entry.lines.join(u' ').contains(designation), qPrintable(entry.lines.join(u' ')));
    const auto formula = parseSectionFormula(entry.section);
    QVERIFY(formula);
    // Slot 0 collects discs with strand 0 and is never checked; slots 1 through strands each count
    // one strand's round wires.
    QList<int> drawn(strands + 1);
    for (const SectionDisc& d : sectionGeometry(*formula).discs) {
        QVERIFY(d.strand >= 0 && d.strand <= strands);
        // Organic discs are left out of the count.
        if (!d.organic)
            ++drawn[d.strand];
    }
    // Every strand from 1 to strands must hold exactly the caption's number of wires.
    for (int k = 1; k <= strands; ++k)
        QCOMPARE(drawn[k], wires);
}

TOLVEX_TEST_GUILESS_MAIN(tst_ropes)
#include "tst_ropes.moc"
