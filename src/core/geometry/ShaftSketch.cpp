#include "core/geometry/ShaftSketch.h"

#include "core/common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace tolvex::geometry
{

namespace
{

// Sizes of the sketch, all from the text height.
struct Sizes {
    explicit Sizes(qreal textHeight)
        : th(textHeight), gap(th * 0.35), pad(th * 0.3), arrow(th * 0.55), minHeight(th),
          overshoot(th * 0.6), line(std::max<qreal>(1.0, th / 7))
    {
    }
    qreal th;        // text height
    qreal gap;       // between a row of labels and what it stands beside
    qreal pad;       // between two labels in a row
    qreal arrow;     // arrowhead length
    qreal minHeight; // the smallest drawn diameter of a step
    qreal overshoot; // centre line and extension lines beyond what they mark
    qreal line;      // contour width
};

// Rows of labels beside the shaft. Each row keeps what covers it along the axis:
// label boxes, and the points where leader and extension lines cross it. A label
// goes into the first row where neither its box nor its leader meets anything.
class Rows
{
public:
    explicit Rows(qreal pad) : m_pad(pad) {}

    // A line crossing every row at x (an extension line).
    void blockEverywhere(qreal x) { m_everywhere.push_back(x); }
    // A line crossing the first `count` rows at x.
    void block(int count, qreal x)
    {
        for (int r = 0; r < count; ++r)
            row(r).push_back({x, x});
    }

    // The row for a label spanning [left, right] whose leader runs at `anchor` through
    // the rows before it.
    int place(qreal left, qreal right, qreal anchor)
    {
        for (int r = 0;; ++r) {
            if (!isFree(r, left - m_pad, right + m_pad))
                continue;
            bool leaderFree = true;
            for (int j = 0; j < r && leaderFree; ++j)
                leaderFree = isFree(j, anchor, anchor);
            if (!leaderFree)
                continue;
            row(r).push_back({left, right});
            block(r, anchor);
            m_used = std::max(m_used, r + 1);
            return r;
        }
    }
    int used() const { return m_used; }

private:
    struct Span {
        qreal left, right;
    };
    std::vector<Span>& row(int r)
    {
        if (int(m_rows.size()) <= r)
            m_rows.resize(std::size_t(r) + 1);
        return m_rows[std::size_t(r)];
    }
    bool isFree(int r, qreal left, qreal right)
    {
        for (const Span& s : row(r))
            if (s.right >= left && s.left <= right)
                return false;
        for (qreal x : m_everywhere)
            if (x >= left && x <= right)
                return false;
        return true;
    }

    qreal m_pad;
    std::vector<std::vector<Span>> m_rows;
    std::vector<qreal> m_everywhere;
    int m_used = 0;
};

// One step as drawn.
struct DrawnStep {
    qreal x0, x1; // ends along the axis
    qreal r0, r1; // drawn radii at the ends
    qreal bore;   // drawn bore radius
    qreal radiusAt(qreal x) const { return x1 == x0 ? r0 : r0 + (r1 - r0) * (x - x0) / (x1 - x0); }
};

struct Labelled {
    QString text;
    qreal anchor; // x of the line the label names
    qreal y;      // where that line meets the shaft (its outline or bore line)
};

ShaftSketchLayout build(const std::vector<ShaftStep>& steps, qreal scale, const Sizes& z,
                        const SketchMetrics& metrics, QChar decimalPoint)
{
    const auto n = [decimalPoint](long double v) { return formatGeneral(v, decimalPoint); };
    const auto width = [&metrics](const QString& s) { return metrics.textWidth(s); };
    ShaftSketchLayout out;
    out.scale = scale;
    out.arrowSize = z.arrow;
    out.lineWidth = z.line;

    // The steps to scale; a step drawn thinner than the minimum gets the minimum,
    // its bore in proportion.
    std::vector<DrawnStep> drawn;
    qreal x = 0, maxR = 0;
    long double totalLength = 0;
    for (const ShaftStep& s : steps) {
        totalLength += s.length;
        const qreal d1 = std::max(qreal(s.leftDiameter()) * scale, z.minHeight);
        const qreal d2 = std::max(qreal(s.rightDiameter()) * scale, z.minHeight);
        const qreal factor = std::min(d1 / qreal(s.leftDiameter()), d2 / qreal(s.rightDiameter()));
        const qreal x1 = x + qreal(s.length) * scale;
        drawn.push_back({x, x1, d1 / 2, d2 / 2, qreal(s.bore) * factor / 2});
        maxR = std::max({maxR, d1 / 2, d2 / 2});
        x = x1;
    }
    const qreal end = x;

    // Contour: along the top left to right, back along the bottom.
    for (const DrawnStep& d : drawn)
        out.outline << QPointF(d.x0, -d.r0) << QPointF(d.x1, -d.r1);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        out.outline << QPointF(it->x1, it->r1) << QPointF(it->x0, it->r0);

    // Joints: the edge of the smaller face is seen unless two equal cylinders meet;
    // a change of bore behind it is a hidden line.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const DrawnStep &a = drawn[i - 1], &b = drawn[i];
        const qreal j = b.x0;
        const qreal small = std::min(a.r1, b.r0);
        const bool smooth = steps[i - 1].kind == StepKind::Cylinder &&
                            steps[i].kind == StepKind::Cylinder && a.r1 == b.r0;
        if (!smooth)
            out.edges << QLineF(j, -small, j, small);
        const qreal boreHigh = std::max(a.bore, b.bore), boreLow = std::min(a.bore, b.bore);
        if (boreHigh > boreLow) {
            const qreal from = smooth ? boreLow : std::max(boreLow, small);
            if (boreHigh > from)
                out.hidden << QLineF(j, -boreHigh, j, -from) << QLineF(j, from, j, boreHigh);
        }
    }
    for (const DrawnStep& d : drawn)
        if (d.bore > 0)
            out.hidden << QLineF(d.x0, -d.bore, d.x1, -d.bore)
                       << QLineF(d.x0, d.bore, d.x1, d.bore);
    out.axis = QLineF(-z.overshoot, 0, end + z.overshoot, 0);

    const qreal rowStep = z.th + z.gap;

    // Diameters above the shaft: a dimension line across the step, carried up to its
    // label. A cone has one near each end.
    std::vector<Labelled> diameters;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnStep& d = drawn[i];
        const ShaftStep& s = steps[i];
        if (s.kind == StepKind::Cone) {
            const qreal inset = std::min((d.x1 - d.x0) * 0.2, z.th * 0.5);
            const std::pair<qreal, long double> ends[] = {{d.x0 + inset, s.d1},
                                                          {d.x1 - inset, s.d2}};
            for (const auto& [at, value] : ends)
                diameters.push_back({diameterText(value, decimalPoint), at, -d.radiusAt(at)});
        } else {
            const qreal at = (d.x0 + d.x1) / 2;
            diameters.push_back({diameterText(s.d1, decimalPoint), at, -d.r0});
        }
    }
    Rows above(z.pad);
    const qreal aboveBase = -maxR - 2 * z.gap; // bottom of the first row
    for (const Labelled& l : diameters) {
        const qreal w = width(l.text);
        const int r = above.place(l.anchor - w / 2, l.anchor + w / 2, l.anchor);
        const qreal bottom = aboveBase - r * rowStep;
        out.labels << SketchLabel{l.text, QRectF(l.anchor - w / 2, bottom - z.th, w, z.th)};
        out.dimensions << SketchDimension{QLineF(l.anchor, l.y, l.anchor, -l.y)};
        out.thinLines << QLineF(l.anchor, l.y, l.anchor, bottom);
    }

    // Below the shaft, top to bottom: the bores' labels, the chain of step lengths
    // (with a further row for lengths too long for their step), the total length.
    const qreal belowBase = maxR + 2 * z.gap;
    Rows bores(z.pad);
    for (const DrawnStep& d : drawn)
        bores.blockEverywhere(d.x0);
    bores.blockEverywhere(end);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnStep& d = drawn[i];
        if (d.bore <= 0)
            continue;
        const QString text = diameterText(steps[i].bore, decimalPoint);
        const qreal at = d.x0 + (d.x1 - d.x0) * 0.75;
        const qreal w = width(text);
        const int r = bores.place(at - w / 2, at + w / 2, at);
        const qreal top = belowBase + r * rowStep;
        out.labels << SketchLabel{text, QRectF(at - w / 2, top, w, z.th)};
        out.thinLines << QLineF(at, d.bore, at, top);
    }
    qreal next = belowBase + bores.used() * rowStep;

    // Extension lines from the shaft's bottom at every joint and at both ends.
    std::vector<qreal> jointBottom;
    for (std::size_t i = 0; i <= drawn.size(); ++i) {
        const qreal left = i > 0 ? drawn[i - 1].r1 : 0;
        const qreal right = i < drawn.size() ? drawn[i].r0 : 0;
        jointBottom.push_back(std::max(left, right) + z.gap);
    }
    const auto dimensionRow = [&](qreal top, qreal left, qreal right, const QString& text,
                                  bool labelFits) {
        const qreal line = top + z.th + z.gap * 0.6;
        out.dimensions << SketchDimension{QLineF(left, line, right, line)};
        if (labelFits) {
            const qreal w = width(text), mid = (left + right) / 2;
            out.labels << SketchLabel{text, QRectF(mid - w / 2, top, w, z.th)};
        }
        return line;
    };

    if (drawn.size() > 1) {
        // Lengths that fit between their extension lines stand above the chain; the
        // others go into rows below it with a leader to their step.
        const qreal chainLine = next + z.th + z.gap * 0.6;
        Rows overflow(z.pad);
        overflow.blockEverywhere(0);
        overflow.blockEverywhere(end);
        const qreal overflowBase = chainLine + z.gap * 1.5;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const DrawnStep& d = drawn[i];
            const QString text = n(steps[i].length);
            const qreal w = width(text);
            const bool fits = w + 2 * z.gap <= d.x1 - d.x0;
            dimensionRow(next, d.x0, d.x1, text, fits);
            if (fits)
                continue;
            const qreal mid = (d.x0 + d.x1) / 2;
            const int r = overflow.place(mid - w / 2, mid + w / 2, mid);
            const qreal top = overflowBase + r * rowStep;
            out.labels << SketchLabel{text, QRectF(mid - w / 2, top, w, z.th)};
            out.thinLines << QLineF(mid, chainLine, mid, top);
        }
        for (std::size_t i = 1; i < drawn.size(); ++i)
            out.thinLines << QLineF(drawn[i].x0, jointBottom[i], drawn[i].x0,
                                    chainLine + z.overshoot * 0.5);
        next = overflowBase + overflow.used() * rowStep;
    }
    const qreal totalLine = dimensionRow(next, 0, end, n(totalLength), true);
    out.thinLines << QLineF(0, jointBottom.front(), 0, totalLine + z.overshoot * 0.5)
                  << QLineF(end, jointBottom.back(), end, totalLine + z.overshoot * 0.5);

    // Everything the sketch covers.
    QRectF bounds;
    const auto add = [&bounds](const QRectF& r) {
        bounds = bounds.isNull() ? r.normalized() : bounds.united(r.normalized());
    };
    for (const QPointF& p : out.outline)
        add(QRectF(p, QSizeF(0, 0)));
    add(QRectF(out.axis.p1(), out.axis.p2()));
    for (const QLineF& l : out.thinLines)
        add(QRectF(l.p1(), l.p2()));
    for (const SketchDimension& d : out.dimensions)
        add(QRectF(d.line.p1(), d.line.p2()));
    for (const SketchLabel& l : out.labels)
        add(l.box);
    out.bounds = bounds.adjusted(-z.line, -z.line, z.line, z.line);
    return out;
}

