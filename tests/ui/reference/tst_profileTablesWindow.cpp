// The profile tables window as a user meets it: opened from the menus, the tray menu
// and the calculators' "Характеристики" buttons on the right page and row, searched,
// copied, printed on A4 sheets, in Russian and in English.
#include "TestSupport.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/reference/ProfileTableModel.h"
#include "ui/reference/ProfileTablePage.h"
#include "ui/reference/TfrmProfileTables.h"
#include "ui/report/PrintJob.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;
using profiles::Profile;

// Registers Profile with the meta-type system, so that addColumns and QFETCH can carry it as a
// test column in searchSelects_data.
Q_DECLARE_METATYPE(tolvex::profiles::Profile)

namespace
{

// Finds the tables window among the running program's windows by its object name. The result is
// null when that window is not a TfrmProfileTables.
TfrmProfileTables* tablesOf(const RunningProgram& p)
{
    return qobject_cast<TfrmProfileTables*>(p.window(QStringLiteral("frmProfileTables")));
}

// The list texts of the selected rows ("24а", "63 х 40|5").
QStringList selectedRows(ProfileTablePage* page)
{
    QStringList out;
    const profiles::Table& t = page->model()->table();
    for (const QModelIndex& index : page->view()->selectionModel()->selectedRows()) {
        // Each selected view row maps to the model table's row with the same index. Angles are
        // keyed by size and thickness, so they come out as size|thickness, and other profiles by
        // size alone.
        const profiles::Row& r = t.rows[std::size_t(index.row())];
        out << (r.thickness.isEmpty() ? r.size : r.size + u'|' + r.thickness);
    }
    return out;
}

// The row is found by size and the column by its source name. The model column is that column's
// index plus the number of key columns, because the keys come first: with one key, the fourth data
// column is model column 4. If no column has that source, the result is empty.
QString cell(ProfileTablePage* page, const QString& size, const QString& source,
             int role = Qt::DisplayRole)
{
    const profiles::Table& t = page->model()->table();
    const int row = profiles::rowOf(t, size);
    for (qsizetype c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].source == source)
            return page->model()->index(row, int(t.keys.size() + c)).data(role).toString();
    return {};
}

} // namespace

class tst_profileTablesWindow : public QObject
{
    Q_OBJECT
private slots:
    void menuItemsOpenTheirPage_data();
    void menuItemsOpenTheirPage();
    void valuesAsTheStandardPrintsThem();
    void calculatorSizeSelected_data();
    void calculatorSizeSelected();
    void searchSelects_data();
    void searchSelects();
    void copiesRowsWithHeader();
    void printedTableOnA4();
    void bothLanguagesLegible();
};

void tst_profileTablesWindow::menuItemsOpenTheirPage_data()
{
    addColumns<QString, int>({"item", "page"});
    // The tray menu's trayN16 and trayN21 must open the same pages as the main menu's N16 and N21.
    QTest::newRow("I-beam") << "N16" << 0;
    QTest::newRow("channel") << "N17" << 1;
    QTest::newRow("rail") << "N18" << 2;
    QTest::newRow("equal angle") << "N20" << 3;
    QTest::newRow("unequal angle") << "N21" << 4;
    QTest::newRow("tray I-beam") << "trayN16" << 0;
    QTest::newRow("tray unequal angle") << "trayN21" << 4;
}

void tst_profileTablesWindow::menuItemsOpenTheirPage()
{
    QFETCH(QString, item);
    QFETCH(int, page);
    ProgramFolder folder;
    RunningProgram p;
    ModalWatcher watcher;
    TfrmProfileTables* tables = tablesOf(p);
    QVERIFY(tables);
    // The window already exists before any menu is used, but stays hidden.
    QVERIFY(!tables->isVisible());
    p.main()->findChild<QAction*>(item)->trigger();
    // No modal box may appear on opening. On failure, their texts are joined with | in the
    // message.
    QVERIFY2(watcher.seen().isEmpty(), qPrintable(watcher.texts().join(u'|')));
    QVERIFY(tables->isVisible());
    // The window is not modal, so the main window stays enabled behind it.
    QVERIFY(!tables->isModal());
    QCOMPARE(tables->windowTitle(), QStringLiteral("Характеристики профилей проката"));
    QCOMPARE(tables->pages()->currentIndex(), page);
    // The five tab names are listed in page order, so the index selects the one expected for this
    // page.
    QCOMPARE(tables->pages()->tabText(page),
             QStringList({"Двутавр", "Швеллер", "Рельс", "Уголок равнополочный",
                          "Уголок неравнополочный"})[page]);
    // The main window stays usable.
    QVERIFY(p.main()->isEnabled());
}

