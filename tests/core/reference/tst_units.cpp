/*
 * Checks UnitConverter, which for one Quantity holds a list of units and turns a value typed in
 * one unit into a text for each unit of the list, indexed like the list. examples compares single
 * conversions with hand-worked values. roundTrip sends 1 of each unit to every other unit and back
 * through the shown texts. readGeneralForm checks readGeneral, which reads the comma-decimal and
 * exponent texts the converter writes.
 */
#include "CoreSupport.h"
#include "core/reference/UnitConverter.h"

#include <QtTest>

using namespace tolvex::units;
using tolvex::test::addColumns;

// Registers Quantity with Qt's meta-type system so that it can be a data column and be read back
// by QFETCH.
Q_DECLARE_METATYPE(tolvex::units::Quantity)

class TestUnits : public QObject
{
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void roundTrip_data();
    void roundTrip();
    void readGeneralForm();
};

void TestUnits::examples_data()
{
    addColumns<Quantity, QString, QString, QString, QString>(
        {"quantity", "from", "value", "to", "expected"});
    const Quantity L = Quantity::Length;
    const Quantity M = Quantity::Mass;
    const Quantity A = Quantity::Area;
    // The names are written without the leading blank the list items carry, so indexOf must find
    // them without it.
    QTest::newRow("верста→метр") << L << "Верста"
                                 << "1"
                                 << "Метр"
                                 << "1066,8";
    QTest::newRow("верста→аршин") << L << "Верста"
                                  << "1"
                                  << "Аршин"
                                  << "1500";
    QTest::newRow("дюйм→мм") << L << "Дюйм"
                             << "1"
                             << "Миллиметр"
                             << "25,4";
    QTest::newRow("аршин→вершок") << L << "Аршин"
                                  << "1"
                                  << "Вершок"
                                  << "16";
    QTest::newRow("миля→кабельтов") << L << "Миля морская (междунар.)"
                                    << "1"
                                    << "Кабельтов (межд.)"
                                    << "10";
    QTest::newRow("сажень→стопа") << L << "Сажень"
                                  << "1"
                                  << "Стопа"
                                  << "7";
    // A result with 13 integer digits is still written in full with a decimal comma, not in
    // exponent form.
    QTest::newRow("световой год") << L << "Световой год"
                                  << "1"
                                  << "Километр"
                                  << "9460730472580,8";
    // 1 au / 1 pc = π / 648000 = 4,84813681109536E-6.
    QTest::newRow("парсек") << L << "Астрономическая единица"
                            << "1"
                            << "Парсек"
                            << "4,84813681109536E-6";
    QTest::newRow("пуд→фунт") << M << "Пуд"
                              << "1"
                              << "Фунт русский"
                              << "40";
    // This is 40 funt of 0,40951241 kg: 40 × 0,40951241 = 16,3804964.
    QTest::newRow("пуд→кг") << M << "Пуд"
                            << "1"
                            << "Килограмм"
                            << "16,3804964";
    QTest::newRow("фунт→г") << M << "Фунт (англ.)"
                            << "1"
                            << "Грамм"
                            << "453,59237";
    QTest::newRow("золотник→доля") << M << "Золотник"
                                   << "1"
                                   << "Доля"
                                   << "96";
    QTest::newRow("тройская унция") << M << "Унция тройская"
                                    << "1"
                                    << "Грамм"
                                    << "31,1034768";
    QTest::newRow("длинная тонна") << M << "Тонна длинная (Великобр.)"
                                   << "1"
                                   << "Килограмм"
                                   << "1016,0469088";
    QTest::newRow("акр") << A << "Акр"
                         << "1"
                         << "Квадратный метр"
                         << "4046,8564224";
    // 2400 × 2,1336² = 10925,397504.
    QTest::newRow("десятина") << A << "Десятина"
                              << "1"
                              << "Квадратный метр"
                              << "10925,397504";
    // (1760 yd)² / 4840 yd² = 3097600 / 4840 = 640.
    QTest::newRow("кв. миля→акр") << A << "Квадратная миля"
                                  << "1"
                                  << "Акр"
                                  << "640";
}

void TestUnits::examples()
{
    QFETCH(Quantity, quantity);
    QFETCH(QString, from);
    QFETCH(QString, value);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    // The converter is built for one quantity, and f and t index its unit list.
    const UnitConverter c(quantity);
    const int f = c.indexOf(from);
    const int t = c.indexOf(to);
    QVERIFY(f >= 0 && t >= 0);
    // convert reads the value as unit f and returns the texts for all units, or nothing for an
    // unreadable value. value_or and value(t) turn both a failed read and an index past the end
    // into an empty text, which fails the compare.
    QCOMPARE(c.convert(value, f).value_or(QStringList()).value(t), expected);
}

void TestUnits::roundTrip_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::newRow("length") << Quantity::Length;
    QTest::newRow("mass") << Quantity::Mass;
    QTest::newRow("area") << Quantity::Area;
}

// 1 of every unit into every other and back through the shown texts gives 1 to 12
// significant digits.
void TestUnits::roundTrip()
{
    QFETCH(Quantity, quantity);
    const UnitConverter c(quantity);
    // Every pair a→b→a is tested, n² round trips for n units, including b equal to a.
    for (int a = 0; a < c.count(); ++a) {
        // Every list item carries one leading blank, as the length list does.
        QVERIFY(c.unit(a).name.startsWith(' ') && c.unit(a).name.at(1) != ' ');
        const auto there = c.convert(QStringLiteral("1"), a);
        QVERIFY2(there, qPrintable(c.unit(a).name));
        for (int b = 0; b < c.count(); ++b) {
            // The way back starts from the shown text of unit b, so the rounding of the displayed
            // digits is part of what is checked.
            const auto back = c.convert(there->at(b), b);
            QVERIFY2(back, qPrintable(c.unit(b).name + ": " + there->at(b)));
            const auto value = readGeneral(back->at(a));
            QVERIFY2(value, qPrintable(back->at(a)));
            // Staying within 5e-12 of 1 means agreement to 12 significant digits; for example,
            // 0,999999999999 is 1e-12 off and passes.
            QVERIFY2(qAbs(*value - 1) < 5e-12L,
                     qPrintable(c.unit(a).name + " →" + c.unit(b).name + ": " + back->at(a)));
        }
    }
}

void TestUnits::readGeneralForm()
{
    // Both a comma before the exponent and an exponent without a sign are read.
    QCOMPARE(double(readGeneral(QStringLiteral("1,5E-5")).value_or(0)), 1.5e-5);
    QCOMPARE(double(readGeneral(QStringLiteral("2E15")).value_or(0)), 2e15);
    // An exponent with no digits, a missing mantissa and an empty text give no value, and neither
    // does 1E5000, which lies beyond the range of long double.
    QVERIFY(!readGeneral(QStringLiteral("1,5E")));
    QVERIFY(!readGeneral(QStringLiteral("E5")));
    QVERIFY(!readGeneral(QString()));
    QVERIFY(!readGeneral(QStringLiteral("1E5000")));
}

TOLVEX_TEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
