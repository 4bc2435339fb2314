/*
 * Checks the pipe calculator in both directions: truba turns diameter, wall and length into a
 * weight, and truba1 turns a weight into a length. Each returns an Outcome whose status, result
 * text and report are compared with fixed strings written with a comma separator. The weight rows
 * cover outer and inner diameters, the optional surface line, material taken from the material box
 * or from an alloy entry, and how the report cuts very small and very large weights. Further slots
 * check the refusal and error statuses, the bare surface formula in pipeSurface, and results that
 * depend on reading fields as doubles.
 */
#include "CoreSupport.h"
#include "core/calculators/Pipe.h"

#include <QTest>

using namespace tolvex::calc;

namespace
{
// The current density is held as a double, as the material box sets it.
const long double Steel = static_cast<long double>(7.85);
// This is the material text as the material box shows it. The steel rows pass it together with
// Steel, whose value is the double 7.85 widened, not a long double literal.
const QString Material = QStringLiteral("Сталь конструкционная - 7,85");
// Report start shared by every steel row: the common heading plus the pipe's material line.
const QString Head =
    tolvex::test::ReportHeading + "Материал трубы: Сталь конструкционная - 7,85\r\n";
} // namespace

// Needed so these enums can be QTest data columns.
Q_DECLARE_METATYPE(tolvex::calc::DiameterKind)
Q_DECLARE_METATYPE(tolvex::calc::MaterialSource)
Q_DECLARE_METATYPE(tolvex::calc::Status)

class TestPipe : public QObject
{
    Q_OBJECT
private slots:
    void weight_data();
    void weight();
    void length_data();
    void length();
    void refusals_data();
    void refusals();
    void surface_data();
    void surface();
    void fieldValues_data();
    void fieldValues();
};

