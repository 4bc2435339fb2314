/*
 * Drives the running program through its widgets, looked up by object name, and checks the order
 * list window that collects calculated positions. Each test fills calculator fields, presses a
 * calculate button and then a panel's to-list button, and reads the result back from the list's
 * table model, file, clipboard or printed PDF. Most tests create a ProgramFolder and then a
 * RunningProgram in that order. A ModalWatcher records every message box shown while it lives, so
 * braces limit which presses it counts. The same executable also serves as the child process of
 * survivesKill: main checks an environment variable and either runs the tests or adds one position
 * and waits to be killed.
 */
#include "TestSupport.h"
#include "core/order/OrderList.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/geometry/GeometryWindow.h"
#include "ui/order/TfrmOrderList.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// Picked by its exact display text; the expected masses below assume its density of 7,85.
const QString Steel = QStringLiteral("Сталь конструкционная - 7,85");
// Compared character for character with the message shown when a to-list button has no result to
// add.
const QString NothingToAdd =
    QStringLiteral("Пока нечего добавить в список: сначала выполните расчёт.");

// Searches the whole main window tree. If the name is missing, QVERIFY2 records a failure that
// names the widget. A widget that is found but is not a QAbstractButton is only checked for
// existence, not clicked.
void click(const RunningProgram& p, const QString& name)
{
    QWidget* w = p.main()->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
}

void chooseSteel(const RunningProgram& p)
{
    // If the entry is missing, findText gives -1 and that index is passed on to pick.
    auto* box = p.find<QComboBox>("frmGeneral", "RzComboBox1");
    pick(box, box->findText(Steel));
}

void setField(const RunningProgram& p, const char* name, const QString& text)
{
    // Sets the text directly without key events, so only the calculate button reads it.
    p.find<QLineEdit>("frmGeneral", QLatin1String(name))->setText(text);
}

// Round bar Ø20 × 1 m of steel, calculated and put into the list.
void addRoundBar(const RunningProgram& p)
{
    // The order matters: RzBitBtn19 must calculate before btnToListpnlProkat is pressed, otherwise
    // the to-list button finds no result and shows NothingToAdd instead of adding.
    click(p, QStringLiteral("gbProkat"));
    chooseSteel(p);
    setField(p, "RzNumericEdit25", QStringLiteral("20"));
    setField(p, "RzNumericEdit26", QStringLiteral("1"));
    click(p, QStringLiteral("RzBitBtn19"));
    click(p, QStringLiteral("btnToListpnlProkat"));
}

TfrmOrderList* orderList(const RunningProgram& p)
{
    // Returns null if frmOrderList is not a TfrmOrderList. The window already exists before any
    // position is added, only hidden.
    return qobject_cast<TfrmOrderList*>(p.window(QStringLiteral("frmOrderList")));
}

QString cell(TfrmOrderList* w, int row, int column)
{
    // Reads the display role of the model cell as text. Numbers come back with a decimal comma,
    // which is why the comparisons use "2,466…".
    return w->table()->model()->index(row, column).data().toString();
}

} // namespace

