/*
 * Checks the round-bar, square and sheet calculators in their weight and reverse directions. Each
 * call takes the field texts, a density and a material name, and returns an Outcome whose status,
 * result and report are compared with comma-separated strings. The stops table maps an operation
 * number to one of eight calls and checks which fields are tested for zero, what empty or
 * unreadable text gives, and when the arithmetic overflows or divides by zero. Other slots check
 * results affected by reading fields as doubles, zeros in untested fields, and that the material
 * text passed in is the one the report names.
 */
#include "CoreSupport.h"
#include "core/calculators/RoundBar.h"

#include <QTest>

using namespace tolvex::calc;

namespace
{
// Every report here starts with the shared heading and the same material label the pipe reports
// use, followed by the material text passed in.
const QString Head = tolvex::test::ReportHeading + "Материал трубы: ";
const QString Steel = QStringLiteral("Сталь конструкционная - 7,85");
} // namespace

class RoundBarTest : public QObject
{
    Q_OBJECT
private slots:
    void roundBar()
    {
        // The fields are diameter, length and weight. π/4 × 20² mm² × 1 m × 7,85 g/cm³ gives
        // 2,46615023306799 kg.
        const Outcome w = roundBarWeight({"20", "1", "0"}, 7.85, Steel);
        QCOMPARE(w.status, Status::Done);
        QCOMPARE(w.result, QStringLiteral("2,46615023306799"));
        QCOMPARE(w.report, Head + Steel +
                               "\r\nДиаметр проката 20 мм.,\r\nпри длине проката в 1 м.,"
                               "\r\nобщий вес проката составит: 2,46615023306799 кг.");
        // The split puts the diameter line at index 3, after the heading's two pieces and the
        // material line.
        QCOMPARE(w.report.split("\r\n").at(3), QStringLiteral("Диаметр проката 20 мм.,"));

        // Feeding that weight back gives exactly 1 m, printed with no decimals.
        const Outcome l = roundBarLength({"20", "0", "2,46615023306799"}, 7.85, Steel);
        QCOMPARE(l.status, Status::Done);
        QCOMPARE(l.result, QStringLiteral("1"));
        QCOMPARE(l.report, Head + Steel +
                               "\r\nДиаметр проката 20 мм.,\r\nпри весе проката "
                               "2,46615023306799 кг.,\r\nобщая длина проката составит: 1 м.");
    }

    void squareAndSheet()
    {
        // The square fields are side a, side b, length in mm and weight. 10 × 10 mm² × 1000 mm ×
        // 7,85 gives 0,785 kg, and the report names no side b.
        const Outcome sq =
            squareSheetWeight(Profile::Square, {"10", "0", "1000", "0"}, 7.85, Steel);
        QCOMPARE(sq.result, QStringLiteral("0,785"));
        QCOMPARE(sq.report, Head + Steel +
                                "\r\nПрофиль: квадрат \r\nсторона а= 10 мм.,\r\nпри длине "
                                "квадрата в 1000 мм.,\r\nобщий вес квадрата составит: 0,785 кг.");
        const Outcome sqL =
            squareSheetLength(Profile::Square, {"10", "5", "0", "0,785"}, 7.85, Steel);
        QCOMPARE(sqL.result, QStringLiteral("1000"));
        QCOMPARE(sqL.report, Head + Steel +
                                 "\r\nПрофиль: квадрат \r\nсторона а= 10 мм.,\r\nпри весе "
                                 "проката 0,785 кг.,\r\nобщая длина проката составит: 1000 мм.");
        // For the sheet, 1000 × 2000 × 2 mm is 4000 cm³, and times 7,85 g/cm³ that gives 31,4 kg.
        // The reverse call returns the thickness in mm.
        const Outcome sh =
            squareSheetWeight(Profile::Sheet, {"1000", "2000", "2", "0"}, 7.85, Steel);
        QCOMPARE(sh.result, QStringLiteral("31,4"));
        QCOMPARE(sh.report, Head + Steel +
                                "\r\nПрофиль: лист \r\nсторона а= 1000 мм.,\r\nсторона b= "
                                "2000 мм.,\r\nпри толщине листа в 2 мм.,\r\nобщий вес листа "
                                "составит: 31,4 кг.");
        const Outcome shT =
            squareSheetLength(Profile::Sheet, {"1000", "2000", "0", "31,4"}, 7.85, Steel);
        QCOMPARE(shT.result, QStringLiteral("2"));
        QCOMPARE(shT.report, Head + Steel +
                                 "\r\nПрофиль: лист \r\nсторона а= 1000 мм.,\r\nсторона b= "
                                 "2000 мм.,\r\nпри весе листа в 31,4 кг.,\r\nтолщина листа "
                                 "составит: 2 мм.");
    }