void TestPipe::weight_data()
{
    QTest::addColumn<DiameterKind>("kind");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("length");
    QTest::addColumn<MaterialSource>("source");
    QTest::addColumn<bool>("withSurface");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("report");
    QTest::addColumn<long double>("density");
    QTest::addColumn<QString>("material");

    // Shared start of the outer 57 × 3,5 × 1 m reports. Only the weight and surface lines that
    // follow it differ.
    const QString outer57 = Head + "внешний диаметр трубы 57 мм.,\r\nтолщина стенки трубы 3,5 мм.,"
                                   "\r\nпри длине трубы в 1 м.,\r\nобщий вес трубы составит: ";
    // π × (57 − 3,5) × 3,5 mm² × 1 m × 7,85 g/cm³ gives 4,6178663…. The material-box report cuts
    // it to seven decimals and ends the weight line with a line break, while the result keeps its
    // full digits.
    QTest::newRow("outer 57") << DiameterKind::Outer << "57"
                              << "3,5"
                              << "1" << MaterialSource::MaterialBox << false << "4,61786631141981"
                              << outer57 + "4,6178663 кг.\r\n"
                              << Steel << Material;
    // Asking for the surface adds a line with four decimals, 0,3373 m², which is the value the
    // surface slot checks as 0,33732694….
    QTest::newRow("outer 57 with surface")
        << DiameterKind::Outer << "57"
        << "3,5"
        << "1" << MaterialSource::MaterialBox << true << "4,61786631141981"
        << outer57 + "4,6178663 кг.\r\nобщая поверхность трубы составит: 0,3373 кв.м." << Steel
        << Material;
    // An inner diameter of 50 with a 3,5 wall is the same 57 outer pipe, so the weight matches.
    // The surface line is left out even though withSurface is true.
    QTest::newRow("inner 50: same weight, no surface")
        << DiameterKind::Inner << "50"
        << "3,5"
        << "1" << MaterialSource::MaterialBox << true << "4,61786631141981"
        << Head + "внутренний диаметр трубы 50 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
                  "при длине трубы в 1 м.,\r\nобщий вес трубы составит: 4,6178663 кг.\r\n"
        << Steel << Material;
    // A group entry: the alloy names the material, the weight is whole, no final line
    // break and no surface line.
    QTest::newRow("alloy") << DiameterKind::Outer << "57"
                           << "3,5"
                           << "1" << MaterialSource::AlloyBox << true << "4,61786631141981"
                           << outer57 + "4,61786631141981 кг." << Steel << Material;
    // π × (57 − 3,5) × 3,5 mm² × 1 m × 8,3 g/cm³ = 4,882584762392917 kg.
    const QString brass = QStringLiteral("Латунь литейная по ГОСТ 17711-72 ЛК80-3Л - 8,3");
    QTest::newRow("brass alloy")
        << DiameterKind::Outer << "57"
        << "3,5"
        << "1" << MaterialSource::AlloyBox << true << "4,88258476239292"
        << tolvex::test::ReportHeading + "Материал трубы: " + brass +
               "\r\nвнешний диаметр трубы 57 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
               "при длине трубы в 1 м.,\r\nобщий вес трубы составит: 4,88258476239292 кг."
        << static_cast<long double>(8.3) << brass;
    // A length typed as "0,0" is computed here, while a bare "0" is refused in refusals(). The
    // weight 0 prints as 0 with no decimals added.
    QTest::newRow("short weight is not cut")
        << DiameterKind::Outer << "57"
        << "3,5"
        << "0,0" << MaterialSource::MaterialBox << false << "0"
        << Head + "внешний диаметр трубы 57 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
                  "при длине трубы в 0,0 м.,\r\nобщий вес трубы составит: 0 кг.\r\n"
        << Steel << Material;
    // Cut reports keep an exponent and every whole digit: 1,8·π·0,2·0,005·7,85/1000 kg,
    // surface π·(2 + 1,6)·0,005/1000 + π/2·(2² − 1,6²)/10⁶ m², and 53,5·π·3,5·10⁹·7,85/1000.
    const QString tiny = Head + "внешний диаметр трубы 2 мм.,\r\nтолщина стенки трубы 0,2 мм.,"
                                "\r\nпри длине трубы в 0,005 м.,\r\nобщий вес трубы составит: ";
    // The result keeps its 15 significant digits with the exponent. The report cuts the weight to
    // eight significant digits and the surface to five, each still written with E-5.
    QTest::newRow("tiny weight keeps its exponent")
        << DiameterKind::Outer << "2"
        << "0,2"
        << "0,005" << MaterialSource::MaterialBox << true << "4,43907041952238E-5"
        << tiny + "4,4390704E-5 кг.\r\nобщая поверхность трубы составит: 5,8810E-5 кв.м." << Steel
        << Material;
    // For a billion metres the report keeps all ten whole digits, 4617866311, and drops the
    // decimals, while the result keeps 4617866311,41981.
    QTest::newRow("large weight keeps its whole digits")
        << DiameterKind::Outer << "57"
        << "3,5"
        << "1000000000" << MaterialSource::MaterialBox << false << "4617866311,41981"
        << Head + "внешний диаметр трубы 57 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
                  "при длине трубы в 1000000000 м.,\r\nобщий вес трубы составит: 4617866311 кг.\r\n"
        << Steel << Material;
}

void TestPipe::weight()
{
    QFETCH(DiameterKind, kind);
    QFETCH(QString, diameter);
    QFETCH(QString, wall);
    QFETCH(QString, length);
    QFETCH(MaterialSource, source);
    QFETCH(bool, withSurface);
    QFETCH(QString, result);
    QFETCH(QString, report);
    QFETCH(long double, density);
    QFETCH(QString, material);
    // The fourth field is the weight, which this direction does not use. fieldValues passes "0"
    // there, and a zero in that field does not stop the weight calculation.
    const Outcome out = truba(kind, {diameter, wall, length, QStringLiteral("5")}, density,
                              material, source, withSurface);
    QCOMPARE(out.status, Status::Done);
    QCOMPARE(out.result, result);
    QCOMPARE(out.report, report);
}

