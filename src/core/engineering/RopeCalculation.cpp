/*
 * Builds rope result lines from one table row and a length: the mass, the wire area, then one line
 * per breaking-force entry. Missing table data is written as the no-data text. Only the mass
 * depends on the length and is checked for overflow.
 */
#include "core/engineering/RopeCalculation.h"

#include "core/common/NumberText.h"

namespace tolvex::ropes
{

QString noDataText()
{
    return QStringLiteral("нет данных");
}

Outcome ropeResult(const RopeRow& row, long double length, bool english, QChar decimalPoint)
{
    QStringList lines;
    if (row.massPerMetre) {
        // Example: 12.5 m at 0.4 kg/m gives 5, written "5 кг." in Russian.
        const long double mass = length * static_cast<long double>(*row.massPerMetre);
        if (!fitsDouble(mass))
            return Outcome::floatError(errors::Arithmetic::RopeMass);
        lines << formatGeneral(mass, decimalPoint) +
                     (english ? QStringLiteral(" kg.") : QStringLiteral(" кг."));
    } else {
        lines << noDataText();
    }
    lines << (row.wiresArea ? formatGeneral(*row.wiresArea, decimalPoint) : noDataText());
    // One line per entry, so the number of lines follows the size of breakingForce.
    for (const auto& force : row.breakingForce)
        lines << (force ? QString::number(*force) : noDataText());
    Outcome out = Outcome::done(lines);
    // Product and description stay empty. The position is valid only when the length is above zero
    // as well.
    if (row.massPerMetre)
        out.position = {{}, {}, length, QuantityUnit::Metre, *row.massPerMetre};
    return out;
}

Outcome ropeResult(const RopeRow& row, long double length, bool english)
{
    return ropeResult(row, length, english, systemDecimalPoint());
}

} // namespace tolvex::ropes
