/*
 * Checks OrderList and the CSV form of its positions. Positions come either from real calculations
 * (pipe, channel, sheet, bolts, flat blank, rope, round bar) or by hand. They are then checked for
 * quantity, unit, mass and cost texts, totals, removal with undo, and moves. toCsv writes the
 * BOM-prefixed header and one semicolon-separated row per position, and fromCsv must read it back
 * unchanged or reject the whole file with an error kind and line. The calculated() table is shared
 * by the per-calculation test and the totals test.
 */
#include "CoreSupport.h"
#include "core/calculators/Beams.h"
#include "core/calculators/Fasteners.h"
#include "core/calculators/Pipe.h"
#include "core/calculators/RoundBar.h"
#include "core/engineering/RopeCalculation.h"
#include "core/geometry/FlatBlanks.h"
#include "core/order/OrderList.h"

#include <QTest>
#include <functional>

using namespace tolvex;
using namespace tolvex::order;
using tolvex::test::addColumns;

// These registrations let QTest data columns carry read errors, calculation callables and units.
Q_DECLARE_METATYPE(tolvex::order::ReadError)
using Calculation = std::function<tolvex::Outcome()>;
Q_DECLARE_METATYPE(Calculation)
Q_DECLARE_METATYPE(tolvex::QuantityUnit)

namespace
{

// Builds a position from its facts and an optional price; with no price the row has no cost.
Position position(const QString& product, const QString& description, long double quantity,
                  QuantityUnit unit, long double perUnit, std::optional<long double> price = {})
{
    return {{product, description, quantity, unit, perUnit}, price};
}

// UTF-8 byte order mark, written first in each file.
const QByteArray Bom("\xEF\xBB\xBF");
// Every file toCsv writes starts with these nine column names and CRLF, and fromCsv rejects a file
// without them.
const QByteArray Header = Bom + "№;Наименование;Описание;Количество;Ед.;Масса ед., кг;Масса, кг;"
                                "Цена, руб./т;Стоимость, руб.\r\n";

// Calculations of each kind with their positions' quantity, unit and mass, by hand.
struct Calculated {
    const char* name;
    Calculation calculation;
    QString quantity;
    QuantityUnit unit;
    QString mass;
};

// The calculations run only when a test calls them, so each test gets a fresh Outcome.
QList<Calculated> calculated()
{
    const long double steel = 7.85L;
    const QString material = QStringLiteral("Сталь");
    return {
        // 57 × 3,5 mm, 1 m: (57 − 3,5) × π × 3,5 × 1 × 7,85 / 1000.
        {"pipe",
         [=] {
             return calc::truba(calc::DiameterKind::Outer, {"57", "3,5", "1", "0"}, steel, material,
                                calc::MaterialSource::MaterialBox, false);
         },
         "1", QuantityUnit::Metre, "4,61786631141981"},
        // Channel 20: 18,4 kg/m × 12 m.
        {"channel",
         [] {
             return calc::shveler(11, "20", {"12", "0"});
         },
         "12", QuantityUnit::Metre, "220,8"},
        // Sheet 2 × 1000 × 2000 mm: 2 000 000 mm² × 2 mm × 7,85 / 10⁶.
        {"sheet",
         [=] {
             return calc::squareSheetWeight(calc::Profile::Sheet, {"1000", "2000", "2", "0"}, steel,
                                            material);
         },
         "1", QuantityUnit::Piece, "31,4"},
        // Ten bolts M12 × 50 with their nuts: (0,0593 + 0,015) × 10.
        {"bolt set",
         [] {
             return calc::bolt({8, "12"}, {5, "50"}, "10");
         },
         "10", QuantityUnit::Piece, "0,743"},
        // Triangle 300, 400, 500 mm of 2 mm steel: 60 000 mm² × 2 × 7,85 / 10⁶.
        {"flat blank",
         [=] {
             return geometry::computeBlank(geometry::Blank::TreugProizv3,
                                           {"300", "400", "500", "2"}, steel,
                                           geometry::LineLanguage::Russian, u',');
         },
         "1", QuantityUnit::Piece, "0,942"},
        // Single-lay rope 5.0, 100 m: 0,122 kg/m × 100.
        {"rope",
         [] {
             // Looks for diameter "5.0" in the first construction. If that row is missing,
             // Outcome::nothing() is returned, so the test fails at its ok() check and nothing is
             // dereferenced.
             for (const ropes::RopeRow& r : ropes::ropeConstructions().front().rows)
                 if (qstrcmp(r.diameter, "5.0") == 0)
                     return ropes::ropeResult(r, 100, false, u',');
             return Outcome::nothing();
         },
         "100", QuantityUnit::Metre, "12,2"},
    };
}

} // namespace

