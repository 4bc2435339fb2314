#pragma once

#include <QString>
#include <functional>

class QPageLayout;
class QPainter;
class QPrinter;
class QRectF;

namespace tolvex
{

// A picture a window draws for the sheet itself (the shaft's sketch), into the box it
// is given, in the device's units.
using SheetDrawing = std::function<void(QPainter& painter, const QRectF& box)>;

// What one result sheet shows.
struct SheetContent {
    QString title;             // the product title
    QString report;            // the report text (CR LF or LF line breaks)
    QString picturePath;       // an SVG drawing; empty for none
    SheetDrawing drawing = {}; // instead of a drawing file: drawn across the band's width
};

// Draws the sheet on the painter's device (a printer, a preview page, a PDF, an
// image), whose origin is the paper's top-left corner; the device's resolution gives
// the millimetres.
void paintSheet(QPainter& painter, const SheetContent& content);

// The sheet's paper: A4 portrait with the sheet's margins, drawn from the paper's
// corner (full-page mode).
QPageLayout sheetPageLayout();

// Sets the printer up for the sheet: A4 portrait, the sheet's margins, one copy,
// drawn from the paper's corner.
void setUpSheetPrinter(QPrinter& printer, const QString& documentName);

// Prints the sheet on a printer set up as above; false when the printer could not be
// opened.
bool printSheetOn(QPrinter& printer, const SheetContent& content);

// The sheet as the bytes of a one-page A4 PDF file.
QByteArray sheetPdf(const SheetContent& content);

} // namespace tolvex
