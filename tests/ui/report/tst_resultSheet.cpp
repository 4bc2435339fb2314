// The printed result sheet as the user gets it: the page's texts in order, every line
// of a long report, the picture below the report, preview and print alike, and the
// boxes when the sheet can't be printed.
#include "StubWindowDirectory.h"
#include "TestSupport.h"
#include "core/app/LanguageState.h"
#include "ui/common/WindowContext.h"
#include "ui/report/ReportWindows.h"
#include "ui/report/ResultSheet.h"
#include "ui/report/SheetPainter.h"
#include "ui/report/TForm29.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

const QString heading = QStringLiteral("Результат расчета.");
const QString footer = QStringLiteral("Данный расчет произведен в справочнике Tolvex версии 6.00");

// The lines in `lines` (trimmed, non-empty) appear in `text` in this order; else the
// first that does not.
QString firstMissing(const QString& text, const QStringList& lines)
{
    qsizetype from = 0;
    for (const QString& line : lines) {
        const QString wanted = line.trimmed();
        if (wanted.isEmpty())
            continue;
        const qsizetype at = text.indexOf(wanted, from);
        if (at < 0)
            return wanted;
        from = at + wanted.size();
    }
    return {};
}

// The first and the last row (mm from the paper's top) holding a pure red pixel.
std::pair<int, int> redRowsMm(const QImage& page, int dpi)
{
    int first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == qRgb(255, 0, 0)) {
                last = int(y * 25.4 / dpi);
                first = first < 0 ? last : first;
                break;
            }
    return {first, last};
}

QString pipeReport()
{
    return ReportHeading + QStringLiteral("Материал трубы: Сталь конструкционная - 7,85\r\n"
                                          "внешний диаметр трубы 57 мм.,\r\n"
                                          "толщина стенки трубы 3,5 мм.,\r\n"
                                          "при длине трубы в 1 м.,\r\n"
                                          "общий вес трубы составит: 4,6178663 кг.\r\n"
                                          "общая поверхность трубы составит: 0,3373 кв.м.");
}

QString longReport(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("Строка %1 из %2: сторона а= %1 мм.,").arg(i).arg(lines);
    return text.join(QStringLiteral("\r\n"));
}

} // namespace

class tst_resultSheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void createdByFactory();
    void printedTexts_data();
    void printedTexts();
    void pictureBelowLongReport();
    void previewRightAfterStartMatchesPrint();
    void printFailures_data();
    void printFailures();
    void savedAsPdfWithoutPrinter_data();
    void savedAsPdfWithoutPrinter();

private:
    QTemporaryDir m_dir;
};

void tst_resultSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_resultSheet::cleanup()
{
    setPrintTarget({});
}

