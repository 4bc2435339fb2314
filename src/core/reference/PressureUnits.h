#pragma once

#include "core/common/Outcome.h"

#include <QString>
#include <QStringList>
#include <optional>

// Pressure units: twelve units in a fixed order and the table of factors between
// them, held as the decimal texts the window shows (a decimal comma).
namespace tolvex::pressure
{

constexpr int unitCount = 12;

// "bar", "mbar", "Па", "кПа", "МПа", "кгс/мм2", "кгс/см2", "физ. атм.", "мм рт.ст.",
// "м вод.ст.", "мм вод.ст.", "psi".
QStringList unitNames();

// How much one unit of `row` is in unit `column`, as tabled ("750,062").
QString factorText(int row, int column);
// The twelve factor texts of one row.
QStringList factorRow(int row);

// The hint of the "=" button of a unit: "Расчет по bar" … ("Расчет по физ.атм." for
// the physical atmosphere, without the blank).
QString buttonHint(int unit);

// What "=" says before a unit is chosen: the factors come with the chosen unit.
QString chooseUnitFirstText();

// The product of a value typed in the system locale's notation and a factor text with
// a decimal comma, in extended precision; no number when either is no number.
std::optional<long double> product(const QString& value, const QString& factor);
// The same product in the general number form.
std::optional<QString> productText(const QString& value, const QString& factor);

// What "=" of unit `unit` gives for the value typed there: the outcome's lines hold
// the value in every unit (`factors`, the chosen unit's factor texts, times the value;
// general form; the typed unit's line is the value as typed). Before a unit is chosen
// (`factors` empty) the information to choose one first; a value that is no number
// the conversion error; a value or a product beyond what a field holds the
// floating-point error of the conversion.
Outcome convert(const QString& value, int unit, const QStringList& factors);

} // namespace tolvex::pressure