void tst_profileTablesWindow::valuesAsTheStandardPrintsThem()
{
    ProgramFolder folder;
    RunningProgram p;
    TfrmProfileTables* tables = tablesOf(p);
    ProfileTablePage* beams = tables->page(Profile::IBeam);
    // Cells hold display strings: a decimal comma, and a fixed text where the value is missing.
    QCOMPARE(cell(beams, "20", "Ix_cm4"), QStringLiteral("1840"));
    QCOMPARE(cell(beams, "20", "ix_cm"), QStringLiteral("8,28"));
    QCOMPARE(cell(beams, "20а", "mass_kg_m"), QStringLiteral("нет данных"));
    QCOMPARE(cell(tables->page(Profile::Rail), "P - 65", "Ix_cm4"), QStringLiteral("3540"));
    // A header as the standard writes it.
    QCOMPARE(beams->model()->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Iₓ, см⁴"));

    // The masses that differ from the calculator's say so on their cell.
    ProfileTablePage* equal = tables->page(Profile::EqualAngle);
    const profiles::Table& t = equal->model()->table();
    // The mass column is offset by the two key columns of an angle table, size and thickness,
    // giving the cell for size 160, thickness 14.
    const QModelIndex mass =
        equal->model()->index(profiles::rowOf(t, "160", "14"), 2 + t.massColumn);
    QCOMPARE(mass.data().toString(), QStringLiteral("34,2"));
    QCOMPARE(
        mass.data(Qt::ToolTipRole).toString(),
        QStringLiteral("Калькулятор веса считает 34 кг/м; в таблице — масса по ГОСТ 8509-93."));
    // Row 0's mass has no tooltip, because only masses that differ from the calculator carry one.
    QVERIFY(equal->model()->index(0, 2 + t.massColumn).data(Qt::ToolTipRole).isNull());
}

void tst_profileTablesWindow::calculatorSizeSelected_data()
{
    // group: opened in the group bar
    // type: angle type, -1 for the other panels
    // list: the size list
    // thickness: angles: thickness position
    // button: "Характеристики" …
    // item: … or this menu item
    addColumns<QString, int, QString, int, int, QString, QString, int, QString>(
        {"group", "type", "list", "position", "thickness", "button", "item", "page", "row"});
    // position indexes the size list and thickness indexes the ComboBox13 list. row is written the
    // way selectedRows returns it.
    QTest::newRow("I-beam 24а button")
        << "gbDvutavr" << -1 << "ComboBox10" << 11 << -1 << "btnProfDvutavr"
        << "" << 0 << "24а";
    QTest::newRow("I-beam 24а menu") << "gbDvutavr" << -1 << "ComboBox10" << 11 << -1 << ""
                                     << "N16" << 0 << "24а";
    QTest::newRow("channel 6,5") << "gbShveler" << -1 << "ComboBox17" << 1 << -1 << "btnProfShveler"
                                 << "" << 1 << "6,5";
    QTest::newRow("rail P - 65") << "gbRels" << -1 << "ComboBox16" << 9 << -1 << "btnProfRels"
                                 << "" << 2 << "P - 65";
    QTest::newRow("equal 70 x 4,5") << "gbUgolok" << 0 << "ComboBox12" << 10 << 0 << "btnProfUgolok"
                                    << "" << 3 << "70|4,5";
    QTest::newRow("unequal 63 х 40 x 5")
        << "gbUgolok" << 1 << "ComboBox11" << 6 << 1 << "btnProfUgolok"
        << "" << 4 << "63 х 40|5";
    // With an unequal angle chosen, the equal-angle menu item opens its page with nothing
    // selected.
    QTest::newRow("unequal chosen, equal menu") << "gbUgolok" << 1 << "ComboBox11" << 6 << 1 << ""
                                                << "N20" << 3 << "";
}

void tst_profileTablesWindow::calculatorSizeSelected()
{
    QFETCH(QString, group);
    QFETCH(int, type);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(int, thickness);
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(int, page);
    QFETCH(QString, row);
    ProgramFolder folder;
    RunningProgram p;
    ModalWatcher watcher;
    auto* main = qobject_cast<TfrmGeneral*>(p.main());
    // The group button opens the panel. The radio button then sets the angle type before the size
    // lists are picked.
    p.find<QToolButton>("frmGeneral", group)->click();
    if (type >= 0)
        p.find<QRadioButton>("frmGeneral", QStringLiteral("RadioGroup4_item%1").arg(type))->click();
    pick(p.find<QComboBox>("frmGeneral", list), position);
    if (thickness >= 0)
        pick(p.find<QComboBox>("frmGeneral", "ComboBox13"), thickness);
    if (!button.isEmpty()) {
        auto* b = p.find<QPushButton>("frmGeneral", button);
        // isVisibleTo(main) requires the button to be shown along with the main window, not merely
        // to exist.
        QVERIFY(b && b->isVisibleTo(main));
        // The & marks the button's mnemonic letter.
        QCOMPARE(b->text(), QStringLiteral("Харак&теристики"));
        b->click();
    } else {
        // With no button named, the menu item is triggered instead and must select the same row.
        main->findChild<QAction*>(item)->trigger();
    }
    QVERIFY(watcher.seen().isEmpty());
    TfrmProfileTables* tables = tablesOf(p);
    QVERIFY(tables->isVisible());
    QCOMPARE(tables->pages()->currentIndex(), page);
    auto* shown = qobject_cast<ProfileTablePage*>(tables->pages()->currentWidget());
    // The whole selection is compared, so an extra selected row fails too.
    QCOMPARE(selectedRows(shown), row.isEmpty() ? QStringList() : QStringList{row});
}

void tst_profileTablesWindow::searchSelects_data()
{
    addColumns<Profile, QString, QString>({"profile", "typed", "row"});
    QTest::newRow("20а") << Profile::IBeam << "20а"
                         << "20а";
    // Typing the size picks the row with thickness 4, and only that row.
    QTest::newRow("63 х 40") << Profile::UnequalAngle << "63 х 40"
                             << "63 х 40|4";
    // The typed size matches nothing, so no row may be selected.
    QTest::newRow("unknown keeps the selection") << Profile::IBeam << "99"
                                                 << "";
}

void tst_profileTablesWindow::searchSelects()
{
    QFETCH(Profile, profile);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    ProgramFolder folder;
    RunningProgram p;
    TfrmProfileTables* tables = tablesOf(p);
    // The profile is chosen before the window is shown, so that its page is current.
    tables->selectProfile(profile);
    tables->show();
    ProfileTablePage* page = tables->page(profile);
    auto* search = page->findChild<QLineEdit*>();
    QVERIFY(search);
    typeInto(search, typed);
    QCOMPARE(selectedRows(page), row.isEmpty() ? QStringList() : QStringList{row});
    if (!row.isEmpty()) {
        // The row is scrolled into view.
        const QModelIndex first = page->view()->selectionModel()->selectedRows().first();
        // visualRect is in viewport coordinates, so any overlap with the viewport's rect means
        // part of the row is visible.
        QVERIFY(page->view()->viewport()->rect().intersects(page->view()->visualRect(first)));
    }
}

void tst_profileTablesWindow::copiesRowsWithHeader()
{
    ProgramFolder folder;
    RunningProgram p;
    TfrmProfileTables* tables = tablesOf(p);
    tables->selectProfile(Profile::IBeam);
    tables->show();
    ProfileTablePage* page = tables->page(Profile::IBeam);
    QTableView* view = page->view();
    // selectRow(6) and a Ctrl-click on row 7 leave both rows selected.
    view->selectRow(6);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(page->model()->index(7, 0)).center());
    // The clipboard is cleared first, so stale text cannot pass the checks.
    QApplication::clipboard()->clear();
    // Ctrl+C reaches the view only once its window is active and the view has focus.
    tables->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tables));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    // The text is a header line plus two rows. Three pieces after splitting on newline also means
    // there is no trailing newline.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("Номер профиля\th, мм\tb, мм\t")));
    QVERIFY(lines[1].startsWith(QStringLiteral("20\t200\t100\t5,2\t")));
    QVERIFY(lines[2].startsWith(QStringLiteral("20а\t")));
    // Every line, the header included, has 15 tabs, so 16 columns each.
    for (const QString& line : lines)
        QCOMPARE(line.count(u'\t'), 15);
    // The context menu has the same item.
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(view->actions().size(), 1);
    QCOMPARE(view->actions().first()->text(), QStringLiteral("Копировать"));
}

