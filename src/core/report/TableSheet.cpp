#include "core/report/TableSheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvex::report
{

TablePlan planTable(const TableMeasurements& m)
{
    const QSizeF a4(210.0, 297.0);
    const qreal width = std::accumulate(m.columnWidths.begin(), m.columnWidths.end(), 0.0);
    TablePlan plan;
    plan.landscape = width > a4.width() - 2 * tableMargin;
    plan.paper = plan.landscape ? a4.transposed() : a4;
    plan.printable = QRectF(tableMargin, tableMargin, plan.paper.width() - 2 * tableMargin,
                            plan.paper.height() - 2 * tableMargin);
    if (width > plan.printable.width())
        plan.scale = plan.printable.width() / width;

    const qreal row = m.rowHeight * plan.scale;
    const qreal header = m.headerHeight * plan.scale;
    auto rowsUnder = [&](qreal top) {
        const qreal room = plan.printable.height() - top - m.bottom - header;
        return row > 0 ? std::max(1, int(std::floor(room / row + 1e-9))) : m.rowCount;
    };
    int next = 0;
    plan.pageStarts << 0;
    next += rowsUnder(m.firstTop);
    while (next < m.rowCount) {
        plan.pageStarts << next;
        next += rowsUnder(m.laterTop);
    }
    return plan;
}

} // namespace tolvex::report
