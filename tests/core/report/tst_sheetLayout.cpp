// Where the elements of a filled result sheet go on the A4 page (mm from the paper's
// top-left corner; the band lies 4.7 mm from the top, 10 mm from the left).
#include "CoreSupport.h"
#include "core/report/SheetLayout.h"

#include <QTest>

using namespace tolvex::report;
using tolvex::test::addColumns;

// Checks placeSheet and memoLines with Qt's data-driven tests. Each _data function declares its
// columns with addColumns and adds named rows. The slot of the same name fetches one row, fills a
// Measurements with only the values that row varies, and compares the resulting Placement boxes
// with near. Boxes are in page millimetres, so a design value plus the band offset gives the
// expected one, as 29.6 + 4.7 = 34.3.
class tst_sheetLayout : public QObject
{
    Q_OBJECT
private slots:
    void memoAndPicture_data();
    void memoAndPicture();
    void labelsWiden_data();
    void labelsWiden();
    void memoLines_data();
    void memoLines();
};

// Each edge is allowed 1e-9 mm, since the expected corners are sums of decimal millimetres that a
// double need not hold exactly.
static bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.left() - b.left()) < 1e-9 && qAbs(a.top() - b.top()) < 1e-9 &&
           qAbs(a.width() - b.width()) < 1e-9 && qAbs(a.height() - b.height()) < 1e-9;
}

void tst_sheetLayout::memoAndPicture_data()
{
    addColumns<qreal, bool, QRectF, qreal, QRectF, bool>(
        {"memoHeight", "hasPicture", "memo", "scale", "picture", "pictureShown"});

    // Design: memo 2.1, 29.6, 186.5 × 46.8; picture 52.9, 82.6, 87.1 × 72.2; the gap
    // between them 6.2; the footer's top 277.3.
    QTest::newRow("short report keeps the design boxes")
        << 20.0 << true << QRectF(12.1, 34.3, 186.5, 46.8) << 1.0 << QRectF(62.9, 87.3, 87.1, 72.2)
        << true;
    // Without a picture the box is placed exactly as with one; only the shown flag changes.
    QTest::newRow("no picture") << 20.0 << false << QRectF(12.1, 34.3, 186.5, 46.8) << 1.0
                                << QRectF(62.9, 87.3, 87.1, 72.2) << false;
    // The memo grows by 100 - 46.8 = 53.2 mm, and the picture below it moves by the same: 87.3 +
    // 53.2 = 140.5.
    QTest::newRow("taller report pushes the picture down")
        << 100.0 << true << QRectF(12.1, 34.3, 186.5, 100.0) << 1.0
        << QRectF(62.9, 140.5, 87.1, 72.2) << true;
    // picture top 82.6 + 148.2 = 230.8; room 277.3 - 6.2 - 230.8 = 40.3
    QTest::newRow("picture gets lower above the footer")
        << 195.0 << true << QRectF(12.1, 34.3, 186.5, 195.0) << 1.0
        << QRectF(62.9, 235.5, 87.1, 40.3) << true;
    // picture top 82.6 + 183.2 = 265.8; room 5.3 mm
    QTest::newRow("no room left for the picture")
        << 230.0 << true << QRectF(12.1, 34.3, 186.5, 230.0) << 1.0
        << QRectF(62.9, 270.5, 87.1, 5.3) << false;
    // room for the memo: 277.3 - 6.2 - 29.6 = 241.5 mm
    QTest::newRow("report taller than the page is reduced")
        << 483.0 << true << QRectF(12.1, 34.3, 186.5, 241.5) << 0.5
        << QRectF(62.9, 282.0, 87.1, 0.0) << false;
}

