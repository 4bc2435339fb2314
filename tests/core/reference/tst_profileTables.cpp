// The section-property tables of the rolled profiles: every row of the gathered CSV
// files held digit for digit, the rows in the calculators' order, the search rule,
// the copied text, the notes on the masses that differ from the calculators' and the
// way a printed table is laid out on A4 sheets.
#include "CoreSupport.h"
#include "core/calculators/Angles.h"
#include "core/calculators/Beams.h"
#include "core/reference/ProfileTables.h"
#include "core/report/TableSheet.h"

#include <QFile>
#include <QTest>

using namespace tolvex;
using namespace tolvex::profiles;
using tolvex::test::addColumns;

// Registers Profile with Qt's meta-type system so that it can be a data column and be read back by
// QFETCH.
Q_DECLARE_METATYPE(tolvex::profiles::Profile)

namespace
{

// The placeholder passed to rowTexts, copyText and massNote's neighbours for cells without a
// value; the expected texts use this same constant, so the wording lives in one place.
const QString noData = QStringLiteral("нет данных");

// One CSV line split into its cells (quoted cells may hold commas).
QStringList csvCells(const QString& line)
{
    // A quote character only toggles quoting and never reaches the cell, and a comma separates
    // cells only outside quotes. For example, a,"b,c",d gives the three cells a, b,c and d.
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted) {
            cells << cell;
            cell.clear();
        } else
            cell += c;
    }
    // The last cell has no comma after it, so it is appended after the loop; a line ending in a
    // comma therefore gives a final empty cell.
    cells << cell;
    return cells;
}

QList<QStringList> readCsv(const QString& name)
{
    // TOLVEX_SOURCE_DIR is a string literal joined to the path, so the CSV files are read from the
    // source tree rather than the build directory.
    QFile file(QStringLiteral(TOLVEX_SOURCE_DIR "/tests/data/profiles/") + name);
    // A missing file gives no rows, which then fails the row-count compare instead of aborting the
    // run.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    // Lines are split on '\n' alone. Blank lines, including the one after a final newline, are
    // skipped, and each line is trimmed before its cells are split.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            rows << csvCells(QString::fromUtf8(line).trimmed());
    return rows;
}

// The cell of a row as shown, by the column's source name.
QString shown(Profile profile, const QString& size, const QString& thickness, const QString& source)
{
    const Table& t = table(profile);
    // rowOf gives a negative index when no row has this size and thickness. The bracketed texts
    // make a missing row or column show up in the failure message instead of causing an
    // out-of-range access.
    const int row = rowOf(t, size, thickness);
    if (row < 0)
        return QStringLiteral("(no row)");
    for (qsizetype c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].source == source)
            return rowTexts(t, row, noData, u',').value(t.keys.size() + c);
    return QStringLiteral("(no column)");
}

} // namespace

class tst_profileTables : public QObject
{
    Q_OBJECT
private slots:
    void csvRowsHeldDigitForDigit_data();
    void csvRowsHeldDigitForDigit();
    void rowsFollowTheCalculatorLists_data();
    void rowsFollowTheCalculatorLists();
    void shownValues_data();
    void shownValues();
    void headers_data();
    void headers();
    void search_data();
    void search();
    void copiedRows();
    void massNotes_data();
    void massNotes();
    void printedPages_data();
    void printedPages();
};

void tst_profileTables::csvRowsHeldDigitForDigit_data()
{
    // rows counts the data lines only; each file has one more line, its header.
    addColumns<QString, Profile, int>({"file", "profile", "rows"});
    QTest::newRow("I-beams") << "ibeam.csv" << Profile::IBeam << 23;
    QTest::newRow("channels") << "channel.csv" << Profile::Channel << 22;
    QTest::newRow("rails") << "rail.csv" << Profile::Rail << 11;
    QTest::newRow("equal angles") << "angle_equal.csv" << Profile::EqualAngle << 84;
    QTest::newRow("unequal angles") << "angle_unequal.csv" << Profile::UnequalAngle << 50;
}

