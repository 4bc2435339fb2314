/*
 * Maps each quantity unit to its Russian abbreviation and back; the mass-per-unit text is "кг/"
 * followed by that same abbreviation.
 */
#include "core/common/PositionFacts.h"

namespace tolvex
{

QString unitText(QuantityUnit unit)
{
    switch (unit) {
    case QuantityUnit::Metre:
        return QStringLiteral("м");
    case QuantityUnit::SquareMetre:
        return QStringLiteral("м²");
    case QuantityUnit::Piece:
        // Piece leaves the switch, so a value outside the three named units also gets the piece
        // text.
        break;
    }
    return QStringLiteral("шт.");
}

QString massPerUnitText(QuantityUnit unit)
{
    return QStringLiteral("кг/") + unitText(unit);
}

// Compares exactly against the three texts in turn. With no match, false is returned and *unit is
// left untouched, so "шт" or "М" gives false.
bool unitFromText(const QString& text, QuantityUnit* unit)
{
    for (QuantityUnit u : {QuantityUnit::Metre, QuantityUnit::SquareMetre, QuantityUnit::Piece})
        if (text == unitText(u)) {
            *unit = u;
            return true;
        }
    return false;
}

} // namespace tolvex
