/*
 * Draws the result sheet on any paint device, working in millimetres from the sheet definition.
 * paintSheet makes one font per element and measures the heading, title, footer and wrapped report
 * in device units, then converts them back to millimetres. It hands those measurements to
 * placeSheet, which returns the boxes and a memo scale. The heading, title, memo, picture and
 * footer are then drawn into those boxes. The same painting serves printers through printSheetOn
 * and the in-memory PDF through sheetPdf, both set to the full-page A4 layout from
 * sheetPageLayout.
 */
#include "ui/report/SheetPainter.h"

#include "core/app/LanguageKeys.h"

#include "core/report/SheetLayout.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>

namespace tolvex
{

namespace
{

constexpr qreal mmPerInch = 25.4;

// The sheet names Arial; where it is missing, the metric-compatible Liberation Sans.
QFont sheetFont(const report::FontSpec& style)
{
    // The family list keeps Liberation Sans as a fallback even when the named family exists, for
    // glyphs it lacks.
    const QString family = QFontDatabase::hasFamily(QString::fromLatin1(style.family))
                               ? QString::fromLatin1(style.family)
                               : QStringLiteral("Liberation Sans");
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Millimetres on the page to device pixels.
class PageScale
{
public:
    // Pixels per millimetre come from the logical DPI; at 1200 dpi that is 1200 / 25.4 ≈ 47.24
    // pixels per millimetre.
    explicit PageScale(const QPaintDevice* device)
        : m_x(device->logicalDpiX() / mmPerInch), m_y(device->logicalDpiY() / mmPerInch)
    {
    }
    QRectF toDevice(const QRectF& mm) const
    {
        return {mm.x() * m_x, mm.y() * m_y, mm.width() * m_x, mm.height() * m_y};
    }
    // These are the inverses, used to turn measured pixel widths and heights back into millimetres
    // for placeSheet.
    qreal widthMm(qreal pixels) const { return pixels / m_x; }
    qreal heightMm(qreal pixels) const { return pixels / m_y; }

private:
    qreal m_x;
    qreal m_y;
};

QString text(const report::SheetElement& element)
{
    // The sheet's fixed texts are in the language applied last.
    return language::shownText(QString::fromUtf8(element.text));
}

// The drawing scaled into the box, its proportions kept, centred.
QRectF fitted(const QSizeF& drawing, const QRectF& box)
{
    // A drawing with no size, such as an unloaded SVG, fills the whole box.
    if (drawing.isEmpty())
        return box;
    // Example: a 200 × 100 drawing in a 50 × 50 box becomes 50 × 25, centred, so it starts 12.5
    // below the box's top.
    const QSizeF size = drawing.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), size);
    rect.moveCenter(box.center());
    return rect;
}

} // namespace

