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
constexpr qreal cellPadding = 1.0;  // mm, each side of a cell's text
constexpr qreal pictureHeight = 55; // mm, the drawing on the first sheet
constexpr qreal gap = 3;            // mm, between the blocks of a sheet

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
QFont cellFont()
{
    return printFont(7.5);
}
QFont noteFont()
{
    return printFont(7);
}

// Millimetres and device pixels of one paint device.
struct Scale {
    qreal perMm;
    explicit Scale(const QPaintDevice* device) : perMm(device->logicalDpiY() / mmPerInch) {}
    qreal px(qreal mm) const { return mm * perMm; }
    qreal mm(qreal px) const { return px / perMm; }
};

// A header cell's rich text laid out for `device` (its points to that device's pixels).
void setHeaderHtml(QTextDocument& doc, QPaintDevice* device, const QString& html, const QFont& font,
                   qreal width)
{
    doc.documentLayout()->setPaintDevice(device);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(QStringLiteral("<div align=\"center\">%1</div>").arg(html));
    doc.setTextWidth(width);
}

QString notesText(const TableDocument& d, int page, int pages)
{
    return (d.notes + QStringList{QStringLiteral("%1 / %2").arg(page).arg(pages)}).join(u'\n');
}

// The table measured in millimetres on a fine device, as the printer will draw it.
struct Layout {
    report::TablePlan plan;
    QList<qreal> widths; // mm at full size
    qreal headerHeight = 0;
    qreal rowHeight = 0;
    qreal headingHeight = 0;
    qreal titleHeight = 0;
    qreal noteHeight = 0;
};

Layout measure(const TableDocument& d)
{
    QImage fine(1, 1, QImage::Format_RGB32);
    fine.setDotsPerMeterX(47244); // 1200 dpi
    fine.setDotsPerMeterY(47244);
    const Scale s(&fine);
    const QFont cell = cellFont();
    const QFontMetricsF cells(cell, &fine);

    Layout l;
    for (qsizetype c = 0; c < d.headers.size(); ++c) {
        qreal width = 0;
        for (const QStringList& row : d.rows)
            width = std::max(width, cells.horizontalAdvance(row.value(c)));
        // The header wraps at its spaces: its longest word sets the least width.
        QTextDocument doc;
        setHeaderHtml(doc, &fine, d.headers[c], cell, 1e6);
        const QString plain = doc.toPlainText();
        for (const QString& word : plain.split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, cells.horizontalAdvance(word) * 1.05);
        l.widths << s.mm(width) + 2 * cellPadding;
    }
    for (qsizetype c = 0; c < d.headers.size(); ++c) {
        QTextDocument doc;
        setHeaderHtml(doc, &fine, d.headers[c], cell, s.px(l.widths[c] - 2 * cellPadding));
        l.headerHeight = std::max(l.headerHeight, s.mm(doc.size().height()));
    }
    l.headerHeight += 2 * cellPadding;
    l.rowHeight = s.mm(cells.height()) + cellPadding;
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
    m.rowCount = int(d.rows.size());
    m.firstTop =
        l.titleHeight + gap + l.headingHeight + gap + (d.pictureSpace ? pictureHeight + gap : 0);
    m.laterTop = l.titleHeight + gap;
    m.bottom = gap + l.noteHeight;
    l.plan = report::planTable(m);
    return l;
}

void drawTableRows(QPainter& p, const Scale& s, const TableDocument& d, const Layout& l, int first,
                   int end)
{
    const QFont cell = cellFont();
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
        setHeaderHtml(doc, p.device(), d.headers[c], cell, box.width() - s.px(2 * cellPadding));
        p.save();
        p.translate(box.left() + s.px(cellPadding),
                    box.top() + (box.height() - doc.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, context);
        p.restore();
    }
    p.setFont(cell);
    qreal y = s.px(l.headerHeight);
    for (int r = first; r < end; ++r) {
        const qreal h = s.px(l.rowHeight);
        for (qsizetype c = 0; c < l.widths.size(); ++c) {
            const QRectF box(lefts[c], y, s.px(l.widths[c]), h);
            p.drawRect(box);
            p.drawText(box.adjusted(s.px(cellPadding), 0, -s.px(cellPadding), 0),
                       Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter),
                       d.rows[r].value(c));
        }
        y += h;
    }
}

bool printTable(QPrinter& printer, const TableDocument& d)
{
    const Layout l = measure(d);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const Scale s(&printer);
    const QRectF area(s.px(l.plan.printable.left()), s.px(l.plan.printable.top()),
                      s.px(l.plan.printable.width()), s.px(l.plan.printable.height()));
    const qsizetype pages = l.plan.pageStarts.size();
    for (qsizetype page = 0; page < pages; ++page) {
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
            if (!d.picturePath.isEmpty() && drawing.load(d.picturePath) && drawing.isValid()) {
                QSizeF size = drawing.viewBoxF().size();
                if (size.isEmpty())
                    size = drawing.defaultSize();
                size.scale(area.width(), s.px(pictureHeight), Qt::KeepAspectRatio);
                drawing.render(&p, QRectF(QPointF(area.left(), y), size));
            }
            if (d.pictureSpace)
                y += s.px(pictureHeight + gap);
        }
        const int first = l.plan.pageStarts[page];
        const int end = page + 1 < pages ? l.plan.pageStarts[page + 1] : int(d.rows.size());
        p.save();
        p.translate(area.left(), y);
        p.scale(l.plan.scale, l.plan.scale);
        drawTableRows(p, s, d, l, first, end);
        p.restore();

        // The notes and the sheet's number at the foot of every sheet.
        p.setPen(Qt::black);
        p.setFont(noteFont());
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
    return {document.title,
            QStringLiteral("таблицу"),
            QStringLiteral("Сохранить таблицу"),
            QStringLiteral("tablePreview"),
            QStringLiteral("Таблица"),
            [document](QPrinter& printer) {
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