void tst_profileTablesWindow::printedTableOnA4()
{
    // The test depends on pdftoppm and pdftotext.
    TOLVEX_NEEDS_PROGRAM("pdftoppm");
    TOLVEX_NEEDS_PROGRAM("pdftotext");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("angles.pdf"));
    ProgramFolder folder;
    // The program is started with --print-to and the PDF path; the test then reads the printed
    // sheets from that file.
    RunningProgram p({QStringLiteral("--print-to"), pdf});
    ModalWatcher watcher;
    TfrmProfileTables* tables = tablesOf(p);
    tables->selectProfile(Profile::EqualAngle);
    tables->findChild<QPushButton*>("btnPrint")->click();
    QVERIFY2(watcher.seen().isEmpty(), qPrintable(watcher.texts().join(u'|')));
    // For a look by eye.
    if (const QString shots = qEnvironmentVariable("TOLVEX_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("frmProfileTables-print.pdf")));

    const PdfInfo info = pdfInfo(pdf);
    const int pages = info.pages;
    // The table must span at least two sheets. On failure, the PDF's info text is printed.
    QVERIFY2(pages >= 2, qPrintable(info.text));
    // All 84 rows, in order, and the header on every sheet.
    QStringList rows;
    int headers = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        // A sheet counts as headed when its text contains the thickness heading, and every sheet
        // must have one.
        headers += text.contains(QStringLiteral("Толщина")) ? 1 : 0;
        // A row starts a line with a whole-number size, a thickness with at most one decimal after
        // a comma, and a value beginning with a digit or нет. For example, "160  14  43" gives
        // 160|14. The expression is static, so it is compiled only once.
        static const QRegularExpression rowStart(
            QStringLiteral("^\\s*(\\d+)\\s+(\\d+(,\\d)?)\\s+(\\d|нет)"),
            QRegularExpression::MultilineOption);
        for (auto it = rowStart.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            rows << m.captured(1) + u'|' + m.captured(2);
        }
    }
    QCOMPARE(headers, pages);
    QStringList expected;
    for (const profiles::Row& r : profiles::table(Profile::EqualAngle).rows)
        expected << r.size + u'|' + r.thickness;
    // Rows must match the table's rows one for one, in the same order.
    QCOMPARE(rows, expected);

    // Nothing drawn within 8 mm of the paper's edges.
    for (int page = 1; page <= pages; ++page) {
        const QImage image = pdfPage(pdf, 40, false, page);
        QVERIFY(!image.isNull());
        // The 8 mm margin in pixels at 40 per inch: 8 / 25.4 * 40 ≈ 12.6, rounded to 13.
        const int edge = qRound(8 / 25.4 * 40);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge)
                    QVERIFY2(
                        qGray(image.pixel(x, y)) > 200,
                        qPrintable(
                            QStringLiteral("sheet %1: ink at %2, %3").arg(page).arg(x).arg(y)));
    }
}

