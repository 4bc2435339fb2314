#include "core/calculators/RoundBar.h"

namespace tolvex::calc
{

namespace
{
const QString NL = QStringLiteral("\r\n");

// The report of a square or a sheet up to its last two lines: the profile and its sides.
QString profileHead(Profile p, const SquareSheetFields& f, const QString& material)
{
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
    const long double a = read(f.sideA);
    return p == Profile::Sheet ? a * read(f.sideB) : a * a;
}
} // namespace

Outcome roundBarWeight(const RoundBarFields& f, long double density, const QString& material)
{
    if (auto refused = refuse({f.length}))
        return *refused;
    Reader read;
    const long double d = read(f.diameter);
    const long double L = read(f.length);
    if (read.failed())
        return read.failure();
    Outcome out = finish((d / 2) * Pi * (d / 2) * L * density / 1000);
    if (out.ok())
        out.report = reportHead(material) + NL + piece("Диаметр проката ") + f.diameter +
                     piece(" мм.,") + NL + piece("при длине проката в ") + f.length +
                     piece(" м.,") + NL + piece("общий вес проката составит: ") + out.result +
                     piece(" кг.");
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
    Outcome out = finish(m * 1000 / ((d / 2) * (d / 2) * Pi * density));
    if (out.ok())
        out.report = reportHead(material) + NL + piece("Диаметр проката ") + f.diameter +
                     piece(" мм.,") + NL + piece("при весе проката ") + f.weight + piece(" кг.,") +
                     NL + piece("общая длина проката составит: ") + out.result + piece(" м.");
    return out;
}

Outcome squareSheetWeight(Profile p, const SquareSheetFields& f, long double density,
                          const QString& material)
{
    if (p == Profile::None)
        return nothing();
    if (auto refused = refuse({f.length}))
        return *refused;
    Reader read;
    const long double area = profileArea(p, f, read);
    const long double t = read(f.length);
    if (read.failed())
        return read.failure();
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
    return out;
}

Outcome squareSheetLength(Profile p, const SquareSheetFields& f, long double density,
                          const QString& material)
{
    if (p == Profile::None)
        return nothing();
    if (auto refused = refuse({f.weight}))
        return *refused;
    Reader read;
    const long double area = profileArea(p, f, read);
    const long double m = read(f.weight);
    if (read.failed())
        return read.failure();
    Outcome out = finish(m * 1000000 / (area * density));
    if (!out.ok())
        return out;
    out.report = profileHead(p, f, material) +
                 (p == Profile::Square
                      ? piece("при весе проката ") + f.weight + piece(" кг.,") + NL +
                            piece("общая длина проката составит: ") + out.result + piece(" мм.")
                      : piece("при весе листа в ") + f.weight + piece(" кг.,") + NL +
                            piece("толщина листа составит: ") + out.result + piece(" мм."));
    return out;
}

} // namespace tolvex::calc
