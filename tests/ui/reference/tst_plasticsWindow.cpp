/*
 * Exercises the plastics reference window TForm31 through its item list, its property cells and
 * its two text boxes. itemClick picks a list item by its exact name, then checks one cell's
 * paragraphs and whether the two text boxes are filled. window builds the form through its factory
 * with a stub directory and a language state, then checks names, tabs, splitter sizes and that
 * nothing is clipped. valuesShownWhole walks every list row at two window widths and collects from
 * notWhole every cell or name that would not show in full, so one failure reports all of them.
 */
#include "StubWindowDirectory.h"
#include "TestSupport.h"

#include "core/app/LanguageState.h"
#include "core/reference/Plastics.h"
#include "ui/common/WindowContext.h"
#include "ui/reference/TForm31.h"
#include "ui/reference/UnitWindows.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <memory>

using namespace tolvex;
using tolvex::test::addColumns;

// Qt Test runs each private slot in the order it is declared, and a slot ending in _data supplies
// the rows for the slot of the same name.
class TestPlasticsWindow : public QObject
{
    Q_OBJECT
private slots:
    void itemClick_data();
    void itemClick();
    void window();
    void valuesShownWhole_data();
    void valuesShownWhole();
};

// item is matched exactly, so leading and trailing blanks in names such as the thermosets row
// belong to the key. An empty lines list means the cell must be empty rather than compared.
void TestPlasticsWindow::itemClick_data()
{
    // lines: the cell's lines; empty: the cell is empty
    // texts: whether the two text boxes are filled
    addColumns<QString, int, QStringList, bool>({"item", "cell", "lines", "texts"});
    QTest::newRow("polyamides") << "Полиамиды" << 0 << QStringList() << true;
    QTest::newRow("polyamides frost") << "Полиамиды" << 9 << QStringList() << true;
    QTest::newRow("expansion") << "Полипропилен термостабилизированный " << 8
                               << QStringList{"1,1", "•10(-5)"} << true;
    QTest::newRow("frost") << "Полипропилен термостабилизированный " << 9
                           << QStringList{"Не выше", "-15-40"} << true;
    // This row expects cell 5 empty and both text boxes empty as well.
    QTest::newRow("thermosets") << "              Реактопласты" << 5 << QStringList() << false;
    QTest::newRow("organic glass")
        << "Стекло органическое конструкционное СОЛ, СТ-1,2-55" << 1
        << QStringList{"30600-29000; 30900-32100; 39800-41600; "} << true;
}

