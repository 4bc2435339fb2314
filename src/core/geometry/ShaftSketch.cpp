#include "core/geometry/ShaftSketch.h"

#include "core/common/NumberText.h"

#include <algorithm>
#include <array>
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

// Rows of labels on one side of the shaft (or below the chain of lengths), counted
// away from it. A label names a point (its anchor) on a line of the sketch; its
// leader runs from the anchor into a strip between the sketch and the first row,
// along one of the strip's tracks where the label had to move aside, and on to the
// label. A label goes where its box meets no other box, no extension line and no
// leader, its leader meets no box and no other leader on its track: as near its
// anchor as it can, a further row costing about as much as moving aside by most of
// its width.
class Band
{
public:
    static constexpr int Tracks = 3;

    // `from`: the sketch's edge the band starts at; `direction` -1 goes up, +1 down;
    // labels stay between `left` and `right`.
    Band(qreal from, qreal direction, qreal left, qreal right, const Sizes& z)
        : m_strip(from + direction * z.gap), m_trackStep(z.gap * 0.6),
          m_firstRow(m_strip + direction * (Tracks * m_trackStep + z.gap * 0.5)),
          m_direction(direction), m_left(left), m_right(right), m_z(z)
    {
    }

    // An extension line crossing every row at x.
    void addObstacle(qreal x) { m_obstacles.push_back(x); }

    struct Placed {
        QRectF box;
        QList<QLineF> leader;
    };
    // `from` is where the leader starts (the anchor's point on the sketch).
    Placed place(const QPointF& from, qreal width)
    {
        const qreal anchor = from.x();
        const qreal step = std::max<qreal>(width / 4, 1);
        const int slides = int(std::ceil((6 * width + 2 * m_z.th) / step));
        const int rows = std::max(used() + 1, 12);
        qreal bestCost = -1;
        int bestRow = -1, bestTrack = 0;
        qreal bestCentre = anchor;
        const auto search = [&](int firstRow, int lastRow, int slideCount) {
            for (int r = firstRow; r <= lastRow; ++r) {
                const qreal rowCost = r * width;
                if (bestCost >= 0 && rowCost >= bestCost)
                    break;
                for (int k = 0; k <= slideCount; ++k) {
                    const qreal slide = k * step;
                    if (bestCost >= 0 && rowCost + slide >= bestCost)
                        break;
                    for (qreal centre : {anchor + slide, anchor - slide}) {
                        const int track = fits(r, centre, width, anchor);
                        if (track >= 0) {
                            bestCost = rowCost + slide;
                            bestRow = r;
                            bestTrack = track;
                            bestCentre = centre;
                            break;
                        }
                    }
                }
            }
        };
        search(0, rows - 1, slides);
        // Nothing free nearby: a row of its own beyond all others, as near as can be.
        if (bestRow < 0)
            search(used(), used(), slides * 20);
        if (bestRow < 0) {
            // Still nothing: the leader will cross other labels (a layout to avoid).
            bestRow = used();
            ++m_forced;
        }
        return take(from, bestRow, bestCentre, width, bestTrack);
    }

    int used() const { return int(m_rows.size()); }
    int forced() const { return m_forced; }
    // The edge of the band away from the sketch.
    qreal outerEdge() const { return rowEdge(used()); }

private:
    struct Span {
        qreal left, right;
        bool overlaps(qreal l, qreal r) const { return right >= l && left <= r; }
    };

    // The row's edge towards the sketch.
    qreal rowEdge(int row) const { return m_firstRow + m_direction * row * (m_z.th + m_z.gap); }

    // The track the leader takes (0 when it goes straight), or -1 when the label does
    // not fit there.
    int fits(int row, qreal centre, qreal width, qreal anchor) const
    {
        const qreal left = centre - width / 2 - m_z.pad, right = centre + width / 2 + m_z.pad;
        if (centre - width / 2 < m_left || centre + width / 2 > m_right)
            return -1;
        for (qreal x : m_obstacles)
            if (x >= left && x <= right)
                return -1;
        if (row < used())
            for (const Span& s : m_rows[std::size_t(row)])
                if (s.overlaps(left, right))
                    return -1;
        // The leader passes the rows before the label's at its centre.
        for (int r = 0; r < row && r < used(); ++r)
            for (const Span& s : m_boxes[std::size_t(r)])
                if (s.overlaps(centre - m_z.pad, centre + m_z.pad))
                    return -1;
        if (centre == anchor)
            return 0;
        const Span jog{std::min(anchor, centre), std::max(anchor, centre)};
        for (int track = 0; track < Tracks; ++track) {
            bool free = true;
            for (const Span& s : m_jogs[std::size_t(track)])
                free = free && !s.overlaps(jog.left - m_z.pad, jog.right + m_z.pad);
            if (free)
                return track;
        }
        return -1;
    }