class OrderListTest : public QObject
{
    Q_OBJECT
private slots:
    // Round bar Ø20 × 1 m of steel 7,85: 2,46615023306799 kg; six metres weigh
    // 14,7969013984079 kg; at 85000 руб./т that costs 1257,74 руб.
    void roundBarPosition()
    {
        const calc::Outcome out =
            calc::roundBarWeight({"20", "1", "0"}, (long double)7.85, QStringLiteral("Сталь"));
        QVERIFY(out.ok());
        QVERIFY(out.position.valid());
        QCOMPARE(out.position.unit, QuantityUnit::Metre);
        OrderList list;
        list.add({out.position, {}});
        // The calculated position is one metre, so this is the per-metre mass.
        QCOMPARE(massText(list.at(0).mass(), u','), QStringLiteral("2,46615023306799"));
        QVERIFY(list.setQuantity(0, 6));
        QCOMPARE(massText(list.at(0).mass(), u','), QStringLiteral("14,7969013984079"));
        // A row with no price has no cost.
        QVERIFY(!list.at(0).cost());
        list.setPrice({0}, 85000);
        // The cost uses a price per tonne: 14,7969013984079 kg / 1000 × 85000 = 1257,74, shown
        // with two decimals.
        QCOMPARE(costText(*list.at(0).cost(), u','), QStringLiteral("1257,74"));
        // cells() gives the row's cell texts indexed by column, with 0 as the row index and ',' as
        // the separator.
        const QStringList row = cells(list.at(0), 0, u',');
        QCOMPARE(row.value(Cost), QStringLiteral("1257,74"));
        QCOMPARE(row.value(Unit), QStringLiteral("м"));
    }

    // One position from each kind of calculation: its quantity, unit and mass as the
    // calculation gives them.
    void positionsFromCalculations_data()
    {
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QuantityUnit>("unit");
        QTest::addColumn<QString>("mass");
        for (const Calculated& c : calculated())
            QTest::newRow(c.name) << c.calculation << c.quantity << c.unit << c.mass;
    }
    void positionsFromCalculations()
    {
        QFETCH(Calculation, calculation);
        const Outcome out = calculation();
        QVERIFY(out.ok());
        QVERIFY(out.position.valid());
        QTEST(out.position.unit, "unit");
        OrderList list;
        list.add({out.position, {}});
        const QStringList row = cells(list.at(0), 0, u',');
        // Quantity and mass are compared as the texts the cells show.
        QTEST(row.value(Quantity), "quantity");
        QTEST(row.value(Mass), "mass");
    }

    // All of them in one list: the total is the sum of the rows' masses,
    // 4,61786631141981 + 220,8 + 31,4 + 0,743 + 0,942 + 12,2 = 270,70286631141981.
    void totalOfCalculations()
    {
        OrderList list;
        for (const Calculated& c : calculated())
            list.add({c.calculation().position, {}});
        const Totals t = list.totals();
        QCOMPARE(t.count, 6);
        // The sum, 270,70286631141981, is shown with 15 significant digits, 270,702866311420, and
        // the trailing zero is dropped.
        QCOMPARE(massText(t.mass, u','), QStringLiteral("270,70286631142"));
    }

