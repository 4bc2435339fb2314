/*
 * Reads a table of shaft steps, each a cylinder or a cone with an optional bore, and works out the
 * shaft's length, volume, surface and mass. `readShaft` checks every cell through `TableReader`,
 * which marks each bad cell once and keeps only the first problem. When any fault is found, it
 * returns no steps. `shaftOutcome` then either turns that problem into an information text or sums
 * the steps with `shaftTotals` and `shaftMass`. In that second case it also checks that every
 * total fits a double and builds the result lines, the per-step report and a one-piece position.
 * Lengths are in mm, volume is shown in cm³, surface in cm², and mass in kg from a density in
 * g/cm³.
 */
#include "core/geometry/Shaft.h"

#include "core/calculators/Calculation.h"
#include "core/common/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tolvex::geometry
{

using calc::Pi;

long double ShaftStep::smallestDiameter() const
{
    // The bore check in `readShaft` compares the bore against this value, so on a cone the bore
    // must clear the narrower end.
    return std::min(leftDiameter(), rightDiameter());
}

long double stepVolume(const ShaftStep& s)
{
    const long double D1 = s.leftDiameter(), D2 = s.rightDiameter();
    // A frustum: π·L/12·(D₁² + D₁·D₂ + D₂²); with D₁ = D₂ the cylinder π·D²·L/4.
    const long double outer = s.kind == StepKind::Cone
                                  ? Pi * s.length * (D1 * D1 + D1 * D2 + D2 * D2) / 12
                                  : Pi * D1 * D1 * s.length / 4;
    // The bore is taken off as a full-length cylinder. For example, D = 50, L = 100 and no bore
    // give 62,500π ≈ 196,350 mm³.
    return outer - Pi * s.bore * s.bore * s.length / 4;
}

long double stepLateralSurface(const ShaftStep& s)
{
    // Only the outer skin is counted here; the bore's inner surface is not added.
    if (s.kind == StepKind::Cylinder)
        return Pi * s.d1 * s.length;
    // π·(R₁ + R₂)·slant height.
    const long double R1 = s.d1 / 2, R2 = s.d2 / 2;
    // The slant height comes from the length and the difference of the radii. For a cone from Ø40
    // to Ø20 over L = 100, this is hypot(100, 10).
    return Pi * (R1 + R2) * std::hypot(s.length, R1 - R2);
}

long double shoulderArea(const ShaftStep& left, const ShaftStep& right)
{
    // The face at the joint is the ring between the smaller outer diameter and the
    // larger one, seen on the larger step; the larger step's bore, where it is wider
    // than the smaller step, opens into that ring and takes its part away.
    const long double a = left.rightDiameter(), b = right.leftDiameter();
    // Equal diameters fall to this branch. The inner diameter is then at least the outer one, so
    // the area is 0.
    const bool leftLarger = a >= b;
    const long double outer = leftLarger ? a : b;
    // For example, a left end of Ø50 with a bore of 10 against a right end of Ø30 gives outer 50
    // and inner max(30, 10) = 30, so the area is π·(2500 − 900)/4.
    const long double inner = std::max(leftLarger ? b : a, leftLarger ? left.bore : right.bore);
    if (inner >= outer)
        return 0;
    return Pi * (outer * outer - inner * inner) / 4;
}

ShaftTotals shaftTotals(const std::vector<ShaftStep>& steps)
{
    ShaftTotals t;
    // With no steps, the totals come back as constructed, with no end faces added.
    if (steps.empty())
        return t;
    // An end face is a joint with a step of diameter 0.
    const ShaftStep nothing;
    // Both end faces are counted once here. Each one still loses the area of its own step's bore.
    t.surface = shoulderArea(nothing, steps.front()) + shoulderArea(steps.back(), nothing);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        t.length += steps[i].length;
        t.volume += stepVolume(steps[i]);
        t.surface += stepLateralSurface(steps[i]);
        if (i > 0)
            t.surface += shoulderArea(steps[i - 1], steps[i]);
    }
    return t;
}

long double shaftMass(long double volume, long double density)
{
    // mm³ / 1000 gives cm³, times g/cm³ gives g, and / 1000 more gives kg.
    return volume * density / 1000000;
}

