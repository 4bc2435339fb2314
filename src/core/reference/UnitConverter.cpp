/*
 * Converts a value typed in one unit of a quantity into every unit of that quantity, using each
 * unit's size in the base unit. The converter keeps a reference to the static list from units(),
 * so its indices are list positions. ratio divides two base sizes; values applies it to every
 * target, and convert and outcome format those values in general form. outcome also tells an
 * overflow apart from text that is no number. readGeneral parses the mantissa and the whole-number
 * exponent separately.
 */
#include "core/reference/UnitConverter.h"

#include "core/common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace tolvex::units
{

// The list bound here is a function-local static, so it outlives every converter.
UnitConverter::UnitConverter(Quantity quantity) : m_units(units(quantity)) {}

QStringList UnitConverter::names() const
{
    QStringList out;
    for (const Unit& u : m_units)
        out << u.name;
    return out;
}

// The first match wins. The length list holds two " Фут" entries, so "Фут" finds the international
// foot, never the survey foot.
int UnitConverter::indexOf(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < count(); ++i)
        if (unit(i).name.trimmed() == wanted)
            return i;
    return -1;
}

long double UnitConverter::ratio(int from, int to) const
{
    // For example, from the mile (1609,344) to the yard (0,9144) this gives 1760. Neither index is
    // checked.
    return unit(from).base / unit(to).base;
}

QStringList UnitConverter::ratioTexts(int from) const
{
    QStringList out;
    for (int to = 0; to < count(); ++to)
        out << formatGeneral(ratio(from, to));
    return out;
}

std::optional<std::vector<long double>> UnitConverter::values(const QString& value, int from) const
{
    const std::optional<long double> v = readGeneral(value);
    if (!v)
        return std::nullopt;
    std::vector<long double> out;
    for (int to = 0; to < count(); ++to)
        out.push_back(to == from ? *v : *v * ratio(from, to));
    return out;
}

Outcome UnitConverter::outcome(const QString& value, int from) const
{
    // numberTooLarge is asked only after parsing failed, so text too large to read counts as an
    // overflow rather than as no number.
    const auto v = values(value, from);
    // A value beyond what a field holds, typed or converted, is an overflow: no field
    // is written.
    if (!v && numberTooLarge(value))
        return Outcome::floatError(errors::Arithmetic::Conversion);
    if (!v)
        return Outcome::notANumber(value);
    if (!std::all_of(v->begin(), v->end(), fitsDouble))
        return Outcome::floatError(errors::Arithmetic::Conversion);
    QStringList lines;
    for (const long double x : *v)
        lines << formatGeneral(x);
    return Outcome::done(lines);
}

std::optional<QStringList> UnitConverter::convert(const QString& value, int from) const
{
    const auto v = values(value, from);
    if (!v)
        return std::nullopt;
    QStringList out;
    for (const long double x : *v)
        out << formatGeneral(x);
    return out;
}

// Example: "9,4607304725808E15" has its 'E' at the mantissa's end, so the mantissa is
// "9,4607304725808" and the exponent 15. An 'e' also counts. "1E" fails because an empty exponent
// is no integer.
std::optional<long double> readGeneral(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype e = t.indexOf(QChar('E'), 0, Qt::CaseInsensitive);
    if (e < 0)
        return parseNumber(t);
    const std::optional<long double> mantissa = parseNumber(t.left(e));
    bool ok = false;
    const int exponent = t.mid(e + 1).toInt(&ok);
    if (!mantissa || !ok || t.mid(e + 1).contains(systemDecimalPoint()))
        return std::nullopt;
    // A non-finite product returns no value, which lets outcome check it for an overflow.
    const long double value = *mantissa * std::pow(10.0L, exponent);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tolvex::units
