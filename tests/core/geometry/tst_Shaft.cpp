// The stepped shaft: volume, outer surface and mass against hand calculations, the
// checks of the step table, the report, and the sketch's layout.
#include "CoreSupport.h"
#include "core/geometry/Shaft.h"
#include "core/geometry/ShaftSketch.h"

#include <QTest>

using namespace tolvex::geometry;
using tolvex::Outcome;
using tolvex::test::addColumns;

namespace
{

const QChar Comma(',');

using Table = std::vector<ShaftStepText>;

ShaftStepText cyl(const QString& d, const QString& l, const QString& bore = QStringLiteral("0"))
{
    return {StepKind::Cylinder, d, QString(), l, bore};
}

ShaftStepText cone(const QString& d1, const QString& d2, const QString& l,
                   const QString& bore = QStringLiteral("0"))
{
    return {StepKind::Cone, d1, d2, l, bore};
}

// The three-step example: Ø50 × 100, Ø40 × 60 with a bore of 20, cone Ø40 → Ø30 × 40.
Table threeSteps()
{
    return {cyl("50", "100"), cyl("40", "60", "20"), cone("40", "30", "40")};
}

// The table as read and what the calculation gives for it.
struct Computed {
    ShaftReading reading;
    Outcome outcome;
};

Computed compute(const Table& table, double density, const ShaftWording& wording,
                 QChar decimalPoint)
{
    Computed c{readShaft(table, decimalPoint), {}};
    c.outcome = shaftOutcome(c.reading, density, wording, decimalPoint);
    return c;
}

Computed compute(const Table& table, double density)
{
    return compute(table, density, builtInShaftWording(), Comma);
}

} // namespace

Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(QList<ShaftCell>)

class tst_Shaft : public QObject
{
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void badTable_data();
    void badTable();
    void report();
    void sketchLayout_data();
    void sketchLayout();
};

void tst_Shaft::results_data()
{
    // expected: length mm, volume cm³, surface cm², mass kg
    addColumns<Table, double, QStringList>({"table", "density", "expected"});

    // π/4·50²·100 = 62 500π mm³; surface 2·π·25² + π·50·100 = 6 250π mm².
    // Mass 196,349540849362 cm³ · 7,85 / 1000.
    QTest::newRow("new window, steel 7,85")
        << Table{defaultShaftStep()} << 7.85
        << QStringList{"100", "196,349540849362", "196,349540849362", "1,54134389566749"};
    // Volume π·(62 500 + (40² − 20²)·60/4 + 40·(40² + 40·30 + 30²)/12) = 92 833,3…π mm³.
    // Surface: left end π·25², Ø50 π·50·100, shoulder π·(25² − 20²), Ø40 π·40·60, no
    // shoulder between Ø40 and the cone's Ø40 (the bore's faces are inside), cone
    // π·(20 + 15)·√(40² + 5²), right end π·15²: (8 475 + 35·√1625)·π mm²
    // = 31 057,4554390189 mm².
    QTest::newRow("three steps, steel 7,85")
        << threeSteps() << 7.85
        << QStringList{"200", "291,644518008252", "310,574554390189", "2,28940946636478"};
    // π·60/12·(40² + 40·20 + 20²) = 14 000π mm³; surface π·(20 + 10)·√(60² + 10²)
    // + π·20² + π·10² = (500 + 30·√3700)·π mm².
    QTest::newRow("cone 40 to 20 x 60, no material")
        << Table{cone("40", "20", "60")} << 0.0
        << QStringList{"60", "43,9822971502571", "73,0366495040974", "0"};
    // A bore takes its mouth out of both end faces: 2·π·(25² − 10²) + π·50·100
    // = 6 050π mm²; volume π/4·(50² − 20²)·100 = 52 500π mm³.
    QTest::newRow("bored cylinder")
        << Table{cyl("50", "100", "20")} << 0.0
        << QStringList{"100", "164,933614313464", "190,066355542182", "0"};
    // Ø50 with a bore of 45 beside a Ø40: the bore is wider than the Ø40, so the
    // shoulder is the ring from 45 to 50 only. Ends π·(25² − 22,5²) and π·20²,
    // shoulder π·(25² − 22,5²), laterals π·50·10 and π·40·10: 1 537,5π mm².
    // Volume π/4·(50² − 45²)·10 + π/4·40²·10 = 5 187,5π mm³.
    QTest::newRow("bore wider than the next step")
        << Table{cyl("50", "10", "45"), cyl("40", "10")} << 0.0
        << QStringList{"20", "16,2970118904971", "48,3019870489431", "0"};
    // A cylinder's D₂ cell is not read; a decimal diameter reads as the field reads it.
    QTest::newRow("cylinder ignores D2, decimals")
        << Table{{StepKind::Cylinder, "10", "no number", "2,5", ""}} << 1.0
        << QStringList{"2,5", "0,196349540849362", "2,35619449019234", "0,000196349540849362"};
}