ShaftStepText defaultShaftStep()
{
    // The default row is a Ø50 cylinder 100 long with bore 0. Its second diameter is left empty
    // because a cylinder never reads it.
    return {StepKind::Cylinder, QStringLiteral("50"), QString(), QStringLiteral("100"),
            QStringLiteral("0")};
}

namespace
{

// Reads the cells of one table into steps, noting every fault.
class TableReader
{
public:
    // The reader writes straight into the caller's `ShaftReading`, so that reading must outlive
    // it.
    TableReader(ShaftReading& out, QChar decimalPoint) : m_out(out), m_point(decimalPoint) {}

    // A cell's number; nullopt when it is missing or no number (noted).
    std::optional<long double> number(int step, ShaftColumn column, const QString& text,
                                      bool optional)
    {
        if (text.trimmed().isEmpty()) {
            // A blank optional cell, the bore, counts as 0 and is not a fault.
            if (optional)
                return 0.0L;
            fault(step, column, ShaftText::Missing, text);
            return std::nullopt;
        }
        const std::optional<long double> v = parseFieldValue(text, m_point);
        if (!v)
            fault(step, column, ShaftText::NotANumber, text);
        return v;
    }

    void fault(int step, ShaftColumn column, ShaftText reason, const QString& text = {},
               long double bore = 0, long double smallest = 0)
    {
        const ShaftCell cell{step, column};
        // A cell can be faulted twice, for example as not positive and then as too large, but it
        // is listed in badCells only once.
        if (!m_out.badCells.contains(cell))
            m_out.badCells << cell;
        // Only the first fault in table order becomes the reported problem; later ones just mark
        // their cells.
        if (!m_out.problem)
            m_out.problem = ShaftProblem{reason, step, column, text, bore, smallest};
    }

private:
    ShaftReading& m_out;
    QChar m_point;
};

} // namespace

ShaftReading readShaft(const std::vector<ShaftStepText>& table, QChar decimalPoint)
{
    ShaftReading out;
    TableReader read(out, decimalPoint);
    using C = ShaftColumn;
    for (int i = 0; i < int(table.size()); ++i) {
        const ShaftStepText& t = table[std::size_t(i)];
        const bool cone = t.kind == StepKind::Cone;
        const auto d1 = read.number(i, C::D1, t.d1, false);
        // A cylinder takes its second diameter from the first, so the D2 cell is never read or
        // faulted for it.
        const auto d2 = cone ? read.number(i, C::D2, t.d2, false) : d1;
        const auto length = read.number(i, C::Length, t.length, false);
        const auto bore = read.number(i, C::Bore, t.bore, true);
        if (d1 && *d1 <= 0)
            read.fault(i, C::D1, ShaftText::DiameterNotPositive);
        if (cone && d2 && *d2 <= 0)
            read.fault(i, C::D2, ShaftText::DiameterNotPositive);
        if (length && *length <= 0)
            read.fault(i, C::Length, ShaftText::LengthNotPositive);
        if (bore && *bore < 0)
            read.fault(i, C::Bore, ShaftText::BoreNegative);
        // A step with a missing or unreadable cell is skipped. The sign checks above still mark
        // its other cells.
        if (!d1 || !d2 || !length || !bore)
            continue;
        const ShaftStep step{t.kind, *d1, *d2, *length, *bore};
        const long double smallest = step.smallestDiameter();
        // Non-positive diameters are already faulted above, so the smallest > 0 guard avoids a
        // second, misleading bore fault. For example, a cone from Ø40 to Ø30 with bore 30 fails
        // and marks D2, because 30 < 40.
        if (*bore > 0 && smallest > 0 && *bore >= smallest) {
            read.fault(i, C::Bore, ShaftText::BoreTooLarge, t.bore, *bore, smallest);
            read.fault(i, cone && *d2 < *d1 ? C::D2 : C::D1, ShaftText::BoreTooLarge);
        }
        // A step with a bore fault is still kept here; it is dropped with all others when the
        // table is cleared below.
        out.steps.push_back(step);
    }
    if (!out.ok())
        out.steps.clear();
    return out;
}

namespace
{

QString columnName(ShaftColumn column, const ShaftWording& wording)
{
    switch (column) {
    case ShaftColumn::Kind:
        return wording(ShaftText::ColumnKind);
    case ShaftColumn::D1:
        return wording(ShaftText::ColumnD1);
    case ShaftColumn::D2:
        return wording(ShaftText::ColumnD2);
    case ShaftColumn::Length:
        return wording(ShaftText::ColumnLength);
    case ShaftColumn::Bore:
        return wording(ShaftText::ColumnBore);
    }
    // Reached only for a value outside the listed columns, which gets an empty name.
    return {};
}

} // namespace

