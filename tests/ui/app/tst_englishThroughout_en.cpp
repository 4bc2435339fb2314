#include "TestSupport.h"
#include "tst_languageProbe.h"
#include "ui/app/TfrmGeneral.h"

#include <QRegularExpression>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

// With English chosen, every window speaks English: a walk over every text of every
// window (captions, hints, tabs, list items, table headings and cells, text boxes)
// finds Cyrillic only where a name is Russian by nature, as the exception list below
// says.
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

// Every Cyrillic text that English leaves as it is, and why: names Russian by nature, so
// that a text that slips back into Russian anywhere fails.
const Exception Exceptions[] = {
    // Russian by nature.
    {"/miRUS#", "^&?Русский$", "the Russian language's own name"},
    {".", "ГОСТ|ОСТ |ТУ ", "a standard's designation"},
    {".", "^\\d+а$", "a profile number of the standard (18а)"},
    {".", "^[0-9А-ЯЁ-]+[А-ЯЁ][0-9А-ЯЁ-]*$", "a steel or alloy grade"},
    {"^Form11/\\w*#cell\\d+/\\d+/\\d+\\.\\d+$", ".", "a grade of the steel tree (12Х18Н10Т, 08кп)"},
};

bool excepted(const QString& path, const QString& text)
{
    for (const Exception& e : Exceptions)
        if (QRegularExpression(QString::fromUtf8(e.path)).match(path).hasMatch() &&
            QRegularExpression(QString::fromUtf8(e.text)).match(text).hasMatch())
            return true;
    return false;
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
