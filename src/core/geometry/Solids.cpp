/*
 * Each solid routine turns dimensions in mm into a lateral surface, a total surface and a volume
 * in mm² and mm³, and leaves out any value it does not compute. computeSolid reads the field texts
 * as numbers and calls the routine of the chosen solid. It refuses results that do not fit a
 * double, then hands the values to solidLines, which scales them to m², m³ and kg as text. A prism
 * is first checked against the largest base its perimeter allows.
 */
#include "core/geometry/Solids.h"

#include "core/app/LanguageKeys.h"
#include "core/calculators/Calculation.h"
#include "core/common/NumberText.h"
#include "core/geometry/GeometryNumbers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tolvex::geometry
{

using calc::Pi;

SolidValues Prizma(long double P, long double S, long double H)
{
    // P is the base perimeter and S the base area: the side faces add up to P·H and the two bases
    // to 2S.
    return {P * H, P * H + 2 * S, S * H};
}

SolidValues Piramida(long double P, long double a, long double S, long double H)
{
    // With a the slant height of the faces, each face is half its base edge times a, so the sides
    // sum to P·a/2.
    return {P * a / 2, S + P * a / 2, S * H / 3};
}

SolidValues Piramida_Us(long double P1, long double P2, long double a, long double S1,
                        long double S2, long double H)
{
    const long double lateral = (P1 + P2) * a / 2;
    // The frustum's volume adds √(S1·S2), the mean of the two base areas, to S1 and S2.
    return {lateral, lateral + S1 + S2, (S1 + S2 + std::sqrt(S1 * S2)) * H / 3};
}

SolidValues cilindr(long double D, long double H)
{
    // The total is πDH plus two bases of πD²/4 each, written as πD(D + 2H)/2.
    return {Pi * D * H, Pi * D * (D + 2 * H) / 2, Pi * D * D * H / 4};
}

SolidValues cilindr_Us(long double D, long double h, long double H)
{
    // The lateral surface and the volume are those of an upright cylinder of the mean height (h +
    // H)/2.
    const long double lateral = Pi * D * (h + H) / 2;
    const long double base = Pi * D * D / 4;
    // The cut face is an ellipse with semi-axes D/2 and √((D/2)² + ((H − h)/2)²).
    const long double cut = Pi * (D / 2) * std::sqrt((D / 2) * (D / 2) + (H - h) * (H - h) / 4);
    return {lateral, lateral + base + cut, Pi * D * D * (h + H) / 8};
}

SolidValues konus(long double r, long double H)
{
    return {Pi * r * std::sqrt(r * r + H * H), std::nullopt, Pi * r * r * H / 3};
}

SolidValues konus_Us(long double D1, long double D2, long double l, long double H)
{
    // D1 and D2 are diameters, so π(r1 + r2)l becomes π(D1 + D2)l/2, and the squared radii carry a
    // factor 1/4.
    return {Pi * (D1 + D2) * l / 2, std::nullopt, Pi * H * (D1 * D1 + D2 * D2 + D1 * D2) / 12};
}

SolidValues shar(long double D)
{
    return {std::nullopt, Pi * D * D, Pi * D * D * D / 6};
}

SolidValues shar_sektor(long double r, long double R, long double h)
{
    return {std::nullopt, Pi * R * (2 * h + r), 2 * Pi * R * R * h / 3};
}

SolidValues shar_segment(long double r, long double R, long double h)
{
    // The volume by r is set first and then overwritten when R ≠ 0, which gives R precedence.
    SolidValues v{2 * Pi * R * h, std::nullopt, std::nullopt};
    if (r != 0)
        v.volume = Pi * h * (3 * r * r + h * h) / 6;
    if (R != 0)
        v.volume = Pi * h * h * (R - h / 3);
    return v;
}

SolidValues shar_poyas(long double r1, long double r2, long double R, long double h)
{
    return {2 * Pi * R * h, std::nullopt, Pi * h / 2 * (r1 * r1 + r2 * r2 + h * h / 3)};
}

SolidValues tor(long double d, long double D)
{
    return {Pi * Pi * d * D, std::nullopt, Pi * Pi * D * d * d / 4};
}

namespace
{

QString line(const std::optional<long double>& value, long double divisor, QChar point)
{
    return value ? solidNumber(*value / divisor, point) : QString();
}

bool finite(const std::optional<long double>& value)
{
    return !value || fitsDouble(*value);
}

} // namespace

SolidLines solidLines(const SolidValues& values, long double density, QChar decimalPoint)
{
    std::optional<long double> weight;
    if (values.volume)
        weight = *values.volume * density / 1000000;
    // Surfaces go from mm² to m² by 1 000 000 and the volume from mm³ to m³ by 1 000 000 000; the
    // weight is already in kg.
    return {line(values.lateral, 1000000, decimalPoint), line(values.total, 1000000, decimalPoint),
            line(values.volume, 1000000000, decimalPoint), line(weight, 1, decimalPoint)};
}

long double prismBaseLimit(long double P)
{
    // A square has the largest area for a given perimeter: P 4,8 gives a side of 1,2 and a limit
    // of 1,44.
    return (P / 4) * (P / 4);
}

QString prismBaseMessage(long double limit, QChar decimalPoint)
{
    // In the language applied last; the Russian text keeps its "\n\r".
    return language::currentMessage(language::says::PrismBaseTooLarge) + QStringLiteral("\n\r") +
           language::currentMessage(language::says::PrismBaseLimit)
               .arg(formatGeneral(limit, decimalPoint));
}

Outcome computeSolid(Solid which, const QStringList& fieldTexts, long double density)
{
    // Reads the fields and writes the results with the system's decimal point.
    return computeSolid(which, fieldTexts, density, systemDecimalPoint());
}

Outcome computeSolid(Solid which, const QStringList& fieldTexts, long double density,
                     QChar decimalPoint)
{
    std::vector<long double> v;
    for (const QString& text : fieldTexts)
        v.push_back(readDimension(text, decimalPoint));
    // Fields left out read as zero and any past the sixth are dropped, so each routine below can
    // index v freely.
    v.resize(6, 0.0L); // at most six inputs

    SolidValues values;
    switch (which) {
    case Solid::Prizma: {
        const long double limit = prismBaseLimit(v[0]);
        // The fields hold doubles: a square base typed exactly at the limit (P 4,8,
        // S 1,44) may come out a few units in the last place above it.
        constexpr long double slack = 8 * std::numeric_limits<double>::epsilon();
        // The slack is relative to the limit, so it scales with the size of the base.
        if (v[1] > limit * (1 + slack))
            return Outcome::information(prismBaseMessage(limit, decimalPoint));
        values = Prizma(v[0], v[1], v[2]);
        break;
    }
    case Solid::Piramida:
        values = Piramida(v[0], v[1], v[2], v[3]);
        break;
    case Solid::PiramidaUs:
        values = Piramida_Us(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case Solid::Cilindr:
        values = cilindr(v[0], v[1]);
        break;
    case Solid::CilindrUs:
        values = cilindr_Us(v[0], v[1], v[2]);
        break;
    case Solid::Konus:
        values = konus(v[0], v[1]);
        break;
    case Solid::KonusUs:
        values = konus_Us(v[0], v[1], v[2], v[3]);
        break;
    case Solid::Shar:
        values = shar(v[0]);
        break;
    case Solid::SharSektor:
        values = shar_sektor(v[0], v[1], v[2]);
        break;
    case Solid::SharSegment:
        values = shar_segment(v[0], v[1], v[2]);
        break;
    case Solid::SharPoyas:
        values = shar_poyas(v[0], v[1], v[2], v[3]);
        break;
    case Solid::Tor:
        values = tor(v[0], v[1]);
        break;
    }
    // The weight is checked before its division by 1 000 000, since volume times density can
    // overflow where the volume alone does not.
    const bool weightFinite = !values.volume || fitsDouble(*values.volume * density);
    if (!finite(values.lateral) || !finite(values.total) || !finite(values.volume) || !weightFinite)
        return Outcome::floatError();
    const SolidLines l = solidLines(values, density, decimalPoint);
    Outcome out = Outcome::done({l.lateral, l.total, l.volume, l.weight});
    if (values.volume)
        out.position = {{}, {}, 1, QuantityUnit::Piece, *values.volume * density / 1000000};
    return out;
}

RectangleBase rectangleBase(long double a, long double b)
{
    return {a * b, (a + b) * 2};
}

} // namespace tolvex::geometry
