/*
 * Checks how measurePage measures an HTML page and whether canBeShown accepts it. measurePage
 * returns a PageShape holding element nesting depth, table nesting depth, element and image
 * counts, the count of text characters and the longest word. The first table pins each of these
 * for awkward markup: missing end tags, comments, scripts, quoted '>' and stray '<'. The second
 * table places each of canBeShown's limits between two rows that differ by one.
 */
#include "CoreSupport.h"
#include "core/modules/PageShape.h"

#include <QString>
#include <QTest>

using namespace tolvex::webpage;
using tolvex::test::addColumns;

namespace
{

// Joins times copies of piece, used to build deep nesting and long element runs.
QString repeated(const QString& piece, int times)
{
    return piece.repeated(times);
}

// Builds text with the given number of non-blank characters, as words of wordLength 'w's each
// followed by one blank. E.g. words(65536, 100) is 66191 characters: 655 full words and blanks,
// then 36 more 'w's, so 65536 letters in all.
QString words(qsizetype characters, int wordLength)
{
    QString text;
    while (text.size() < characters + characters / wordLength)
        text += QString(wordLength, QChar('w')) + QChar(' ');
    return text.left(characters + characters / wordLength);
}

} // namespace

// Measuring a page by its tags, and which pages are shown.
class TestPageShape : public QObject
{
    Q_OBJECT
private slots:
    void measure_data()
    {
        addColumns<QString, int, int, int, int, int, int>(
            {"html", "depth", "tableDepth", "elements", "images", "text", "longestWord"});

        // Text counts characters other than blanks: 11 + 2 + 7 = 20, and the longest word is 11.
        QTest::newRow("plain text") << "Подпишитесь на новости" << 0 << 0 << 0 << 0 << 20 << 11;
        // html, body, form and p give depth 4, and the two inputs and br bring the elements to 7.
        // The only text is "E-mail:", 7 characters.
        QTest::newRow("a form") << "<html><body><form action=\"/s\"><p>E-mail: <input name=e><br>"
                                   "<input type=submit value=\"OK\"></form></body></html>"
                                << 4 << 0 << 7 << 0 << 7 << 7;
        // Each <p> ends the one before, so depth stays 1 while three elements are counted.
        QTest::newRow("paragraphs without end tags")
            << "<p>a<p>b<p>c" << 1 << 0 << 3 << 0 << 3 << 1;
        QTest::newRow("list items without end tags")
            << "<ul><li>a<li>b</ul>" << 2 << 0 << 3 << 0 << 2 << 1;
        // A new <td> or <tr> closes the open cell or row: depth is table, tr, td, i.e. 3, while
        // only one table is open.
        QTest::newRow("table cells without end tags")
            << "<table><tr><td>a<td>b<tr><td>c</table>" << 3 << 1 << 6 << 0 << 3 << 1;
        // Each table adds three levels, so two nested tables give depth 6 and table depth 2.
        QTest::newRow("a table in a table")
            << "<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>" << 6 << 2 << 6
            << 0 << 1 << 1;
        // Markup inside the comment and script, and the style body, is neither tags nor text. Only
        // script and style count as elements, and "ok" is the text.
        QTest::newRow("comment, script and style are no text")
            << "<!-- <div><div> --><script>if (a<b) x=\"<div>\";</script><style>p{}</style>ok" << 0
            << 0 << 2 << 0 << 2 << 2;
        // A '>' inside either kind of quotes does not end the tag, so only "link" is text.
        QTest::newRow("'>' in a quoted attribute")
            << "<a href=\"x>y\" title='>'>link</a>" << 1 << 0 << 1 << 0 << 4 << 4;
        // Self-closed elements are counted but do not nest, so depth stays 0.
        QTest::newRow("self-closed elements") << "<div/><span/>x" << 0 << 0 << 2 << 0 << 1 << 1;
        // </div> also closes b and i, so the second div opens at depth 1 again. The greatest depth
        // is 3, and there are 4 elements.
        QTest::newRow("an end tag closes what is inside")
            << "<div><b><i>x</div><div>y</div>" << 3 << 0 << 4 << 0 << 2 << 1;
        // End tags with nothing open are ignored.
        QTest::newRow("end tags of nothing open")
            << "</div></div><p>x" << 1 << 0 << 1 << 0 << 1 << 1;
        // Tag names are matched regardless of case, and both images count as elements.
        QTest::newRow("pictures") << "<img src=\"/dev/zero\"><IMG SRC=a.png>" << 0 << 0 << 2 << 2
                                  << 0 << 0;
        // A '<' not starting a tag is text: "a<b<3" without blanks is 5 characters, and "<3" is
        // the longest word.
        QTest::newRow("'<' as text") << "a < b <3" << 0 << 0 << 0 << 0 << 5 << 2;
        QTest::newRow("document type") << "<!DOCTYPE html><p>x" << 1 << 0 << 1 << 0 << 1 << 1;
        // A tag still open at the end of the page is not counted, and its text is not counted
        // either.
        QTest::newRow("a tag the page ends in") << "x<div class=\"a>" << 0 << 0 << 0 << 0 << 1 << 1;
    }
    void measure()
    {
        QFETCH(QString, html);
        const PageShape shape = measurePage(html);
        QTEST(shape.depth, "depth");
        QTEST(shape.tableDepth, "tableDepth");
        QTEST(shape.elements, "elements");
        QTEST(shape.images, "images");
        QTEST(int(shape.text), "text");
        QTEST(int(shape.longestWord), "longestWord");
    }

    void shown_data()
    {
        addColumns<QString, bool>({"html", "shown"});
        const QString div = QStringLiteral("<div>");
        const QString table = QStringLiteral("<table><tr><td>");
        QTest::newRow("a subscription form")
            << "<h3>Новости Tolvex</h3><form action=\"/s\">E-mail: <input name=e>"
               "<input type=submit></form>"
            << true;
        QTest::newRow("100 nested elements") << repeated(div, 100) << true;
        QTest::newRow("101 nested elements") << repeated(div, 101) << false;
        QTest::newRow("60 000 nested elements") << repeated(div, 60000) << false;
        // Eight nested tables are only 24 levels, well under the 100-level limit, so the
        // table-depth limit alone decides this pair.
        QTest::newRow("8 tables in one another") << repeated(table, 8) << true;
        QTest::newRow("9 tables in one another") << repeated(table, 9) << false;
        QTest::newRow("2000 elements") << repeated(QStringLiteral("<br>"), 2000) << true;
        QTest::newRow("2001 elements") << repeated(QStringLiteral("<br>"), 2001) << false;
        // Both text rows have 100-letter words and no elements, so only the text limit differs
        // between them.
        QTest::newRow("64 KiB of text") << words(65536, 100) << true;
        QTest::newRow("a character more") << words(65537, 100) << false;
        QTest::newRow("a word of 2000 characters") << QString(2000, QChar('x')) << true;
        QTest::newRow("a word of 2001 characters") << QString(2001, QChar('x')) << false;
        QTest::newRow("16 pictures") << repeated(QStringLiteral("<img src=a>"), 16) << true;
        QTest::newRow("17 pictures") << repeated(QStringLiteral("<img src=a>"), 17) << false;
    }
    void shown()
    {
        QFETCH(QString, html);
        QTEST(canBeShown(measurePage(html)), "shown");
    }
};

TOLVEX_TEST_GUILESS_MAIN(TestPageShape)
#include "tst_pageShape.moc"
