/*
 * Prints a TableDocument on A4 sheets in two passes. measure lays the table out in millimetres on
 * a 1200-dpi image: it sizes each column to its widest cell or header word, shares the paper among
 * the wrapping columns and finds the header, row, title, heading and note heights.
 * report::planTable turns these measurements into the printable area, the orientation, the scale
 * and the first row of each sheet. printTable then draws each planned sheet: the title; on the
 * first sheet only, the heading and the drawing; the scaled rows, with drawTableRows repeating the
 * header; and the notes with the sheet number at the foot.
 */
#include "ui/report/TablePrint.h"

#include "core/report/TableSheet.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <algorithm>

namespace tolvex
{

namespace
{

constexpr qreal mmPerInch = 25.4;
constexpr qreal pictureHeight = 55; // mm, the drawing on the first sheet
constexpr qreal gap = 3;            // mm, between the blocks of a sheet

// Arial is used only when it is installed; otherwise the list falls back to Liberation Sans.
// Measuring and drawing both get their fonts here, so they use the same face on one machine.
QFont printFont(qreal points, bool bold = false)
{
    const QString arial = QStringLiteral("Arial");
    QFont font;
    font.setFamilies({QFontDatabase::hasFamily(arial) ? arial : QStringLiteral("Liberation Sans"),
                      QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont titleFont()
{
    return printFont(12, true);
}
QFont headingFont()
{
    return printFont(10);
}
QFont cellFont(const TableDocument& d, bool bold = false)
{
    return printFont(d.cellPoints, bold);
}
QFont noteFont()
{
    return printFont(7);
}

// Millimetres and device pixels of one paint device.
struct Scale {
    qreal perMm;
    // Only the vertical logical resolution is read, so one factor serves both axes. At 1200 dpi,
    // perMm is 1200 / 25.4 ≈ 47.24, so the 3 mm gap becomes about 141.7 px.
    explicit Scale(const QPaintDevice* device) : perMm(device->logicalDpiY() / mmPerInch) {}
    qreal px(qreal mm) const { return mm * perMm; }
    qreal mm(qreal px) const { return px / perMm; }
};

// A header cell's rich text laid out for `device` (its points to that device's pixels).
void setHeaderHtml(QTextDocument& doc, QPaintDevice* device, const QString& html, const QFont& font,
                   qreal width)
{
    // The paint device is set before the HTML, so the font's point sizes become that device's
    // pixels. With a zero margin, the document's size is the size of the text alone.
    doc.documentLayout()->setPaintDevice(device);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(QStringLiteral("<div align=\"center\">%1</div>").arg(html));
    doc.setTextWidth(width);
}

QString notesText(const TableDocument& d, int page, int pages)
{
    // The notes are followed by one more line such as "2 / 5" for the second of five sheets.
    return (d.notes + QStringList{QStringLiteral("%1 / %2").arg(page).arg(pages)}).join(u'\n');
}

// The table measured in millimetres on a fine device, as the printer will draw it.
struct Layout {
    report::TablePlan plan;
    QList<qreal> widths; // mm at full size
    qreal headerHeight = 0;
    qreal rowHeight = 0;
    QList<qreal> rowHeights; // where wrapped rows differ
    qreal headingHeight = 0;
    qreal titleHeight = 0;
    qreal noteHeight = 0;
};

bool isTotals(const TableDocument& d, qsizetype row)
{
    return d.totalsRow && row == d.rows.size() - 1;
}

int cellFlags(const TableDocument& d, qsizetype column)
{
    // Wrapping columns are left-aligned and break at words. Of the other columns, the first is
    // left-aligned and every later one is centred.
    if (d.wrapColumns.contains(int(column)))
        return Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    return Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
}

// The wrapping columns share what the others leave of the paper's width: a column
// whose text needs less than an even share keeps its width, the others share the
// rest evenly (each no narrower than its longest word); what is left over widens the
// last of them.
void shareWidth(const TableDocument& d, QList<qreal>& widths, const QList<qreal>& least)
{
    qreal fixed = 0, wrapping = 0;
    QList<int> open;
    for (qsizetype c = 0; c < widths.size(); ++c) {
        if (d.wrapColumns.contains(int(c))) {
            wrapping += widths[c];
            open << int(c);
        } else {
            fixed += widths[c];
        }
    }
    // Landscape is used when the document asks for it or when the natural widths exceed the
    // portrait paper between the margins. room is what the fixed columns leave of that paper's
    // width.
    const bool landscape = d.landscape || fixed + wrapping > 210 - 2 * report::tableMargin;
    qreal room = (landscape ? 297 : 210) - 2 * report::tableMargin - fixed;
    // When there is nothing to share, or the fixed columns already fill the paper, the natural
    // widths stand.
    if (open.isEmpty() || room <= 0)
        return;
    const int last = open.back();
    // Each pass removes every open column that is no wider than an even share of the room, taking
    // its width out of the room, and stops after a pass that removes none. Example with 100 mm of
    // room and open widths 20, 70 and 90: the share is 33.3, so the 20 mm column leaves and the
    // room drops to 80. The next share is 40, both other columns stay, and each gets max(least,
    // 40). Walking the list backwards keeps the indexes valid across removeAt.
    for (bool settled = false; !settled && !open.isEmpty();) {
        settled = true;
        const qreal share = room / qreal(open.size());
        for (qsizetype i = open.size() - 1; i >= 0; --i)
            if (widths[open[i]] <= share) {
                room -= widths[open[i]];
                open.removeAt(i);
                settled = false;
            }
    }
    for (int c : open)
        widths[c] = std::max(least[c], room / qreal(open.size()));
    // When every wrapping column kept its natural width, the unused room widens the rightmost of
    // them.
    if (open.isEmpty() && room > 0)
        widths[last] += room;
}

Layout measure(const TableDocument& d)
{
    // The 1×1 image is used only for its resolution, which the font metrics and the Scale read; no
    // pixel of it is ever drawn.
    QImage fine(1, 1, QImage::Format_RGB32);
    fine.setDotsPerMeterX(47244); // 1200 dpi
    fine.setDotsPerMeterY(47244);
    const Scale s(&fine);
    const QFont cell = cellFont(d);
    const QFontMetricsF cells(cell, &fine);
    const QFontMetricsF totals(cellFont(d, true), &fine);
    const qreal padding = d.cellPadding;

    Layout l;
    QList<qreal> least; // the longest word of each column
    for (qsizetype c = 0; c < d.headers.size(); ++c) {
        const bool wraps = d.wrapColumns.contains(int(c));
        qreal width = 0, word = 0;
        for (qsizetype r = 0; r < d.rows.size(); ++r) {
            const QFontMetricsF& metrics = isTotals(d, r) ? totals : cells;
            const QString text = d.rows[r].value(c);
            width = std::max(width, metrics.horizontalAdvance(text));
            // A wrapping column's words get 5% extra, so the least width it may shrink to is
            // slightly more than its widest word.
            if (wraps)
                for (const QString& part : text.split(u' ', Qt::SkipEmptyParts))
                    word = std::max(word, metrics.horizontalAdvance(part) * 1.05);
        }
        // The header wraps at its spaces: its longest word sets the least width.
        QTextDocument doc;
        // The header is laid out at a practically unbounded width so that toPlainText returns its
        // words without markup. Their widths, with the same 5%, set the least width of every
        // column, wrapping or not.
        setHeaderHtml(doc, &fine, d.headers[c], cell, 1e6);
        const QString plain = doc.toPlainText();
        for (const QString& part : plain.split(u' ', Qt::SkipEmptyParts))
            word = std::max(word, cells.horizontalAdvance(part) * 1.05);
        width = std::max(width, word);
        // Widths are stored in millimetres with the padding on both sides. For example, 470 px of
        // text at 1200 dpi is about 9.95 mm, and adding 2 × 1 mm of padding gives 11.95 mm.
        l.widths << s.mm(width) + 2 * padding;
        least << s.mm(word) + 2 * padding;
    }
    if (!d.wrapColumns.isEmpty())
        shareWidth(d, l.widths, least);
    for (qsizetype c = 0; c < d.headers.size(); ++c) {
        QTextDocument doc;
        // Header heights depend on the final widths, so they are measured only after shareWidth.
        // The tallest header sets the height of the whole header row.
        setHeaderHtml(doc, &fine, d.headers[c], cell, s.px(l.widths[c] - 2 * padding));
        l.headerHeight = std::max(l.headerHeight, s.mm(doc.size().height()));
    }
    l.headerHeight += 2 * padding;
    // When no column wraps, every row has this single height: the line height plus one padding.
    l.rowHeight = s.mm(cells.height()) + padding;
    if (!d.wrapColumns.isEmpty()) {
        // Every row as high as its most wrapped cell, padded above and below.
        for (qsizetype r = 0; r < d.rows.size(); ++r) {
            const QFontMetricsF& metrics = isTotals(d, r) ? totals : cells;
            qreal height = metrics.height();
            for (qsizetype c = 0; c < l.widths.size(); ++c)
                height = std::max(
                    height, metrics
                                .boundingRect(QRectF(0, 0, s.px(l.widths[c] - 2 * padding), 1e6),
                                              cellFlags(d, c), d.rows[r].value(c))
                                .height());
            // rowHeights holds one entry per row, indexed by the row number when drawing. It stays
            // empty when no column wraps.
            l.rowHeights << s.mm(height) + 2 * padding;
        }
    }
    l.titleHeight = s.mm(QFontMetricsF(titleFont(), &fine).height());
    const qreal width = 210 - 2 * report::tableMargin; // wraps on the narrower paper
    l.headingHeight =
        s.mm(QFontMetricsF(headingFont(), &fine)
                 .boundingRect(QRectF(0, 0, s.px(width - 90), 1e6), Qt::TextWordWrap, d.heading)
                 .height());
    // The notes and the sheet's number, wrapped on the narrower paper.
    l.noteHeight =
        s.mm(QFontMetricsF(noteFont(), &fine)
                 .boundingRect(QRectF(0, 0, s.px(width), 1e6), Qt::TextWordWrap, notesText(d, 1, 1))
                 .height());

    report::TableMeasurements m;
    m.columnWidths = l.widths;
    m.headerHeight = l.headerHeight;
    m.rowHeight = l.rowHeight;
    m.rowHeights = l.rowHeights;
    m.landscape = d.landscape;
    m.rowCount = int(d.rows.size());
    // On the first sheet the rows start below the title, the heading and, when room is kept for
    // it, the 55 mm drawing, each followed by a gap. On later sheets they start below the title
    // only. Every sheet keeps a gap plus the notes' height at its foot.
    m.firstTop =
        l.titleHeight + gap + l.headingHeight + gap + (d.pictureSpace ? pictureHeight + gap : 0);
    m.laterTop = l.titleHeight + gap;
    m.bottom = gap + l.noteHeight;
    // planTable receives every measurement in millimetres. It returns the printable area, the
    // scale and the first row of each sheet, which printTable reads.
    l.plan = report::planTable(m);
    return l;
}

void drawTableRows(QPainter& p, const Scale& s, const TableDocument& d, const Layout& l, int first,
                   int end)
{
    const QFont cell = cellFont(d);
    const qreal padding = d.cellPadding;
    // Grid lines are 0.15 mm wide. Like every length here, they are converted through Scale and
    // then shrunk by the painter's scale that printTable sets.
    const QPen grid(Qt::black, s.px(0.15));
    p.setPen(grid);
    qreal x = 0;
    QList<qreal> lefts; // each column's left edge
    for (qreal w : l.widths) {
        lefts << x;
        x += s.px(w);
    }
    // The header, on every sheet.
    for (qsizetype c = 0; c < l.widths.size(); ++c) {
        const QRectF box(lefts[c], 0, s.px(l.widths[c]), s.px(l.headerHeight));
        p.fillRect(box, QColor(235, 235, 235));
        p.drawRect(box);
        QTextDocument doc;
        setHeaderHtml(doc, p.device(), d.headers[c], cell, box.width() - s.px(2 * padding));
        p.save();
        // The header text is inset by the padding and centred vertically in its box.
        p.translate(box.left() + s.px(padding),
                    box.top() + (box.height() - doc.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, context);
        p.restore();
    }
    qreal y = s.px(l.headerHeight);
    for (int r = first; r < end; ++r) {
        p.setFont(cellFont(d, isTotals(d, r)));
        // Per-row heights exist only when some column wraps; the row index r indexes them
        // directly.
        const qreal h = s.px(l.rowHeights.isEmpty() ? l.rowHeight : l.rowHeights[r]);
        for (qsizetype c = 0; c < l.widths.size(); ++c) {
            const QRectF box(lefts[c], y, s.px(l.widths[c]), h);
            p.drawRect(box);
            p.drawText(box.adjusted(s.px(padding), 0, -s.px(padding), 0), cellFlags(d, c),
                       d.rows[r].value(c));
        }
        y += h;
    }
}

bool printTable(QPrinter& printer, const TableDocument& d)
{
    const Layout l = measure(d);
    QPainter p;
    // If the printer cannot be opened, nothing is drawn and the job reports failure.
    if (!p.begin(&printer))
        return false;
    const Scale s(&printer);
    // The plan's printable area is in millimetres from the paper's corner, which matches the
    // full-page setup in tableJob.
    const QRectF area(s.px(l.plan.printable.left()), s.px(l.plan.printable.top()),
                      s.px(l.plan.printable.width()), s.px(l.plan.printable.height()));
    const qsizetype pages = l.plan.pageStarts.size();
    for (qsizetype page = 0; page < pages; ++page) {
        // newPage is called only between sheets, since calling it before the first sheet would
        // leave a blank leading page.
        if (page > 0)
            printer.newPage();
        qreal y = area.top();
        p.setPen(Qt::black);
        p.setFont(titleFont());
        p.drawText(QRectF(area.left(), y, area.width(), s.px(l.titleHeight)),
                   Qt::AlignLeft | Qt::AlignTop, d.title);
        y += s.px(l.titleHeight + gap);
        if (page == 0) {
            // The standard's name, then the drawing.
            p.setFont(headingFont());
            p.drawText(QRectF(area.left(), y, area.width(), s.px(l.headingHeight)),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, d.heading);
            y += s.px(l.headingHeight + gap);
            QSvgRenderer drawing;
            // The drawing is drawn only when a path is given and the SVG loads and is valid; any
            // failure leaves the space empty.
            if (!d.picturePath.isEmpty() && drawing.load(d.picturePath) && drawing.isValid()) {
                QSizeF size = drawing.viewBoxF().size();
                if (size.isEmpty())
                    size = drawing.defaultSize();
                // The drawing is fitted into the area's width and 55 mm with its aspect ratio
                // kept. For example, a 200×100 view box in a 180 mm wide area becomes 110 × 55 mm.
                size.scale(area.width(), s.px(pictureHeight), Qt::KeepAspectRatio);
                drawing.render(&p, QRectF(QPointF(area.left(), y), size));
            }
            // The space is reserved according to pictureSpace alone, whether or not a drawing was
            // drawn, so it matches firstTop in measure.
            if (d.pictureSpace)
                y += s.px(pictureHeight + gap);
        }
        const int first = l.plan.pageStarts[page];
        // The last sheet runs to the end of the rows; every other sheet stops at the next sheet's
        // first row.
        const int end = page + 1 < pages ? l.plan.pageStarts[page + 1] : int(d.rows.size());
        p.save();
        p.translate(area.left(), y);
        // The plan's scale shrinks only the table, not the title, the heading, the drawing or the
        // notes.
        p.scale(l.plan.scale, l.plan.scale);
        drawTableRows(p, s, d, l, first, end);
        p.restore();

        // The notes and the sheet's number at the foot of every sheet.
        p.setPen(Qt::black);
        p.setFont(noteFont());
        // The notes are anchored to the bottom of the area, however long the table is on that
        // sheet.
        const qreal noteTop = area.bottom() - s.px(l.noteHeight);
        p.drawText(QRectF(area.left(), noteTop, area.width(), s.px(l.noteHeight)),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                   notesText(d, int(page) + 1, int(pages)));
    }
    return p.end();
}

} // namespace

PrintJob tableJob(const TableDocument& document)
{
    // Both lambdas capture the document by value, so the job can outlive the caller's
    // TableDocument.
    return {document.title,
            QStringLiteral("таблицу"),
            QStringLiteral("Сохранить таблицу"),
            QStringLiteral("tablePreview"),
            QStringLiteral("Таблица"),
            [document](QPrinter& printer) {
                // The setup measures the table once more just to choose the orientation, so the
                // paper matches the plan that printTable computes again.
                const report::TablePlan plan = measure(document).plan;
                printer.setPageLayout(
                    QPageLayout(QPageSize(QPageSize::A4),
                                plan.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(report::tableMargin, report::tableMargin,
                                          report::tableMargin, report::tableMargin),
                                QPageLayout::Millimeter));
                printer.setFullPage(true); // drawn from the paper's corner
                printer.setCopyCount(1);
                printer.setDocName(document.title);
            },
            [document](QPrinter& printer) { return printTable(printer, document); },
            {}};
}

} // namespace tolvex