void tst_Shaft::results()
{
    QFETCH(Table, table);
    QFETCH(double, density);
    QFETCH(QStringList, expected);
    const Computed r = compute(table, density);
    QVERIFY2(r.outcome.ok(), qPrintable(r.outcome.message));
    QCOMPARE(r.outcome.lines, expected);
    QVERIFY(r.outcome.message.isEmpty() && r.reading.badCells.isEmpty());
}

void tst_Shaft::badTable_data()
{
    addColumns<Table, QString, QList<ShaftCell>>({"table", "problem", "cells"});
    using C = ShaftColumn;

    QTest::newRow("bore 45 in a 40 step")
        << Table{cyl("50", "100"), cyl("40", "60", "45")}
        << "Ступень 2: отверстие Ø45 мм должно быть меньше наименьшего диаметра ступени (Ø40 мм)."
        << QList<ShaftCell>{{1, C::Bore}, {1, C::D1}};
    QTest::newRow("bore equal to a cone's small end")
        << Table{cone("40", "30", "10", "30")}
        << "Ступень 1: отверстие Ø30 мм должно быть меньше наименьшего диаметра ступени (Ø30 мм)."
        << QList<ShaftCell>{{0, C::Bore}, {0, C::D2}};
    QTest::newRow("diameter 0") << Table{cyl("0", "100")}
                                << "Ступень 1: диаметр должен быть больше нуля."
                                << QList<ShaftCell>{{0, C::D1}};
    QTest::newRow("cone end negative")
        << Table{cyl("50", "10"), cone("40", "-1", "10")}
        << "Ступень 2: диаметр должен быть больше нуля." << QList<ShaftCell>{{1, C::D2}};
    QTest::newRow("length negative")
        << Table{cyl("50", "-5")} << "Ступень 1: длина должна быть больше нуля."
        << QList<ShaftCell>{{0, C::Length}};
    QTest::newRow("letters") << Table{cyl("50", "abc")}
                             << "Ступень 1: «abc» в графе «L, мм» не является числом."
                             << QList<ShaftCell>{{0, C::Length}};
    QTest::newRow("point under a comma locale")
        << Table{cyl("50", "10"), cyl("40", "10", "1.5")}
        << "Ступень 2: «1.5» в графе «d, мм» не является числом." << QList<ShaftCell>{{1, C::Bore}};
    QTest::newRow("empty diameter")
        << Table{cyl("", "10")} << "Ступень 1: не указано значение в графе «D (D1), мм»."
        << QList<ShaftCell>{{0, C::D1}};
    QTest::newRow("empty cone end")
        << Table{cone("40", "", "10")} << "Ступень 1: не указано значение в графе «D2, мм»."
        << QList<ShaftCell>{{0, C::D2}};
    QTest::newRow("negative bore") << Table{cyl("50", "10", "-2")}
                                   << "Ступень 1: диаметр отверстия не может быть отрицательным."
                                   << QList<ShaftCell>{{0, C::Bore}};
    // Every faulty cell is marked; the line names the first.
    QTest::newRow("two faulty steps") << Table{cyl("50", "10"), cyl("40", "0"), cyl("x", "10")}
                                      << "Ступень 2: длина должна быть больше нуля."
                                      << QList<ShaftCell>{{1, C::Length}, {2, C::D1}};
    QTest::newRow("beyond a number")
        << Table{cyl("1E300", "1E300")}
        << "Размеры слишком велики: результат не помещается в число." << QList<ShaftCell>{};
}

void tst_Shaft::badTable()
{
    QFETCH(Table, table);
    QFETCH(QString, problem);
    QFETCH(QList<ShaftCell>, cells);
    const Computed r = compute(table, 7.85);
    QVERIFY(!r.outcome.ok());
    QCOMPARE(r.outcome.message, problem);
    QCOMPARE(r.reading.badCells, cells);
    // Nothing is shown as if it were valid.
    QVERIFY(r.outcome.lines.isEmpty() && r.outcome.report.isEmpty() && !r.outcome.position.valid());
}

void tst_Shaft::report()
{
    const Outcome r = compute(threeSteps(), 7.85).outcome;
    QCOMPARE(r.report, QStringLiteral("Ступень 1: цилиндр Ø50 мм, длина 100 мм\r\n"
                                      "Ступень 2: цилиндр Ø40 мм, длина 60 мм\r\n"
                                      "Ступень 3: конус от Ø40 до Ø30 мм, длина 40 мм\r\n"
                                      "Ступень 2: сквозное отверстие Ø20 мм\r\n"
                                      "Общая длина вала: 200 мм\r\n"
                                      "Объём вала: 291,644518008252 куб.см\r\n"
                                      "Площадь наружной поверхности: 310,574554390189 кв.см\r\n"
                                      "Плотность материала: 7,85 г/куб.см\r\n"
                                      "Масса вала: 2,28940946636478 кг"));
    // Another language's texts take the numbers in the same places.
    const ShaftWording english = [](ShaftText t) {
        return t == ShaftText::StepCone ? QStringLiteral("Step %1: cone %2/%3 mm, %4 mm long")
                                        : builtInShaftText(t);
    };
    const Outcome e = compute(threeSteps(), 7.85, english, QChar('.')).outcome;
    QVERIFY(e.report.contains(QStringLiteral("Step 3: cone Ø40/Ø30 mm, 40 mm long\r\n")));
    QCOMPARE(e.lines.value(3), QStringLiteral("2.28940946636478"));
}

