#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// A table printed on A4 sheets: which way the paper turns, how much the table is
// reduced and where the pages break. The windows measure the texts (that needs
// fonts); the plan follows from the measurements. Millimetres throughout.
namespace tolvex::report
{

struct TableMeasurements {
    QList<qreal> columnWidths; // each column at full size, its padding included
    qreal headerHeight = 0;    // the header row at full size
    qreal rowHeight = 0;       // one table row at full size
    int rowCount = 0;
    QList<qreal> rowHeights; // each row at full size where rows differ; else every row is rowHeight
    bool landscape = false;  // the paper turned whatever the table's width
    qreal firstTop = 0;      // above the table on the first page (title, drawing)
    qreal laterTop = 0;      // above the table on the following pages (the title line)
    qreal bottom = 0;        // under the table on every page (notes, page number)
};

struct TablePlan {
    bool landscape = false; // the table is wider than a portrait page
    qreal scale = 1;        // < 1 when it is wider than a landscape page too
    QSizeF paper;           // A4 in the chosen orientation
    QRectF printable;       // the paper less its margins
    QList<int> pageStarts;  // the first row of each page; one page for an empty table
};

constexpr qreal tableMargin = 10.0;

// Portrait when the table fits its width (unless landscape is asked for), else
// landscape, reduced only when it is wider still; then as many rows on each page as
// fit under its top and the repeated header, above its bottom (at least one).
TablePlan planTable(const TableMeasurements& measured);

} // namespace tolvex::report