void translate(ShaftSketchLayout& s, const QPointF& by)
{
    s.bounds.translate(by);
    for (QPointF& p : s.outline)
        p += by;
    for (QList<QLineF>* lines : {&s.edges, &s.hidden, &s.thinLines})
        for (QLineF& l : *lines)
            l.translate(by);
    s.axis.translate(by);
    for (SketchDimension& d : s.dimensions)
        d.line.translate(by);
    for (SketchLabel& l : s.labels)
        l.box.translate(by);
}

} // namespace

ShaftSketchLayout layoutShaftSketch(const std::vector<ShaftStep>& steps, const QSizeF& area,
                                    const SketchMetrics& metrics, QChar decimalPoint)
{
    if (steps.empty())
        return {};
    const Sizes z(metrics.textHeight);
    long double total = 0, largest = 0;
    for (const ShaftStep& s : steps) {
        total += s.length;
        largest = std::max({largest, s.leftDiameter(), s.rightDiameter()});
    }
    // Start from the scale that fills the width, then shrink until the sketch fits
    // both ways (labels and rows change with the scale, so a few rounds).
    qreal scale = std::max<qreal>(area.width() - 2 * (z.overshoot + z.line), 1) / qreal(total);
    ShaftSketchLayout layout = build(steps, scale, z, metrics, decimalPoint);
    for (int round = 0; round < 8; ++round) {
        const qreal shaftWidth = qreal(total) * scale;
        const qreal shaftHeight = std::max(qreal(largest) * scale, z.minHeight);
        qreal next = scale;
        if (layout.bounds.width() > area.width())
            next = std::min(next,
                            (area.width() - (layout.bounds.width() - shaftWidth)) / qreal(total));
        if (layout.bounds.height() > area.height() && qreal(largest) * scale > z.minHeight)
            next = std::min(next, (area.height() - (layout.bounds.height() - shaftHeight)) /
                                      qreal(largest));
        if (!(next < scale) || next <= 0)
            break;
        scale = next;
        layout = build(steps, scale, z, metrics, decimalPoint);
    }
    translate(layout, QPointF(area.width() / 2, area.height() / 2) - layout.bounds.center());
    return layout;
}

} // namespace tolvex::geometry
