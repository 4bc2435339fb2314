#include "TestSupport.h"
#include "core/app/LanguageKeys.h"
#include "tst_languageProbe.h"
#include "ui/app/TfrmGeneral.h"

#include <QTest>

using namespace tolvex;
using namespace tolvex::test;
using language::Target;

// Every target of the key table exists once all windows are built, carries its
// built-in text until a language is applied, and takes the text the file gives it.
class LanguageTargetsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTargetExists();
};

namespace
{

// A language file that gives every target its own id as its text.
QByteArray everyTargetFile()
{
    QByteArray out = "[Form]\r\n";
    for (const Target& t : language::formTargets())
        out += (t.overrideKey() + QChar('=') + t.id() + QStringLiteral("\r\n")).toUtf8();
    return out;
}

} // namespace

void LanguageTargetsTest::everyTargetExists()
{
    ProgramFolder folder;
    folder.write(QStringLiteral("english.lng"), everyTargetFile());
    RunningProgram p;
    auto* main = qobject_cast<TfrmGeneral*>(p.main());
    QVERIFY(main);

    QStringList missing, wrongBuiltIn;
    for (const Target& t : language::formTargets()) {
        const std::optional<QString> text = targetText(t);
        if (!text)
            missing << t.id();
        else if (*text != t.builtIn)
            wrongBuiltIn << t.id() + QStringLiteral(": \"") + *text +
                                QStringLiteral("\" instead of \"") + t.builtIn + QChar('"');
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing targets:\n" + missing.join('\n')));
    QVERIFY2(wrongBuiltIn.isEmpty(), qPrintable("built-in texts:\n" + wrongBuiltIn.join('\n')));

    main->chooseEnglish();
    QStringList notApplied;
    for (const Target& t : language::formTargets()) {
        const std::optional<QString> text = targetText(t);
        if (!text || *text != t.id())
            notApplied << t.id() + QStringLiteral(": ") + text.value_or(QStringLiteral("(gone)"));
    }
    QVERIFY2(notApplied.isEmpty(), qPrintable("not applied:\n" + notApplied.join('\n')));
}

TOLVEX_TEST_MAIN(LanguageTargetsTest)
#include "tst_languageTargets.moc"
