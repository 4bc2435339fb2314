// Flat blanks: area routines, result lines and the number form of the lines.
#include "CoreSupport.h"
#include "core/geometry/FlatBlanks.h"
#include "core/geometry/GeometryNumbers.h"

#include <QTest>
#include <cmath>

using namespace tolvex;
using namespace tolvex::geometry;

// Registers Blank with Qt's meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(tolvex::geometry::Blank)

class tst_FlatBlanks : public QObject
{
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void areas_data();
    void areas();
    void englishLines();
    void impossibleTriangle_data();
    void impossibleTriangle();
    void badInput_data();
    void badInput();
    void blankNumberForm_data();
    void blankNumberForm();
};

namespace
{
// The decimal separator, used both to parse the fields and to write the result numbers.
const QChar Comma(',');
}

void tst_FlatBlanks::examples_data()
{
    QTest::addColumn<Blank>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("weight");

    // 300-400-500 is a right triangle of 60000 mm², or 0,060 m². The weight is area in m² ×
    // thickness in mm × density: 0,06 × 2 × 7,85 = 0,942 kg.
    QTest::newRow("triangle 300-400-500, 2 mm, 7,85")
        << Blank::TreugProizv3 << QStringList{"300", "400", "500", "2"} << 7.85
        << "Площадь составляет: 0,060 кв.м."
        << "Вес составляет: 0,942 кг.";
    // π × (100² − 50²) = 23561,9 mm², or 0,024 m²; a density of 0 gives a zero weight, not a
    // refusal.
    QTest::newRow("ring r 50, R 100") << Blank::Kolco1 << QStringList{"50", "100", "0"} << 0.0
                                      << "Площадь составляет: 0,024 кв.м."
                                      << "Вес составляет: 0,000 кг.";
    QTest::newRow("sector R 100, 90") << Blank::Sektor << QStringList{"100", "90", "0"} << 0.0
                                      << "Площадь составляет: 0,008 кв.м."
                                      << "Вес составляет: 0,000 кг.";
    QTest::newRow("segment R 100, 180") << Blank::Segment << QStringList{"100", "180", "0"} << 0.0
                                        << "Площадь составляет: 0,016 кв.м."
                                        << "Вес составляет: 0,000 кг.";
    // ½ × 100 × 100 × sin 30° = 2500 mm². That shows as 0,003 because 0,0025 rounds half away from
    // zero, and the weight 0,0025 × 3 × 7,85 = 0,058875 shows as 0,059.
    QTest::newRow("two sides 100, 100, 30, 3 mm, 7,85")
        << Blank::TreugProizv2 << QStringList{"100", "100", "30", "3"} << 7.85
        << "Площадь составляет: 0,003 кв.м."
        << "Вес составляет: 0,059 кг.";
    QTest::newRow("no material: weight 0,000")
        << Blank::TreugProizv3 << QStringList{"300", "400", "500", "2"} << 0.0
        << "Площадь составляет: 0,060 кв.м."
        << "Вес составляет: 0,000 кг.";
    // 1500 mm² is 0,0015 m², which rounds up to 0,002.
    QTest::newRow("right triangle 50, 60: 1500 mm²")
        << Blank::TreugPrjm1 << QStringList{"50", "60", "1"} << 1.0
        << "Площадь составляет: 0,002 кв.м."
        << "Вес составляет: 0,002 кг.";
    QTest::newRow("right triangle 50, 100: 2500 mm²")
        << Blank::TreugPrjm1 << QStringList{"50", "100", "1"} << 1.0
        << "Площадь составляет: 0,003 кв.м."
        << "Вес составляет: 0,003 кг.";
    QTest::newRow("rhombus 50 at 90: 2500 mm²") << Blank::ChetRomb2 << QStringList{"50", "90", "1"}
                                                << 1.0 << "Площадь составляет: 0,003 кв.м."
                                                << "Вес составляет: 0,003 кг.";
    // All-zero fields give Done with zero lines rather than a refusal.
    QTest::newRow("fields after Clear") << Blank::SektorKolc << QStringList{"0", "0", "0", "0"}
                                        << 7.85 << "Площадь составляет: 0,000 кв.м."
                                        << "Вес составляет: 0,000 кг.";
}

void tst_FlatBlanks::examples()
{
    QFETCH(Blank, kind);
    QFETCH(QStringList, fields);
    QFETCH(double, density);
    const Outcome out = computeBlank(kind, fields, density, LineLanguage::Russian, Comma);
    // Every example must finish as Done; value() gives an empty string if a line is missing, so
    // the compare fails cleanly.
    QCOMPARE(out.status, OutcomeStatus::Done);
    QTEST(out.lines.value(0), "area");
    QTEST(out.lines.value(1), "weight");
}

