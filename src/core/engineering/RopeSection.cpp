/*
 * Turns a rope construction formula into a layered description, and then into a cross-section that
 * can be drawn. parseSectionFormula normalises the text and reads the outer strand group with
 * parseStrands, which hands the bracketed part to parseLayers; it then reads an optional organic
 * or metal core. sectionGeometry lays out one strand with layOut, measured in units of its centre
 * wire's radius. It repeats that strand around a ring, using ringCentres for triple-lay units and
 * for a multi-strand metal core, and copies every strand into the result with place. Finally it
 * divides all sizes by the largest reach, so the outer radius becomes 1.
 */
#include "core/engineering/RopeSection.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace tolvex::ropes
{

namespace
{

constexpr double pi = std::numbers::pi;

// Brings spelling variants to one form before parsing. Example: "6x19 (1+6+6/6) + 1о.с." becomes
// "6х19(1+6+6/6)+1о.с".
QString normalised(QString text)
{
    // The regular expressions below spell the separator with the Cyrillic letter, so both Latin
    // cases are mapped to it first.
    text.replace(QLatin1Char('x'), QChar(0x0445)).replace(QLatin1Char('X'), QChar(0x0445));
    text.remove(QLatin1Char(' '));
    // The loop stops at a trailing "о.с." so that the inner point survives; the final point is
    // then dropped. Example: "1о.с.." becomes "1о.с." after the loop and "1о.с" after the chop,
    // which is the form the core pattern accepts.
    while (text.endsWith(QLatin1Char('.')) && !text.endsWith(QStringLiteral("о.с.")))
        text.chop(1);
    if (text.endsWith(QStringLiteral("о.с.")))
        text.chop(1);
    return text;
}

// Reads the text inside the brackets from left to right, one layer per match. Example: "1+6;6+12"
// gives Round 1, Round 6, Filler 6, Round 12, and "1+6+12+к+з" ends with a Wedge and a Zed layer.
// Any character the pattern cannot take, or an empty text, gives no result.
std::optional<QList<WireLayer>> parseLayers(const QString& text)
{
    QList<WireLayer> layers;
    // There are two alternatives: an optional "+" or ";" followed either by a count with an
    // optional "/small", or by one of the letters к and з. Both are anchored, so each match must
    // start exactly at pos.
    static const QRegularExpression item(
        QStringLiteral("^([+;]?)(\\d+)(?:/(\\d+))?|^([+;]?)([кз])"));
    int pos = 0;
    while (pos < text.size()) {
        const auto m = item.match(QStringView(text).mid(pos));
        // The first layer stands alone; every later one follows a "+" or a ";".
        if (!m.hasMatch() || (pos == 0) != (m.captured(1) + m.captured(4)).isEmpty())
            return std::nullopt;
        WireLayer layer;
        // Letter layers keep count 0; their size is worked out only in layOut.
        if (!m.captured(5).isEmpty()) {
            layer.kind = m.captured(5) == QStringLiteral("к") ? WireLayer::Kind::Wedge
                                                              : WireLayer::Kind::Zed;
        } else {
            // A ";" layer is a filler whatever its count. Only a plain "0", with no "/" and no
            // ";", marks an organic centre; "0/m" stays Warrington.
            layer.count = m.captured(2).toInt();
            if (m.captured(1) == QStringLiteral(";"))
                layer.kind = WireLayer::Kind::Filler;
            else if (!m.captured(3).isEmpty()) {
                layer.kind = WireLayer::Kind::Warrington;
                layer.small = m.captured(3).toInt();
            } else if (layer.count == 0)
                layer.kind = WireLayer::Kind::Organic;
        }
        layers.append(layer);
        // Every match takes at least one character, so the loop always advances.
        pos += int(m.capturedLength());
    }
    if (layers.isEmpty())
        return std::nullopt;
    return layers;
}

// "6х19(…)", "6х7х19(…)", "1х(…)" followed by the rest of the text.
std::optional<StrandFormula> parseStrands(const QString& text, int& pos)
{
    // The digits between the last "х" and "(", such as the 19 in "6х19", are matched but never
    // used; only the layers decide the drawing.
    static const QRegularExpression head(QStringLiteral("^(\\d+)х(?:(\\d+)х)?(\\d*)\\(([^)]*)\\)"));
    const auto m = head.match(QStringView(text).mid(pos));
    if (!m.hasMatch())
        return std::nullopt;
    StrandFormula strands;
    strands.strands = m.captured(1).toInt();
    if (!m.captured(2).isEmpty())
        strands.units = m.captured(2).toInt();
    const auto layers = parseLayers(m.captured(4));
    // A zero strand or unit count is rejected, as in "0х19(1+6)".
    if (!layers || strands.strands < 1 || strands.units < 1)
        return std::nullopt;
    strands.layers = *layers;
    // pos moves only past a successful match, so the caller can test what follows.
    pos += int(m.capturedLength());
    return strands;
}

// Holds one strand's discs and shaped wires around its own centre, plus the radius of its outer
// surface. A radius of 0 means nothing has been laid yet.
struct Strand {
    QList<SectionDisc> discs;
    QList<ShapedWire> shaped;
    double radius = 0;
};

// One strand of the given layers around (0, 0), in units of the centre wire's radius.
Strand layOut(const QList<WireLayer>& layers)
{
    Strand s;
    double previousWire = 1; // radius of the wires of the layer below
    for (int i = 0; i < layers.size(); ++i) {
        const WireLayer& layer = layers[i];
        // Odd layers are turned by half a wire pitch (π/n), so their wires sit over the gaps of
        // the layer below; six wires give π/6.
        const double offset = (i % 2) ? pi / std::max(1, layer.count + layer.small) : 0;
        switch (layer.kind) {
        case WireLayer::Kind::Organic: {
            // Sized so that the next layer's wires come out at radius 1.
            const int next = i + 1 < layers.size() ? std::max(3, layers[i + 1].count) : 6;
            const double sine = std::sin(pi / next);
            // With next = 6 the sine is 0.5 and the centre radius is 1, the same as a centre wire.
            s.radius = (1 - sine) / sine;
            s.discs.append({0, 0, s.radius, true});
            break;
        }
        case WireLayer::Kind::Round:
        case WireLayer::Kind::Warrington: {
            const int n = layer.count + layer.small;
            // A single wire with nothing below it is the centre wire, of radius 1.
            if (s.radius == 0 && n == 1) {
                s.discs.append({0, 0, 1, false});
                s.radius = 1;
                break;
            }
            const double sine = std::sin(pi / std::max(2, n));
            // Wires of radius r touch the core and each other when r = R·sin(π/n)/(1 − sin(π/n)).
            // Example: core 1 with six wires gives sin = 0.5, r = 1, centres at 2 and a new radius
            // of 3. With no core, the ring is sized so that n wires of radius 1 touch each other.
            double r = s.radius == 0 ? 1 : s.radius * sine / (1 - sine);
            double ring = s.radius == 0 ? r / sine : s.radius + r;
            if (layer.kind == WireLayer::Kind::Round) {
                for (int k = 0; k < n; ++k) {
                    const double a = offset + 2 * pi * k / n;
                    s.discs.append({ring * std::cos(a), ring * std::sin(a), r, false});
                }
                s.radius = ring + r;
                previousWire = r;
            } else {
                // Large and small wires alternate at 1.2 and 0.8 of the common radius, each
                // touching the core, and the strand grows by one large diameter. Example: a 6/6
                // layer on radius 3 has n = 12, r ≈ 1.047 and big ≈ 1.257, giving a new radius of
                // about 5.51.
                const double big = r * 1.2, little = r * 0.8;
                for (int k = 0; k < n; ++k) {
                    const double a = offset + 2 * pi * k / n;
                    const double rr = (k % 2) ? little : big;
                    const double cr = s.radius + rr;
                    s.discs.append({cr * std::cos(a), cr * std::sin(a), rr, false});
                }
                s.radius += 2 * big;
                previousWire = big;
            }
            break;
        }
        case WireLayer::Kind::Filler: {
            // Small wires in the valleys of the layer below.
            const double r = previousWire * 0.4;
            // Filler centres lie on the outer surface of the layer below, so the strand grows by
            // only one filler radius.
            const double ring = s.radius;
            const int n = std::max(1, layer.count);
            for (int k = 0; k < n; ++k) {
                const double a = pi / n + 2 * pi * k / n + (i % 2 ? 0 : pi / n);
                s.discs.append({ring * std::cos(a), ring * std::sin(a), r, false});
            }
            s.radius = ring + r;
            break;
        }
        case WireLayer::Kind::Wedge:
        case WireLayer::Kind::Zed: {
            // A shaped layer is at least 2.2 radii of the wire below thick, or 0.16 of the strand
            // radius when that is larger. The count fills the circumference at mid-thickness with
            // pieces about 1.15 thicknesses wide, with a minimum of 6, and the sectors together
            // cover the full turn.
            const double thickness = std::max(previousWire * 2.2, s.radius * 0.16);
            const double mid = s.radius + thickness / 2;
            const int n = std::max(6, int(std::round(2 * pi * mid / (thickness * 1.15))));
            for (int k = 0; k < n; ++k)
                s.shaped.append({s.radius, s.radius + thickness, offset + 2 * pi * k / n,
                                 2 * pi / n, layer.kind == WireLayer::Kind::Zed});
            s.radius += thickness;
            // Half the thickness serves as the wire radius for a following shaped or filler layer.
            previousWire = thickness / 2;
            break;
        }
        }
    }
    return s;
}

// Discs are scaled about the strand's centre, moved to (x, y) and tagged with number. Shaped wires
// only have their radii scaled, so they stay centred on (0, 0).
void place(SectionGeometry& out, const Strand& strand, double x, double y, double scale, int number)
{
    for (const SectionDisc& d : strand.discs)
        out.discs.append({x + d.x * scale, y + d.y * scale, d.r * scale, d.organic, number});
    for (ShapedWire w : strand.shaped) {
        w.inner *= scale;
        w.outer *= scale;
        out.shaped.append(w);
    }
}

// Centres of n equal circles of radius r laid around a core (n = 1: the circle itself;
// n = 7: one in the middle and six around it).
QList<std::pair<double, double>> ringCentres(int n, double r, double& outer)
{
    QList<std::pair<double, double>> centres;
    if (n == 1) {
        centres.append({0, 0});
        outer = r;
        return centres;
    }
    int around = n;
    if (n == 7) {
        centres.append({0, 0});
        around = 6;
    }
    // The ring radius r / sin(π/n) makes neighbouring circles touch; for seven circles, the middle
    // one fixes it at 2r. Example: n = 3 and r = 1 give centres 1.155 from the middle and outer =
    // 2.155.
    const double ring = n == 7 ? 2 * r : r / std::sin(pi / around);
    for (int k = 0; k < around; ++k) {
        const double a = pi / 2 + 2 * pi * k / around;
        centres.append({ring * std::cos(a), ring * std::sin(a)});
    }
    outer = ring + r;
    return centres;
}

} // namespace

std::optional<SectionFormula> parseSectionFormula(const QString& formula)
{
    const QString text = normalised(formula);
    int pos = 0;
    SectionFormula section;
    const auto outer = parseStrands(text, pos);
    if (!outer)
        return std::nullopt;
    section.outer = *outer;
    if (pos == text.size())
        return section;
    if (text.at(pos) != QLatin1Char('+'))
        return std::nullopt;
    ++pos;
    // A count before "о.с" is accepted but not kept, so "1о.с" and "7о.с" draw the same core.
    static const QRegularExpression organic(QStringLiteral("^\\d*о\\.?с$"));
    if (organic.match(QStringView(text).mid(pos)).hasMatch()) {
        section.core = SectionFormula::Core::Organic;
        return section;
    }
    const auto core = parseStrands(text, pos);
    // A metal core must end the text and cannot be triple-lay; "7х7(1+6)" gives seven core
    // strands.
    if (!core || pos != text.size() || core->units != 1)
        return std::nullopt;
    section.core = SectionFormula::Core::Metal;
    section.metalCore = *core;
    return section;
}

SectionGeometry sectionGeometry(const SectionFormula& formula)
{
    SectionGeometry out;
    const Strand strand = layOut(formula.outer.layers);
    const int n = formula.outer.strands;
    // One outer strand without a core, as in the closed ropes "1х(…)", is the strand itself at
    // scale 1, so its shaped wires are concentric with the section.
    if (n == 1 && formula.core == SectionFormula::Core::None) {
        place(out, strand, 0, 0, 1, 1);
    } else {
        // A unit is one strand, or (triple lay) a small rope of `units` strands.
        double unitRadius = strand.radius;
        // ringCentres overwrites unitRadius with the outer radius of one unit; for units = 1 that
        // is the strand radius again.
        const auto unitCentres = ringCentres(formula.outer.units, strand.radius, unitRadius);
        const double sine = n > 1 ? std::sin(pi / n) : 1;
        // The core gap is the space that n touching units leave free. Six units give sin = 0.5, a
        // core equal to one unit radius, and unit centres at twice that. With one strand and a
        // core, the gap is 0.
        const double core = n > 1 ? unitRadius * (1 / sine - 1) : 0;
        const double ring = core + unitRadius;
        // Each strand is drawn at 0.96 of its size about its own centre, leaving a small gap
        // between neighbours.
        const double gap = 0.96; // strands drawn slightly apart
        // Outer strands are numbered 1, 2, … in drawing order across all units; core strands get
        // 0.
        int number = 0;
        for (int k = 0; k < n; ++k) {
            const double a = pi / 2 + 2 * pi * k / n;
            const double ux = n > 1 ? ring * std::cos(a) : 0;
            const double uy = n > 1 ? ring * std::sin(a) : 0;
            for (const auto& [sx, sy] : unitCentres)
                place(out, strand, ux + sx * gap, uy + sy * gap, gap, ++number);
        }
        if (formula.core == SectionFormula::Core::Organic) {
            out.discs.append({0, 0, core * 0.94, true});
        } else if (formula.core == SectionFormula::Core::Metal) {
            const Strand coreStrand = layOut(formula.metalCore.layers);
            double outer = 0;
            const auto centres = ringCentres(formula.metalCore.strands, 1, outer);
            // The core layout, computed with radius 1, is scaled so its outer edge sits at 0.92 of
            // the core gap. Each core strand is divided by its own radius so it fills its scaled
            // circle.
            const double scale = core * 0.92 / outer;
            for (const auto& [cx, cy] : centres)
                place(out, coreStrand, cx * scale, cy * scale, scale / coreStrand.radius, 0);
        }
    }
    // Scale to an outer radius of 1.
    double extent = 0;
    // The reach is the farthest disc edge or shaped-wire outer radius; dividing by it makes the
    // outer radius 1. An empty layout has a reach of 0 and is returned unscaled.
    for (const SectionDisc& d : out.discs)
        extent = std::max(extent, std::hypot(d.x, d.y) + d.r);
    for (const ShapedWire& w : out.shaped)
        extent = std::max(extent, w.outer);
    if (extent > 0) {
        for (SectionDisc& d : out.discs) {
            d.x /= extent;
            d.y /= extent;
            d.r /= extent;
        }
        for (ShapedWire& w : out.shaped) {
            w.inner /= extent;
            w.outer /= extent;
        }
    }
    return out;
}

} // namespace tolvex::ropes