void tst_profileTables::csvRowsHeldDigitForDigit()
{
    QFETCH(QString, file);
    QFETCH(Profile, profile);
    QFETCH(int, rows);
    const QList<QStringList> csv = readCsv(file);
    QCOMPARE(csv.size(), rows + 1);
    const QStringList header = csv.first();
    const Table& t = table(profile);
    QCOMPARE(int(t.rows.size()), rows);

    // Every column of the file but its two text columns is a column of the table.
    QStringList valueColumns;
    // Leaving out the profile, thickness, standard and source columns leaves the value columns,
    // which the table must list under the same source names and in the same order.
    for (const QString& name : header)
        if (name != u"profile" && name != u"thickness" && name != u"standard" && name != u"source")
            valueColumns << name;
    QStringList tableColumns;
    for (const Column& c : t.columns)
        tableColumns << c.source;
    QCOMPARE(tableColumns, valueColumns);

    for (int r = 0; r < rows; ++r) {
        const QStringList& cells = csv[r + 1];
        // A row with more or fewer cells than the header would shift every later column, so its
        // length is checked before its cells are read by header position.
        QCOMPARE(cells.size(), header.size());
        const Row& row = t.rows[std::size_t(r)];
        QCOMPARE(row.size, cells[header.indexOf(u"profile")]);
        // A file without a thickness column is for profiles named by size alone, whose rows must
        // hold an empty thickness.
        QCOMPARE(row.thickness,
                 header.contains(u"thickness") ? cells[header.indexOf(u"thickness")] : QString());
        // Values are compared as text, so a dropped trailing zero or a changed decimal sign fails.
        // The message names the row, the column, the table's text and the file's text.
        for (qsizetype c = 0; c < valueColumns.size(); ++c)
            QVERIFY2(row.values[c] == cells[header.indexOf(valueColumns[c])],
                     qPrintable(QStringLiteral("%1 %2 %3: %4 instead of %5")
                                    .arg(row.size, row.thickness, valueColumns[c], row.values[c],
                                         cells[header.indexOf(valueColumns[c])])));
    }
}

void tst_profileTables::rowsFollowTheCalculatorLists_data()
{
    addColumns<Profile, QStringList>({"profile", "list"});
    // Angles give one entry per size and thickness, joined as size|thickness, the same form used
    // for table rows that have a thickness.
    auto angles = [](const calc::AngleTable& list) {
        QStringList out;
        for (const calc::AngleSize& size : list)
            for (const calc::AngleThickness& t : size.thicknesses)
                out << size.text + u'|' + t.text;
        return out;
    };
    QTest::newRow("I-beams") << Profile::IBeam << calc::sizeNames(calc::iBeamTable());
    QTest::newRow("channels") << Profile::Channel << calc::sizeNames(calc::channelTable());
    QTest::newRow("rails") << Profile::Rail << calc::sizeNames(calc::railTable());
    QTest::newRow("equal angles") << Profile::EqualAngle << angles(calc::equalLegAngles());
    QTest::newRow("unequal angles") << Profile::UnequalAngle << angles(calc::unequalLegAngles());
}

void tst_profileTables::rowsFollowTheCalculatorLists()
{
    QFETCH(Profile, profile);
    QFETCH(QStringList, list);
    QStringList rows;
    for (const Row& r : table(profile).rows)
        rows << (r.thickness.isEmpty() ? r.size : r.size + u'|' + r.thickness);
    QCOMPARE(rows, list);
}

void tst_profileTables::shownValues_data()
{
    addColumns<Profile, QString, QString, QString, QString>(
        {"profile", "size", "thickness", "column", "text"});
    const Profile beam = Profile::IBeam;
    QTest::newRow("20 Ix") << beam << "20"
                           << ""
                           << "Ix_cm4"
                           << "1840";
    QTest::newRow("20 Wx") << beam << "20"
                           << ""
                           << "Wx_cm3"
                           << "184";
    QTest::newRow("20 ix") << beam << "20"
                           << ""
                           << "ix_cm"
                           << "8,28";
    QTest::newRow("20 Sx") << beam << "20"
                           << ""
                           << "Sx_cm3"
                           << "104";
    QTest::newRow("20 Iy") << beam << "20"
                           << ""
                           << "Iy_cm4"
                           << "115";
    QTest::newRow("20 Wy") << beam << "20"
                           << ""
                           << "Wy_cm3"
                           << "23,1";
    QTest::newRow("20 iy") << beam << "20"
                           << ""
                           << "iy_cm"
                           << "2,07";
    // Here and in the 100 x 10 Ixy and KP - 50 rows, the cell is empty in the table and must come
    // back as noData, not as an empty text.
    QTest::newRow("20а mass") << beam << "20а"
                              << ""
                              << "mass_kg_m" << noData;
    QTest::newRow("channel 40 Ix") << Profile::Channel << "40"
                                   << ""
                                   << "Ix_cm4"
                                   << "15220";
    QTest::newRow("channel 40 Wx") << Profile::Channel << "40"
                                   << ""
                                   << "Wx_cm3"
                                   << "761";
    QTest::newRow("100 x 10 Ixy") << Profile::EqualAngle << "100"
                                  << "10"
                                  << "Ixy_cm4" << noData;
    QTest::newRow("KP - 50") << Profile::Rail << "KP - 50"
                             << ""
                             << "Ix_cm4" << noData;
    QTest::newRow("P - 65 Ix") << Profile::Rail << "P - 65"
                               << ""
                               << "Ix_cm4"
                               << "3540";
    // A trailing zero the standard prints stays.
    QTest::newRow("P - 65 z") << Profile::Rail << "P - 65"
                              << ""
                              << "z_base_mm"
                              << "81,30";
}