    Placed take(const QPointF& from, int row, qreal centre, qreal width, int track)
    {
        if (used() <= row) {
            m_rows.resize(std::size_t(row) + 1);
            m_boxes.resize(std::size_t(row) + 1);
        }
        const qreal edge = rowEdge(row);
        const qreal top = m_direction > 0 ? edge : edge - m_z.th;
        Placed p;
        p.box = QRectF(centre - width / 2, top, width, m_z.th);
        const Span box{p.box.left(), p.box.right()};
        m_rows[std::size_t(row)].push_back(box);
        m_boxes[std::size_t(row)].push_back(box);
        for (int r = 0; r < row; ++r)
            m_rows[std::size_t(r)].push_back({centre, centre});
        if (centre == from.x()) {
            p.leader << QLineF(from, QPointF(centre, edge));
        } else {
            m_jogs[std::size_t(track)].push_back(
                {std::min(from.x(), centre), std::max(from.x(), centre)});
            const qreal y = m_strip + m_direction * track * m_trackStep;
            p.leader << QLineF(from, QPointF(from.x(), y)) << QLineF(from.x(), y, centre, y)
                     << QLineF(centre, y, centre, edge);
        }
        return p;
    }

    qreal m_strip;     // the first track, where leaders move aside
    qreal m_trackStep; // between tracks
    qreal m_firstRow;  // the first row's edge towards the sketch
    qreal m_direction; // -1: rows go up, +1: rows go down
    qreal m_left, m_right;
    const Sizes& m_z;
    std::vector<std::vector<Span>> m_rows;  // boxes and leaders in each row
    std::vector<std::vector<Span>> m_boxes; // boxes only
    std::array<std::vector<Span>, Tracks> m_jogs;
    std::vector<qreal> m_obstacles;
    int m_forced = 0;
};

// One step as drawn.
struct DrawnStep {
    qreal x0, x1; // ends along the axis
    qreal r0, r1; // drawn radii at the ends
    qreal bore;   // drawn bore radius
    qreal radiusAt(qreal x) const { return x1 == x0 ? r0 : r0 + (r1 - r0) * (x - x0) / (x1 - x0); }
};

// A vertical line in pieces, broken where it would run through a label.
QList<QLineF> brokenAround(const QLineF& line, const QList<SketchLabel>& labels, qreal pad)
{
    qreal from = std::min(line.y1(), line.y2());
    const qreal to = std::max(line.y1(), line.y2());
    const qreal x = line.x1();
    std::vector<std::pair<qreal, qreal>> cuts;
    for (const SketchLabel& l : labels)
        if (x > l.box.left() - pad && x < l.box.right() + pad && l.box.bottom() > from &&
            l.box.top() < to)
            cuts.push_back({l.box.top() - pad, l.box.bottom() + pad});
    std::sort(cuts.begin(), cuts.end());
    QList<QLineF> pieces;
    for (const auto& [top, bottom] : cuts) {
        if (top > from)
            pieces << QLineF(x, from, x, top);
        from = std::max(from, bottom);
    }
    if (to > from)
        pieces << QLineF(x, from, x, to);
    return pieces;
}