namespace
{

bool crosses(const QLineF& line, const QRectF& box)
{
    // A line touching a label's edge (its own leader) does not cross it.
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const int samples = 200;
    for (int i = 0; i <= samples; ++i)
        if (inner.contains(line.pointAt(qreal(i) / samples)))
            return true;
    return false;
}

} // namespace

void tst_Shaft::sketchLayout_data()
{
    addColumns<Table, QSizeF>({"table", "area"});

    QTest::newRow("one step") << Table{defaultShaftStep()} << QSizeF(600, 260);
    QTest::newRow("three steps") << threeSteps() << QSizeF(600, 260);
    Table five = threeSteps();
    five.push_back(cyl("30", "15", "10"));
    five.push_back(cone("30", "60", "5"));
    QTest::newRow("five steps") << five << QSizeF(600, 260);
    Table twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(i % 4 == 3 ? cone(QString::number(30 + i), QString::number(20 + i), "7")
                                    : cyl(QString::number(20 + 3 * (i % 5)),
                                          QString::number(5 + 11 * (i % 3)),
                                          i % 5 == 1 ? QStringLiteral("8") : QStringLiteral("0")));
    QTest::newRow("twenty steps") << twenty << QSizeF(700, 300);
    QTest::newRow("twenty steps on paper") << twenty << QSizeF(2900, 1400);
    QTest::newRow("long thin shaft")
        << Table{cyl("12", "2000"), cyl("10", "1500", "4"), cyl("12", "0,5")} << QSizeF(600, 260);
}

void tst_Shaft::sketchLayout()
{
    QFETCH(Table, table);
    QFETCH(QSizeF, area);
    const ShaftReading reading = readShaft(table, Comma);
    QVERIFY(reading.ok());
    const qreal th = 12;
    const SketchMetrics metrics{[](const QString& s) { return s.size() * 7.0; }, th};
    const ShaftSketchLayout s = layoutShaftSketch(reading.steps, area, metrics, Comma);

    QVERIFY2(QRectF(QPointF(), area).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(s.bounds),
             qPrintable(QStringLiteral("%1×%2").arg(s.bounds.width()).arg(s.bounds.height())));
    // One diameter per cylinder, two per cone, one per bore; each length when there
    // is more than one step, and the total.
    int expected = table.size() > 1 ? 1 + int(table.size()) : 1;
    for (const ShaftStep& step : reading.steps)
        expected += (step.kind == StepKind::Cone ? 2 : 1) + (step.bore > 0 ? 1 : 0);
    QCOMPARE(s.labels.size(), expected);

    // To scale along the axis; no step thinner than the minimum.
    qreal top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (const QPointF& p : s.outline) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    long double total = 0;
    for (const ShaftStep& step : reading.steps)
        total += step.length;
    QVERIFY(qFuzzyCompare(right - left, qreal(total) * s.scale));
    for (int i = 0; i < s.outline.size() / 2; ++i) {
        const QPointF p = s.outline[i], mirror = s.outline[s.outline.size() - 1 - i];
        QVERIFY(mirror.y() - p.y() >= th - 1e-9);
    }
    QVERIFY(s.axis.p1().x() < left && s.axis.p2().x() > right);

    // No label meets another label or a line other than its own leader.
    QList<QLineF> lines = s.edges + s.hidden + s.thinLines;
    lines << s.axis;
    for (const SketchDimension& d : s.dimensions)
        lines << d.line;
    for (int i = 0; i < s.outline.size(); ++i)
        lines << QLineF(s.outline[i], s.outline[(i + 1) % s.outline.size()]);
    for (int i = 0; i < s.labels.size(); ++i) {
        const SketchLabel& a = s.labels[i];
        for (int j = i + 1; j < s.labels.size(); ++j)
            QVERIFY2(!a.box.intersects(s.labels[j].box),
                     qPrintable(a.text + " / " + s.labels[j].text));
        for (const QLineF& l : lines)
            QVERIFY2(!crosses(l, a.box),
                     qPrintable(QStringLiteral("%1 crossed at x %2").arg(a.text).arg(l.x1())));
    }
}

TOLVEX_TEST_GUILESS_MAIN(tst_Shaft)
#include "tst_Shaft.moc"