    // Totals add the rows' masses and the costs of the priced rows; removing rows and
    // undoing the removal puts them back where they were.
    void totalsAndUndo()
    {
        OrderList list;
        list.add(position("Труба", "57 × 3,5", 36, QuantityUnit::Metre, 4.62, 90000));
        list.add(position("Швеллер", "20", 12, QuantityUnit::Metre, 18.4));
        list.add(position("Лист", "2 × 1000 × 2000", 5, QuantityUnit::Piece, 31.4, 100000));
        const Totals t = list.totals();
        QCOMPARE(t.count, 3);
        QCOMPARE(massText(t.mass, u','), QStringLiteral("544,12"));   // 166,32 + 220,8 + 157
        // The channel has no price, so only the pipe (166,32 kg × 90000 / 1000 = 14968,8) and the
        // sheet (157 × 100000 / 1000 = 15700) cost anything.
        QCOMPARE(costText(t.cost, u','), QStringLiteral("30668,80")); // 14968,8 + 15700
        const QList<Position> before = list.positions();
        // Both rows go in one call, leaving the channel alone at index 0.
        list.remove({2, 0});
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).facts.product, QStringLiteral("Швеллер"));
        QVERIFY(list.canUndo());
        // Undo puts both removed rows back at their former places, and afterwards nothing is left
        // to undo.
        list.undoRemove();
        QCOMPARE(list.positions(), before);
        QVERIFY(!list.canUndo());
        // The pipe, first until now, ends up at index 1.
        QVERIFY(list.move(0, 1));
        QCOMPARE(list.at(1).facts.product, QStringLiteral("Труба"));
        QVERIFY(!list.move(2, 1));
    }

    // What is written reads back position for position, digit for digit, with either
    // decimal separator; the file is a spreadsheet's CSV.
    void roundTrip_data()
    {
        addColumns<QList<Position>, QString>({"positions", "point"});
        // Per-metre mass of a Ø20 bar: cross-section 10 × π × 10 mm² times 7.85, divided by 1000,
        // about 2,466 kg.
        const long double rodPerMetre = 10.0L * calc::Pi * 10.0L * (long double)7.85 / 1000;
        QTest::newRow("empty") << QList<Position>{} << ",";
        QTest::newRow("round bar, priced")
            << QList<Position>{position("Прокат круглый", "Ø20 мм, Сталь", 6, QuantityUnit::Metre,
                                        rodPerMetre, 85000)}
            << ",";
        // Texts holding ';', double quotes and a line break, a quantity of 1/3 and a tiny unit
        // mass all test that the fields are quoted and every digit survives. The second row also
        // has an empty description and a price of 0.5.
        QTest::newRow("separators and quotes in texts")
            << QList<Position>{position("Болт; гайка", "М12 \"оцинк.\"\nГОСТ", 1.0L / 3,
                                        QuantityUnit::Piece, 0.0000123L),
                               position("Лист", "", 2.5, QuantityUnit::SquareMetre, 15.7, 0.5)}
            << ",";
        QTest::newRow("decimal point")
            << QList<Position>{position("Канат", "d = 12 мм", 150, QuantityUnit::Metre, 0.527L,
                                        123456.789L)}
            << ".";
    }
    void roundTrip()
    {
        QFETCH(QList<Position>, positions);
        QFETCH(QString, point);
        const QByteArray bytes = toCsv(positions, point.front());
        QVERIFY(bytes.startsWith(Header));
        const ReadResult read = fromCsv(bytes);
        QVERIFY2(read.ok(), qPrintable(read.details.join(u' ')));
        QCOMPARE(read.positions, positions);
        // Writing what was read must give the same bytes, so nothing is lost or reformatted.
        QCOMPARE(toCsv(read.positions, point.front()), bytes);
    }

    void roundBarFileLine()
    {
        const long double perMetre = 10.0L * calc::Pi * 10.0L * (long double)7.85 / 1000;
        const QByteArray bytes = toCsv(
            {position("Прокат круглый", "Ø20 мм", 6, QuantityUnit::Metre, perMetre, 85000)}, u',');
        // Splitting on '\n' gives the header, the one data line and an empty piece after the final
        // CRLF.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 3);
        // chopped(1) drops the '\r' of the CRLF ending.
        const QList<QByteArray> fields = lines[1].chopped(1).split(';');
        // The fields follow the header: row number, product, description, quantity, unit, unit
        // mass, mass, price and cost.
        QCOMPARE(fields.size(), 9);
        QCOMPARE(fields[0], "1");
        QCOMPARE(fields[3], "6");
        QCOMPARE(fields[4], "м");
        QVERIFY(fields[5].startsWith("2,46615023306798")); // every digit of the unit mass
        QCOMPARE(fields[6], "14,7969013984079");
        QCOMPARE(fields[7], "85000");
        QCOMPARE(fields[8], "1257,74");
    }

    // A file that is no such list is refused whole, naming the line.
    void badFiles_data()
    {
        addColumns<QByteArray, ReadError, int>({"bytes", "error", "line"});
        // A valid row with empty price and cost fields.
        const QByteArray good = "1;Труба;57 × 3,5;36;м;4,62;166,32;;\r\n";
        QByteArray noise;
        // Fixed bytes covering every byte value, so the test gives the same result on every run.
        for (int i = 0; i < 4096; ++i)
            noise += char((i * 131 + 7) % 256);
        QTest::newRow("random bytes") << noise << ReadError::NotText << 1;
        QTest::newRow("empty file") << QByteArray() << ReadError::NoHeader << 1;
        QTest::newRow("another CSV")
            << QByteArray("a;b;c\r\n1;2;3\r\n") << ReadError::NoHeader << 1;
        QTest::newRow("half-written line")
            << Header + good + good + "3;Швеллер;20;12;м" << ReadError::FieldCount << 4;
        QTest::newRow("open quote") << Header + good + "2;\"Швеллер;20;12;м;1;1;;\r\n"
                                    << ReadError::OpenQuote << 3;
        QTest::newRow("no number") << Header + "1;Труба;57;тридцать;м;4,62;166,32;;\r\n"
                                   << ReadError::NotANumber << 2;
        QTest::newRow("zero quantity") << Header + good + "2;Труба;57;0;м;4,62;0;;\r\n"
                                       << ReadError::NotPositive << 3;
        // The unit field only accepts the units positions can have; "кг" is not one.
        QTest::newRow("unknown unit") << Header + "1;Труба;57;1;кг;4,62;4,62;;\r\n"
                                      << ReadError::BadUnit << 2;
        // The bytes are checked line by line, so an invalid UTF-8 sequence is reported on its own
        // line.
        QTest::newRow("bad byte on line 3") << Header + good + "2;Тр\xFF\xFEба;1;1;м;1;1;;\r\n"
                                            << ReadError::NotText << 3;
        // reserve avoids growing the buffer a million times.
        QByteArray million = Header;
        million.reserve(Header.size() + 1000000 * good.size());
        for (int i = 0; i < 1000000; ++i)
            million += good;
        QTest::newRow("a million lines") << million << ReadError::TooMany << maximumPositions + 2;
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ReadError, error);
        QFETCH(int, line);
        const ReadResult read = fromCsv(bytes);
        QCOMPARE(read.error, error);
        QCOMPARE(read.line, line);
        // Whatever the error, no positions come back: the file is refused whole.
        QVERIFY(read.positions.isEmpty());
    }
};

TOLVEX_TEST_GUILESS_MAIN(OrderListTest)
#include "tst_orderList.moc"