void tst_profileTablesWindow::bothLanguagesLegible()
{
    ProgramFolder folder;
    // The language files are added so that chooseEnglish has a translation to switch to.
    folder.addLanguageFiles();
    RunningProgram p;
    auto* main = qobject_cast<TfrmGeneral*>(p.main());
    TfrmProfileTables* tables = tablesOf(p);
    tables->show();
    // The Russian pass runs first. chooseEnglish then switches, and the same checks repeat on
    // every page.
    for (const bool english : {false, true}) {
        if (english)
            main->chooseEnglish();
        for (int page = 0; page < profiles::ProfileCount; ++page) {
            tables->selectPage(page, -1);
            // processEvents lets the page lay out before it is measured.
            QApplication::processEvents();
            const QStringList clipped = clippedWidgets(tables);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u',')));
            // Every column shows its widest cell ("нет данных" too) without eliding.
            auto* shown = qobject_cast<ProfileTablePage*>(tables->pages()->currentWidget());
            QTableView* view = shown->view();
            // Each column must be at least as wide as the view's size hint for it. The cast
            // reaches the public base declaration, and the call still runs the table view's own
            // override.
            for (int c = 0; c < shown->model()->columnCount(); ++c)
                QVERIFY2(view->columnWidth(c) >=
                             static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c),
                         qPrintable(QStringLiteral("page %1 column %2").arg(page).arg(c)));
            saveShot(tables, QStringLiteral("frmProfileTables-%1-%2")
                                 .arg(english ? QStringLiteral("en") : QStringLiteral("ru"))
                                 .arg(page));
        }
    }
    // After the loop the window is still in English, so these checks read the English texts.
    QCOMPARE(tables->windowTitle(), QStringLiteral("Section properties of rolled profiles"));
    QCOMPARE(tables->pages()->tabText(0), QStringLiteral("I-beam"));
    ProfileTablePage* beams = tables->page(Profile::IBeam);
    QCOMPARE(cell(beams, "20а", "mass_kg_m"), QStringLiteral("no data"));
    QCOMPARE(beams->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Size"));
    QCOMPARE(p.find<QPushButton>("frmGeneral", "btnProfDvutavr")->text(),
             QStringLiteral("Pr&operties"));
}

TOLVEX_TEST_MAIN(tst_profileTablesWindow)
#include "tst_profileTablesWindow.moc"
