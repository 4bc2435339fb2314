#include "core/report/TableSheet.h"

#include <numeric>

namespace tolvex::report
{

// Chooses the paper's orientation and the table's scale, then walks the rows to find where each
// page starts.
TablePlan planTable(const TableMeasurements& m)
{
    const QSizeF a4(210.0, 297.0);
    const qreal width = std::accumulate(m.columnWidths.begin(), m.columnWidths.end(), 0.0);
    TablePlan plan;
    // A portrait printable width is 190 mm.
    plan.landscape = m.landscape || width > a4.width() - 2 * tableMargin;
    plan.paper = plan.landscape ? a4.transposed() : a4;
    plan.printable = QRectF(tableMargin, tableMargin, plan.paper.width() - 2 * tableMargin,
                            plan.paper.height() - 2 * tableMargin);
    // For example, a 300 mm table on the 277 mm landscape width gets a scale of about 0,923.
    if (width > plan.printable.width())
        plan.scale = plan.printable.width() / width;

    const qreal header = m.headerHeight * plan.scale;
    auto height = [&](int row) {
        // A row past the end of rowHeights counts as height 0.
        return (m.rowHeights.isEmpty() ? m.rowHeight : m.rowHeights.value(row)) * plan.scale;
    };
    int next = 0;
    qreal top = m.firstTop;
    plan.pageStarts << 0;
    for (;;) {
        const qreal room = plan.printable.height() - top - m.bottom - header;
        qreal used = 0;
        for (int onPage = 0; next < m.rowCount; ++onPage, ++next) {
            // The first row of a page is always placed, even when it is taller than the room, so
            // the loop always moves on. The 1e-9 tolerance keeps rows that fit exactly.
            if (onPage > 0 && used + height(next) > room + 1e-9)
                break;
            used += height(next);
        }
        if (next >= m.rowCount)
            break;
        plan.pageStarts << next;
        top = m.laterTop;
    }
    return plan;
}

} // namespace tolvex::report
