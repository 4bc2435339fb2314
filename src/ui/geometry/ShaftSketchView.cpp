/*
 * Draws a shaft sketch from its steps, and shows or saves it. paintShaftSketch asks
 * layoutShaftSketch for all geometry in the target's coordinates, measuring labels with the given
 * font on the painter's device. It then draws the outline and edges, dashed hidden lines, the
 * chain-dashed axis, thin lines, dimensions with arrowheads and labels, each with its own pen.
 * ShaftSketchView keeps a copy of the steps and paints on white inside a margin. save reuses the
 * same function for an SVG or a double-resolution PNG, so screen and file share one drawing path.
 */
#include "ui/geometry/ShaftSketchView.h"

#include "core/common/NumberText.h"
#include "core/geometry/ShaftSketch.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cmath>

namespace tolvex
{

using namespace geometry;

namespace
{

// Applied on each side: a 560×220 widget gives a 548×208 target.
constexpr int Margin = 6;

// A filled arrowhead with its tip at `tip`, pointing away from `from`.
void arrowhead(QPainter& p, const QPointF& from, const QPointF& tip, qreal length)
{
    const QLineF back(tip, from);
    // A zero-length line has no direction, so no head is drawn.
    if (back.length() <= 0)
        return;
    // unit points from the tip back toward `from`, so the base sits `length` behind the tip, on
    // the dimension line.
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * length;
    // The head is 0.6×length wide: length 10 puts the base 10 behind the tip and its corners 3 to
    // either side.
    const qreal half = length * 0.3;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(base + normal * half);
    head.lineTo(base - normal * half);
    head.closeSubpath();
    // Filled with the pen's colour, so the head matches its line.
    p.fillPath(head, p.pen().color());
}

} // namespace

void paintShaftSketch(QPainter& p, const QRectF& target, const std::vector<ShaftStep>& steps,
                      const QFont& font)
{
    if (steps.empty() || target.isEmpty())
        return;
    // Measuring on the painter's device makes label sizes match that device's resolution, whether
    // screen, image or SVG.
    const QFontMetricsF fm(font, p.device());
    const SketchMetrics metrics{[&fm](const QString& s) { return fm.horizontalAdvance(s); },
                                fm.height()};
    const ShaftSketchLayout s =
        layoutShaftSketch(steps, target.size(), metrics, systemDecimalPoint());

    p.save();
    p.translate(target.topLeft());
    const QRectF room(QPointF(), target.size());
    if (!room.contains(s.bounds)) {
        // Too small a target: the whole sketch, labels too, scaled down about its middle.
        const qreal k =
            std::min(room.width() / s.bounds.width(), room.height() / s.bounds.height());
        p.translate(room.center());
        p.scale(k, k);
        p.translate(-s.bounds.center());
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);

    const qreal thick = s.lineWidth, thin = s.lineWidth / 2;
    QPen contour(Qt::black, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(contour);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF(s.outline));
    for (const QLineF& l : s.edges)
        p.drawLine(l);

    QPen hidden(Qt::black, thin, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are in pen widths, so the pattern scales with the line.
    hidden.setDashPattern({8, 5});
    p.setPen(hidden);
    for (const QLineF& l : s.hidden)
        p.drawLine(l);

    QPen axis(QColor(40, 40, 40), thin, Qt::CustomDashLine, Qt::FlatCap);
    // Long dash, gap, short dash, gap: the chain line of an axis.
    axis.setDashPattern({24, 5, 3, 5});
    p.setPen(axis);
    p.drawLine(s.axis);

    QPen fine(Qt::black, thin, Qt::SolidLine, Qt::FlatCap);
    p.setPen(fine);
    for (const QLineF& l : s.thinLines)
        p.drawLine(l);
    for (const SketchDimension& d : s.dimensions) {
        p.drawLine(d.line);
        // An arrow is at most a third of its line, so two heads fit on short dimensions: a line of
        // 12 with arrowSize 6 gets arrows of 4.
        const qreal arrow = std::min(s.arrowSize, d.line.length() / 3);
        // Both tips sit at the line's ends and point outward from its centre.
        arrowhead(p, d.line.center(), d.line.p1(), arrow);
        arrowhead(p, d.line.center(), d.line.p2(), arrow);
    }
    for (const SketchLabel& l : s.labels)
        p.drawText(l.box, Qt::AlignCenter | Qt::TextDontClip, l.text);
    // Undoes the translation and scaling, so the caller's painter comes back unchanged.
    p.restore();
}

ShaftSketchView::ShaftSketchView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills the whole rect with white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShaftSketchView::setSteps(const std::vector<ShaftStep>& steps)
{
    m_steps = steps;
    update();
}

void ShaftSketchView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintShaftSketch(p, QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin), m_steps, font());
}

QSize ShaftSketchView::exportSize() const
{
    // Before the widget has been laid out its size can be empty, and the 560×220 size hint is used
    // instead.
    return size().isEmpty() ? sizeHint() : size();
}

bool ShaftSketchView::save(const QString& path, const QString& title) const
{
    // Without steps there is nothing to draw, and no file is written.
    if (m_steps.empty())
        return false;
    const QSize size = exportSize();
    const QRectF target = QRectF(QPointF(), size).adjusted(Margin, Margin, -Margin, -Margin);
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        // A view box equal to the size makes one SVG unit one pixel of the widget.
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(title);
        QPainter p;
        if (!p.begin(&svg))
            return false;
        p.fillRect(QRect(QPoint(), size), Qt::white);
        paintShaftSketch(p, target, m_steps, font());
        // A file that ends up empty counts as a failure even when painting ended normally.
        return p.end() && QFileInfo(path).size() > 0;
    }
    // With twice the pixels and a device pixel ratio of 2, the painter still works in the widget's
    // logical size: 560×220 becomes a 1120×440 image.
    QImage image(size * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        // The painter must end before the image is saved, hence the inner scope.
        QPainter p(&image);
        paintShaftSketch(p, target, m_steps, font());
    }
    // Stored as a text entry named "Title" in the PNG.
    image.setText(QStringLiteral("Title"), title);
    return image.save(path, "PNG");
}

} // namespace tolvex
