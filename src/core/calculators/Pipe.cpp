/*
 * Computes a round pipe's weight from its length and its length from its weight. `readSection`
 * runs the refusal rule on the three fields, demands a diameter kind, reads the numbers through
 * one `Reader` and turns an inner diameter into the outer one. Both directions use the same mass
 * per metre, (D − s)·π·s·density/1000, and pass their result through `finish`. Only a usable
 * result gets its position facts and report. The weight direction may add a surface line from
 * `pipeSurface`.
 */
#include "core/calculators/Pipe.h"

#include "core/common/NumberText.h"

#include <variant>

namespace tolvex::calc
{

namespace
{

const QString NL = QStringLiteral("\r\n");

// The outer diameter that every formula uses, with the report phrase that names the diameter the
// user actually typed.
struct Diameter {
    long double outer = 0; // D, mm
    QString phrase;
};

Diameter outerDiameter(DiameterKind kind, long double given, long double wall)
{
    // An inner diameter grows by two walls: inner 50 and wall 3 give an outer 56. The phrase still
    // names the inner one, so the report echoes the input as typed.
    if (kind == DiameterKind::Inner)
        return {given + 2 * wall, piece(QStringLiteral("внутренний диаметр трубы "))};
    return {given, piece(QStringLiteral("внешний диаметр трубы "))};
}

Outcome kindMissing()
{
    return Outcome::missingChoice(pipeKindMissingText());
}

// The pipe's cross-section read from its fields, with `quantity` (the length or the
// weight, the third tested field) read too; or the outcome that stops the operation.
struct Section {
    Diameter D;
    long double wall = 0;
    long double quantity = 0;
};

std::variant<Section, Outcome> readSection(DiameterKind kind, const PipeFields& f,
                                           const QString& quantity)
{
    // `refuse` sees all three texts before the kind is checked, so a refused field takes
    // precedence over the missing-kind prompt.
    if (auto refused = refuse({f.diameter, f.wall, quantity}))
        return *refused;
    if (kind == DiameterKind::None)
        return kindMissing();
    Reader read;
    const long double given = read(f.diameter);
    Section section;
    section.wall = read(f.wall);
    section.quantity = read(quantity);
    // The reader does not stop at a bad field; its failure is checked once, after all three reads.
    if (read.failed())
        return read.failure();
    // This runs after the wall is read, because an inner diameter needs the wall to become the
    // outer one.
    section.D = outerDiameter(kind, given, section.wall);
    return section;
}

// The report up to the line of the given quantity.
QString reportStart(const QString& material, const QString& phrase, const PipeFields& f)
{
    return reportHead(material) + NL + phrase + f.diameter + piece(" мм.,") + NL +
           piece("толщина стенки трубы ") + f.wall + piece(" мм.,") + NL;
}

// A length of pipe: its mass per metre as the weight direction computes it, described
// by the outer diameter, the wall and the material.
PositionFacts pipeFacts(const PipeFields& f, long double D, long double s, long double L,
                        long double density, const QString& material)
{
    // The size line shows the computed outer diameter even when the inner one was given, while the
    // wall is echoed as typed: inner 50 with wall "3" gives "Ø56 × 3 мм".
    QString sizes = QStringLiteral("Ø") + formatGeneral(D) + QStringLiteral(" × ") + f.wall +
                    QStringLiteral(" мм");
    if (!material.trimmed().isEmpty())
        sizes += QStringLiteral(", ") + material.trimmed();
    // The last value is the weight formula with L = 1. (D − s)·π·s is the ring's area in mm²,
    // since π/4·(D² − (D − 2s)²) = π·s·(D − s).
    return {{}, sizes, L, QuantityUnit::Metre, (D - s) * Pi * s * density / 1000};
}

} // namespace

QString pipeKindMissingText()
{
    return QStringLiteral("Укажите, какой диаметр трубы введен: \"Внешний\" или \"Внутренний\".");
}

long double pipeSurface(long double D, long double s, long double L)
{
    // Worked case: D = 56, s = 3, L = 1 gives d = 50 and 0.17593 + 0.15708 + 0.000999 ≈ 0.334.
    const long double d = D - 2 * s;
    return Pi * D * L / 1000 + Pi * d * L / 1000 + 2 * Pi / 4 * (D * D - d * d) / 1000000;
}

Outcome truba(DiameterKind kind, const PipeFields& f, long double density, const QString& material,
              MaterialSource source, bool withSurface)
{
    const auto section = readSection(kind, f, f.length);
    if (const auto* stop = std::get_if<Outcome>(&section))
        return *stop;
    const auto& [D, s, L] = std::get<Section>(section);

    // When `finish` rejects the weight, the outcome goes back without position facts or a report.
    Outcome out = finish((D.outer - s) * Pi * s * L * density / 1000);
    if (!out.ok())
        return out;
    out.position = pipeFacts(f, D.outer, s, L, density, material);
    const QString start = reportStart(material, D.phrase, f) + piece("при длине трубы в ") +
                          f.length + piece(" м.,") + NL + piece("общий вес трубы составит: ");
    // The alloy-box report shows the result text uncut and never has a surface line.
    if (source == MaterialSource::AlloyBox) {
        out.report = start + out.result + piece(" кг.");
        return out;
    }
    QString surfaceLine;
    // The surface goes through `fitsDouble` before it is formatted. A surface beyond that range
    // turns the whole outcome into a float error, even though the weight itself was fine.
    if (kind == DiameterKind::Outer && withSurface) {
        const long double surface = pipeSurface(D.outer, s, L);
        if (!fitsDouble(surface))
            return Outcome::floatError();
        surfaceLine = piece("общая поверхность трубы составит: ") +
                      cutNumber(formatGeneral(surface), 6) + piece(" кв.м.");
    }
    // The weight is cut to 9 characters and the surface to 6; `cutNumber` never shortens the whole
    // part. Without a surface line the report ends in a line break.
    out.report = start + cutNumber(out.result, 9) + piece(" кг.") + NL + surfaceLine;
    return out;
}

Outcome truba1(DiameterKind kind, const PipeFields& f, long double density, const QString& material)
{
    const auto section = readSection(kind, f, f.weight);
    if (const auto* stop = std::get_if<Outcome>(&section))
        return *stop;
    const auto& [D, s, W] = std::get<Section>(section);

    // This is the weight formula solved for L: the weight divided by the mass per metre, with the
    // same factor of 1000 moved to the numerator.
    const long double L = W * 1000 / ((D.outer - s) * Pi * s * density);
    Outcome out = finish(L);
    if (!out.ok())
        return out;
    out.position = pipeFacts(f, D.outer, s, L, density, material);
    out.report = reportStart(material, D.phrase, f) + piece("при весе трубы в ") + f.weight +
                 piece(" кг.,") + NL + piece("общая длина трубы составит: ") + out.result +
                 piece(" м.");
    return out;
}

} // namespace tolvex::calc
