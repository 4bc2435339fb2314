/*
 * Tests readLanguageFile on damaged and unusual files, and also chooseLanguageFile and
 * locateLanguageFile. Each file case writes bytes into the fixture's temporary folder, reads them
 * back and checks one form target and one material, or a handful of targets and messages. Targets
 * are found by id through formTargets(). The reading checks expect the plan to hold one entry per
 * target, material, alloy and message, whatever the file contains.
 */
#include "CoreSupport.h"
#include "Windows1251.h"
#include "core/app/LanguageFile.h"
#include "core/app/LanguageKeys.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvex::language;
using tolvex::test::addColumns;

// Reading language files, good and bad, and choosing which file to read.
class TestLanguageFile : public QObject
{
    Q_OBJECT
private slots:
    void badFiles_data();
    void badFiles();
    void missingKeysBlankTheirTargets();
    void ownTextOfATarget();
    void messagesNeverEmpty();
    void chooseFile_data();
    void chooseFile();
    void locate();

private:
    QTemporaryDir m_dir;
};

namespace
{

// Index of a target in the table.
qsizetype indexOf(const QString& id)
{
    // A linear search that returns -1 when the id is not in the table.
    const auto& table = formTargets();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id() == id)
            return qsizetype(i);
    return -1;
}

} // namespace

void TestLanguageFile::badFiles_data()
{
    // id: a target to look at
    // expected: its text after reading
    // material: a material index to look at
    addColumns<QByteArray, QString, QString, int, QString>(
        {"bytes", "id", "expected", "material", "materialText"});

    const QString title = QStringLiteral("frmGeneral.title");
    // An empty file counts as existing but yields no texts.
    QTest::newRow("empty") << QByteArray() << title << QString() << 0 << QString();

    QByteArray garbage(64 * 1024, '\0');
    // The fixed seed makes the 64 KiB of noise the same on every run.
    QRandomGenerator rng(1251);
    for (char& c : garbage)
        c = char(rng.bounded(256));
    QTest::newRow("binary garbage") << garbage << title << QString() << 0 << QString();

    QByteArray big = "[Form]\r\nLNG_180=Big\r\n";
    const QByteArray filler = "LNG_9999=" + QByteArray(200, 'x') + "\r\n";
    // Filler keys are appended until the file passes 5 MiB. Both the key before the filler and the
    // material after it must still be read.
    while (big.size() < 5 * 1024 * 1024)
        big += filler;
    big += "[Spisok_material]\r\nLNG_239=Last\r\n";
    QTest::newRow("5 MB") << big << title << "Big" << 0 << "Last";

    // The first of repeated keys wins. Keys match whatever their case, so lng_180 also counts as a
    // repeat of LNG_180.
    QTest::newRow("key repeated") << QByteArray(
                                         "[Form]\nLNG_180=First\nLNG_180=Second\nlng_180=Third\n")
                                  << title << "First" << 0 << QString();

    // A section that appears again, under another case, adds nothing: LNG_180 keeps "One". The
    // material section between the two appearances is still read.
    QTest::newRow("section repeated")
        << QByteArray("[Form]\nLNG_180=One\n[Spisok_material]\nLNG_239=M\n[form]\nLNG_180=Two\n"
                      "LNG_98=Weight\n")
        << title << "One" << 0 << "M";
    // Keys under the repeated section stay unread even when the first appearance lacked them.
    QTest::newRow("section repeated, later keys ignored")
        << QByteArray("[Form]\nLNG_180=One\n[FORM]\nLNG_98=Weight\n")
        << "frmGeneral.RzLabel72.caption" << QString() << 0 << QString();

    // Material index 38 is read from LNG_277, which is 38 keys after materialKey(0)'s LNG_239;
    // here the file is encoded in Windows-1251.
    QTest::newRow("windows-1251") << tolvex::test::toWindows1251(QStringLiteral(
                                         "[Form]\r\nLNG_180=Толвекс версия\r\n[Spisok_material]\r\n"
                                         "LNG_277=Сталь конструкционная - 7,85\r\n"))
                                  << title << "Толвекс версия" << 38
                                  << "Сталь конструкционная - 7,85";

    // The UTF-8 byte-order mark must not become part of the first section's name.
    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Form]\nLNG_180=Ёж\n") << title << "Ёж" << 0 << QString();

    // A bare key, loose words, a lone = and a line starting with ; do not stop the section from
    // being read. The ; line does not count as LNG_98.
    QTest::newRow("lines without =")
        << QByteArray("[Form]\nLNG_180\njust words\n=\n; LNG_98=comment\nLNG_98=Weight\n")
        << "frmGeneral.RzLabel72.caption"
        << "Weight" << 0 << QString();
    // A key written without = does not count as present, so LNG_180 stays empty.
    QTest::newRow("line without = leaves its key missing")
        << QByteArray("[Form]\nLNG_180\nLNG_98=Weight\n") << title << QString() << 0 << QString();

    // A value is cut at 4096 characters; a character is never cut in two.
    const QString longValue(100000, QChar(0x0416));
    // U+0416 takes two UTF-8 bytes, so the expected 4096 counts characters, not bytes.
    QTest::newRow("very long value") << QByteArray("[Form]\nLNG_180=" + longValue.toUtf8() + "\n")
                                     << title << longValue.left(4096) << 0 << QString();
    const QString full(4096, QChar('a'));
    // A value of exactly 4096 characters is at the limit and stays whole.
    QTest::newRow("4096 characters, kept whole")
        << QByteArray("[Spisok_material]\nLNG_239=" + full.toUtf8() + "\n") << title << QString()
        << 0 << full;
    const QString astral = QString(4095, QChar('b')) + QStringLiteral("\U0001F600tail");
    // The emoji occupies UTF-16 units 4095 and 4096. Keeping 4096 units would split it, so the
    // value ends after the 4095 b's.
    QTest::newRow("cut before a character outside the BMP")
        << QByteArray("[Spisok_material]\nLNG_239=" + astral.toUtf8() + "\n") << title << QString()
        << 0 << QString(4095, QChar('b'));

    QTest::newRow("case of names")
        << QByteArray("[fOrM]\nlng_180=Small\n[SPISOK_MATERIAL]\nLnG_239=Any\n") << title << "Small"
        << 0 << "Any";

    // The surrounding double quotes are removed and the blanks inside them are kept.
    QTest::newRow("quoted value keeps its blanks") << QByteArray("[Form]\nLNG_180=\"  spaced  \"\n")
                                                   << title << "  spaced  " << 0 << QString();

    // Keys before any section header belong to no section and are ignored.
    QTest::newRow("no section") << QByteArray("LNG_180=Nowhere\n") << title << QString() << 0
                                << QString();
}

void TestLanguageFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QFETCH(int, material);
    QFETCH(QString, materialText);

    // Every data row rewrites the same bad.lng, truncating the previous row's bytes.
    const QString path = m_dir.filePath(QStringLiteral("bad.lng"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    const LanguagePlan plan = readLanguageFile(path);
    QVERIFY(plan.fileExists);
    // The sizes are fixed by the tables, not by what the file holds.
    QCOMPARE(plan.form.size(), qsizetype(formTargets().size()));
    QCOMPARE(plan.materials.size(), qsizetype(materialCount));
    QCOMPARE(plan.alloys.size(), qsizetype(alloyCount));
    QCOMPARE(plan.messages.size(), qsizetype(messages().size()));
    const qsizetype i = indexOf(id);
    QVERIFY(i >= 0);
    QCOMPARE(plan.form[i], expected);
    QCOMPARE(plan.materials[material], materialText);
}

void TestLanguageFile::missingKeysBlankTheirTargets()
{
    // LNG_74 is no key of the table: the square item stays blank, the sheet item is read.
    const QString path = m_dir.filePath(QStringLiteral("no74.lng"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // LNG_82) and LNG_82 are different keys: one feeds the sheet item, the other the group
    // caption.
    f.write("[Form]\r\nLNG_74=Square\r\nLNG_82)=Sheet\r\nLNG_82=Square and sheet\r\n");
    f.close();
    const LanguagePlan plan = readLanguageFile(path);
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmGeneral.RadioGroup3.item0"))], QString());
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmGeneral.RadioGroup3.item1"))],
             QStringLiteral("Sheet"));
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmGeneral.gbList.caption"))],
             QStringLiteral("Square and sheet"));
    // The file has no LNG_98, so this label stays empty instead of taking its built-in text.
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmGeneral.RzLabel72.caption"))], QString());

    // A file that does not exist reads as a file without keys.
    const LanguagePlan none = readLanguageFile(m_dir.filePath(QStringLiteral("none.lng")));
    QVERIFY(!none.fileExists);
    // A missing file gives blank form, material and alloy texts; messages are left out of this
    // check.
    for (const QString& text : none.form + none.materials + none.alloys)
        QVERIFY(text.isEmpty());
}

void TestLanguageFile::ownTextOfATarget()
{
    const QString path = m_dir.filePath(QStringLiteral("own.lng"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An own key is the shared key, then @, then the target's id, matched regardless of case. It
    // replaces the text of that one target, while the other targets on LNG_172 keep "Rhombus".
    f.write("[Form]\nLNG_172=Rhombus\nlng_172@form26.rzradiogroup2.CAPTION=Calculator\n"
            "LNG_34@frmVolume.Label40.caption=\n");
    f.close();
    const LanguagePlan plan = readLanguageFile(path);
    QCOMPARE(plan.form[indexOf(QStringLiteral("Form26.RzRadioGroup2.caption"))],
             QStringLiteral("Calculator"));
    QCOMPARE(plan.form[indexOf(QStringLiteral("Form6.TabSheet6.caption"))],
             QStringLiteral("Rhombus"));
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmGeneral.N47.caption"))],
             QStringLiteral("Rhombus"));
    // An own key that is present but empty gives the empty text.
    QCOMPARE(plan.form[indexOf(QStringLiteral("frmVolume.Label40.caption"))], QString());
}

void TestLanguageFile::messagesNeverEmpty()
{
    const QString path = m_dir.filePath(QStringLiteral("msg.lng"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Message]\nLNG_419=Not zero, please.\nLNG_421=\n");
    f.close();
    const LanguagePlan plan = readLanguageFile(path);
    QCOMPARE(plan.messages.size(), qsizetype(messages().size()));
    // Messages keep their table order, each pairing a number with its text. Index 1 is 421 because
    // there is no message 420, which puts 425 at index 5.
    QCOMPARE(plan.messages[0], qMakePair(419, QStringLiteral("Not zero, please.")));
    // An empty message value falls back to the built-in text, whereas an empty own key for a form
    // target stays empty.
    QCOMPARE(plan.messages[1], qMakePair(421, builtInMessage(421)));
    // A message absent from the file keeps its built-in text.
    QCOMPARE(plan.messages[5], qMakePair(425, QStringLiteral("Укажите вес трубы.")));
}

void TestLanguageFile::chooseFile_data()
{
    // With one flag set, that language's file is chosen. With both flags or neither, the current
    // file stays, even when it is empty.
    addColumns<bool, bool, QString, QString>({"russian", "english", "current", "expected"});
    QTest::newRow("russian") << true << false << "english.lng"
                             << "russian.lng";
    QTest::newRow("english") << false << true << ""
                             << "english.lng";
    QTest::newRow("both keep") << true << true << "english.lng"
                               << "english.lng";
    QTest::newRow("neither keep") << false << false << "russian.lng"
                                  << "russian.lng";
    QTest::newRow("neither, first time") << false << false << ""
                                         << "";
}

void TestLanguageFile::chooseFile()
{
    QFETCH(bool, russian);
    QFETCH(bool, english);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    QCOMPARE(chooseLanguageFile(russian, english, current), expected);
}

void TestLanguageFile::locate()
{
    QTemporaryDir first, second;
    QFile(second.filePath(QStringLiteral("english.lng"))).open(QIODevice::WriteOnly);
    QDir(first.path()).mkdir(QStringLiteral("russian.lng")); // a folder is no file
    // The empty entry among the folders must not match anything, and the folders are searched in
    // order.
    const QStringList folders = {first.path(), QString(), second.path()};
    QCOMPARE(locateLanguageFile(QStringLiteral("english.lng"), folders),
             second.filePath(QStringLiteral("english.lng")));
    // The folder named russian.lng in first does not count as the file, so the search finds
    // nothing.
    QCOMPARE(locateLanguageFile(QStringLiteral("russian.lng"), folders), QString());
    QCOMPARE(locateLanguageFile(QString(), folders), QString());
    QFile(first.filePath(QStringLiteral("english.lng"))).open(QIODevice::WriteOnly);
    // Once the file also exists in the earlier folder, that copy wins.
    QCOMPARE(locateLanguageFile(QStringLiteral("english.lng"), folders),
             first.filePath(QStringLiteral("english.lng")));
}

TOLVEX_TEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
