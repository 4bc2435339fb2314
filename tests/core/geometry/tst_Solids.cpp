// Solids: the four result lines, the prism check and the base of the prism.
#include "CoreSupport.h"
#include "core/common/NumberText.h"
#include "core/geometry/GeometryNumbers.h"
#include "core/geometry/Solids.h"

#include <QTest>

using namespace tolvex;
using namespace tolvex::geometry;

// Needed so that Solid can be a test column and be read with QFETCH.
Q_DECLARE_METATYPE(tolvex::geometry::Solid)

class tst_Solids : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void cutForm_data();
    void cutForm();
    void prismBaseTooLarge();
    void prismBaseAtLimit_data();
    void prismBaseAtLimit();
    void rectangleBaseFromSides();
    void badInput_data();
    void badInput();
};

namespace
{
// The decimal separator passed to every computation and every formatting call, matching fields
// typed with a comma.
const QChar Comma(',');
}

// Fields are in millimetres and results in square and cubic metres. For the prism with perimeter
// 400, base 10000 and height 100, the lateral area is 400·100 = 40 000 mm², which gives 0,04. The
// volume is 1 000 000 mm³, which gives 0,001, and the weight is 0,001·7,85·1000 = 7,85. An empty
// string marks a line the solid does not have.
void tst_Solids::lines_data()
{
    QTest::addColumn<Solid>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("density");
    QTest::addColumn<QStringList>("expected"); // lateral, total, volume, weight

    QTest::newRow("prism 400, 10000, 100") << Solid::Prizma << QStringList{"400", "10000", "100"}
                                           << 7.85 << QStringList{"0,04", "0,06", "0,001", "7,85"};
    // With D 100 and H 200, the volume is π/4·100²·200 = 1 570 796 mm³, or 0,00157 m³. It is cut,
    // not rounded, to 0,0015, while the weight is worked from the full volume: 12,330.
    QTest::newRow("cylinder 100, 200") << Solid::Cilindr << QStringList{"100", "200"} << 7.85
                                       << QStringList{"0,0628", "0,0785", "0,0015", "12,330"};
    QTest::newRow("sphere 100") << Solid::Shar << QStringList{"100"} << 7.85
                                << QStringList{"", "0,0314", "0,0005", "4,1102"};
    QTest::newRow("regular pyramid S 10000, H 300")
        << Solid::Piramida << QStringList{"0", "0", "10000", "300"} << 7.85
        << QStringList{"0", "0,01", "0,001", "7,85"};
    QTest::newRow("torus 20, 200, no material") << Solid::Tor << QStringList{"20", "200"} << 0.0
                                                << QStringList{"0,0394", "", "0,0001", "0"};
    // A volume of 5236 mm³ is 5,236E-6 m³, which is written in exponent form. The sphere below
    // gives 6,545E-5 m³, which stays positional as 0,0000.
    QTest::newRow("cone r 10, H 50: volume 5,2359...E-6")
        << Solid::Konus << QStringList{"10", "50"} << 0.0
        << QStringList{"0,0016", "", "5,2359E-6", "0"};
    QTest::newRow("sphere 50: volume 6,5449...E-5 stays positional")
        << Solid::Shar << QStringList{"50"} << 7.85
        << QStringList{"", "0,0078", "0,0000", "0,5137"};
    QTest::newRow("cone after Clear: total empty")
        << Solid::Konus << QStringList{"0", "0"} << 7.85 << QStringList{"0", "", "0", "0"};
    QTest::newRow("truncated cone") << Solid::KonusUs << QStringList{"200", "100", "100", "90"}
                                    << 1.0 << QStringList{"0,0471", "", "0,0016", "1,6493"};
    QTest::newRow("truncated pyramid 100x100 under 50x50")
        << Solid::PiramidaUs << QStringList{"400", "200", "50", "10000", "2500", "60"} << 1.0
        << QStringList{"0,015", "0,0275", "0,0003", "0,35"};
    // With h = H the volume is π/4·100²·100 = 785 398 mm³. The next row, with h 50 and H 150, has
    // the same mean height and gives the same lateral area and volume, but a larger total area.
    QTest::newRow("cut cylinder with h = H is a cylinder")
        << Solid::CilindrUs << QStringList{"100", "100", "100"} << 1.0
        << QStringList{"0,0314", "0,0471", "0,0007", "0,7853"};
    QTest::newRow("cut cylinder D 100, h 50, H 150")
        << Solid::CilindrUs << QStringList{"100", "50", "150"} << 1.0
        << QStringList{"0,0314", "0,0503", "0,0007", "0,7853"};
    QTest::newRow("spherical sector") << Solid::SharSektor << QStringList{"60", "100", "20"} << 1.0
                                      << QStringList{"", "0,0314", "0,0004", "0,4188"};
    // When both R and r are given, R is the one used for the volume, so the result differs from
    // the row that gives r alone.
    QTest::newRow("segment by R wins over r")
        << Solid::SharSegment << QStringList{"30", "100", "10"} << 1.0
        << QStringList{"0,0062", "", "0,0000", "0,0303"};
    QTest::newRow("segment by r alone") << Solid::SharSegment << QStringList{"30", "0", "10"} << 1.0
                                        << QStringList{"0", "", "0,0000", "0,0146"};
    // With neither radius given, the volume and weight lines stay empty rather than showing 0.
    QTest::newRow("segment without r and R: no volume, no weight")
        << Solid::SharSegment << QStringList{"0", "0", "10"} << 7.85
        << QStringList{"0", "", "", ""};
    QTest::newRow("zone") << Solid::SharPoyas << QStringList{"60", "80", "100", "20"} << 1.0
                          << QStringList{"0,0125", "", "0,0003", "0,3183"};
}

