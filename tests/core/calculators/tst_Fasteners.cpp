/*
 * Checks the bolt and nut calculator: the diameter list, the lengths each diameter offers, the
 * per-piece weights looked up by diameter and length index, and bolt(), which turns a count text
 * into a total weight label and a report. Length indices count within the list of the diameter
 * they belong to. Lookups past either end of a list give an empty list or an empty optional.
 */
#include "CoreSupport.h"
#include "core/calculators/Fasteners.h"

#include <QTest>

using namespace tolvex::calc;

class TestFasteners : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void rows_data();
    void rows();
    void weights_data();
    void weights();
    void report();
    void badCount_data();
    void badCount();
};

void TestFasteners::table()
{
    const QStringList d = boltDiameters();
    QCOMPARE(d.size(), 16);
    QCOMPARE(d.first(), "2");
    QCOMPARE(d.at(1), "2,5");
    QCOMPARE(d.last(), "48");
    // Lengths offered per diameter, in list order; they add up to the 267 checked after the loop.
    const QList<int> counts{2, 4, 4, 6, 8, 14, 15, 25, 28, 29, 27, 25, 23, 20, 19, 18};
    int pairs = 0;
    for (int i = 0; i < d.size(); ++i) {
        QCOMPARE(boltLengths(i).size(), counts[i]);
        // The last length index of a row gives a weight and the next one gives none, so each row's
        // weights match its length list.
        QVERIFY(boltWeight(i, counts[i] - 1));
        QVERIFY(!boltWeight(i, counts[i]));
        pairs += counts[i];
    }
    QCOMPARE(pairs, 267);
    QVERIFY(boltLengths(-1).isEmpty());
    QVERIFY(boltLengths(16).isEmpty());
    // nutWeight takes only the diameter index, and 16 is one past the last diameter.
    QVERIFY(!nutWeight(16));
    QCOMPARE(boltLengths(0), QStringList({"14", "16"}));
    QCOMPARE(boltLengths(15).first(), "90");
    QCOMPARE(boltLengths(15).last(), "300");
}

void TestFasteners::rows_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<double>("nut");
    QTest::addColumn<double>("bolt");
    // Columns are the diameter index, the length index within that diameter, the length text, and
    // the nut and bolt weights of one piece.
    QTest::newRow("2x14") << 0 << 0 << "14" << 0.000144 << 0.000446;
    QTest::newRow("5x45") << 4 << 7 << "45" << 0.001243 << 0.007836;
    QTest::newRow("10x50") << 7 << 6 << "50" << 0.011 << 0.04146;
    QTest::newRow("12x260") << 8 << 27 << "260" << 0.015 << 0.241;
    QTest::newRow("16x300") << 9 << 28 << "300" << 0.033 << 0.4966;
    QTest::newRow("36x75") << 13 << 0 << "75" << 0.377 << 0.9941;
    QTest::newRow("48x300") << 15 << 17 << "300" << 0.956 << 5.225;
}

void TestFasteners::rows()
{
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(QString, lengthText);
    QFETCH(double, nut);
    QFETCH(double, bolt);
    QCOMPARE(boltLengths(diameter).at(length), lengthText);
    QCOMPARE(*nutWeight(diameter), nut);
    // The bolt weight is cast to double so that both sides of QCOMPARE have the same type.
    QCOMPARE(double(*boltWeight(diameter, length)), bolt);
}

void TestFasteners::weights_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("label");
    // A total is the count times nut plus bolt: 100 × (0,011 + 0,04146) = 5,246 kg, and 0,5 ×
    // 0,05246 = 0,02623 kg. The count is read with a comma as the decimal sign.
    QTest::newRow("10x50, 100") << 7 << 6 << "100"
                                << "5,246 кг.";
    QTest::newRow("48x300, 1") << 15 << 17 << "1"
                               << "6,181 кг.";
    QTest::newRow("decimal count") << 7 << 6 << "0,5"
                                   << "0,02623 кг.";
    // A zero written as 0,0 is not refused, unlike the plain 0 in badCount, and gives 0 kg.
    QTest::newRow("count 0,0") << 7 << 6 << "0,0"
                               << "0 кг.";
}

void TestFasteners::weights()
{
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(QString, count);
    QFETCH(QString, label);
    // The texts beside the indices go only into the report; the label comes from the indices and
    // the count.
    const Outcome out = bolt({diameter, "d"}, {length, "l"}, count);
    QCOMPARE(out.status, Status::Done);
    QCOMPARE(out.result, label);
}

void TestFasteners::report()
{
    // The report quotes the diameter and length texts as passed, then the count and the same label
    // the result carries, with CRLF line breaks.
    QCOMPARE(bolt({7, "10"}, {6, "50"}, "100").report,
             QString(tolvex::test::ReportHeading +
                     "Диаметр болта 10 мм.,\r\n"
                     "длина болта 50 мм.,\r\nпри количестве в 100 шт.,\r\n"
                     "общий вес метиз составляет: 5,246 кг."));
}

void TestFasteners::badCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<Status>("status");
    // A plain 0 is refused with message key 419. Text that does not parse, including a point used
    // instead of a comma, is not a number. No failure writes a report.
    QTest::newRow("0") << "0" << Status::Refused;
    QTest::newRow("empty") << "" << Status::NotANumber;
    QTest::newRow("sign only") << "-" << Status::NotANumber;
    QTest::newRow("point") << "1.5" << Status::NotANumber;
}

void TestFasteners::badCount()
{
    QFETCH(QString, count);
    QFETCH(Status, status);
    const Outcome out = bolt({7, "10"}, {6, "50"}, count);
    QCOMPARE(out.status, status);
    if (status == Status::Refused)
        QCOMPARE(out.messageKey, 419);
    QVERIFY(out.report.isEmpty());
}

TOLVEX_TEST_GUILESS_MAIN(TestFasteners)
#include "tst_Fasteners.moc"
