/*
 * Turns the result sheet into a PrintJob so it shares the generic print, preview and PDF paths.
 * sheetJob copies the sheet's content into each callback, and supplies sheetPdf, so PDF files are
 * made in memory rather than through a temporary file. Each print or preview call fills the
 * TForm29 first and only then reads its content, so the job always carries the texts and picture
 * just given.
 */
#include "ui/report/ResultSheet.h"

#include "core/app/LanguageKeys.h"
#include "core/common/WholeFile.h"
#include "core/report/SheetLayout.h"
#include "ui/report/SheetPainter.h"
#include "ui/report/TForm29.h"

#include <QPrinter>

namespace tolvex
{

namespace
{

PrintJob sheetJob(const SheetContent& content)
{
    // The values follow PrintJob's field order: title, what, saveCaption, previewName,
    // fallbackName, setUp, print and pdf. The report caption is the file name's stem when the
    // title is empty.
    return {content.title,
            language::shownText(QStringLiteral("лист с итогами расчета")),
            language::shownText(QStringLiteral("Сохранить итоги расчетов")),
            QStringLiteral("sheetPreview"),
            QString::fromUtf8(report::sheet().caption),
            [title = content.title](QPrinter& printer) { setUpSheetPrinter(printer, title); },
            [content](QPrinter& printer) { return printSheetOn(printer, content); },
            [content] { return sheetPdf(content); }};
}

} // namespace

bool writeSheetPdf(const SheetContent& content, const QString& pdfPath, QString* error)
{
    return writeDocumentPdf(sheetJob(content), pdfPath, error);
}

QString sheetFileName(const QString& title)
{
    return documentFileName(title, QString::fromUtf8(report::sheet().caption));
}

void printSheet(TForm29& sheet, const QString& title, const QString& reportText, Drawing picture,
                QWidget* owner)
{
    // fill must come before content(); otherwise the job would carry the previous sheet.
    sheet.fill(title, reportText, picture);
    printDocument(sheetJob(sheet.content()), owner);
}

void previewSheet(TForm29& sheet, const QString& title, const QString& reportText, Drawing picture,
                  QWidget* owner)
{
    sheet.fill(title, reportText, picture);
    previewDocument(sheetJob(sheet.content()), owner);
}

// The same two steps for panels whose picture is drawn by a SheetDrawing rather than held as a
// Drawing.
void printSheet(TForm29& sheet, const QString& title, const QString& reportText,
                const SheetDrawing& drawing, QWidget* owner)
{
    sheet.fill(title, reportText, drawing);
    printDocument(sheetJob(sheet.content()), owner);
}

void previewSheet(TForm29& sheet, const QString& title, const QString& reportText,
                  const SheetDrawing& drawing, QWidget* owner)
{
    sheet.fill(title, reportText, drawing);
    previewDocument(sheetJob(sheet.content()), owner);
}

} // namespace tolvex
