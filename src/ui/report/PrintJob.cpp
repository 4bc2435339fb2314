#include "ui/report/PrintJob.h"

#include "core/app/LanguageKeys.h"
#include "core/common/WholeFile.h"
#include "ui/common/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <algorithm>

namespace tolvex
{

namespace
{

QString& target()
{
    static QString path;
    return path;
}

void reportUnwritable(QWidget* owner, const QString& path, const QString& why)
{
    showError(owner, language::shownText(QStringLiteral("Не удалось записать файл «%1» (%2)."))
                         .arg(QDir::toNativeSeparators(path), why));
}

// No printer: say so instead of printing nothing, and offer the document as a PDF file.
void offerPdf(const PrintJob& job, QWidget* owner)
{
    if (!askOkCancel(
            owner,
            language::shownText(QStringLiteral("Принтер не найден.")) + QChar('\n') +
                language::shownText(QStringLiteral("Сохранить %1 в файл PDF?")).arg(job.what)))
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(owner, job.saveCaption,
                                     QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                         .filePath(documentFileName(job.title, job.fallbackName)),
                                     QStringLiteral("PDF (*.pdf)"));
    QString why;
    if (!path.isEmpty() && !writeDocumentPdf(job, path, &why))
        reportUnwritable(owner, path, why);
}

} // namespace

void setPrintTarget(const QString& pdfPath)
{
    // Relative to the folder the program was started in, whatever it does later.
    target() = pdfPath.isEmpty() ? QString() : QFileInfo(pdfPath).absoluteFilePath();
}

QString printTarget()
{
    return target();
}

QString documentFileName(const QString& title, const QString& fallback)
{
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)"));
    QString name = QString(title).replace(forbidden, QStringLiteral("_")).simplified();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.isEmpty())
        name = fallback;
    return name + QStringLiteral(".pdf");
}

bool writeDocumentPdf(const PrintJob& job, const QString& pdfPath, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The whole document first, in memory or in a file of its own: a painter reports no
    // failed write, so a file made counts only when it ends as every PDF file does.
    QByteArray pdf;
    if (job.pdf) {
        pdf = job.pdf();
    } else {
        QTemporaryDir folder;
        if (!folder.isValid())
            return fail(folder.errorString());
        const QString made = folder.filePath(QStringLiteral("document.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(made);
            job.setUp(printer);
            if (!job.print(printer))
                return fail(QStringLiteral("PDF"));
        }
        QFile madeFile(made);
        if (!madeFile.open(QIODevice::ReadOnly))
            return fail(madeFile.errorString());
        pdf = madeFile.readAll();
    }
    if (!pdf.trimmed().endsWith("%%EOF"))
        return fail(QStringLiteral("PDF"));

    const QFileInfo target(pdfPath);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(pdfPath);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(device.errorString());
        return writeAll(device, pdf, error);
    }
    return replaceFile(pdfPath, pdf, error);
}

void printDocument(const PrintJob& job, QWidget* owner)
{
    if (!printTarget().isEmpty()) {
        QString why;
        if (!writeDocumentPdf(job, printTarget(), &why))
            reportUnwritable(owner, printTarget(), why);
        return;
    }
    // The default printer; a system that names none but has one still prints.
    QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        printerInfo = QPrinterInfo::availablePrinters().constFirst();
    if (printerInfo.isNull()) {
        offerPdf(job, owner);
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    job.setUp(printer);
    if (!job.print(printer))
        showError(owner, language::shownText(QStringLiteral("Принтер «%1» не принял %2."))
                             .arg(printerInfo.printerName(), job.what));
}

void previewDocument(const PrintJob& job, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    job.setUp(printer);
    if (!printTarget().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTarget());
    }
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(job.previewName);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Room for a readable page: most of the screen's height, a page's proportions, and
    // at least the width of the whole tool bar; never more than the screen.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        const QSize room = available * 0.9;
        int toolBar = 0;
        if (const auto* bar = dialog.findChild<QToolBar*>()) {
            const QMargins margins =
                dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
            toolBar = bar->sizeHint().width() + margins.left() + margins.right();
        }
        const int width = std::max({640, room.height() * 4 / 5, toolBar});
        dialog.resize(std::min(width, available.width()), room.height());
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job, &dialog](QPrinter* device) {
                         // The preview's own print into a PDF file is written whole or not
                         // at all, as every PDF of the program; the pages it shows are drawn.
                         const QPaintEngine* engine = device->paintEngine();
                         if (engine && engine->type() == QPaintEngine::Pdf &&
                             !device->outputFileName().isEmpty()) {
                             QString why;
                             if (!writeDocumentPdf(job, device->outputFileName(), &why))
                                 reportUnwritable(&dialog, device->outputFileName(), why);
                             return;
                         }
                         job.print(*device);
                     });
    dialog.exec();
}

} // namespace tolvex