void tst_resultSheet::createdByFactory()
{
    StubWindowDirectory windows;
    LanguageState language;
    std::unique_ptr<QWidget> window(createForm29({windows, language}));
    QVERIFY(qobject_cast<TForm29*>(window.get()));
    QCOMPARE(window->objectName(), QStringLiteral("Form29"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Итоги расчетов"));
}

void tst_resultSheet::printedTexts_data()
{
    addColumns<QString, QString>({"title", "report"});

    QTest::newRow("sheet") << QStringLiteral("Квдратный прокат или лист")
                           << ReportHeading +
                                  QStringLiteral("Материал трубы: Сталь конструкционная - 7,85\r\n"
                                                 "Профиль: лист \r\n"
                                                 "сторона а= 1000 мм.,\r\n"
                                                 "сторона b= 2000 мм.,\r\n"
                                                 "при толщине листа в 2 мм.,\r\n"
                                                 "общий вес листа составит: 31,4 кг.");
    QTest::newRow("pipe with its surface") << QStringLiteral("Труба") << pipeReport();
    QTest::newRow("40 lines") << QStringLiteral("Швеллер") << longReport(40);
    QTest::newRow("80 lines, reduced") << QStringLiteral("Метизы") << longReport(80);
}

void tst_resultSheet::printedTexts()
{
    TOLVEX_NEEDS_PROGRAM("pdftotext");
    QFETCH(QString, title);
    QFETCH(QString, report);
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    setPrintTarget(pdf);
    TForm29 sheet;
    ModalWatcher watcher;
    printSheet(sheet, title, report, Drawing::Channel, nullptr);
    QVERIFY2(watcher.seen().isEmpty(), qPrintable(watcher.texts().join(u'|')));

    const QString text = pdfText(pdf);
    const QStringList expected =
        QStringList{heading, title} + report.split(QStringLiteral("\r\n")) + QStringList{footer};
    const QString missing = firstMissing(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing or out of order: ") + missing));

    const PdfInfo info = pdfInfo(pdf);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.pageSize.toSize(), QSize(595, 842));
}

void tst_resultSheet::pictureBelowLongReport()
{
    TOLVEX_NEEDS_PROGRAM("pdftoppm");
    // A drawing that fills its box: a red square.
    const QString svg = m_dir.filePath(QStringLiteral("square.svg"));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
               "<rect width='100' height='100' fill='#ff0000'/></svg>");
    file.close();
    const QString pdf = m_dir.filePath(QStringLiteral("picture.pdf"));
    QVERIFY(writeSheetPdf({QStringLiteral("Швеллер"), longReport(40), svg}, pdf));

    // A line of Arial 12 pt takes 12 × 1.149 (ascent, descent, leading) = 13.79 pt =
    // 4.865 mm, so 40 lines take the memo from 34.3 to 228.9 mm; the picture follows
    // 6.2 mm lower (235.1 mm) and ends 6.2 mm above the footer (282.0 mm).
    const auto [first, last] = redRowsMm(pdfPage(pdf, 50), 50);
    QVERIFY2(qAbs(first - 235) <= 1 && qAbs(last - 275) <= 1,
             qPrintable(QStringLiteral("picture from %1 to %2 mm").arg(first).arg(last)));
}

void tst_resultSheet::previewRightAfterStartMatchesPrint()
{
    TOLVEX_NEEDS_PROGRAM("pdftotext");
    TOLVEX_NEEDS_PROGRAM("pdftoppm");
    // A fresh panel's report box holds its design text; the preview shows it.
    const QString title = QStringLiteral("Прокат круглый");
    const QString report = QStringLiteral("Итог вычислений");
    const QString previewed = m_dir.filePath(QStringLiteral("previewed.pdf"));
    const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
    TForm29 sheet;

    // The preview's own print goes, like every print of this run, into the target.
    setPrintTarget(previewed);
    bool previewSeen = false;
    int previewWidth = 0, toolBarWidth = 0, screenWidth = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        previewSeen = true;
        previewWidth = dialog->width();
        toolBarWidth = dialog->findChild<QToolBar*>()->sizeHint().width();
        screenWidth = dialog->screen()->availableSize().width();
        saveShot(dialog, QStringLiteral("sheetPreview"));
        dialog->findChild<QPrintPreviewWidget*>()->print();
        dialog->reject();
    });
    poll.start(50);
    previewSheet(sheet, title, report, Drawing::None, nullptr);
    poll.stop();
    QVERIFY(previewSeen);
    // The whole tool bar is seen, and the preview stays on the screen.
    QVERIFY2(previewWidth >= toolBarWidth && previewWidth <= screenWidth,
             qPrintable(QStringLiteral("preview %1 px, tool bar %2 px, screen %3 px")
                            .arg(previewWidth)
                            .arg(toolBarWidth)
                            .arg(screenWidth)));
    const QString text = pdfText(previewed);
    QVERIFY2(firstMissing(text, {heading, title, report, footer}).isEmpty(), qPrintable(text));

    setPrintTarget(printed);
    printSheet(sheet, title, report, Drawing::None, nullptr);
    const QImage a = pdfPage(previewed, 60);
    const QImage b = pdfPage(printed, 60);
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
}