void tst_profileTables::shownValues()
{
    QFETCH(Profile, profile);
    QFETCH(QString, size);
    QFETCH(QString, thickness);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QCOMPARE(shown(profile, size, thickness, column), text);
}

void tst_profileTables::headers_data()
{
    // text is the plain header written with Unicode subscript letters, and html is the rich-text
    // form using <sub> tags; both are built from the column and its built-in words.
    addColumns<Profile, QString, QString, QString>({"profile", "column", "text", "html"});
    QTest::newRow("Ix") << Profile::IBeam << "Ix_cm4"
                        << "Iₓ, см⁴"
                        << "I<sub>x</sub>, см⁴";
    // Unicode has no subscript small y, so the plain text keeps Iy while the HTML form still
    // subscripts the y.
    QTest::newRow("Iy: no subscript y") << Profile::IBeam << "Iy_cm4"
                                        << "Iy, см⁴"
                                        << "I<sub>y</sub>, см⁴";
    QTest::newRow("mass") << Profile::IBeam << "mass_kg_m"
                          << "Масса 1 м, кг"
                          << "Масса 1 м, кг";
    QTest::newRow("Ix0 max") << Profile::EqualAngle << "Ix0_cm4"
                             << "Iₓ₀ max, см⁴"
                             << "I<sub>x0</sub> max, см⁴";
    QTest::newRow("Iu min") << Profile::UnequalAngle << "Iu_cm4"
                            << "Iᵤ min, см⁴"
                            << "I<sub>u</sub> min, см⁴";
    QTest::newRow("rail W at head") << Profile::Rail << "Wx_head_cm3"
                                    << "Wₓ по головке, см³"
                                    << "W<sub>x</sub> по головке, см³";
    // A header without subscripts reads the same in both forms.
    QTest::newRow("tg alpha") << Profile::UnequalAngle << "tg_alpha"
                              << "tg α"
                              << "tg α";
}

void tst_profileTables::headers()
{
    QFETCH(Profile, profile);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, html);
    // The first column with this source is checked and the test returns; QFAIL is reached only
    // when no column matches.
    for (const Column& c : table(profile).columns)
        if (c.source == column) {
            QCOMPARE(headerText(c, builtInWords(c.words)), text);
            QCOMPARE(headerHtml(c, builtInWords(c.words)), html);
            return;
        }
    QFAIL("no such column");
}

