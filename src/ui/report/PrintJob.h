#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace tolvex
{

// A document the program prints (the result sheet, a profile table): its name, the
// words its boxes use for it, how a printer is set up for it and how it is drawn on
// a printer so set up. Printing, the preview, the print target of `--print-to` and
// the offer of a PDF file without a printer are the same for every document.
struct PrintJob {
    QString title; // the print job's name; the PDF file offered is named after it
    QString what;  // in the boxes: "лист с итогами расчета", "таблицу"
    QString saveCaption;  // the caption of the save dialog
    QString previewName;  // objectName of the preview dialog
    QString fallbackName; // the file name's stem when the title gives none
    std::function<void(QPrinter&)> setUp;
    std::function<bool(QPrinter&)> print; // false when the printer could not be opened
    // The whole document as the bytes of a PDF file, made in memory; when empty, the PDF
    // file is made through `print` in a temporary file.
    std::function<QByteArray()> pdf;
};

// Prints at once on the default printer, no dialog; with a print target set, into
// that PDF file instead. Without a usable printer the user is told so and may save
// the document as a PDF file.
void printDocument(const PrintJob& job, QWidget* owner);

// The modal print preview; the user may print from there (into the print target
// when one is set; a PDF file is written as writeDocumentPdf does). Returns when it is
// closed.
void previewDocument(const PrintJob& job, QWidget* owner);

// Writes the document into a PDF file whole or not at all: the document is made in a
// temporary file first, and an existing file is replaced only once the whole new one
// has been written beside it (a full disk leaves the old file). A device or a pipe in
// the file's place is written straight into. False, with the system's reason in
// `error` (when given), when the document was not written.
bool writeDocumentPdf(const PrintJob& job, const QString& pdfPath, QString* error = nullptr);

// `--print-to FILE.pdf`: every print of this run writes into that file (the last
// print wins). An empty path prints on the printer again.
void setPrintTarget(const QString& pdfPath);
QString printTarget();

// A file name for a document titled `title` ("Труба.pdf"): characters no file system
// takes are replaced; an empty title gives `fallback`.
QString documentFileName(const QString& title, const QString& fallback);

} // namespace tolvex