void TestPlasticsWindow::itemClick()
{
    QFETCH(QString, item);
    QFETCH(int, cell);
    QFETCH(QStringList, lines);
    QFETCH(bool, texts);
    // The form is built directly, without the factory, so no window directory or language state
    // takes part.
    TForm31 w;
    // A filled item first, so that emptying is seen.
    w.list()->setCurrentRow(1);
    // Exactly one item must match; a duplicate name or a mistyped blank fails here, before any
    // cell is read.
    const QList<QListWidgetItem*> found = w.list()->findItems(item, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    w.list()->setCurrentItem(found.first());
    QTextDocument* doc = w.cell(cell)->document();
    QStringList shown;
    // Each QTextBlock is one paragraph, so shown lists the cell's lines as split by paragraph
    // breaks, not as wrapped on screen.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        shown << b.text();
    // An empty expectation checks the plain text instead, because an empty document still holds
    // one empty block and shown would be a list with one empty string.
    if (lines.isEmpty())
        QVERIFY(w.cell(cell)->toPlainText().isEmpty());
    else
        QCOMPARE(shown, lines);
    // The text boxes are found by the object names the form gives them.
    auto* processing = w.findChild<QPlainTextEdit*>(QStringLiteral("RzMemo2"));
    auto* uses = w.findChild<QPlainTextEdit*>(QStringLiteral("RzMemo3"));
    // Only emptiness is compared, so any non-empty text passes when texts is true.
    QCOMPARE(!processing->toPlainText().isEmpty(), texts);
    QCOMPARE(!uses->toPlainText().isEmpty(), texts);
}

void TestPlasticsWindow::window()
{
    test::StubWindowDirectory directory;
    LanguageState language;
    // directory and language are declared before w, so they are destroyed after the widget whose
    // context was built from them.
    std::unique_ptr<QWidget> w(createForm31(WindowContext{directory, language}));
    // qobject_cast checks that the factory really builds a TForm31 and not some other widget.
    auto* form = qobject_cast<TForm31*>(w.get());
    QVERIFY(form);
    QCOMPARE(w->objectName(), QStringLiteral("Form31"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластические массы (пластмассы)"));
    QCOMPARE(form->list()->count(), 48);
    QCOMPARE(form->pages()->tabText(0), QStringLiteral("Общие понятия"));
    QCOMPARE(form->pages()->tabText(1),
             QStringLiteral("Основные механические, физические свойства и назначение"));
    auto* notions = w->findChild<QTextEdit*>(QStringLiteral("RzRichEdit1"));
    QVERIFY(notions->toPlainText().startsWith(QStringLiteral("Пластические массы")));
    w->show();
    // The window must be shown and exposed before the screenshot and size checks, so that widgets
    // have their real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    test::saveShot(w.get(), QStringLiteral("Form31-notions"));
    // The second page, with row 9 selected, is the state in which the splitter and clipping are
    // checked.
    form->pages()->setCurrentIndex(1);
    form->list()->setCurrentRow(9);
    // The list side must start at 354 pixels wide.
    QCOMPARE(form->splitter()->sizes().first(), 354);
    // Moving the bar keeps both sides filled: the groups follow the splitter.
    form->splitter()->setSizes({250, 480});
    // The splitter sizes the list's parent, so after the move that parent's width equals the first
    // splitter size.
    QCOMPARE(form->list()->parentWidget()->width(), form->splitter()->sizes().first());
    // The original split is restored before the clipping check and the final shot.
    form->splitter()->setSizes({354, 376});
    QCOMPARE(test::clippedWidgets(w.get()), QStringList());
    test::saveShot(w.get(), QStringLiteral("Form31"));
}

// What of an item's name or values the window does not show in full (empty: all).
static QStringList notWhole(TForm31& w, int row)
{
    QStringList cut;
    const QString item = w.list()->item(row)->text();
    // Each of the plastics::propertyCount cells is checked in three ways: the document's height,
    // each line's width, and the place where wrapped lines break.
    for (int k = 0; k < plastics::propertyCount; ++k) {
        QTextEdit* cell = w.cell(k);
        QTextDocument* doc = cell->document();
        // room is the viewport width less the document margin on both sides. For example, a
        // 200-pixel viewport with a 4-pixel margin leaves 192.
        const qreal room = cell->viewport()->width() - 2 * doc->documentMargin();
        const QString where = item + QStringLiteral(" / cell %1").arg(k);
        // The 0.5-pixel slack absorbs fractional layout sizes, so a document 100.3 high still fits
        // a 100-pixel viewport.
        if (doc->size().height() > cell->viewport()->height() + 0.5)
            cut << where + QStringLiteral(": too high");
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* lines = b.layout();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                // end is one past the last character of this visual line in the block's text, so
                // end - 1 is the character the line breaks after.
                const qsizetype end = line.textStart() + line.textLength();
                if (line.naturalTextWidth() > room + 0.5)
                    cut << where + QStringLiteral(": too wide");
                // A wrapped line ends after a blank, never inside a number.
                if (i + 1 < lines->lineCount() && b.text().at(end - 1) != u' ')
                    cut << where + QStringLiteral(": broken after ") + b.text().left(end);
            }
        }
    }
    // The name wraps within the list, each of its lines in full.
    QListWidget* list = w.list();
    // visualItemRect gives the row's rectangle in viewport coordinates. needed is the height of
    // the name word-wrapped into that width less 8 pixels; 10000 acts as an unbounded height.
    const QRect rect = list->visualItemRect(list->item(row));
    const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, rect.width() - 8, 10000),
                                                          Qt::TextWordWrap, item);
    // The name counts as cut when its row reaches the viewport's right edge or is lower than its
    // wrapped text.
    if (rect.right() >= list->viewport()->width() || needed.height() > rect.height())
        cut << item + QStringLiteral(": name cut");
    // An empty result means every value and the name show whole.
    return cut;
}

void TestPlasticsWindow::valuesShownWhole_data()
{
    QTest::addColumn<int>("width"); // the window's width; the bar stays at 354 pixels
    QTest::newRow("design size") << 745;
    QTest::newRow("widened") << 1100;
}

// Every value of every item shows whole in its cell, in the window's design size and
// wider; names wrap in the list.
void TestPlasticsWindow::valuesShownWhole()
{
    QFETCH(int, width);
    TForm31 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.pages()->setCurrentIndex(1);
    // A minimum width above the requested one would leave the window wider, so the check makes
    // sure the row measures no more than the width it asked for.
    w.resize(width, w.height());
    QVERIFY(w.width() <= width);
    QStringList cut;
    for (int row = 0; row < w.list()->count(); ++row) {
        // Selecting a row refills the cells. processEvents lets them lay out again before their
        // documents are measured.
        w.list()->setCurrentRow(row);
        QApplication::processEvents();
        cut << notWhole(w, row);
    }
    // Cuts from all rows are gathered first, so a failure lists every one of them at once.
    QCOMPARE(cut, QStringList());
    for (const char* item : {"Асботекстолит", "Стеклотекстолит конструкционный КАСТ",
                             "Полиэтилен высокого давления (ПЭВД) и низкого давления (ПЭНД)"}) {
        w.list()->setCurrentItem(
            w.list()->findItems(QString::fromUtf8(item), Qt::MatchExactly).value(0));
        // Each shot is named by the width and the current row.
        test::saveShot(&w, QStringLiteral("Form31-%1-%2").arg(width).arg(w.list()->currentRow()));
    }
}

TOLVEX_TEST_MAIN(TestPlasticsWindow)
#include "tst_plasticsWindow.moc"