void tst_profileTables::search_data()
{
    // row: size|thickness; empty: none
    addColumns<Profile, QString, QString>({"profile", "typed", "row"});
    // The expected row is written size|thickness, with nothing after the bar for profiles without
    // a thickness; an empty expectation means findRow must return a negative index.
    QTest::newRow("20а") << Profile::IBeam << "20а"
                         << "20а|";
    // An upper-case Latin A finds the Cyrillic а row, so the search treats the look-alike letter
    // and its case as the same.
    QTest::newRow("20a, Latin") << Profile::IBeam << "20A"
                                << "20а|";
    // An exact size is preferred over a longer size that begins with the typed text.
    QTest::newRow("20 exactly, not 20а") << Profile::IBeam << "20"
                                         << "20|";
    // Without an exact match, a size that begins with the typed text is found: typing 4 finds 40.
    QTest::newRow("beginning") << Profile::IBeam << "4"
                               << "40|";
    // A typed decimal point is read as the comma the tables use.
    QTest::newRow("6.5 with a point") << Profile::Channel << "6.5"
                                      << "6,5|";
    // Typing only an angle's size finds one of its rows, here the row with thickness 4. A third
    // number picks the thickness, and x or * stand for х.
    QTest::newRow("63 х 40") << Profile::UnequalAngle << "63 х 40"
                             << "63 х 40|4";
    QTest::newRow("63x40x5, Latin x") << Profile::UnequalAngle << "63x40x5"
                                      << "63 х 40|5";
    QTest::newRow("equal 50 х 5") << Profile::EqualAngle << "50 х 5"
                                  << "50|5";
    QTest::newRow("70 x 4,5") << Profile::EqualAngle << "70*4,5"
                              << "70|4,5";
    // Rail names match in either alphabet and without the blanks around the dash: р65 finds P -
    // 65, and kp-100 finds KP - 100.
    QTest::newRow("Cyrillic Р65") << Profile::Rail << "р65"
                                  << "P - 65|";
    QTest::newRow("KP-100") << Profile::Rail << "kp-100"
                            << "KP - 100|";
    QTest::newRow("no such size") << Profile::IBeam << "21"
                                  << "";
    // Typing blanks alone counts as typing nothing and finds no row.
    QTest::newRow("nothing typed") << Profile::IBeam << "  "
                                   << "";
}

void tst_profileTables::search()
{
    QFETCH(Profile, profile);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    const Table& t = table(profile);
    const int found = findRow(t, typed);
    // A miss gives an empty text, the same as the empty expectations in the data.
    const QString got =
        found < 0 ? QString()
                  : t.rows[std::size_t(found)].size + u'|' + t.rows[std::size_t(found)].thickness;
    QCOMPARE(got, row);
}

void tst_profileTables::copiedRows()
{
    // Two rows of the I-beams with the header: three lines of 16 cells each.
    const Table& t = table(Profile::IBeam);
    QStringList headers;
    // Key columns come first and then the value columns, in the same order as rowTexts.
    for (const Column& c : t.keys + t.columns)
        headers << headerText(c, builtInWords(c.words));
    // Rows 6 and 7 of the I-beam table are 20 and 20а, the same rows whose values are checked
    // above.
    const QString text = copyText(t, {6, 7}, headers, noData, u',');
    const QStringList lines = text.split(u'\n');
    // The lines are joined by '\n' with no newline after the last one; otherwise split would give
    // a fourth, empty line.
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines)
        QCOMPARE(line.split(u'\t').size(), 16);
    QVERIFY(lines[0].startsWith(QStringLiteral("Номер профиля\th, мм\t")));
    QCOMPARE(lines[1], QStringLiteral("20\t200\t100\t5,2\t8,4\t9,5\t4\t26,8\t21\t1840\t184\t8,28\t"
                                      "104\t115\t23,1\t2,07"));
    QVERIFY(lines[2].startsWith(QStringLiteral("20а\t")));
    // Index 8 is the mass column (21 in the 20 line), which is empty for 20а.
    QCOMPARE(lines[2].split(u'\t')[8], noData);
}

void tst_profileTables::massNotes_data()
{
    // count: cells with a note
    // size: one of them
    addColumns<Profile, int, QString, QString, QString>(
        {"profile", "count", "size", "thickness", "note"});
    const QString pattern = QStringLiteral("%1|%2");
    QTest::newRow("I-beams agree") << Profile::IBeam << 0 << ""
                                   << ""
                                   << "";
    QTest::newRow("channels agree") << Profile::Channel << 0 << ""
                                    << ""
                                    << "";
    QTest::newRow("rails agree") << Profile::Rail << 0 << ""
                                 << ""
                                 << "";
    QTest::newRow("equal 160 x 14") << Profile::EqualAngle << 12 << "160"
                                    << "14"
                                    << "34|8509-93";
    QTest::newRow("equal 40 x 5") << Profile::EqualAngle << 12 << "40"
                                  << "5"
                                  << "2,97|8509-86";
    QTest::newRow("unequal 125 х 80 x 8") << Profile::UnequalAngle << 16 << "125 х 80"
                                          << "8"
                                          << "12,5|8510-86";
}

