#pragma once

#include "core/common/Outcome.h"
#include "core/engineering/RopeTables.h"

#include <QChar>
#include <QString>

namespace tolvex::ropes
{

QString noDataText();

// What the rope window writes after "Вычислить", as the outcome's lines: the mass line
// (`length` metres of the row's rope, length × mass per metre, general form, with
// " кг." or, in the English interface, " kg."), the area line and the four
// breaking-force lines; a value the table does not have reads "нет данных"; and
// `length` metres of the rope as the position (the window names it). A mass
// beyond the range of a double is the floating-point error of the rope mass.
Outcome ropeResult(const RopeRow& row, long double length, bool english, QChar decimalPoint);
Outcome ropeResult(const RopeRow& row, long double length, bool english);

} // namespace tolvex::ropes
