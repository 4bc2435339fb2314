#include "TestSupport.h"
#include "tst_languageProbe.h"
#include "ui/app/TfrmGeneral.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace tolvex;
using namespace tolvex::test;

// With English chosen, every window speaks English: a walk over every text of every
// window (captions, hints, tabs, list items, table headings and cells, text boxes)
// finds Cyrillic only where a name is Russian by nature, or where the exception list
// below says plainly that a text is not translated yet.
class EnglishThroughoutTest : public QObject
{
    Q_OBJECT
private slots:
    void noCyrillicWithEnglishChosen();
};

namespace
{

struct Exception {
    const char* path; // a regular expression over the text's path
    const char* text; // a regular expression over the text itself
    const char* why;
};

// Every Cyrillic text that English leaves as it is, and why. The first group is Russian
// by nature; the second is what is not translated yet, named window by window, so that
// a text that slips back into Russian anywhere else fails.
const Exception Exceptions[] = {
    // Russian by nature.
    {"/miRUS#", "^&?Русский$", "the Russian language's own name"},
    {".", "ГОСТ|ОСТ |ТУ ", "a standard's designation"},
    {".", "^\\d+а$", "a profile number of the standard (18а)"},
    {".", "^[0-9А-ЯЁ-]+[А-ЯЁ][0-9А-ЯЁ-]*$", "a steel or alloy grade"},
    // Not translated yet: lists filled from the core's tables.
    // Not translated yet: windows beyond the main window's texts.
    {"^Form8[#/]", ".", "rope calculation"},
    {"^Form9[#/]", ".", "rope assortment"},
    {"^Form11[#/]", ".", "steels and alloys"},
    {"^Form12[#/]", ".", "properties of metals"},
    {"^frmHistory[#/]", ".", "history"},
    {"^frmSubscrible[#/]", ".", "subscription"},
    {"^Form29[#/]", ".", "the result sheet's report object (never shown)"},
};

bool excepted(const QString& path, const QString& text)
{
    for (const Exception& e : Exceptions)
        if (QRegularExpression(QString::fromUtf8(e.path)).match(path).hasMatch() &&
            QRegularExpression(QString::fromUtf8(e.text)).match(text).hasMatch())
            return true;
    return false;
}

// Texts allTexts() does not reach: table headings and cells, text boxes.
QMap<QString, QString> contentTexts()
{
    QMap<QString, QString> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->parent() || top->objectName().isEmpty())
            continue;
        for (auto* view : top->findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* m = view->model();
            if (!m)
                continue;
            const QString path = top->objectName() + QChar('/') + view->objectName();
            for (int c = 0; c < m->columnCount(); ++c)
                out[path + QStringLiteral("#head%1").arg(c)] =
                    m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r) {
                out[path + QStringLiteral("#row%1").arg(r)] =
                    m->headerData(r, Qt::Vertical).toString();
                for (int c = 0; c < m->columnCount(); ++c)
                    out[path + QStringLiteral("#cell%1.%2").arg(r).arg(c)] =
                        m->index(r, c).data().toString();
            }
        }
        for (auto* edit : top->findChildren<QPlainTextEdit*>())
            out[top->objectName() + QChar('/') + edit->objectName() + QStringLiteral("#plain")] =
                edit->toPlainText();
        for (auto* edit : top->findChildren<QTextEdit*>())
            out[top->objectName() + QChar('/') + edit->objectName() + QStringLiteral("#rich")] =
                edit->toPlainText();
    }
    return out;
}

} // namespace

void EnglishThroughoutTest::noCyrillicWithEnglishChosen()
{
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    // Every window is built first, so that the texts of late-made contents count too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent() && !w->objectName().isEmpty())
            findWindow(w->objectName());
    qobject_cast<TfrmGeneral*>(p.main())->chooseEnglish();

    QMap<QString, QString> texts = allTexts();
    texts.insert(contentTexts());
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.value().contains(cyrillic) && !excepted(it.key(), it.value()))
            russian << it.key() + QStringLiteral(": ") + it.value().left(80);
    for (const QString& line : russian)
        qWarning().noquote() << line; // the whole list, where the failure message cuts it
    QVERIFY2(russian.isEmpty(),
             qPrintable(QStringLiteral("%1 Russian texts:\n").arg(russian.size()) +
                        russian.join(QChar('\n'))));
}

TOLVEX_TEST_MAIN(EnglishThroughoutTest)
#include "tst_englishThroughout_en.moc"