void tst_profileTables::massNotes()
{
    QFETCH(Profile, profile);
    QFETCH(int, count);
    QFETCH(QString, size);
    QFETCH(QString, thickness);
    QFETCH(QString, note);
    const QString pattern = QStringLiteral("%1|%2");
    const Table& t = table(profile);
    int notes = 0;
    // Each row is tested once, so notes counts the rows for which massNote returns any text.
    for (int r = 0; r < int(t.rows.size()); ++r)
        if (!massNote(t, r, pattern, u',').isEmpty())
            ++notes;
    QCOMPARE(notes, count);
    // Profiles whose masses all agree have no example row, so the single look-up is skipped when
    // size is empty.
    if (!size.isEmpty())
        QCOMPARE(massNote(t, rowOf(t, size, thickness), pattern, u','), note);
    // A row that agrees, and one without a mass, carry none.
    QCOMPARE(massNote(t, 0, pattern, u','), QString());
}

void tst_profileTables::printedPages_data()
{
    // widths are the column widths in mm, and starts holds the index of the first row on each
    // sheet.
    addColumns<QList<qreal>, int, bool, qreal, QList<int>>(
        {"widths", "rows", "landscape", "scale", "starts"});
    // Tops 80 (first sheet) and 10, bottom 10, header 10, rows 5 mm high. Portrait: 277
    // mm of height, (277 − 80 − 10 − 10) / 5 = 35 rows on the first sheet and
    // (277 − 30) / 5 = 49 on the others; landscape: 190 mm, 18 and 32 rows.
    QTest::newRow("narrow, one sheet")
        << QList<qreal>{100, 90} << 20 << false << 1.0 << QList<int>{0};
    // The first sheet takes 35 rows and the second 49, which together hold exactly 84, so two
    // sheets are enough.
    QTest::newRow("narrow, 84 rows")
        << QList<qreal>{100, 90} << 84 << false << 1.0 << QList<int>{0, 35};
    // One row more than two portrait sheets hold starts a third sheet at row 84.
    QTest::newRow("85 rows") << QList<qreal>{190} << 85 << false << 1.0 << QList<int>{0, 35, 84};
    // Widths of 150 + 127 = 277 mm turn the sheet to landscape. The first sheet takes 18 rows and
    // each later one 32, so the starts are 0, 18, 50 and 82, with the last two rows on a fourth
    // sheet.
    QTest::newRow("wide, landscape")
        << QList<qreal>{150, 127} << 84 << true << 1.0 << QList<int>{0, 18, 50, 82};
    // Twice as wide as the landscape sheet: half size, rows 2.5 mm, header 5 mm:
    // (190 − 80 − 10 − 5) / 2.5 = 38, (190 − 25) / 2.5 = 66.
    QTest::newRow("wider, reduced")
        << QList<qreal>{277, 277} << 84 << true << 0.5 << QList<int>{0, 38};
    // Even with no rows the plan holds one sheet, starting at 0.
    QTest::newRow("empty table") << QList<qreal>{50} << 0 << false << 1.0 << QList<int>{0};
}

void tst_profileTables::printedPages()
{
    QFETCH(QList<qreal>, widths);
    QFETCH(int, rows);
    QFETCH(bool, landscape);
    QFETCH(qreal, scale);
    QFETCH(QList<int>, starts);
    report::TableMeasurements m;
    m.columnWidths = widths;
    // The heights are in mm, the same unit as the widths and as the A4 paper size compared below.
    m.headerHeight = 10;
    m.rowHeight = 5;
    m.rowCount = rows;
    m.firstTop = 80;
    m.laterTop = 10;
    m.bottom = 10;
    // In the reduced case the sheets hold 38 and then 66 rows, 104 in all, so 84 rows need only
    // the two starts 0 and 38.
    const report::TablePlan plan = report::planTable(m);
    QCOMPARE(plan.landscape, landscape);
    QCOMPARE(plan.scale, scale);
    QCOMPARE(plan.pageStarts, starts);
    // paper is given as width by height, so landscape swaps A4's 210 × 297.
    QCOMPARE(plan.paper, landscape ? QSizeF(297, 210) : QSizeF(210, 297));
}

TOLVEX_TEST_GUILESS_MAIN(tst_profileTables)
#include "tst_profileTables.moc"
