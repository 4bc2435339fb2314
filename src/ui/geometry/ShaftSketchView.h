#pragma once

#include "core/geometry/Shaft.h"

#include <QFont>
#include <QWidget>
#include <vector>

class QPainter;

namespace tolvex
{

// Draws the shaft's sketch into `target` on any paint device (the window, the
// printed sheet, an SVG or PNG file), its labels in `font` at the device's
// resolution. A sketch larger than the target is scaled down whole.
void paintShaftSketch(QPainter& painter, const QRectF& target,
                      const std::vector<geometry::ShaftStep>& steps, const QFont& font);

// The sketch of the shaft window (PaintBox1): redrawn from the steps, scaled to the
// widget. Without steps (the table is at fault) it stays empty.
class ShaftSketchView : public QWidget
{
    Q_OBJECT
public:
    explicit ShaftSketchView(QWidget* parent = nullptr);

    void setSteps(const std::vector<geometry::ShaftStep>& steps);
    const std::vector<geometry::ShaftStep>& steps() const { return m_steps; }

    // Writes the sketch as drawn here: SVG for a name ending in ".svg", otherwise a
    // PNG picture at twice the widget's resolution. False when it can't be written.
    bool save(const QString& path, const QString& title) const;

    QSize sizeHint() const override { return {560, 220}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize exportSize() const;
    std::vector<geometry::ShaftStep> m_steps;
};

} // namespace tolvex