// QtTest runs each private slot as a test, and each _data slot feeds rows to the test of the same
// name.
class OrderListWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Round bar Ø20 × 1 m steel 7,85 → one position of 2,46615023306799 kg; six metres
    // weigh 14,7969013984079 kg and cost 1257,74 руб. at 85000 руб./т.
    void roundBarPosition()
    {
        ProgramFolder folder;
        RunningProgram p;
        TfrmOrderList* list = orderList(p);
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        // The panel is opened before the first press so that the empty-list message comes from its
        // to-list button.
        click(p, QStringLiteral("gbProkat"));
        {
            // This watcher dies at the closing brace, so the later additions are not counted in
            // its single message.
            ModalWatcher watcher;
            click(p, QStringLiteral("btnToListpnlProkat"));
            QCOMPARE(watcher.seen().size(), 1);
            QCOMPARE(watcher.seen()[0].caption, QStringLiteral("Information"));
            QCOMPARE(watcher.seen()[0].text, NothingToAdd);
        }
        addRoundBar(p);
        QVERIFY(list->isVisible()); // shown with the first position
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Product), QStringLiteral("Прокат круглый"));
        QCOMPARE(cell(list, 0, order::Quantity), QStringLiteral("1"));
        QCOMPARE(cell(list, 0, order::Unit), QStringLiteral("м"));
        // Ø20 × 1 m: π·10²·1000 = 314159,27 mm³ × 0,00785 g/mm³ ≈ 2466,15 g, which gives
        // 2,46615023306799 kg.
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("2,46615023306799"));
        QVERIFY(cell(list, 0, order::Description).contains(QStringLiteral("Ø20")));

        QAbstractItemModel* model = list->table()->model();
        // Editing Quantity recalculates the row's Mass: 6 × 2,46615023306799 = 14,7969013984079.
        QVERIFY(model->setData(model->index(0, order::Quantity), QStringLiteral("6")));
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("14,7969013984079"));
        // Text that is not a number is refused. The Mass column is derived and cannot be written
        // at all.
        QVERIFY(!model->setData(model->index(0, order::Quantity), QStringLiteral("шесть")));
        QVERIFY(!model->setData(model->index(0, order::Mass), QStringLiteral("1")));
        // Price is per tonne: 14,7969 kg / 1000 × 85000 = 1257,7366, shown rounded to 1257,74.
        QVERIFY(model->setData(model->index(0, order::Price), QStringLiteral("85000")));
        QCOMPARE(cell(list, 0, order::Cost), QStringLiteral("1257,74"));
        // With one position the totals line must show the same cost as the row.
        QVERIFY2(list->totalsLabel()->text().contains(QStringLiteral("1257,74")),
                 qPrintable(list->totalsLabel()->text()));

        // A refused calculation leaves nothing to add.
        setField(p, "RzNumericEdit26", QStringLiteral("0"));
        // Not in braces, so it records every message from here to the end of the test.
        ModalWatcher watcher;
        click(p, QStringLiteral("RzBitBtn19"));
        click(p, QStringLiteral("btnToListpnlProkat"));
        // A length of 0 makes the calculation refuse, and the earlier result is not reused for the
        // to-list press. The list keeps its one position.
        QVERIFY(watcher.texts().contains(NothingToAdd));
        QCOMPARE(list->list().size(), 1);
    }

    // Positions of several panels; the totals are the sum of the rows; delete, undo,
    // copy.
    void severalPanels()
    {
        ProgramFolder folder;
        RunningProgram p;
        TfrmOrderList* list = orderList(p);
        addRoundBar(p);
        // A channel of the first size, 12 m.
        click(p, QStringLiteral("gbShveler"));
        // Takes the first combo box under pnlShveler, and pick(…, 0) chooses its first size.
        auto* sizes =
            p.main()->findChild<QWidget*>(QStringLiteral("pnlShveler"))->findChild<QComboBox*>();
        pick(sizes, 0);
        // The length edit is the first visible QLineEdit in the panel whose parent is not a combo
        // box. An editable QComboBox owns a QLineEdit child, which this check excludes.
        QLineEdit* length = nullptr;
        for (QLineEdit* e : p.main()
                                ->findChild<QWidget*>(QStringLiteral("pnlShveler"))
                                ->findChildren<QLineEdit*>())
            if (!length && e->isVisibleTo(p.main()) && !qobject_cast<QComboBox*>(e->parent()))
                length = e;
        QVERIFY(length);
        length->setText(QStringLiteral("12"));
        // Return in the length field does the calculation here; no calculate button is clicked for
        // the channel.
        QTest::keyClick(length, Qt::Key_Return);
        click(p, QStringLiteral("btnToListpnlShveler"));
        QCOMPARE(list->list().size(), 2);
        // Positions priced by the metre take the entered length as their quantity.
        QCOMPARE(cell(list, 1, order::Quantity), QStringLiteral("12"));
        QCOMPARE(cell(list, 1, order::Unit), QStringLiteral("м"));

        // Ten bolts М2 × 14 with nuts: 0,000446 + 0,000144 kg a piece.
        click(p, QStringLiteral("gbMetizi"));
        // The first entries of both combo boxes give bolt М2 × 14 with nut, per the comment above;
        // the count is 10.
        pick(p.find<QComboBox>("frmGeneral", "ComboBox14"), 0);
        pick(p.find<QComboBox>("frmGeneral", "ComboBox15"), 0);
        setField(p, "RzNumericEdit14", QStringLiteral("10"));
        click(p, QStringLiteral("RzBitBtn26"));
        click(p, QStringLiteral("btnToListpnlMetizi"));
        QCOMPARE(list->list().size(), 3);
        QCOMPARE(cell(list, 2, order::Quantity), QStringLiteral("10"));
        QCOMPARE(cell(list, 2, order::Unit), QStringLiteral("шт."));
        // Unit mass 0,000446 + 0,000144 = 0,00059 kg, and 10 pieces give 0,0059 kg.
        QCOMPARE(cell(list, 2, order::UnitMass), QStringLiteral("0,00059"));
        QCOMPARE(cell(list, 2, order::Mass), QStringLiteral("0,0059"));

        // The row masses are summed in long double and both sides are formatted by massText with a
        // comma. Differences below the printed precision therefore do not fail the comparison.
        long double sum = 0;
        for (const order::Position& position : list->list().positions())
            sum += position.mass();
        QCOMPARE(order::massText(list->list().totals().mass, u','), order::massText(sum, u','));

        list->table()->selectRow(0);
        // The copied row is tab-separated and starts with the row number "1", then the product.
        list->copySelected();
        QVERIFY(
            QApplication::clipboard()->text().startsWith(QStringLiteral("1\tПрокат круглый\t")));
        list->deleteSelected();
        QCOMPARE(list->list().size(), 2);
        // Undo puts the deleted position back at its old row 0, not at the end.
        list->undoDelete();
        QCOMPARE(list->list().size(), 3);
        QCOMPARE(cell(list, 0, order::Product), QStringLiteral("Прокат круглый"));
    }

    // The shaft window: the shaft as one piece; without a material its mass is 0 and
    // there is nothing to add.
    void shaftPosition()
    {
        ProgramFolder folder;
        RunningProgram p;
        // Form32 exists hidden until it is shown here.
        QWidget* shaft = p.window(QStringLiteral("Form32"));
        shaft->show();
        // Waits, with QTRY_VERIFY's polling timeout, until the button can be found after showing.
        QTRY_VERIFY(shaft->findChild<QPushButton*>(QStringLiteral("btnToListForm32")));
        auto* toList = shaft->findChild<QPushButton*>(QStringLiteral("btnToListForm32"));
        {
            ModalWatcher watcher;
            toList->click();
            // Without a material the shaft's mass is 0, which counts as nothing to add.
            QCOMPARE(watcher.texts(), QStringList{NothingToAdd});
        }
        auto* box = shaft->findChild<QComboBox*>(QStringLiteral("RzComboBox1"));
        pick(box, box->findText(Steel));
        // No calculate button is pressed: choosing the material is enough for the to-list button
        // to find a mass.
        toList->click();
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Product), QStringLiteral("Вал ступенчатый"));
        QCOMPARE(cell(list, 0, order::Quantity), QStringLiteral("1"));
        QCOMPARE(cell(list, 0, order::Unit), QStringLiteral("шт."));
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("1,54134389566749"));
    }

    // A flat blank: the triangle 300 × 400 × 500 of 2 mm steel, 0,942 kg a piece.
    void flatBlankPosition()
    {
        ProgramFolder folder;
        RunningProgram p;
        auto* blanks = qobject_cast<GeometryWindow*>(p.window(QStringLiteral("Form6")));
        // Opens the page with index 0, 0 before its buttons are looked up.
        blanks->showPage(0, 0);
        auto* toList = blanks->findChild<QPushButton*>(QStringLiteral("btnToListForm6"));
        QVERIFY(toList);
        {
            ModalWatcher watcher;
            toList->click();
            QCOMPARE(watcher.texts(), QStringList{NothingToAdd});
        }
        auto* box = blanks->findChild<QComboBox*>(QStringLiteral("RzComboBox1"));
        pick(box, box->findText(Steel));
        // The third radio item selects the triangle shape used by the fields below.
        blanks->findChild<QRadioButton*>(QStringLiteral("RzRadioGroup1_item2"))->click();
        const char* const names[] = {"RzNumericEdit8", "RzNumericEdit9", "RzNumericEdit10",
                                     "RzNumericEdit11"};
        const char* const texts[] = {"300", "400", "500", "2"};
        // Sides 300, 400 and 500 form a right triangle of 300 × 400 / 2 = 60000 mm². Times 2 mm =
        // 120000 mm³, × 0,00785 g/mm³ = 942 g, which is 0,942 kg.
        for (int i = 0; i < 4; ++i)
            blanks->findChild<QLineEdit*>(QLatin1String(names[i]))
                ->setText(QLatin1String(texts[i]));
        blanks->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"))->click();
        toList->click();
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Unit), QStringLiteral("шт."));
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("0,942"));
        // The description names the material chosen in the blank window.
        QVERIFY2(cell(list, 0, order::Description).contains(Steel),
                 qPrintable(cell(list, 0, order::Description)));
    }

    // A solid: the prism of base 10 000 mm² and height 1000 mm in steel weighs
    // 10 000 × 1000 × 7,85 / 10⁶ = 78,5 kg a piece. A refused calculation (the base too
    // large for its perimeter) leaves nothing to add.
    void solidPosition()
    {
        ProgramFolder folder;
        RunningProgram p;
        auto* solids = qobject_cast<GeometryWindow*>(p.window(QStringLiteral("frmVolume")));
        solids->showPage(0, 0);
        auto* toList = solids->findChild<QPushButton*>(QStringLiteral("btnToListfrmVolume"));
        QVERIFY(toList);
        {
            ModalWatcher watcher;
            toList->click();
            QCOMPARE(watcher.texts(), QStringList{NothingToAdd});
        }
        auto* box = solids->findChild<QComboBox*>(QStringLiteral("RzComboBox1"));
        pick(box, box->findText(Steel));
        // Fills RzNumericEdit1, 2, 3 … in the order of the list given.
        const auto setFields = [solids](const QStringList& texts) {
            for (int i = 0; i < texts.size(); ++i)
                solids->findChild<QLineEdit*>(QStringLiteral("RzNumericEdit%1").arg(i + 1))
                    ->setText(texts[i]);
        };
        auto* compute = solids->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"));
        setFields({"500", "10000", "1000"});
        compute->click();
        // The first field drops from 500 to 100; with that perimeter the base of 10000 mm² is
        // impossible, so the calculation refuses.
        setFields({"100", "10000", "1000"});
        {
            ModalWatcher watcher;
            compute->click();
            toList->click();
            // Two messages: the refusal from the calculation, then NothingToAdd, because the
            // refused calculation cleared the earlier valid result.
            QCOMPARE(watcher.texts().size(), 2);
            QCOMPARE(watcher.texts().last(), NothingToAdd);
        }
        // Recalculating with valid values makes the to-list button add again.
        setFields({"500", "10000", "1000"});
        compute->click();
        toList->click();
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Product), QStringLiteral("Призма"));
        QCOMPARE(cell(list, 0, order::Quantity), QStringLiteral("1"));
        QCOMPARE(cell(list, 0, order::Unit), QStringLiteral("шт."));
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("78,5"));
        QVERIFY2(cell(list, 0, order::Description).contains(Steel),
                 qPrintable(cell(list, 0, order::Description)));
    }

    // A rope by the metre: the list's mass is the one the rope window wrote.
    void ropePosition()
    {
        ProgramFolder folder;
        RunningProgram p;
        QWidget* ropes = p.window(QStringLiteral("Form8"));
        ropes->show();
        auto* toList = ropes->findChild<QPushButton*>(QStringLiteral("btnToListForm8"));
        QVERIFY(toList);
        {
            ModalWatcher watcher;
            toList->click();
            QCOMPARE(watcher.texts(), QStringList{NothingToAdd});
        }
        auto* diameters = ropes->findChild<QComboBox*>(QStringLiteral("diameterBox1"));
        // Picks the last diameter, so the test does not depend on how many diameters there are.
        pick(diameters, diameters->count() - 1);
        ropes->findChild<QLineEdit*>(QStringLiteral("lengthEdit1"))->setText(QStringLiteral("150"));
        ropes->findChild<QPushButton*>(QStringLiteral("calculateButton1"))->click();
        toList->click();
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Quantity), QStringLiteral("150"));
        QCOMPARE(cell(list, 0, order::Unit), QStringLiteral("м"));
        // The rope window's label and the list use the same mass text; the label only adds " кг.".
        QCOMPARE(cell(list, 0, order::Mass) + QStringLiteral(" кг."),
                 ropes->findChild<QLabel*>(QStringLiteral("massLine1"))->text());
    }

    // A rope is named by its tabs and described by its diameter in the language applied
    // last; the standard's designation stays as the standard writes it.
    void ropeNamedInLanguage_data()
    {
        addColumns<bool, QString, QString>({"english", "product", "description"});
        QTest::newRow("Russian") << false << "Двойной свивки, ЛК-Р"
                                 << "d = 3.6 мм, ГОСТ 2688-80";
        QTest::newRow("English") << true << "Double-lay, LK-R"
                                 << "d = 3.6 mm, ГОСТ 2688-80";
    }

    void ropeNamedInLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, product);
        QFETCH(QString, description);
        ProgramFolder folder;
        // The language files must be present for chooseEnglish to have texts to apply.
        folder.addLanguageFiles();
        RunningProgram p;
        QWidget* ropes = p.window(QStringLiteral("Form8"));
        ropes->show();
        // The language is switched before the calculation, so the position is named in the
        // language applied last.
        if (english)
            qobject_cast<TfrmGeneral*>(p.main())->chooseEnglish();
        auto* diameters = ropes->findChild<QComboBox*>(QStringLiteral("diameterBox2"));
        pick(diameters, 0);
        ropes->findChild<QLineEdit*>(QStringLiteral("lengthEdit2"))->setText(QStringLiteral("10"));
        ropes->findChild<QPushButton*>(QStringLiteral("calculateButton2"))->click();
        ropes->findChild<QPushButton*>(QStringLiteral("btnToListForm8"))->click();
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        // In both languages the diameter is written with a dot (3.6) and the standard's
        // designation is unchanged.
        QCOMPARE(cell(list, 0, order::Product), product);
        QCOMPARE(cell(list, 0, order::Description), description);
    }

    // Save and open: the same positions; a file that is no list is refused with its
    // line named, and the list stays as it was.
    void saveAndOpen()
    {
        ProgramFolder folder;
        RunningProgram p;
        TfrmOrderList* list = orderList(p);
        addRoundBar(p);
        QAbstractItemModel* model = list->table()->model();
        model->setData(model->index(0, order::Quantity), QStringLiteral("6"));
        model->setData(model->index(0, order::Price), QStringLiteral("85000"));
        // A Cyrillic file name checks that paths are handled beyond ASCII.
        const QString path = folder.file(QStringLiteral("заказ.csv"));
        QVERIFY(list->saveTo(path));
        const QByteArray bytes = folder.read(QStringLiteral("заказ.csv"));
        // The file starts with a fixed byte prefix followed by the semicolon-separated header.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF№;Наименование;"));
        // Mass, price per tonne and cost are written with decimal commas, separated by semicolons,
        // and each row ends with CRLF.
        QVERIFY(bytes.contains(";14,7969013984079;85000;1257,74\r\n"));
        const QList<order::Position> saved = list->list().positions();

        // Replaces the last zero of the price with the letter O in a copy of the bytes, so only
        // the price field of the data row becomes non-numeric.
        folder.write(QStringLiteral("bad.csv"), QByteArray(bytes).replace("85000", "8500O"));
        {
            ModalWatcher watcher;
            // Opening fails with one message. It names row 2, because the header is row 1, and the
            // price column by its heading.
            QVERIFY(!list->openFrom(folder.file(QStringLiteral("bad.csv"))));
            QCOMPARE(watcher.seen().size(), 1);
            QVERIFY2(
                watcher.seen()[0].text.contains(QStringLiteral("Строка 2, графа «Цена, руб./т»")),
                qPrintable(watcher.seen()[0].text));
        }
        // A failed open leaves the current positions untouched.
        QCOMPARE(list->list().positions(), saved);

        // Emptying the list first shows that the successful open, not leftover state, brings back
        // the same positions and cost.
        list->table()->selectAll();
        list->deleteSelected();
        QCOMPARE(list->list().size(), 0);
        QVERIFY(list->openFrom(path));
        QCOMPARE(list->list().positions(), saved);
        QCOMPARE(cell(list, 0, order::Cost), QStringLiteral("1257,74"));
    }

    // The list is written at every change: a program killed right after adding a
    // position shows it at the next start.
    void survivesKill()
    {
        ProgramFolder folder;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child's main sees this variable and runs as the child instead of running tests.
        env.insert(QStringLiteral("TOLVEX_ORDER_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // Starts this same test executable without arguments.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Each wait allows up to 60 s for more output; the loop stops once "added" has arrived or
        // a wait times out.
        while (!said.contains("added") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        // On failure the child's stderr becomes the message.
        QVERIFY2(said.contains("added"), child.readAllStandardError().constData());
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished());
        // CrashExit shows the child never shut down normally, so the position can only come from
        // the write made when it was added.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // A fresh program started after the kill must load the round bar with the same mass.
        RunningProgram p;
        TfrmOrderList* list = orderList(p);
        QCOMPARE(list->list().size(), 1);
        QCOMPARE(cell(list, 0, order::Mass), QStringLiteral("2,46615023306799"));
    }

    // A printed list: every position, the header on every sheet, the totals at the
    // end, in text large enough to read at a workbench: forty positions take three
    // sheets. A long description wraps inside its cell, every word of it printed.
    void printedList_data()
    {
        // description: %1 is the position's number; marks: of each position, printed whole;
        // totalMass: positions × 36 m × 4,62 kg/m; totalCost: at 90 руб./кг
        addColumns<int, int, QString, QStringList, QString, QString>(
            {"positions", "leastPages", "description", "marks", "totalMass", "totalCost"});
        // Each position gets its own number through %1, and the mark is found again in the printed
        // text.
        const QString pipe = QStringLiteral("57 × 3,5 мм, позиция %1");
        const QStringList mark{QStringLiteral("позиция %1")};
        // 40 × 36 m × 4,62 kg/m = 6652,8 kg; at 90 руб./кг that is 598752,00. For 200 positions:
        // 33264 kg and 2993760,00.
        QTest::newRow("40") << 40 << 3 << pipe << mark << "6652,8"
                            << "598752,00";
        QTest::newRow("200") << 200 << 10 << pipe << mark << "33264"
                             << "2993760,00";
        // The mark at both the start and the end of the long text checks that the wrapped cell
        // prints the last word too.
        QTest::newRow("40, long descriptions")
            << 40 << 3
            << QStringLiteral("позиция-%1 канат двойной свивки типа ЛК-Р конструкции "
                              "6х19(1+6+6/6)+1 о.с., ГОСТ 2688-80, маркировочная группа 1770, "
                              "грузовой, оцинкованный по группе С, конец-%1")
            << QStringList{QStringLiteral("позиция-%1"), QStringLiteral("конец-%1")} << "6652,8"
            << "598752,00";
    }
    void printedList()
    {
        QFETCH(int, positions);
        QFETCH(int, leastPages);
        QFETCH(QString, description);
        QFETCH(QStringList, marks);
        QFETCH(QString, totalMass);
        QFETCH(QString, totalCost);
        // The PDF text is read with pdftotext; without it the test is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        ProgramFolder folder;
        const QString pdf = folder.file(QStringLiteral("list.pdf"));
        // With --print-to, print() writes the PDF to this path.
        RunningProgram p({QStringLiteral("--print-to"), pdf});
        TfrmOrderList* list = orderList(p);
        for (int i = 0; i < positions; ++i)
            list->addPosition(
                {QStringLiteral("Труба"), description.arg(i + 1), 36, QuantityUnit::Metre, 4.62});
        list->table()->selectAll();
        // 90000 per tonne is 90 руб./кг, the rate used for totalCost, applied to every selected
        // row.
        list->setPriceForSelected(90000);
        list->print();
        const PdfInfo info = pdfInfo(pdf);
        const int count = info.pages;
        QVERIFY2(count >= leastPages, qPrintable(info.text));
        // 842 × 595 points is A4 in landscape.
        QCOMPARE(info.pageSize.toSize(), QSize(842, 595)); // A4 landscape
        const QString text = pdfText(pdf);
        // Pages in the extracted text are separated by form feeds; SkipEmptyParts drops the empty
        // piece after the last one.
        const QStringList sheets = text.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(sheets.size(), count);
        for (const QString& sheet : sheets) {
            QVERIFY2(sheet.contains(QStringLiteral("Наименование")), qPrintable(sheet));
            QVERIFY(sheet.contains(QStringLiteral("Стоимость,"))); // the heading wraps
        }
        // Each mark must be followed by whitespace, so "позиция 1" cannot be matched inside
        // "позиция 10".
        for (int i = 1; i <= positions; ++i)
            for (const QString& mark : marks)
                QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(mark.arg(i)) +
                                                          QStringLiteral("\\s"))),
                         qPrintable(mark.arg(i)));
        // The count, mass and cost totals are checked on the last sheet only.
        QVERIFY(sheets.last().contains(QStringLiteral("Позиций: %1").arg(positions)));
        QVERIFY(sheets.last().contains(totalMass));
        QVERIFY(sheets.last().contains(totalCost));
        // When TOLVEX_SHOTS is set, the PDF is kept there under the data row's tag.
        if (!qEnvironmentVariableIsEmpty("TOLVEX_SHOTS"))
            QFile::copy(pdf, qEnvironmentVariable("TOLVEX_SHOTS") +
                                 QStringLiteral("/orderList %1.pdf")
                                     .arg(QString::fromUtf8(QTest::currentDataTag())));
    }
};

// The runTests entry point named here is what main below calls when it is not the child.
TOLVEX_TEST_MAIN_AS(runTests, OrderListWindowTest)

// The child of survivesKill runs in the environment of the test that started it: it
// starts the program in the same program folder, adds the round bar, tells so and waits
// to be killed.
int main(int argc, char** argv)
{
    // Without the variable this process is the test runner.
    if (!qEnvironmentVariableIsSet("TOLVEX_ORDER_CHILD"))
        return runTests(argc, argv);
    // The child makes its own application object, because it does not go through runTests.
    QApplication app(argc, argv);
    RunningProgram p;
    addRoundBar(p);
    // The flush makes "added" reach the parent through the pipe at once, not when the buffer
    // fills.
    std::fputs("added\n", stdout);
    std::fflush(stdout);
    // The event loop keeps the child running with its list written until the parent kills it.
    return app.exec();
}

#include "tst_orderListWindow.moc"