void TestPipe::length_data()
{
    QTest::addColumn<DiameterKind>("kind");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("report");

    // 100 kg divided by the 4,61786631141981 kg of one metre gives 21,6550227434484 m.
    QTest::newRow("outer 57")
        << DiameterKind::Outer << "57"
        << "21,6550227434484"
        << Head + "внешний диаметр трубы 57 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
                  "при весе трубы в 100 кг.,\r\nобщая длина трубы составит: 21,6550227434484 м.";
    // The inner 50 pipe has the same weight per metre, so the length is the same.
    QTest::newRow("inner 50")
        << DiameterKind::Inner << "50"
        << "21,6550227434484"
        << Head + "внутренний диаметр трубы 50 мм.,\r\nтолщина стенки трубы 3,5 мм.,\r\n"
                  "при весе трубы в 100 кг.,\r\nобщая длина трубы составит: 21,6550227434484 м.";
}

void TestPipe::length()
{
    QFETCH(DiameterKind, kind);
    QFETCH(QString, diameter);
    QFETCH(QString, result);
    QFETCH(QString, report);
    // The third field is the length, which this direction does not use. The wall is fixed at 3,5
    // and the weight at 100 kg.
    const Outcome out =
        truba1(kind, {diameter, QStringLiteral("3,5"), QStringLiteral("7"), QStringLiteral("100")},
               Steel, Material);
    QCOMPARE(out.status, Status::Done);
    QCOMPARE(out.result, result);
    QCOMPARE(out.report, report);
}

// A field's value is its text read as a double, then widened.
void TestPipe::fieldValues_data()
{
    QTest::addColumn<bool>("toWeight");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("quantity"); // length (weight direction) or weight
    QTest::addColumn<QString>("result");
    // π × (48 − 2,8) × 2,8 × 7,85 / 1000 gives 3,12115973497084 kg per metre.
    QTest::newRow("48 x 2,8, 1 m") << true << "48"
                                   << "2,8"
                                   << "1"
                                   << "3,12115973497084";
    QTest::newRow("57 x 3,5, 4,4 m") << true << "57"
                                     << "3,5"
                                     << "4,4"
                                     << "20,3186117702472";
    // In the reverse direction, 4,6 kg over 4,6178663… kg per metre gives just under one metre.
    QTest::newRow("57 x 3,5, 4,6 kg") << false << "57"
                                      << "3,5"
                                      << "4,6"
                                      << "0,996131046198625";
}

void TestPipe::fieldValues()
{
    QFETCH(bool, toWeight);
    QFETCH(QString, diameter);
    QFETCH(QString, wall);
    QFETCH(QString, quantity);
    QFETCH(QString, result);
    // The weight direction reads the length from the third field and the length direction reads
    // the weight from the fourth. The field a direction does not read is set to "0".
    const Outcome out =
        toWeight ? truba(DiameterKind::Outer, {diameter, wall, quantity, "0"}, Steel, Material,
                         MaterialSource::MaterialBox, false)
                 : truba1(DiameterKind::Outer, {diameter, wall, "0", quantity}, Steel, Material);
    QCOMPARE(out.result, result);
}

