#pragma once

#include "ui/common/Drawings.h"
#include "ui/report/PrintJob.h"
#include "ui/report/SheetPainter.h"

#include <QString>

class QWidget;

namespace tolvex
{

class TForm29;

// Printing and previewing the result sheet from a calculator panel. Both fill the
// sheet the same way (title label's text, report box's text, the panel's picture or
// none) and never touch the panel.

// "Печать результатов": prints the sheet at once on the default printer, one copy, no
// dialog; with a print target set, writes it into that PDF file instead. Without a
// usable printer the user is told so and may save the sheet as a PDF file. A PDF file
// that could not be written is reported in the "Error" box with the system's reason.
void printSheet(TForm29& sheet, const QString& title, const QString& reportText, Drawing picture,
                QWidget* owner);

// The preview button: the sheet in the modal print preview; returns when it is closed.
// Printing from the preview into a PDF file (the print target, or the file the preview
// asks for) writes it as writeSheetPdf does.
void previewSheet(TForm29& sheet, const QString& title, const QString& reportText, Drawing picture,
                  QWidget* owner);

// The same two for a window that draws its picture itself (the shaft window's sketch).
void printSheet(TForm29& sheet, const QString& title, const QString& reportText,
                const SheetDrawing& drawing, QWidget* owner);
void previewSheet(TForm29& sheet, const QString& title, const QString& reportText,
                  const SheetDrawing& drawing, QWidget* owner);

// Writes the sheet into a one-page A4 PDF file, whole or not at all: an existing file
// is replaced only once the whole sheet is written beside it, so a full disk keeps the
// old file. A device or a pipe in the file's place is written straight into. False,
// with the system's reason in `error` (when given), when the sheet was not written.
bool writeSheetPdf(const SheetContent& content, const QString& pdfPath, QString* error = nullptr);

// A file name for the sheet of `title` ("Труба.pdf"): characters no file system takes
// are replaced, an empty title gives the report window's caption.
QString sheetFileName(const QString& title);

} // namespace tolvex