QString diameterText(long double value, QChar decimalPoint)
{
    return QStringLiteral("Ø") + formatGeneral(value, decimalPoint);
}

QString problemText(const ShaftProblem& p, const ShaftWording& wording, QChar decimalPoint)
{
    const QString text = wording(p.reason);
    // Steps are counted from 0 inside the code and from 1 in the text shown to the user.
    const QString step = QString::number(p.step + 1);
    switch (p.reason) {
    case ShaftText::Missing:
        return text.arg(step, columnName(p.column, wording));
    case ShaftText::NotANumber:
        return text.arg(step, columnName(p.column, wording), p.text.trimmed());
    case ShaftText::BoreTooLarge:
        // Here the placeholders are filled with the step number, the bore as Ø text and the
        // smallest diameter as Ø text.
        return text.arg(step, diameterText(p.bore, decimalPoint),
                        diameterText(p.smallest, decimalPoint));
    case ShaftText::TooLarge:
        // The size problem belongs to the whole shaft, so it has no step or cell to name.
        return text;
    default:
        return text.arg(step);
    }
}

QString shaftReport(const std::vector<ShaftStep>& steps, const ShaftTotals& totals,
                    long double mass, double density, const ShaftWording& wording,
                    QChar decimalPoint)
{
    const auto n = [decimalPoint](long double v) { return formatGeneral(v, decimalPoint); };
    const auto d = [decimalPoint](long double v) { return diameterText(v, decimalPoint); };
    QStringList lines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ShaftStep& s = steps[i];
        const QString number = QString::number(i + 1);
        if (s.kind == StepKind::Cone)
            lines << wording(ShaftText::StepCone).arg(number, d(s.d1), d(s.d2), n(s.length));
        else
            lines << wording(ShaftText::StepCylinder).arg(number, d(s.d1), n(s.length));
    }
    // Bore lines follow all step lines and appear only for steps whose bore is above 0.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].bore > 0)
            lines << wording(ShaftText::BoreLine).arg(QString::number(i + 1), d(steps[i].bore));
    lines << wording(ShaftText::TotalLength).arg(n(totals.length))
          << wording(ShaftText::Volume).arg(n(totals.volume / 1000))
          << wording(ShaftText::Surface).arg(n(totals.surface / 100))
          << wording(ShaftText::Density).arg(n(density)) << wording(ShaftText::Mass).arg(n(mass));
    // The report lines are joined with CRLF line ends.
    return lines.join(QStringLiteral("\r\n"));
}

Outcome shaftOutcome(const ShaftReading& reading, double density, const ShaftWording& wording,
                     QChar decimalPoint)
{
    if (!reading.ok())
        return Outcome::information(problemText(*reading.problem, wording, decimalPoint));
    const ShaftTotals totals = shaftTotals(reading.steps);
    const long double mass = shaftMass(totals.volume, density);
    QStringList lines;
    for (long double v : {totals.length, totals.volume / 1000, totals.surface / 100, mass}) {
        // The first total that fails the check, in the order length, volume, surface, mass, stops
        // the calculation with the too-large text and returns no lines.
        if (!fitsDouble(v)) {
            ShaftProblem tooLarge;
            tooLarge.reason = ShaftText::TooLarge;
            return Outcome::information(problemText(tooLarge, wording, decimalPoint));
        }
        lines << formatGeneral(v, decimalPoint);
    }
    Outcome out = Outcome::done(lines);
    out.report = shaftReport(reading.steps, totals, mass, density, wording, decimalPoint);
    // lines[0] is the formatted total length, so the position is named by the length and carries
    // one piece of the shaft's mass.
    out.position = {wording(ShaftText::SheetTitle), wording(ShaftText::TotalLength).arg(lines[0]),
                    1, QuantityUnit::Piece, mass};
    return out;
}

Outcome shaftOutcome(const ShaftReading& reading, double density, const ShaftWording& wording)
{
    // Uses the system's decimal point for every number in the lines and the report.
    return shaftOutcome(reading, density, wording, systemDecimalPoint());
}

} // namespace tolvex::geometry
