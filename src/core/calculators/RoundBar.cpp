/*
 * Computes round bar, square bar and sheet from a density. A round bar gets its weight from its
 * length or its length from its weight; a square or sheet gets its weight from its length or
 * thickness, or that dimension back from a weight. Each function applies its refusal rule, reads
 * all numbers through one `Reader` and checks its failure once. The result passes through
 * `finish`. Only a usable result gets a report, built from `reportHead` and the typed field texts,
 * and, in most cases, position facts with a mass per metre or per piece.
 */
#include "core/calculators/RoundBar.h"

namespace tolvex::calc
{

namespace
{
const QString NL = QStringLiteral("\r\n");

// The parts of a description joined by commas; an unnamed material is left out.
QString described(const QString& sizes, const QString& material)
{
    // For example, "Ø20 мм" with material " Steel " gives "Ø20 мм, Steel"; a blank material gives
    // "Ø20 мм".
    return material.trimmed().isEmpty() ? sizes : sizes + ", " + material.trimmed();
}

// The report of a square or a sheet up to its last two lines: the profile and its sides.
QString profileHead(Profile p, const SquareSheetFields& f, const QString& material)
{
    // A sheet's head adds a line for side b; a square's names only side a.
    if (p == Profile::Square)
        return reportHead(material) + NL + piece("Профиль: квадрат ") + NL + piece("сторона а= ") +
               f.sideA + piece(" мм.,") + NL;
    return reportHead(material) + NL + piece("Профиль: лист ") + NL + piece("сторона а= ") +
           f.sideA + piece(" мм.,") + NL + piece("сторона b= ") + f.sideB + piece(" мм.,") + NL;
}

// The cross-section area of a square (a × a) or a sheet (a × b), mm²; `read` remembers
// a side that is no number.
long double profileArea(Profile p, const SquareSheetFields& f, Reader& read)
{
    // A sheet reads side b as well; a square ignores `sideB`, so a bad text there cannot fail a
    // square.
    const long double a = read(f.sideA);
    return p == Profile::Sheet ? a * read(f.sideB) : a * a;
}
// A length of round bar: its mass per metre as the weight direction computes it.
PositionFacts roundBarFacts(const QString& diameterText, long double d, long double L,
                            long double density, const QString& material)
{
    // The mass per metre is the weight formula with L = 1: d = 20 gives 314.16 mm² × density /
    // 1000.
    return {{},
            described("Ø" + diameterText + " мм", material),
            L,
            QuantityUnit::Metre,
            (d / 2) * Pi * (d / 2) * density / 1000};
}

// A square by its length (mm), or one sheet.
PositionFacts squareSheetFacts(Profile p, const SquareSheetFields& f, long double area,
                               long double t, long double density, const QString& material)
{
    // A square is counted in metres (its length in mm divided by 1000), with the mass of one
    // metre, 1000 mm, of its section.
    if (p == Profile::Square)
        return {{},
                described("квадрат " + f.sideA + " мм", material),
                t / 1000,
                QuantityUnit::Metre,
                area * 1000 * density / 1000000};
    // A sheet is one piece carrying the whole sheet's mass. `f.length` holds the thickness text
    // here, so the description reads thickness × a × b.
    return {{},
            described("лист " + f.length + " × " + f.sideA + " × " + f.sideB + " мм", material),
            1,
            QuantityUnit::Piece,
            area * t * density / 1000000};
}
} // namespace

Outcome roundBarWeight(const RoundBarFields& f, long double density, const QString& material)
{
    // Only the length field goes through the refusal rule; the diameter is checked only by the
    // reader.
    if (auto refused = refuse({f.length}))
        return *refused;
    Reader read;
    const long double d = read(f.diameter);
    const long double L = read(f.length);
    if (read.failed())
        return read.failure();
    // Worked case: d = 20, L = 2 and density 7.85 give 314.159 × 2 × 7.85 / 1000 ≈ 4.932.
    Outcome out = finish((d / 2) * Pi * (d / 2) * L * density / 1000);
    // When `finish` rejects the value, the outcome is returned as it is, without a report or
    // position facts.
    if (out.ok()) {
        out.report = reportHead(material) + NL + piece("Диаметр проката ") + f.diameter +
                     piece(" мм.,") + NL + piece("при длине проката в ") + f.length +
                     piece(" м.,") + NL + piece("общий вес проката составит: ") + out.result +
                     piece(" кг.");
        out.position = roundBarFacts(f.diameter, d, L, density, material);
    }
    return out;
}

Outcome roundBarLength(const RoundBarFields& f, long double density, const QString& material)
{
    if (auto refused = refuse({f.weight}))
        return *refused;
    Reader read;
    const long double d = read(f.diameter);
    const long double m = read(f.weight);
    if (read.failed())
        return read.failure();
    // The weight formula solved for L: m·1000 divided by the section area times the density.
    const long double L = m * 1000 / ((d / 2) * (d / 2) * Pi * density);
    Outcome out = finish(L);
    if (out.ok()) {
        out.report = reportHead(material) + NL + piece("Диаметр проката ") + f.diameter +
                     piece(" мм.,") + NL + piece("при весе проката ") + f.weight + piece(" кг.,") +
                     NL + piece("общая длина проката составит: ") + out.result + piece(" м.");
        out.position = roundBarFacts(f.diameter, d, L, density, material);
    }
    return out;
}

Outcome squareSheetWeight(Profile p, const SquareSheetFields& f, long double density,
                          const QString& material)
{
    // With no profile chosen, nothing is computed and no field is looked at.
    if (p == Profile::None)
        return Outcome::nothing();
    if (auto refused = refuse({f.length}))
        return *refused;
    Reader read;
    const long double area = profileArea(p, f, read);
    const long double t = read(f.length);
    if (read.failed())
        return read.failure();
    // The area is in mm² and t in mm, so the volume in mm³ is scaled by 10⁶: a square of side 10
    // and length 1000 at density 7.85 gives 100 × 1000 × 7.85 / 10⁶ = 0.785.
    Outcome out = finish(area * t * density / 1000000);
    if (!out.ok())
        return out;
    out.report =
        profileHead(p, f, material) +
        (p == Profile::Square ? piece("при длине квадрата в ") + f.length + piece(" мм.,") + NL +
                                    piece("общий вес квадрата составит: ")
                              : piece("при толщине листа в ") + f.length + piece(" мм.,") + NL +
                                    piece("общий вес листа составит: ")) +
        out.result + piece(" кг.");
    out.position = squareSheetFacts(p, f, area, t, density, material);
    return out;
}

Outcome squareSheetLength(Profile p, const SquareSheetFields& f, long double density,
                          const QString& material)
{
    if (p == Profile::None)
        return Outcome::nothing();
    if (auto refused = refuse({f.weight}))
        return *refused;
    Reader read;
    const long double area = profileArea(p, f, read);
    const long double m = read(f.weight);
    if (read.failed())
        return read.failure();
    // The result is in mm: the square's length or the sheet's thickness.
    const long double t = m * 1000000 / (area * density);
    Outcome out = finish(t);
    if (!out.ok())
        return out;
    // Only a square gets position facts in this direction; a sheet's outcome carries the report
    // alone.
    if (p == Profile::Square)
        out.position = squareSheetFacts(p, f, area, t, density, material);
    out.report = profileHead(p, f, material) +
                 (p == Profile::Square
                      ? piece("при весе проката ") + f.weight + piece(" кг.,") + NL +
                            piece("общая длина проката составит: ") + out.result + piece(" мм.")
                      : piece("при весе листа в ") + f.weight + piece(" кг.,") + NL +
                            piece("толщина листа составит: ") + out.result + piece(" мм."));
    return out;
}

} // namespace tolvex::calc
