/*
 * Checks the pressure conversion table against hand-worked values. factorText(row, column) gives
 * the stored factor as comma-decimal text, and productText multiplies a typed value by such a
 * factor, returning an optional text that is empty when the value can't be read. Each *_data
 * method fills the columns its namesake fetches, by QtTest's pairing. factorsAgreeWithPascal reads
 * the whole table and checks that it is consistent through the Па column, and notANumber covers
 * refused input and the button hints.
 */
#include "CoreSupport.h"
#include "core/common/NumberText.h"
#include "core/reference/PressureUnits.h"

#include <QtTest>

using namespace tolvex;
using tolvex::test::addColumns;

class TestPressure : public QObject
{
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void storedTexts_data();
    void storedTexts();
    void factorsAgreeWithPascal();
    void notANumber();
};

void TestPressure::conversion_data()
{
    // The columns are the unit the value is typed in (a table row), the typed text, the target
    // unit (a table column) and the text productText must give.
    addColumns<int, QString, int, QString>({"unit", "value", "column", "expected"});
    // 2 bar into the other units, by hand from the bar row.
    QTest::newRow("bar→mbar") << 0 << "2" << 1 << "2000";
    QTest::newRow("bar→Па") << 0 << "2" << 2 << "200000";
    QTest::newRow("bar→МПа") << 0 << "2" << 4 << "0,2";
    QTest::newRow("bar→мм рт.ст.") << 0 << "2" << 8 << "1500,124";
    QTest::newRow("bar→psi") << 0 << "2" << 11 << "29,00754";
    // 1,5 atm: 1,5 × 760 and 1,5 × 14,6959 = 22,04385.
    QTest::newRow("атм→мм рт.ст.") << 7 << "1,5" << 8 << "1140";
    QTest::newRow("атм→psi") << 7 << "1,5" << 11 << "22,04385";
    // 3 Па × 0,000000102 = 3,06E-7: the exponent form.
    QTest::newRow("Па→кгс/мм2") << 2 << "3" << 5 << "3,06E-7";
}

void TestPressure::conversion()
{
    QFETCH(int, unit);
    QFETCH(QString, value);
    QFETCH(int, column);
    QFETCH(QString, expected);
    // value_or("none") turns an unreadable product into a text that no expected value equals, so a
    // failed read fails the compare.
    QCOMPARE(pressure::productText(value, pressure::factorText(unit, column)).value_or("none"),
             expected);
}

void TestPressure::storedTexts_data()
{
    addColumns<int, int, QString>({"row", "column", "text"});
    // The stored text must come back with its final zero, so the factor must not pass through a
    // number on its way out of factorText.
    QTest::newRow("trailing zero kept") << 8 << 9 << "0,01360";
    QTest::newRow("psi in mm Hg") << 11 << 8 << "51,715217";
    QTest::newRow("kgf/mm2 in psi") << 5 << 11 << "1422,3344";
}

void TestPressure::storedTexts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(pressure::factorText(row, column), text);
}

// Every factor is the ratio of the two units' values in Па, to the few digits tabled:
// a digit lost or a zero too many in the table shows up here.
void TestPressure::factorsAgreeWithPascal()
{
    for (int r = 0; r < pressure::unitCount; ++r) {
        for (int c = 0; c < pressure::unitCount; ++c) {
            // Column 2 is the Па column (see the bar→Па row), so pr and pc are the row and column
            // units in Па, and f should equal pr / pc. For example, if bar and mbar hold 100000
            // and 100 Па, the bar→mbar factor must lie within 0,1 % of 1000.
            const long double f = *parseNumber(pressure::factorText(r, c), QChar(','));
            const long double pr = *parseNumber(pressure::factorText(r, 2), QChar(','));
            const long double pc = *parseNumber(pressure::factorText(c, 2), QChar(','));
            // The check uses a relative deviation, so the 1e-3 bound means 0,1 % for factors of
            // any size, from 3,06E-7 to thousands; a plain difference would let tiny factors pass
            // unchecked.
            const long double deviation = f / (pr / pc) - 1;
            QVERIFY2(deviation < 1e-3L && deviation > -1e-3L,
                     qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        }
    }
}

void TestPressure::notANumber()
{
    // An empty value gives no product, and neither does 2.5 written with a point instead of the
    // comma.
    QVERIFY(!pressure::productText(QString(), QStringLiteral("1000")));
    QVERIFY(!pressure::productText(QStringLiteral("2.5"), QStringLiteral("1000")));
    // buttonHint takes the same unit numbers as the table rows: 7 is the atm row and 11 the psi
    // row.
    QCOMPARE(pressure::buttonHint(7), QStringLiteral("Расчет по физ.атм."));
    QCOMPARE(pressure::buttonHint(11), QStringLiteral("Расчет по psi"));
}

TOLVEX_TEST_GUILESS_MAIN(TestPressure)
#include "tst_pressure.moc"
