#pragma once

#include <QChar>
#include <QString>

// The texts of the error boxes. Each says what happened in the words of the window
// where it happened: a rope's mass, a conversion, a hook's thread, the dimensions
// and density of a product.
namespace tolvex::errors
{

// Where arithmetic failed (a division by zero, a result beyond the range of a field).
enum class Arithmetic {
    Dimensions, // the main window's calculators, flat blanks and solids
    Conversion, // the unit converters and the pressure units
    RopeMass,   // the rope window
    HookThread, // the hook window
};

QString arithmeticError(Arithmetic where);

// A field text that is no number; the example is written with `decimalPoint`.
QString notANumber(const QString& badText, QChar decimalPoint);

} // namespace tolvex::errors