// `clean` tells whether every label found a place clear of the others' leaders.
ShaftSketchLayout build(const std::vector<ShaftStep>& steps, qreal scale, qreal areaWidth,
                        const Sizes& z, const SketchMetrics& metrics, QChar decimalPoint,
                        bool* clean)
{
    int forced = 0;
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
    // Labels keep within the area's width, the shaft in its middle.
    const qreal margin = std::max<qreal>((areaWidth - end) / 2 - z.line, 0);
    const qreal left = -margin, right = end + margin;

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

    // Diameters above the shaft: a dimension line across the step where its label
    // names it (a cone has one near each end), the label in the rows above.
    Band above(-maxR, -1, left, right, z);
    const auto diameter = [&](qreal at, qreal radius, long double value) {
        const QString text = diameterText(value, decimalPoint);
        const Band::Placed p = above.place(QPointF(at, -radius), width(text));
        out.labels << SketchLabel{text, p.box};
        out.dimensions << SketchDimension{QLineF(at, -radius, at, radius)};
        out.thinLines << p.leader;
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnStep& d = drawn[i];
        const ShaftStep& s = steps[i];
        if (s.kind == StepKind::Cone) {
            const qreal inset = std::min((d.x1 - d.x0) * 0.2, z.th * 0.5);
            diameter(d.x0 + inset, d.radiusAt(d.x0 + inset), s.d1);
            diameter(d.x1 - inset, d.radiusAt(d.x1 - inset), s.d2);
        } else {
            diameter((d.x0 + d.x1) / 2, d.r0, s.d1);
        }
    }

    // Below the shaft, top to bottom: the bores' labels, the chain of step lengths
    // (lengths too long for their step in rows under it), the total length.
    std::vector<qreal> jointBottom; // where an extension line leaves the contour
    for (std::size_t i = 0; i <= drawn.size(); ++i) {
        const qreal left = i > 0 ? drawn[i - 1].r1 : 0;
        const qreal right = i < drawn.size() ? drawn[i].r0 : 0;
        jointBottom.push_back(std::max(left, right) + z.gap);
    }
    Band bores(maxR, +1, left, right, z);
    for (const DrawnStep& d : drawn)
        bores.addObstacle(d.x0);
    bores.addObstacle(end);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnStep& d = drawn[i];
        if (d.bore <= 0)
            continue;
        const QString text = diameterText(steps[i].bore, decimalPoint);
        const qreal at = d.x0 + (d.x1 - d.x0) * 0.75;
        const Band::Placed p = bores.place(QPointF(at, d.bore), width(text));
        out.labels << SketchLabel{text, p.box};
        out.thinLines << p.leader;
    }
    forced += above.forced() + bores.forced();
    qreal next = bores.used() ? bores.outerEdge() : maxR + 2 * z.gap;

    const auto dimensionRow = [&](qreal top, qreal left, qreal right, const QString& text,
                                  bool label) {
        const qreal line = top + z.th + z.gap * 0.6;
        out.dimensions << SketchDimension{QLineF(left, line, right, line)};
        if (label) {
            const qreal w = width(text), mid = (left + right) / 2;
            out.labels << SketchLabel{text, QRectF(mid - w / 2, top, w, z.th)};
        }
        return line;
    };

    QList<QLineF> extension;
    if (drawn.size() > 1) {
        // Lengths that fit between their extension lines stand above the chain; the
        // others go into rows below it with a leader to their step.
        const qreal chainLine = next + z.th + z.gap * 0.6;
        Band overflow(chainLine, +1, left, right, z);
        overflow.addObstacle(0);
        overflow.addObstacle(end);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const DrawnStep& d = drawn[i];
            const QString text = n(steps[i].length);
            const qreal w = width(text);
            const bool fits = w + 2 * z.gap <= d.x1 - d.x0;
            dimensionRow(next, d.x0, d.x1, text, fits);
            if (fits)
                continue;
            const Band::Placed p = overflow.place(QPointF((d.x0 + d.x1) / 2, chainLine), w);
            out.labels << SketchLabel{text, p.box};
            out.thinLines << p.leader;
        }
        for (std::size_t i = 1; i < drawn.size(); ++i)
            extension << QLineF(drawn[i].x0, jointBottom[i], drawn[i].x0, chainLine + z.gap * 0.6);
        next = overflow.used() ? overflow.outerEdge() : chainLine + z.gap * 1.5;
        forced += overflow.forced();
    }
    const qreal totalLine = dimensionRow(next, 0, end, n(totalLength), true);
    extension << QLineF(0, jointBottom.front(), 0, totalLine + z.overshoot * 0.5)
              << QLineF(end, jointBottom.back(), end, totalLine + z.overshoot * 0.5);
    // Where a label could not keep clear of an extension line, the line gives way.
    for (const QLineF& l : extension)
        out.thinLines << brokenAround(l, out.labels, z.pad / 2);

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
    *clean = forced == 0;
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
    // The largest scale at which the sketch fits the area with every label clear of
    // the others: the one that fills the width, or a step smaller each try, down to
    // the scale at which the largest step is drawn at its minimum height (labels and
    // their rows change with the scale, so each try is a layout of its own). When
    // none fits, the clear one that overflows least.
    const auto overflow = [&area](const ShaftSketchLayout& l) {
        return std::max(l.bounds.width() / area.width(), l.bounds.height() / area.height());
    };
    const qreal widest =
        std::max<qreal>(area.width() - 2 * (z.overshoot + z.line), 1) / qreal(total);
    const qreal smallest = std::min(widest * 0.6, z.minHeight / qreal(largest));
    bool clean = false;
    ShaftSketchLayout layout = build(steps, widest, area.width(), z, metrics, decimalPoint, &clean);
    for (qreal scale = widest * 0.93; (!clean || overflow(layout) > 1) && scale >= smallest;
         scale *= 0.93) {
        bool triedClean = false;
        ShaftSketchLayout tried =
            build(steps, scale, area.width(), z, metrics, decimalPoint, &triedClean);
        if ((triedClean && !clean) || (triedClean == clean && overflow(tried) < overflow(layout))) {
            layout = std::move(tried);
            clean = triedClean;
        }
    }
    translate(layout, QPointF(area.width() / 2, area.height() / 2) - layout.bounds.center());
    return layout;
}

} // namespace tolvex::geometry