    void stops_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("badText");
        // The statuses are held as ints so the column needs no metatype.
        const int refused = int(Status::Refused), bad = int(Status::NotANumber),
                  fpe = int(Status::FloatError), ok = int(Status::Done),
                  none = int(Status::Nothing);
        // operation: 0 bar weight, 1 bar length, 2 square weight, 3 square length,
        // 4 sheet weight, 5 sheet thickness, 6 no profile weight, 7 no profile length
        QTest::newRow("length 0 refuses weight")
            << 0 << QStringList{"20", "0", "5"} << refused << "";
        // The length direction does not test the length field, so the same 0 passes.
        QTest::newRow("length 0 fine for length") << 1 << QStringList{"20", "0", "5"} << ok << "";
        QTest::newRow("empty tested field refuses")
            << 0 << QStringList{"20", "", "5"} << refused << "";
        // The empty diameter is not tested in the weight direction and gives a Done result.
        QTest::newRow("untested empty reads 0") << 0 << QStringList{"", "1", "5"} << ok << "";
        // The length direction divides by the cross-section, which is 0 for a diameter of 0.
        QTest::newRow("diameter 0 divides by zero") << 1 << QStringList{"0", "0", "5"} << fpe << "";
        // The separator here is a comma, so "2.5" is not a number and is returned as badText.
        QTest::newRow("not a number") << 0 << QStringList{"2.5", "1", "0"} << bad << "2.5";
        QTest::newRow("sign only") << 0 << QStringList{"-", "1", "0"} << bad << "-";
        // A field holds a double: a text beyond its range is no number.
        QTest::newRow("beyond a double") << 0 << QStringList{QString(400, QChar(0x39)), "1", "0"}
                                         << bad << QString(400, QChar(0x39));
        // A weight a double can't hold is an overflow, though extended precision holds it.
        QTest::newRow("weight beyond a double")
            << 0 << QStringList{"1E200", "1E200", "0"} << fpe << "";
        // In the row above, 1E200 squared times 1E200 goes past a double's range. Here, 1E200 kg
        // over a cross-section of about (1E-200)² mm² overflows the same way.
        QTest::newRow("length beyond a double")
            << 1 << QStringList{"1E-200", "0", "1E200"} << fpe << "";
        // A square side of 0 gives a cross-section of 0, so the length division fails.
        QTest::newRow("square side 0") << 3 << QStringList{"0", "0", "0", "1"} << fpe << "";
        QTest::newRow("square refuses length 0")
            << 2 << QStringList{"10", "0", "0", "0"} << refused << "";
        QTest::newRow("sheet refuses thickness 0")
            << 4 << QStringList{"1000", "2000", "0", "0"} << refused << "";
        // The sheet thickness divides by a × b, so b = 0 fails the same way.
        QTest::newRow("sheet b 0") << 5 << QStringList{"10", "0", "0", "1"} << fpe << "";
        QTest::newRow("sheet refuses weight 0")
            << 5 << QStringList{"10", "5", "3", "0"} << refused << "";
        // Profile::None computes nothing in either direction and gives the Nothing status.
        QTest::newRow("no profile weight") << 6 << QStringList{"10", "5", "0", "0"} << none << "";
        QTest::newRow("no profile length") << 7 << QStringList{"10", "5", "0", "0"} << none << "";
    }
    void stops()
    {
        QFETCH(int, operation);
        QFETCH(QStringList, fields);
        QFETCH(int, status);
        QFETCH(QString, badText);
        Outcome out;
        // Both field sets are built from the same list. value() gives an empty text for a missing
        // fourth entry.
        const RoundBarFields bar{fields.value(0), fields.value(1), fields.value(2)};
        const SquareSheetFields ss{fields.value(0), fields.value(1), fields.value(2),
                                   fields.value(3)};
        switch (operation) {
        case 0:
            out = roundBarWeight(bar, 7.85, "M");
            break;
        case 1:
            out = roundBarLength(bar, 7.85, "M");
            break;
        case 2:
            out = squareSheetWeight(Profile::Square, ss, 7.85, "M");
            break;
        case 3:
            out = squareSheetLength(Profile::Square, ss, 7.85, "M");
            break;
        case 4:
            out = squareSheetWeight(Profile::Sheet, ss, 7.85, "M");
            break;
        case 5:
            out = squareSheetLength(Profile::Sheet, ss, 7.85, "M");
            break;
        case 6:
            out = squareSheetWeight(Profile::None, ss, 7.85, "M");
            break;
        case 7:
            out = squareSheetLength(Profile::None, ss, 7.85, "M");
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown operation %1").arg(operation)));
        }
        QCOMPARE(int(out.status), status);
        QCOMPARE(out.badText, badText);
        // Any status other than Done must leave the result and the report empty.
        if (out.status != Status::Done)
            QVERIFY(out.result.isEmpty() && out.report.isEmpty());
        if (out.status == Status::Refused)
            QCOMPARE(out.messageKey, int(Refusal));
    }

    // A field's value is its text read as a double: a decimal not exact in binary
    // (4,8; 2,1) enters the arithmetic rounded to double; exact halves are unaffected.
    void fieldValues_data()
    {
        QTest::addColumn<int>("operation"); // 0 bar weight, 1 bar length, 2 square, 5 sheet t
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("result");
        QTest::newRow("bar 10 mm, 4,8 m")
            << 0 << QStringList{"10", "4,8", "0"} << "2,95938027968158";
        QTest::newRow("bar 10 mm, 4,9 m")
            << 0 << QStringList{"10", "4,9", "0"} << "3,02103403550829";
        QTest::newRow("bar 10 mm, 0,5 m")
            << 0 << QStringList{"10", "0,5", "0"} << "0,308268779133498";
        QTest::newRow("bar 20 mm, 4,3 kg")
            << 1 << QStringList{"20", "0", "4,3"} << "1,7436082937456";
        // For 2,5 mm of a 10 mm square, 100 mm² × 2,5 mm × 7,85 / 10⁶ gives 0,0019625 kg.
        QTest::newRow("square 10 mm, 2,5 mm")
            << 2 << QStringList{"10", "0", "2,5", "0"} << "0,0019625";
        // 2,1 kg over 15,7 kg per mm of a 1000 × 2000 sheet gives 0,13375796178344 mm.
        QTest::newRow("sheet 1000 x 2000, 2,1 kg")
            << 5 << QStringList{"1000", "2000", "0", "2,1"} << "0,13375796178344";
    }
    void fieldValues()
    {
        QFETCH(int, operation);
        QFETCH(QStringList, fields);
        QFETCH(QString, result);
        const RoundBarFields bar{fields.value(0), fields.value(1), fields.value(2)};
        const SquareSheetFields ss{fields.value(0), fields.value(1), fields.value(2),
                                   fields.value(3)};
        Outcome out;
        // The operation numbers match those in stops(). Any value other than 0, 1 and 2 runs the
        // sheet thickness call.
        if (operation == 0)
            out = roundBarWeight(bar, 7.85, "M");
        else if (operation == 1)
            out = roundBarLength(bar, 7.85, "M");
        else if (operation == 2)
            out = squareSheetWeight(Profile::Square, ss, 7.85, "M");
        else
            out = squareSheetLength(Profile::Sheet, ss, 7.85, "M");
        QCOMPARE(out.result, result);
    }

    void untestedZeroGivesZero()
    {
        // A zero in a field that is not tested is computed and gives a 0 result instead of a
        // refusal.
        QCOMPARE(roundBarWeight({"0", "3", "0"}, 7.85, "M").result, QStringLiteral("0"));
        QCOMPARE(squareSheetWeight(Profile::Sheet, {"0", "0", "2", "0"}, 7.85, "M").result,
                 QStringLiteral("0"));
    }

    void typedDensityNamedInReport()
    {
        // With the density 8 passed as the material text, the material line at index 2 must end
        // with that 8.
        const Outcome w = roundBarWeight({"20", "1", "0"}, 8, QStringLiteral("8"));
        QVERIFY(w.report.split("\r\n").at(2).endsWith(QStringLiteral("8")));
    }
};

TOLVEX_TEST_GUILESS_MAIN(RoundBarTest)
#include "tst_roundBar.moc"