void tst_sheetLayout::memoAndPicture()
{
    QFETCH(qreal, memoHeight);
    QFETCH(bool, hasPicture);
    QFETCH(QRectF, memo);
    QFETCH(qreal, scale);
    QFETCH(QRectF, picture);
    QFETCH(bool, pictureShown);
    Measurements measured;
    measured.memoHeight = memoHeight;
    measured.picture = hasPicture;
    const Placement placed = placeSheet(measured);
    // QVERIFY2 names the box that differs, as near gives only true or false.
    QVERIFY2(near(placed.boxes[Memo], memo), "memo box");
    QVERIFY(qAbs(placed.memoScale - scale) < 1e-9);
    QVERIFY2(near(placed.boxes[Picture], picture), "picture box");
    // Besides its own row's values, every row also checks below that the footer stays at 126.4,
    // 282.0, whatever the memo height.
    QCOMPARE(placed.picture, pictureShown);
    // The heading, title and footer never move with the report.
    QVERIFY(near(placed.boxes[Footer], QRectF(126.4, 282.0, 73.0, 4.5)));
}

void tst_sheetLayout::labelsWiden_data()
{
    addColumns<int, qreal, QRectF>({"element", "textWidth", "box"});

    // A 10 mm text is narrower than the design's 19.1 mm, and the box does not shrink to it.
    QTest::newRow("short title keeps its box")
        << int(Title) << 10.0 << QRectF(97.0, 19.5, 19.1, 5.0);
    // centre 87.0 + 19.1 / 2 = 96.55 on the band
    QTest::newRow("long title widens about its centre")
        << int(Title) << 60.0 << QRectF(76.55, 19.5, 60.0, 5.0);
    // 250 mm is cut to the band's 190 mm width and starts at the band's left edge, 0 + 10 = 10 on
    // the page.
    QTest::newRow("title wider than the band")
        << int(Title) << 250.0 << QRectF(10.0, 19.5, 190.0, 5.0);
    // 116.4 + 80 passes the band's right edge 190: moved left to 110
    QTest::newRow("footer stays on the band")
        << int(Footer) << 80.0 << QRectF(120.0, 282.0, 80.0, 4.5);
}

void tst_sheetLayout::labelsWiden()
{
    QFETCH(int, element);
    QFETCH(qreal, textWidth);
    QFETCH(QRectF, box);
    Measurements measured;
    measured.memoHeight = 10;
    (element == Title ? measured.titleWidth : measured.footerWidth) = textWidth;
    QVERIFY(near(placeSheet(measured).boxes[element], box));
}

// Every character one unit wide, the memo 10 units: lines of at most ten characters.
void tst_sheetLayout::memoLines_data()
{
    addColumns<QString, QStringList>({"text", "lines"});
    QTest::newRow("short lines stay") << "ab cd\r\nef" << QStringList{"ab cd", "ef"};
    // \r\n, a lone \r and a lone \n each end a line, and two breaks in a row leave an empty line
    // between them.
    QTest::newRow("empty lines stay") << "a\r\n\r\nb\rc\nd" << QStringList{"a", "", "b", "c", "d"};
    QTest::newRow("exactly the width") << "0123456789" << QStringList{"0123456789"};
    // "масса 12,5" is exactly ten characters; the blank after it is the last one that fits, and it
    // appears on neither line.
    QTest::newRow("break at the last blank")
        << "масса 12,5 кг. итого" << QStringList{"масса 12,5", "кг. итого"};
    QTest::newRow("the blank just past the margin")
        << "0123456789 ab" << QStringList{"0123456789", "ab"};
    QTest::newRow("blanks at the break are dropped")
        << "abc    defghijk" << QStringList{"abc", "defghijk"};
    QTest::newRow("word longer than the memo")
        << "Сталь_конструкционная_листовая"
        << QStringList{"Сталь_конс", "трукционна", "я_листовая"};
    // A word that would not fit after "ab" first goes to a new line, and only then is cut into ten
    // and three characters.
    QTest::newRow("long word after a short one")
        << "ab 0123456789012" << QStringList{"ab", "0123456789", "012"};
    // The two leading blanks count toward the width: 2 + 8 characters fill the first line.
    QTest::newRow("indent kept, long word broken")
        << "  0123456789ab" << QStringList{"  01234567", "89ab"};
}

void tst_sheetLayout::memoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // Width 10 with one unit per character, so a line's measure equals its character count.
    QCOMPARE(tolvex::report::memoLines(text, 10, [](QStringView s) { return qreal(s.size()); }),
             lines);
}

TOLVEX_TEST_GUILESS_MAIN(tst_sheetLayout)
#include "tst_sheetLayout.moc"
