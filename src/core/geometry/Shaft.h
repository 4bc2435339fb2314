#pragma once

#include "core/common/Outcome.h"
#include "core/geometry/ShaftTexts.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// A stepped shaft: steps left to right along the axis, each a cylinder or a cone
// with an optional through bore of its own. Dimensions in mm; volume in mm³ and
// surface in mm² here, cm³ and cm² in the result texts; mass in kg from a density
// in g/cm³. Arithmetic in extended precision.
//
// Outer surface: the lateral surface of every step, both end faces and the
// shoulders between steps. A bore takes its mouth out of an end face and out of a
// shoulder where it opens into that face; the bore's own wall and the faces that
// look into a bore are inside the shaft and not counted.
namespace tolvex::geometry
{

inline constexpr int MaxShaftSteps = 50;

enum class StepKind { Cylinder, Cone };

struct ShaftStep {
    StepKind kind = StepKind::Cylinder;
    long double d1 = 0; // the diameter; a cone's at its left end
    long double d2 = 0; // a cone's diameter at its right end (a cylinder's is d1)
    long double length = 0;
    long double bore = 0; // diameter of the through bore; 0 for none

    long double leftDiameter() const { return d1; }
    long double rightDiameter() const { return kind == StepKind::Cone ? d2 : d1; }
    long double smallestDiameter() const;
};

// One step: its volume without the bore's, and its lateral surface.
long double stepVolume(const ShaftStep& step);
long double stepLateralSurface(const ShaftStep& step);
// The exposed ring of the face between two neighbouring steps (or of an end face,
// with a step of diameter 0 beside it), mm².
long double shoulderArea(const ShaftStep& left, const ShaftStep& right);

struct ShaftTotals {
    long double length = 0;  // mm
    long double volume = 0;  // mm³
    long double surface = 0; // mm²
};
ShaftTotals shaftTotals(const std::vector<ShaftStep>& steps);
// kg from a volume in mm³ and a density in g/cm³.
long double shaftMass(long double volume, long double density);

// The step table as the user typed it. Columns in screen order.
enum class ShaftColumn { Kind, D1, D2, Length, Bore };
inline constexpr int ShaftColumnCount = 5;

struct ShaftStepText {
    StepKind kind = StepKind::Cylinder;
    QString d1;
    QString d2; // read for a cone only
    QString length;
    QString bore; // empty reads as 0
};

// A new window's step: a cylinder Ø 50 × 100 without a bore.
ShaftStepText defaultShaftStep();

struct ShaftCell {
    int step; // 0-based
    ShaftColumn column;
    bool operator==(const ShaftCell&) const = default;
};

// Why a table gives no shaft.
struct ShaftProblem {
    ShaftText reason = ShaftText::TooLarge;
    int step = -1; // 0-based; -1 for the whole shaft
    ShaftColumn column = ShaftColumn::D1;
    QString text;         // the cell's text (a text that is no number)
    long double bore = 0; // BoreTooLarge: the bore and the step's smallest diameter
    long double smallest = 0;
};

struct ShaftReading {
    std::vector<ShaftStep> steps;        // every step, when the table is valid
    QList<ShaftCell> badCells;           // every cell at fault, step by step
    std::optional<ShaftProblem> problem; // the first fault
    bool ok() const { return !problem; }
};

// Reads and checks the table: a diameter or length that is missing, no number or
// not above 0, a negative bore or one not below its step's smallest diameter.
ShaftReading readShaft(const std::vector<ShaftStepText>& table, QChar decimalPoint);

// A diameter as the texts and the sketch write it: "Ø50".
QString diameterText(long double value, QChar decimalPoint);

// The line under the table that names the step and the reason.
QString problemText(const ShaftProblem& problem, const ShaftWording& wording, QChar decimalPoint);

// The report: each step on a line, then its bores, then the totals (CR LF between).
QString shaftReport(const std::vector<ShaftStep>& steps, const ShaftTotals& totals,
                    long double mass, double density, const ShaftWording& wording,
                    QChar decimalPoint);

// What the window shows for the table as read: the results as the outcome's lines in
// the number output form (length mm, volume cm³, surface cm², mass kg), the report
// and one shaft of this mass as the position (valid when the mass is above 0); or, as
// an information text, the line under the table that names the first fault.
Outcome shaftOutcome(const ShaftReading& reading, double density, const ShaftWording& wording,
                     QChar decimalPoint);
Outcome shaftOutcome(const ShaftReading& reading, double density, const ShaftWording& wording);

} // namespace tolvex::geometry