void paintSheet(QPainter& painter, const SheetContent& content)
{
    using namespace report;
    const auto& elements = sheet().elements;
    QPaintDevice* device = painter.device();
    const PageScale scale(device);

    // The fonts are indexed by the element constants, so fonts[Memo] is the memo element's font.
    std::array<QFont, ElementCount> fonts;
    for (int i = 0; i < ElementCount; ++i)
        fonts[i] = sheetFont(elements[i].font);
    auto width = [&](int element, const QString& s) {
        // Metrics are taken on the device itself, so widths match its resolution before conversion
        // to millimetres.
        return scale.widthMm(QFontMetricsF(fonts[element], device).horizontalAdvance(s));
    };

    // The report's lines at the memo's width: a word longer than the memo is broken,
    // not cut at the margin.
    const QRectF memoDesign = scale.toDevice(elements[Memo].box);
    const QFontMetricsF memoMetrics(fonts[Memo], device);
    // Lines are broken in device pixels at the memo's design width with the memo font; the
    // resulting height decides the placement.
    const QString report =
        memoLines(content.report, memoDesign.width(), [&memoMetrics](QStringView piece) {
            return memoMetrics.horizontalAdvance(piece.toString());
        }).join(u'\n');
    const int memoFlags = Qt::AlignLeft | Qt::AlignTop;

    QSvgRenderer drawing;
    if (!content.picturePath.isEmpty())
        drawing.load(content.picturePath);

    Measurements measured;
    measured.headingWidth = width(Heading, text(elements[Heading]));
    measured.titleWidth = width(Title, content.title);
    measured.footerWidth = width(Footer, text(elements[Footer]));
    // A nearly unbounded height keeps boundingRect from clipping, so it reports the full height of
    // every line.
    measured.memoHeight = scale.heightMm(
        memoMetrics.boundingRect(QRectF(0, 0, memoDesign.width(), 1e6), memoFlags, report)
            .height());
    // A picture exists when the SVG loaded or a drawing callback is set; only the callback counts
    // as wide.
    measured.picture = drawing.isValid() || bool(content.drawing);
    measured.widePicture = bool(content.drawing);
    const Placement placed = placeSheet(measured);

    painter.save();
    painter.setPen(Qt::black);
    const int labelFlags = Qt::AlignTop | Qt::TextSingleLine;
    painter.setFont(fonts[Heading]);
    painter.drawText(scale.toDevice(placed.boxes[Heading]), labelFlags | Qt::AlignLeft,
                     text(elements[Heading]));
    painter.setFont(fonts[Title]);
    painter.drawText(scale.toDevice(placed.boxes[Title]), labelFlags | Qt::AlignHCenter,
                     content.title);

    painter.setFont(fonts[Memo]);
    const QRectF memo = scale.toDevice(placed.boxes[Memo]);
    // Example: with memoScale 0.8 and a memo 100 wide, the text is laid out in 125 and shrunk to
    // 100, so lines wrapped at the design width still fit.
    if (placed.memoScale < 1) {
        // A report taller than the page: every line stays, at a smaller size.
        painter.save();
        painter.translate(memo.topLeft());
        painter.scale(placed.memoScale, placed.memoScale);
        painter.drawText(
            QRectF(0, 0, memo.width() / placed.memoScale, memo.height() / placed.memoScale),
            memoFlags, report);
        painter.restore();
    } else {
        painter.drawText(memo, memoFlags, report);
    }

    if (placed.picture && content.drawing) {
        // The callback draws in device coordinates; save and restore keep its pen, font or
        // transform from reaching the footer.
        painter.save();
        content.drawing(painter, scale.toDevice(placed.boxes[Picture]));
        painter.restore();
    } else if (placed.picture) {
        const QRectF box = scale.toDevice(placed.boxes[Picture]);
        drawing.setAspectRatioMode(Qt::KeepAspectRatio);
        drawing.render(&painter, fitted(drawing.defaultSize(), box));
    }

    painter.setFont(fonts[Footer]);
    painter.drawText(scale.toDevice(placed.boxes[Footer]), labelFlags | Qt::AlignLeft,
                     text(elements[Footer]));
    painter.restore();
}

QPageLayout sheetPageLayout()
{
    const report::SheetDefinition& s = report::sheet();
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode); // every element placed from the paper's corner
    return layout;
}

void setUpSheetPrinter(QPrinter& printer, const QString& documentName)
{
    printer.setPageLayout(sheetPageLayout());
    // Full-page mode on the printer too makes the printer's origin the paper's corner, as the
    // layout assumes.
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(documentName);
}

bool printSheetOn(QPrinter& printer, const SheetContent& content)
{
    QPainter painter;
    // A printer that cannot be opened gives false, as PrintJob::print expects.
    if (!painter.begin(&printer))
        return false;
    paintSheet(painter, content);
    return painter.end();
}

QByteArray sheetPdf(const SheetContent& content)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    // The writer streams into the buffer, so the bytes are complete only after painter.end.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At this resolution the PageScale factors match those of a high-resolution printer, so the
    // layout is the same in both.
    writer.setResolution(1200); // as a high-resolution printer writing PDF
    writer.setPageLayout(sheetPageLayout());
    writer.setTitle(content.title);
    QPainter painter(&writer);
    paintSheet(painter, content);
    painter.end();
    return pdf;
}

} // namespace tolvex