// A sheet that can't be printed or written: a box says so (with the system's reason
// for a file), and a file that was there stays as it was.
void tst_resultSheet::printFailures_data()
{
    // sizeLimit: the largest file this process may write; 0: any
    addColumns<QString, int, QString, QString, QString>(
        {"target", "sizeLimit", "caption", "text", "reason"});

    QTest::newRow("no printer") << QString() << 0 << QStringLiteral("Information")
                                << QStringLiteral("Принтер не найден.") << QString();
    QTest::newRow("unwritable target")
        << QStringLiteral("/nonexistent-folder/sheet.pdf") << 0 << QStringLiteral("Error")
        << QStringLiteral("Не удалось записать файл «/nonexistent-folder/sheet.pdf»") << QString();
    QTest::newRow("a full disk") << QStringLiteral("/dev/full") << 0 << QStringLiteral("Error")
                                 << QStringLiteral("Не удалось записать файл «/dev/full»")
                                 << QCoreApplication::translate("QIODevice",
                                                                "No space left on device");
    // The old sheet is there; the new one is larger than the file may grow.
    QTest::newRow("room for part of the sheet")
        << QStringLiteral("old.pdf") << 4096 << QStringLiteral("Error")
        << QStringLiteral("Не удалось записать файл «") << QString::fromLocal8Bit(strerror(EFBIG));
}

void tst_resultSheet::printFailures()
{
    QFETCH(QString, target);
    QFETCH(int, sizeLimit);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    if (target.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    if (target == QStringLiteral("/dev/full") && !QFileInfo(target).exists())
        QSKIP("no /dev/full here");
    const QTemporaryDir folder;
    const QByteArray old = "%PDF-1.4 the sheet printed before\n%%EOF\n";
    if (sizeLimit) {
        target = QDir(folder.path()).filePath(target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    setPrintTarget(target);
    TForm29 sheet;
    ModalWatcher watcher(QMessageBox::Cancel);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    if (sizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = rlim_t(sizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    printSheet(sheet, QStringLiteral("Труба"), pipeReport(), Drawing::None, nullptr);
    setrlimit(RLIMIT_FSIZE, &before);

    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().caption, caption);
    const QString said = watcher.seen().first().text;
    QVERIFY2(said.startsWith(text), qPrintable(said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    if (sizeLimit) {
        // The old sheet as it was, and nothing else left beside it.
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("old.pdf")});
    }
    if (target == QStringLiteral("/dev/full"))
        QVERIFY(!QFileInfo(target).isFile()); // still the device, not a file put in its place
}

// Without a printer the user may save the sheet as a PDF file: the file is written, and
// the name offered is the title with the characters a file name cannot hold replaced.
void tst_resultSheet::savedAsPdfWithoutPrinter_data()
{
    addColumns<QString, QString>({"title", "offered"});
    QTest::newRow("plain") << QStringLiteral("Труба") << QStringLiteral("Труба.pdf");
    QTest::newRow("forbidden characters")
        << QStringLiteral("Лист 1/2: \"a*b\"?") << QStringLiteral("Лист 1_2_ _a_b_.pdf");
    QTest::newRow("leading point") << QStringLiteral("..Швеллер") << QStringLiteral("Швеллер.pdf");
}

void tst_resultSheet::savedAsPdfWithoutPrinter()
{
    QFETCH(QString, title);
    QFETCH(QString, offered);
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    static int saved = 0;
    const QString chosen = m_dir.filePath(QStringLiteral("saved%1.pdf").arg(++saved));
    QString question, suggested, accepted;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (!suggested.isEmpty())
                return; // answered already, closing
            suggested = dialog->selectedFiles().value(0);
            // The user types the whole path and presses Enter.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(chosen);
            accepted = dialog->selectedFiles().value(0);
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    answer.start(20);
    TForm29 sheet;
    printSheet(sheet, title, pipeReport(), Drawing::None, nullptr);
    answer.stop();
    QVERIFY2(question.startsWith(QStringLiteral("Принтер не найден.")), qPrintable(question));
    QCOMPARE(QFileInfo(suggested).fileName(), offered);
    QCOMPARE(accepted, chosen);
    QVERIFY(readFile(chosen).startsWith("%PDF"));
}

TOLVEX_TEST_MAIN(tst_resultSheet)
#include "tst_resultSheet.moc"