void tst_Solids::lines()
{
    QFETCH(Solid, kind);
    QFETCH(QStringList, fields);
    QFETCH(double, density);
    QFETCH(QStringList, expected);
    const Outcome out = computeSolid(kind, fields, density, Comma);
    QCOMPARE(out.status, OutcomeStatus::Done);
    QCOMPARE(out.lines, expected);
}

// The rows show values cut to six characters counting the sign and the separator. Whole digits are
// never dropped, and very small or very large values take an exponent.
void tst_Solids::cutForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0,0314159265358979") << 0.0314159265358979 << "0,0314";
    QTest::newRow("12,3307511653399") << 12.3307511653399 << "12,330";
    QTest::newRow("1,9739E-4") << 1.9739208802178717e-4 << "0,0001";
    QTest::newRow("5,2359...E-6 keeps its exponent") << 5.235987755982989e-6 << "5,2359E-6";
    QTest::newRow("6,5449...E-5 positional") << 6.544984694978735e-5 << "0,0000";
    QTest::newRow("1E-5 positional") << 1e-5 << "0,0000";
    QTest::newRow("negative exponent form") << -1.25e-7 << "-1,25E-7";
    QTest::newRow("large") << 1.2345678e20 << "1,2345E20";
    QTest::newRow("whole") << 7.85 << "7,85";
    QTest::newRow("negative") << -0.0314159 << "-0,031";
    QTest::newRow("seven whole digits kept") << 1234567.891 << "1234567";
    QTest::newRow("negative whole digits kept") << -9876543.21 << "-9876543";
}

void tst_Solids::cutForm()
{
    QFETCH(double, value);
    QTEST(solidNumber(value, Comma), "text");
}

// A perimeter of 400 allows at most a base of (400/4)² = 10000. A base of 10001 gives an
// Information outcome and leaves the volume line empty.
void tst_Solids::prismBaseTooLarge()
{
    const Outcome out = computeSolid(Solid::Prizma, {"400", "10001", "100"}, 7.85, Comma);
    QCOMPARE(out.status, OutcomeStatus::Information);
    QCOMPARE(out.message, QStringLiteral("При данном периметре, площадь основания \n\r"
                                         " должна быть не более 10000 кв.мм."));
    QVERIFY(out.lines.value(2).isEmpty());
    // The limit is written in the full general form, not cut.
    QCOMPARE(prismBaseMessage(prismBaseLimit(10), Comma).section(' ', -2),
             QStringLiteral("6,25 кв.мм."));
}

