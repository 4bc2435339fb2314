#pragma once

#include "core/geometry/Shaft.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

// The shaft's sketch as lines and labels, laid out for a drawing area: the shaft
// to scale along its axis (each step at least a minimum height, so a long thin
// shaft stays readable), its bores as hidden lines, the centre line, a diameter
// dimension for each step (two for a cone, one at each end) with its label above
// the shaft, each bore's diameter below it, and under everything a chain of the
// step lengths and the total length. Labels never overlap each other or a line
// they do not belong to: where one does not fit it moves to a further row with a
// leader line to what it names.
//
// Units are those of the device the sketch is drawn on (pixels); the text sizes
// come from the caller, who measures with the font the sketch is drawn in.
namespace tolvex::geometry
{

struct SketchMetrics {
    std::function<qreal(const QString&)> textWidth;
    qreal textHeight = 12;
};

// A dimension: the line between its two ends, arrowheads at both ends.
struct SketchDimension {
    QLineF line;
};

struct SketchLabel {
    QString text;
    QRectF box;
};

struct ShaftSketchLayout {
    QRectF bounds;           // what the sketch covers (includes every element)
    QList<QPointF> outline;  // the closed outer contour, clockwise from the left end's top
    QList<QLineF> edges;     // visible edges inside the contour (the joints of steps)
    QList<QLineF> hidden;    // the bores (drawn dashed)
    QLineF axis;             // the centre line (dash-dot)
    QList<QLineF> thinLines; // extension lines and leaders
    QList<SketchDimension> dimensions;
    QList<SketchLabel> labels;
    qreal scale = 0;     // drawing units per mm along the axis
    qreal arrowSize = 0; // the arrowheads' length
    qreal lineWidth = 0; // the contour's width; thin lines are half of it
};

// Lays the sketch out for an area of `area` (the result's bounds lie inside it when
// the area is large enough; otherwise the caller scales the whole sketch down).
// Empty for no steps.
ShaftSketchLayout layoutShaftSketch(const std::vector<ShaftStep>& steps, const QSizeF& area,
                                    const SketchMetrics& metrics, QChar decimalPoint);

} // namespace tolvex::geometry
