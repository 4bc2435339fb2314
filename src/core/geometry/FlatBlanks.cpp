/*
 * Computes the area of a flat blank cut from sheet from a figure chosen by `Blank`, then turns
 * that area into an area line and a weight line. `computeBlank` reads the field texts into numbers
 * and takes the thickness from the last text. It passes the leading values to the matching area
 * routine and checks that both results fit a double. `blankLines` then formats the two lines,
 * which `computeBlank` returns with a one-piece position carrying the weight. Each area routine is
 * a closed formula that takes angles in degrees through `radians`.
 */
#include "core/geometry/FlatBlanks.h"

#include "core/app/LanguageKeys.h"
#include "core/calculators/Calculation.h"
#include "core/common/NumberText.h"
#include "core/geometry/GeometryNumbers.h"

#include <cmath>
#include <vector>

namespace tolvex::geometry
{

using calc::Pi;

long double treug_proizv1(long double h, long double a)
{
    // Half of base times height, for example h = 10 and a = 6 give 30.
    return h * a / 2;
}

long double treug_proizv2(long double a, long double b, long double gamma)
{
    // The sine form: half the product of two sides and the sine of the angle between them.
    return a * b * std::sin(radians(gamma)) / 2;
}

std::optional<long double> treug_proizv3(long double a, long double b, long double c)
{
    // Heron's formula: p is the half perimeter, and the area is the square root of
    // p·(p−a)·(p−b)·(p−c).
    const long double p = (a + b + c) / 2;
    const long double product = p * (p - a) * (p - b) * (p - c);
    // For sides 1, 2 and 5, p = 4 and the product is 4·3·2·(−1) = −24, which gives no value.
    // Written as a negated `>=`, the test also rejects a NaN product. Sides 3, 4 and 5 give p = 6
    // and a product of 36, so the area is 6.
    if (!(product >= 0))
        return std::nullopt;
    return std::sqrt(product);
}

long double treug_prjm1(long double a, long double b)
{
    return a * b / 2;
}

long double treug_prjm2(long double c, long double h)
{
    return c * h / 2;
}

long double chet_proizv(long double d1, long double d2, long double phi)
{
    // Half the product of the diagonals times the sine of the angle between them.
    return d1 * d2 * std::sin(radians(phi)) / 2;
}

long double chet_paral1(long double a, long double h)
{
    return a * h;
}

long double chet_paral2(long double a, long double b, long double alpha)
{
    return a * b * std::sin(radians(alpha));
}

long double chet_paral3(long double d1, long double d2, long double phi)
{
    return d1 * d2 * std::sin(radians(phi)) / 2;
}

long double chet_romb1(long double a, long double h)
{
    return a * h;
}

long double chet_romb2(long double a, long double alpha)
{
    return a * a * std::sin(radians(alpha));
}

long double chet_romb3(long double d1, long double d2)
{
    return d1 * d2 / 2;
}

long double trap1(long double a, long double b, long double h)
{
    return (a + b) * h / 2;
}

long double trap2(long double l, long double h)
{
    return l * h;
}

long double sektor(long double R, long double alpha)
{
    // The share alpha/360 of the full disc π·R². For example, R = 10 and alpha = 90 give 25π ≈
    // 78.54.
    return Pi * R * R * alpha / 360;
}

long double Kolco1(long double r, long double R)
{
    return Pi * (R * R - r * r);
}

long double Kolco2(long double d, long double D)
{
    // The same ring as Kolco1, taken from diameters, so the squares are divided by 4.
    return Pi * (D * D - d * d) / 4;
}

long double Kolco3(long double D, long double S)
{
    // This expands to π/4·(D² − (D−2S)²): a ring of outer diameter D whose inner diameter is D −
    // 2S.
    return Pi * S * (D - S);
}

long double segment(long double R, long double alpha)
{
    // The sector minus the triangle on its chord, with alpha in radians. At alpha = 180 the sine
    // is 0, which leaves half the disc, π·R²/2.
    return (alpha * Pi / 180 - std::sin(radians(alpha))) * R * R / 2;
}

long double sektor_kolc(long double r, long double R, long double alpha)
{
    return (R * R - r * r) * Pi * alpha / 360;
}

BlankLines blankLines(long double areaMm2, long double thickness, long double density,
                      LineLanguage language, QChar decimalPoint)
{
    // Dividing mm² by 1,000,000 gives m², so 60,000 mm² shows as 0,060.
    const QString area = blankNumber(areaMm2 / 1000000, decimalPoint);
    // mm² · mm gives mm³, and mm³ · g/cm³ / 1,000,000 gives kg. For example, 60,000 · 2 · 7.85 /
    // 1,000,000 = 0.942.
    const QString weight = blankNumber(areaMm2 * thickness * density / 1000000, decimalPoint);
    if (language == LineLanguage::English)
        return {QStringLiteral("Total area: ") + area + QStringLiteral(" sqr.m."),
                QStringLiteral("Total weight: ") + weight + QStringLiteral(" kg.")};
    return {QStringLiteral("Площадь составляет: ") + area + QStringLiteral(" кв.м."),
            QStringLiteral("Вес составляет: ") + weight + QStringLiteral(" кг.")};
}

Outcome computeBlank(Blank which, const QStringList& fieldTexts, long double density,
                     LineLanguage language)
{
    // Uses the system's decimal point both for reading the fields and for writing the lines.
    return computeBlank(which, fieldTexts, density, language, systemDecimalPoint());
}

Outcome computeBlank(Blank which, const QStringList& fieldTexts, long double density,
                     LineLanguage language, QChar decimalPoint)
{
    std::vector<long double> v;
    // A text that is not a number reads as 0.
    for (const QString& text : fieldTexts)
        v.push_back(readDimension(text, decimalPoint));
    v.resize(5, 0.0L); // at most three inputs and the thickness
    // The thickness is taken from the last text the caller gave, so a calculation with two inputs
    // has it at v[2]. An empty list gives thickness 0.
    const long double thickness = fieldTexts.isEmpty() ? 0 : v[std::size_t(fieldTexts.size() - 1)];

    long double area = 0;
    switch (which) {
    case Blank::TreugProizv1:
        area = treug_proizv1(v[0], v[1]);
        break;
    case Blank::TreugProizv2:
        area = treug_proizv2(v[0], v[1], v[2]);
        break;
    case Blank::TreugProizv3: {
        const auto heron = treug_proizv3(v[0], v[1], v[2]);
        if (!heron)
            return Outcome::information(noTriangleText());
        area = *heron;
        break;
    }
    case Blank::TreugPrjm1:
        area = treug_prjm1(v[0], v[1]);
        break;
    case Blank::TreugPrjm2:
        area = treug_prjm2(v[0], v[1]);
        break;
    case Blank::ChetProizv:
        area = chet_proizv(v[0], v[1], v[2]);
        break;
    case Blank::ChetParal1:
        area = chet_paral1(v[0], v[1]);
        break;
    case Blank::ChetParal2:
        area = chet_paral2(v[0], v[1], v[2]);
        break;
    case Blank::ChetParal3:
        area = chet_paral3(v[0], v[1], v[2]);
        break;
    case Blank::ChetRomb1:
        area = chet_romb1(v[0], v[1]);
        break;
    case Blank::ChetRomb2:
        area = chet_romb2(v[0], v[1]);
        break;
    case Blank::ChetRomb3:
        area = chet_romb3(v[0], v[1]);
        break;
    case Blank::Trap1:
        area = trap1(v[0], v[1], v[2]);
        break;
    case Blank::Trap2:
        area = trap2(v[0], v[1]);
        break;
    case Blank::Sektor:
        area = sektor(v[0], v[1]);
        break;
    case Blank::Kolco1:
        area = Kolco1(v[0], v[1]);
        break;
    case Blank::Kolco2:
        area = Kolco2(v[0], v[1]);
        break;
    case Blank::Kolco3:
        area = Kolco3(v[0], v[1]);
        break;
    case Blank::Segment:
        area = segment(v[0], v[1]);
        break;
    case Blank::SektorKolc:
        area = sektor_kolc(v[0], v[1], v[2]);
        break;
    }
    // This repeats the conversion in `blankLines` so that the kilograms can be checked and stored
    // as a number.
    const long double weight = area * thickness * density / 1000000;
    // The check runs before formatting, so an overflowing or non-finite area or weight never
    // reaches the result lines.
    if (!fitsDouble(area / 1000000) || !fitsDouble(weight))
        return Outcome::floatError();
    const BlankLines lines = blankLines(area, thickness, density, language, decimalPoint);
    Outcome out = Outcome::done({lines.area, lines.weight});
    // The position is one piece of this weight; its first two fields are left empty.
    out.position = {{}, {}, 1, QuantityUnit::Piece, weight};
    return out;
}

QString noTriangleText()
{
    return language::builtInMessage(language::says::NoTriangle);
}

} // namespace tolvex::geometry