void tst_Solids::prismBaseAtLimit_data()
{
    // A square base, S = (P/4)², is allowed also where the decimals are not exact in binary.
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("allowed");
    // 4,8/4 squared is 1,44 in decimal but not exactly in binary. The rejected rows show that any
    // tolerance used must stay below about 1E-11 of the area.
    QTest::newRow("400 / 10000") << "400"
                                 << "10000" << true;
    QTest::newRow("4,8 / 1,44") << "4,8"
                                << "1,44" << true;
    QTest::newRow("1,2 / 0,09") << "1,2"
                                << "0,09" << true;
    QTest::newRow("40,4 / 102,01") << "40,4"
                                   << "102,01" << true;
    QTest::newRow("2,8 / 0,49") << "2,8"
                                << "0,49" << true;
    QTest::newRow("0,4 / 0,01") << "0,4"
                                << "0,01" << true;
    QTest::newRow("4,8 / 1,4400001") << "4,8"
                                     << "1,4400001" << false;
    QTest::newRow("2,8 / 0,49000000001") << "2,8"
                                         << "0,49000000001" << false;
}

void tst_Solids::prismBaseAtLimit()
{
    QFETCH(QString, perimeter);
    QFETCH(QString, area);
    QFETCH(bool, allowed);
    // Density 0 and height 1, since only whether the base check passes matters here.
    const Outcome out = computeSolid(Solid::Prizma, {perimeter, area, "1"}, 0, Comma);
    QCOMPARE(out.status == OutcomeStatus::Done, allowed);
}

// The perimeter is 2·(a + b). A negative side enters the sum as it is: 2·(−3 + 5) = 4.
void tst_Solids::rectangleBaseFromSides()
{
    const RectangleBase base = rectangleBase(100, 100);
    QCOMPARE(tolvex::formatGeneral(base.area, Comma), QStringLiteral("10000"));
    QCOMPARE(tolvex::formatGeneral(base.perimeter, Comma), QStringLiteral("400"));
    QCOMPARE(double(rectangleBase(-3, 5).perimeter), 4.0);
}

// Each row gives the same six fields to every solid.
void tst_Solids::badInput_data()
{
    QTest::addColumn<QStringList>("fields");
    // A root of a negative product, or a volume no double holds, in the truncated
    // pyramid: a floating-point error.
    QTest::addColumn<bool>("pyramidError");
    // A torus volume no double holds: an overflow, not a line.
    QTest::addColumn<bool>("torusError");
    QTest::newRow("empty") << QStringList{"", "", "", "", "", ""} << false << false;
    QTest::newRow("minus and garbage")
        << QStringList{"-", "x", ",", "1.5", "--2", "7,"} << false << false;
    QTest::newRow("huge") << QStringList(6, "9" + QString(63, '9')) << false << false;
    QTest::newRow("negative areas under a root")
        << QStringList{"4", "4", "1", "-100", "100", "1"} << true << false;
    QTest::newRow("negative everything") << QStringList(6, "-5") << false << false;
    // 1E200 squared or cubed is beyond what a double holds, so both solids must report a
    // floating-point error.
    QTest::newRow("beyond a double") << QStringList(6, "1E200") << true << true;
}

// Solid(k) for k below SolidCount covers every solid only if the enum runs from 0 without gaps. No
// line may show NAN or INF text whatever the status; only the truncated pyramid and the torus are
// checked for FloatError.
void tst_Solids::badInput()
{
    QFETCH(QStringList, fields);
    for (int k = 0; k < SolidCount; ++k) {
        const Outcome out = computeSolid(Solid(k), fields, 7.85, Comma);
        for (const QString& line : out.lines) {
            QVERIFY2(!line.contains("NAN", Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains("INF", Qt::CaseInsensitive), qPrintable(line));
        }
    }
    QFETCH(bool, pyramidError);
    QFETCH(bool, torusError);
    QCOMPARE(computeSolid(Solid::PiramidaUs, fields, 1, Comma).status == OutcomeStatus::FloatError,
             pyramidError);
    QCOMPARE(computeSolid(Solid::Tor, fields, 1, Comma).status == OutcomeStatus::FloatError,
             torusError);
}

TOLVEX_TEST_GUILESS_MAIN(tst_Solids)
#include "tst_Solids.moc"