void tst_FlatBlanks::areas_data()
{
    QTest::addColumn<Blank>("kind");
    QTest::addColumn<QStringList>("fields");
    // The area in mm², ten significant digits rounded to three decimals.
    QTest::addColumn<QString>("expected");

    // ½ × 40 × 30 = 600.
    QTest::newRow("treug_proizv1")
        << Blank::TreugProizv1 << QStringList{"40", "30", "1"} << "600,000";
    QTest::newRow("treug_proizv2 at 90")
        << Blank::TreugProizv2 << QStringList{"30", "40", "90", "1"} << "600,000";
    // The expected 6 fits Heron's formula for 3, 4, 5: s = 6, and √(6 × 3 × 2 × 1) = 6.
    QTest::newRow("treug_proizv3")
        << Blank::TreugProizv3 << QStringList{"3", "4", "5", "1"} << "6,000";
    // Since 1 + 2 = 3, the triangle is flat with area 0 and still Done, while 1, 2, 10 in
    // impossibleTriangle is refused.
    QTest::newRow("treug_proizv3 degenerate")
        << Blank::TreugProizv3 << QStringList{"1", "2", "3", "1"} << "0,000";
    QTest::newRow("treug_prjm1") << Blank::TreugPrjm1 << QStringList{"30", "40", "1"} << "600,000";
    // ½ × 50 × 24 = 600.
    QTest::newRow("treug_prjm2") << Blank::TreugPrjm2 << QStringList{"50", "24", "1"} << "600,000";
    QTest::newRow("chet_proizv") << Blank::ChetProizv << QStringList{"100", "60", "30", "1"}
                                 << "1500,000";
    QTest::newRow("chet_paral1") << Blank::ChetParal1 << QStringList{"50", "20", "1"} << "1000,000";
    QTest::newRow("chet_paral2") << Blank::ChetParal2 << QStringList{"50", "40", "30", "1"}
                                 << "1000,000";
    // The expected value fits ½ × 100 × 60 × sin 90° = 3000.
    QTest::newRow("chet_paral3") << Blank::ChetParal3 << QStringList{"100", "60", "90", "1"}
                                 << "3000,000";
    QTest::newRow("chet_romb1") << Blank::ChetRomb1 << QStringList{"50", "30", "1"} << "1500,000";
    QTest::newRow("chet_romb2") << Blank::ChetRomb2 << QStringList{"50", "90", "1"} << "2500,000";
    // 80 × 60 / 2 = 2400.
    QTest::newRow("chet_romb3") << Blank::ChetRomb3 << QStringList{"80", "60", "1"} << "2400,000";
    // (60 + 40) / 2 × 20 = 1000.
    QTest::newRow("trap1") << Blank::Trap1 << QStringList{"60", "40", "20", "1"} << "1000,000";
    QTest::newRow("trap2") << Blank::Trap2 << QStringList{"50", "20", "1"} << "1000,000";
    QTest::newRow("sector") << Blank::Sektor << QStringList{"100", "90", "1"} << "7853,982";
    // Kolco1 is given 50 and 100 and Kolco2 is given 100 and 200, and both expect π × (100² − 50²)
    // = 23561,945.
    QTest::newRow("Kolco1") << Blank::Kolco1 << QStringList{"50", "100", "1"} << "23561,945";
    QTest::newRow("Kolco2") << Blank::Kolco2 << QStringList{"100", "200", "1"} << "23561,945";
    // An outer diameter of 200 less twice the width of 50 leaves an inner diameter of 100, the
    // same ring again.
    QTest::newRow("Kolco3: D 200, S 50")
        << Blank::Kolco3 << QStringList{"200", "50", "1"} << "23561,945";
    QTest::newRow("segment") << Blank::Segment << QStringList{"100", "180", "1"} << "15707,963";
    // (π/2 − 1) × 100² / 2 = 2853,9816…
    QTest::newRow("segment 90") << Blank::Segment << QStringList{"100", "90", "1"} << "2853,982";
    // A quarter of the ring between radii 50 and 100: 23561,945 / 4 = 5890,486.
    QTest::newRow("annular sector")
        << Blank::SektorKolc << QStringList{"50", "100", "90", "1"} << "5890,486";
    // Negative inputs are used as entered, −50 × 20 = −1000, with no refusal.
    QTest::newRow("negatives as entered")
        << Blank::ChetParal1 << QStringList{"-50", "20", "1"} << "-1000,000";
}

