#pragma once

#include "core/common/Outcome.h"

#include <QChar>
#include <QString>

// The thread diameter of a crane hook's shank:
//   design strength          σ = σт / s
//   design thread diameter   d = 100 × √(4·Q / (π·σт / s))
//   nominal thread diameter  D = d + 0,9 × p
// Each result is the first six characters of its general-form text with its unit.
namespace tolvex::hook
{

struct HookInput {
    long double load = 0;   // Q, kN
    long double yield = 0;  // σт, MPa
    long double safety = 0; // s
    long double pitch = 0;  // p, mm
};

// Checks the inputs and computes: the three result lines (strength, design and
// nominal thread diameter), or the reason for none: all four inputs 0 is refused
// with message LNG_419; an input below 0, a safety factor of 0 or a yield strength of
// 0 (a division by zero) is told in an information text; a result beyond the range
// of a double is the floating-point error of the hook.
Outcome hookOutcome(const HookInput& input, bool english, QChar decimalPoint);
Outcome hookOutcome(const HookInput& input, bool english);

// The warning the window shows whenever it becomes active; its lines end in a line
// feed followed by a carriage return.
QString disclaimerText();

} // namespace tolvex::hook
