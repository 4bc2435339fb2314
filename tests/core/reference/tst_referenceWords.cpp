#include "CoreSupport.h"
#include "core/reference/Plastics.h"
#include "core/reference/SiUnits.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(std::vector<tolvex::KeyedText>)

using namespace tolvex;

// Every Russian word of the SI and plastics tables (cells and texts shown only for a
// chosen item too) has a language key, numbered without a gap as the language files
// expect. That both files give every key is the language key table's test.
class TestReferenceWords : public QObject
{
    Q_OBJECT
private slots:
    void everyWordKeyed_data();
    void everyWordKeyed();
};

namespace
{

bool russian(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("[А-Яа-яЁё]"));
    return text.contains(letter);
}

// Every Russian text a window shows from the SI table.
QStringList siWords()
{
    QStringList out;
    const SiHeadings& h = siHeadings();
    for (const char* text : {h.title, h.quantityGroup, h.quantityName, h.quantitySymbol,
                             h.quantityDimension, h.unitGroup, h.unitName, h.unitSymbol})
        out << QString::fromUtf8(text);
    for (const SiSection& s : siSections()) {
        out << QString::fromUtf8(s.title);
        for (const SiRow& row : s.rows)
            out << QString::fromUtf8(row.quantity) << QString::fromUtf8(row.unitName);
    }
    return out;
}

// ... from the plastics tables, a cell line by line; the uses apart.
QStringList plasticsWords()
{
    using namespace plastics;
    QStringList out;
    for (int i = 0; i < itemCount; ++i) {
        const Plastic& p = plastic(i);
        out << p.item << p.processing;
        for (const QString& value : p.properties)
            out << value.split(u'\n');
    }
    for (const Heading& h : headings())
        out << h.subscript << h.meaning; // units are symbols, shown by language
    out << notionsHeading();
    for (const Notion& n : generalNotions())
        out << n.term << n.text;
    return out;
}

QStringList plasticsUses()
{
    QStringList out;
    for (int i = 0; i < plastics::itemCount; ++i)
        out << plastics::plastic(i).description;
    return out;
}

} // namespace

void TestReferenceWords::everyWordKeyed_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<std::vector<KeyedText>>("keyed");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("lastText");
    QTest::newRow("SI") << siWords() << siTexts() << 1673 << 1849 << "люкс";
    QTest::newRow("plastics") << plasticsWords() << plastics::texts() << 1856 << 1953
                              << "(температура хрупкости) — наинизшая температура, при которой "
                                 "пластмасса ещё не разрушается хрупко при ударе или изгибе.";
    QTest::newRow("plastics' uses")
        << plasticsUses() << plastics::useTexts() << 1301 << 1345
        << "Пресс-порошки на мочевино- и меламиноформальдегидных смолах: светлые, легко "
           "окрашиваются, дугостойки; менее теплостойки и влагостойки, чем фенопласты. "
           "Применяют для электроустановочных изделий, деталей светлых тонов, посуды.";
}

void TestReferenceWords::everyWordKeyed()
{
    QFETCH(QStringList, words);
    QFETCH(std::vector<KeyedText>, keyed);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, lastText);

    QSet<QString> keyedWords;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        QCOMPARE(keyed[i].number, first + int(i)); // numbered without a gap
        QVERIFY2(!keyedWords.contains(keyed[i].builtIn), qPrintable(keyed[i].builtIn));
        keyedWords.insert(keyed[i].builtIn);
    }
    QCOMPARE(keyed.back().number, last);
    QCOMPARE(keyed.back().builtIn, lastText);
    for (const QString& word : words)
        QVERIFY2(!russian(word) || keyedWords.contains(word), qPrintable("no key: " + word));
}

TOLVEX_TEST_GUILESS_MAIN(TestReferenceWords)
#include "tst_referenceWords.moc"