void tst_FlatBlanks::areas()
{
    QFETCH(Blank, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    // Thickness 1 and density 1000000 make the weight line read the area in mm².
    const Outcome out = computeBlank(kind, fields, 1000000, LineLanguage::Russian, Comma);
    QCOMPARE(out.status, OutcomeStatus::Done);
    QCOMPARE(out.lines.value(1), "Вес составляет: " + expected + " кг.");
}

void tst_FlatBlanks::englishLines()
{
    const Outcome out = computeBlank(Blank::TreugProizv3, {"300", "400", "500", "2"}, 7.85,
                                     LineLanguage::English, Comma);
    // Only the words change with the language; the separator stays the comma passed in.
    QCOMPARE(out.lines.value(0), QStringLiteral("Total area: 0,060 sqr.m."));
    QCOMPARE(out.lines.value(1), QStringLiteral("Total weight: 0,942 kg."));
}

void tst_FlatBlanks::impossibleTriangle_data()
{
    QTest::addColumn<QStringList>("fields");
    // 1 + 2 is less than 10, so no such triangle exists; a zero side is refused the same way.
    QTest::newRow("1, 2, 10") << QStringList{"1", "2", "10", "2"};
    QTest::newRow("one side 0") << QStringList{"0", "3", "4", "2"};
}

void tst_FlatBlanks::impossibleTriangle()
{
    QFETCH(QStringList, fields);
    const Outcome out =
        computeBlank(Blank::TreugProizv3, fields, 7.85, LineLanguage::Russian, Comma);
    QCOMPARE(out.status, OutcomeStatus::Information);
    // An impossible triangle gives no lines, only the information status.
    QVERIFY(out.lines.isEmpty());
    QVERIFY(!noTriangleText().isEmpty());
}

void tst_FlatBlanks::badInput_data()
{
    QTest::addColumn<QString>("text");
    // The right triangle's area no double holds: an overflow, not a line.
    QTest::addColumn<bool>("overflow");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("minus") << "-" << false;
    QTest::newRow("separator") << "," << false;
    QTest::newRow("garbage") << "12abc" << false;
    // With a comma separator, a point is not taken as a decimal mark.
    QTest::newRow("point under comma") << "1.5" << false;
    // 64 nines is about 1E64; its square is still well inside a double's range, so this gives no
    // overflow.
    QTest::newRow("huge") << "9" + QString(63, '9') << false;
    QTest::newRow("negative huge") << "-9" + QString(62, '9') << false;
    // 1E200 × 1E200 exceeds a double, the only input here that gives a float error.
    QTest::newRow("beyond a double") << "1E200" << true;
}

void tst_FlatBlanks::badInput()
{
    QFETCH(QString, text);
    // Every blank kind gets the same text in all four fields, and none of its lines may show NaN
    // or infinity in any letter case.
    for (int k = 0; k < BlankCount; ++k) {
        const QStringList fields{text, text, text, text};
        const Outcome out = computeBlank(Blank(k), fields, 7.85, LineLanguage::Russian, Comma);
        for (const QString& line : out.lines) {
            QVERIFY2(!line.contains("NAN", Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains("INF", Qt::CaseInsensitive), qPrintable(line));
        }
    }
    QFETCH(bool, overflow);
    const QStringList fields{text, text, text, text};
    // Only the right triangle's status is compared with the overflow column.
    QCOMPARE(computeBlank(Blank::TreugPrjm1, fields, 7.85, LineLanguage::Russian, Comma).status ==
                 OutcomeStatus::FloatError,
             overflow);
}

void tst_FlatBlanks::blankNumberForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0,058875") << 0.058875 << "0,059";
    QTest::newRow("zero") << 0.0 << "0,000";
    // −0,0001 rounds to zero and its minus sign is dropped.
    QTest::newRow("tiny negative") << -0.0001 << "0,000";
    QTest::newRow("negative") << -1.5 << "-1,500";
    QTest::newRow("seven whole digits") << 1234567.12345 << "1234567,123";
    // Ten significant digits of 12345678,12345 leave 12345678,12, and the three decimals then add
    // a trailing zero.
    QTest::newRow("eight whole digits: ten significant") << 12345678.12345 << "12345678,120";
    // 1234567891,6 rounded to ten significant digits is 1234567892.
    QTest::newRow("ten whole digits") << 1234567891.6 << "1234567892,000";
    // Beyond ten whole digits the number switches to exponent form with up to ten significant
    // digits, so 12345678912 becomes 1,234567891E10.
    QTest::newRow("eleven whole digits") << 12345678912.0 << "1,234567891E10";
    // Ten significant digits turn this value into 10000000000, which has eleven whole digits, so
    // exponent form applies with its trailing zeros dropped.
    QTest::newRow("rounds up to eleven") << 9999999999.9996 << "1E10";
    QTest::newRow("large") << 1.5e40 << "1,5E40";
    // Ten significant digits first, then three decimals, halves away from zero.
    QTest::newRow("0,0015") << 0.0015 << "0,002";
    QTest::newRow("0,0025") << 0.0025 << "0,003";
    QTest::newRow("-0,0025") << -0.0025 << "-0,003";
    QTest::newRow("0,0005") << 0.0005 << "0,001";
    // At ten significant digits, 0,00049999999999 becomes 0,0005000000000, which then rounds half
    // away to 0,001.
    QTest::newRow("0,00049999999999: ten digits make a half") << 0.00049999999999 << "0,001";
    QTest::newRow("0,00049999 stays below") << 0.00049999 << "0,000";
    // 9,9995 rounds to 10,000, carrying into a new whole digit.
    QTest::newRow("9,9995 carries") << 9.9995 << "10,000";
}

void tst_FlatBlanks::blankNumberForm()
{
    QFETCH(double, value);
    // QTEST compares the result with the current row's "text" column.
    QTEST(blankNumber(value, Comma), "text");
}

TOLVEX_TEST_GUILESS_MAIN(tst_FlatBlanks)
#include "tst_FlatBlanks.moc"