void TestPipe::refusals_data()
{
    QTest::addColumn<bool>("toWeight");
    QTest::addColumn<DiameterKind>("kind");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("quantity"); // length (weight direction) or weight
    QTest::addColumn<long double>("density");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("messageKey");

    const auto outer = DiameterKind::Outer;
    // A zero in the diameter, wall, length or weight field gives Refused with the Refusal message
    // key.
    QTest::newRow("weight: diameter 0") << true << outer << "0"
                                        << "3"
                                        << "1" << Steel << Status::Refused << int(Refusal);
    QTest::newRow("weight: wall 0") << true << outer << "57"
                                    << "0"
                                    << "1" << Steel << Status::Refused << int(Refusal);
    QTest::newRow("weight: length 0") << true << outer << "57"
                                      << "3"
                                      << "0" << Steel << Status::Refused << int(Refusal);
    QTest::newRow("length: weight 0") << false << outer << "57"
                                      << "3"
                                      << "0" << Steel << Status::Refused << int(Refusal);
    // The field at start: disabled and "0", no kind chosen: the refusal rule comes first.
    QTest::newRow("no kind, diameter 0") << true << DiameterKind::None << "0"
                                         << "3"
                                         << "1" << Steel << Status::Refused << int(Refusal);
    // With a valid diameter, the missing kind is asked for in both directions.
    QTest::newRow("no kind, weight") << true << DiameterKind::None << "57"
                                     << "3"
                                     << "1" << Steel << Status::MissingChoice << int(Refusal);
    QTest::newRow("no kind, length") << false << DiameterKind::None << "57"
                                     << "3"
                                     << "1" << Steel << Status::MissingChoice << int(Refusal);
    // An outer diameter of 3 with a wall of 3 leaves π × (3 − 3) × 3 = 0 per metre, so dividing 10
    // kg by it gives the floating-point error status.
    QTest::newRow("D equal to s") << false << outer << "3"
                                  << "3"
                                  << "10" << Steel << Status::FloatError << int(Refusal);
    // A density of 0 also makes the weight per metre 0, and the length division fails the same
    // way.
    QTest::newRow("density 0") << false << outer << "57"
                               << "3"
                               << "10" << 0.0L << Status::FloatError << int(Refusal);
    // A wall made of only a sign is not a number.
    QTest::newRow("no number") << true << outer << "57"
                               << "-"
                               << "10" << Steel << Status::NotANumber << int(Refusal);
}

void TestPipe::refusals()
{
    QFETCH(bool, toWeight);
    QFETCH(DiameterKind, kind);
    QFETCH(QString, diameter);
    QFETCH(QString, wall);
    QFETCH(QString, quantity);
    QFETCH(long double, density);
    QFETCH(Status, status);
    QFETCH(int, messageKey);
    // The weight rows ask for the surface too, and the report must still come out empty.
    const Outcome out =
        toWeight ? truba(kind, {diameter, wall, quantity, QStringLiteral("0")}, density, Material,
                         MaterialSource::MaterialBox, true)
                 : truba1(kind, {diameter, wall, QStringLiteral("0"), quantity}, density, Material);
    QCOMPARE(out.status, status);
    // The message key is compared only for refusals. The other rows carry int(Refusal) only to
    // fill the column.
    if (status == Status::Refused)
        QCOMPARE(out.messageKey, messageKey);
    QVERIFY(out.report.isEmpty());
}

void TestPipe::surface_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("area");
    // By hand: π·(57 + 50)/1000 + 2·π/4·(57² − 50²)/10⁶ = 0.336150… + 0.001176… m².
    QTest::newRow("57 x 3,5, 1 m") << 57.0 << 3.5 << 1.0 << 0.33732694038287725;
    // π·(100 + 90)·2/1000 + π/2·(100² − 90²)/10⁶ = 1.193805… + 0.002984… m².
    QTest::newRow("100 x 5, 2 m") << 100.0 << 5.0 << 2.0 << 1.1967897213850317;
}

void TestPipe::surface()
{
    QFETCH(double, D);
    QFETCH(double, s);
    QFETCH(double, L);
    QFETCH(double, area);
    // pipeSurface's result is narrowed to double and must match the hand value to within 1e-15 m².
    // The hand value is the outer and inner side walls over the length plus the two end rings.
    QVERIFY(qAbs(double(pipeSurface(D, s, L)) - area) < 1e-15);
}

TOLVEX_TEST_GUILESS_MAIN(TestPipe)
#include "tst_pipe.moc"
