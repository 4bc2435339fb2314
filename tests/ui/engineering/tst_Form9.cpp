// The rope assortment window: its tabs, the picture grid and the modal boxes the
// pictures show.
#include "StubWindowDirectory.h"
#include "TestSupport.h"
#include "core/app/LanguageState.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/engineering/EngineeringWindows.h"
#include "ui/engineering/RopeSectionView.h"

#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

// Each init builds a new rope assortment window (Form9); resetting the unique_ptr destroys the
// window of the previous test.
class tst_Form9 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void tabsAndGrid();
    void pictureTexts_data();
    void pictureTexts();
    void notesInLanguage_data();
    void notesInLanguage();
    void lookedAt();

private:
    // Pictures are named Image1..Image26 row by row, five per row. For example, row 3, column 5
    // gives (3 − 1)·5 + 5 = Image15. Returns null if no picture has that name.
    RopeSectionView* picture(int row, int column) const
    {
        return m_window->findChild<RopeSectionView*>(
            QStringLiteral("Image%1").arg((row - 1) * 5 + column));
    }
    StubWindowDirectory m_directory;
    LanguageState m_language;
    std::unique_ptr<QWidget> m_window;
};

void tst_Form9::init()
{
    m_window.reset(createForm9({m_directory, m_language}));
    m_window->show();
}

void tst_Form9::tabsAndGrid()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Form9"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Сортамент канатов"));
    QCOMPARE(m_window->size(), QSize(673, 513));
    auto* pages = m_window->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
    QCOMPARE((QStringList{pages->tabText(0), pages->tabText(1), pages->tabText(2)}),
             (QStringList{"Подразделение", "Рекомендации по применению", "Конструкции"}));
    // The window opens on the third page, the constructions with the picture grid.
    QCOMPARE(pages->currentIndex(), 2);
    QVERIFY(m_window->findChild<QPlainTextEdit*>(QStringLiteral("RzMemo1"))->isReadOnly());
    const auto pictures = m_window->findChildren<RopeSectionView*>();
    // 26 pictures: five full rows of five plus one picture in row 6.
    QCOMPARE(pictures.size(), 26);
    auto* grid = qobject_cast<QGridLayout*>(pictures.first()->parentWidget()->layout());
    // Index i maps to row i/5 + 1 and column i%5 + 1. For example, i = 25 gives row 6, column 1,
    // and its grid cell must be (column 0, row 5), so the Image numbering and the grid placement
    // agree.
    for (int i = 0; i < 26; ++i) {
        RopeSectionView* p = picture(i / 5 + 1, i % 5 + 1);
        QCOMPARE(p->size(), QSize(105, 105));
        QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(p->focusPolicy(), Qt::StrongFocus); // Tab reaches every picture
        int row = 0, column = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(p), &row, &column, &rs, &cs);
        QCOMPARE(QPoint(column, row), QPoint(i % 5, i / 5));
    }
    // The grid stands in the middle of its box.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The grid's parent's parent is the box in which the grid should be centred.
    QWidget* viewport = pictures.first()->parentWidget()->parentWidget();
    const int left = picture(1, 1)->mapTo(viewport, QPoint(0, 0)).x();
    // The right margin is measured from x = 105, the right edge of picture (1,5), since each
    // picture is 105 px wide.
    const int right = viewport->width() - picture(1, 5)->mapTo(viewport, QPoint(105, 0)).x();
    // The grid must not touch the left edge, and its two margins may differ by at most 2 px.
    QVERIFY2(left > 0 && qAbs(left - right) <= 2,
             qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
}

void tst_Form9::pictureTexts_data()
{
    // key: opened by this key in place of a click
    addColumns<int, int, QString, int>({"row", "column", "start", "key"});
    QTest::newRow("1,1")
        << 1 << 1
        << "Канат двойной свивки типа ЛК-Р конструкции\n6х19(1+6+6/6)+1о.с\nГОСТ 2688-80\n"
        << int(0);
    // The first-row case with a single-lay rope, in contrast to the double-lay rope of 1,1.
    QTest::newRow("1,4")
        << 1 << 4 << "Канат одинарной свивки типа ТК конструкции 1х37\n(1+6+12+18)\nГОСТ 3064-80\n"
        << int(0);
    QTest::newRow("2,2") << 2 << 2
                         << "Канат стальной двойной свивки типа ТК конструкции \n"
                            "6x37(1+6+12+18)+1x37(1+6+12+18).\nГОСТ 3068-88 \n"
                         << int(0);
    // Opened with Return on a focused picture, not with a click.
    QTest::newRow("3,5") << 3 << 5
                         << "Канат двойной свивки типа ЛК-О конструкции 6х30 "
                            "\n(0+15+15)+7о.с.\nГОСТ 3083-80\n"
                         << int(Qt::Key_Return);
    QTest::newRow("5,4") << 5 << 4
                         << "Канат талевый двойной свивки типа ЛК-РО конструкции \n"
                            "6х31 (1+6+6/6+12)+7х7(1+6)\nГОСТ 16853-88\n"
                         << int(0);
    // Two pictures share one rope text, so 5,5 opens the same box as 5,4.
    QTest::newRow("5,5 as 5,4") << 5 << 5
                                << "Канат талевый двойной свивки типа ЛК-РО конструкции \n"
                                   "6х31 (1+6+6/6+12)+7х7(1+6)\nГОСТ 16853-88\n"
                                << int(0);
    // Opened with Space, the second key that opens a box.
    QTest::newRow("6,1")
        << 6 << 1
        << "Канат стальной конструкционный \n6x26(1+5+5/5+10)+7x7(1+6) \nТУ 14-176-121-93 \n"
        << int(Qt::Key_Space);
}

void tst_Form9::pictureTexts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, start);
    QFETCH(int, key);
    // While the box is open it is application-modal and owned by the window.
    bool modal = false;
    // A zero-interval timer runs inside the box's own event loop, so it can see the box while it
    // is open. modal is joined with ||, so one sighting of the box is enough.
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        modal = modal || (box && box->parentWidget() == m_window.get() &&
                          box->windowModality() == Qt::ApplicationModal);
        // Only the first picture's box is saved as a picture.
        if (box && row == 1 && column == 1)
            saveShot(box, QStringLiteral("Form9_box"));
    });
    probe.start();
    ModalWatcher watcher;
    if (key) {
        // Focus is given with a Tab reason first, as a keyboard user reaches the picture, so the
        // key press goes to it.
        picture(row, column)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picture(row, column), Qt::Key(key));
    } else {
        QTest::mouseClick(picture(row, column), Qt::LeftButton);
    }
    // QTRY waits, because the box is recorded through the event loop and may appear after the
    // click returns.
    QTRY_COMPARE(watcher.seen().size(), 1);
    QVERIFY(modal);
    // Every picture's box uses the caption "Information" and the information icon.
    QCOMPARE(watcher.seen().first().caption, QStringLiteral("Information"));
    QCOMPARE(watcher.seen().first().icon, QMessageBox::Information);
    // The box shows each line feed + carriage return of the rope's text as one line break.
    QVERIFY2(watcher.texts().first().startsWith(start), qPrintable(watcher.texts().first()));
}

void tst_Form9::notesInLanguage_data()
{
    // hint: the picture's hint; start: how its box begins (the uses wrapped at 55);
    // classification: the first lines of the first page
    addColumns<bool, QString, QString, QString>({"english", "hint", "start", "classification"});
    // The Russian row's hint is the box text on one line: the line breaks of the box become spaces
    // in the hint.
    QTest::newRow("Russian")
        << false
        << "Канат двойной свивки типа ЛК-Р конструкции 6х19(1+6+6/6)+1о.с "
           "ГОСТ 2688-80"
        << "Канат двойной свивки типа ЛК-Р конструкции\n6х19(1+6+6/6)+1о.с\n"
           "ГОСТ 2688-80\nДля грузоподъёмных кранов и талей, шахтных подъёмных\n"
        << "Канаты подразделяются по следующим признакам:\n\nпо конструкции:\n";
    // The English row checks the same picture, where its hint, its box text and the first page all
    // come from the language files.
    QTest::newRow("English")
        << true
        << "Double-lay rope, type LK-R, construction 6x19(1+6+6/6)+1 FC "
           "GOST 2688-80"
        << "Double-lay rope, type LK-R, construction\n6x19(1+6+6/6)+1 FC\n"
           "GOST 2688-80\nFor cranes and hoists, mine hoisting installations,\n"
        << "Ropes are classified by the following features:\n\nBy construction:\n";
}

// The language applied before the window is first shown gives its notes and text boxes.
void tst_Form9::notesInLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, hint);
    QFETCH(QString, start);
    QFETCH(QString, classification);
    m_window.reset(); // the running program's own window, not the one made for the other tests
    // A new program folder with the language files, so English can be chosen.
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    // The Russian case leaves the program's default language; English is chosen before Form9 is
    // first shown.
    if (english)
        qobject_cast<TfrmGeneral*>(p.main())->chooseEnglish();
    // The running program's own Form9, found by object name.
    QWidget* range = p.window(QStringLiteral("Form9"));
    range->show();
    auto* first = range->findChild<RopeSectionView*>(QStringLiteral("Image1"));
    QCOMPARE(first->toolTip(), hint);
    QVERIFY(range->findChild<QPlainTextEdit*>(QStringLiteral("RzMemo1"))
                ->toPlainText()
                .startsWith(classification));
    ModalWatcher watcher;
    QTest::mouseClick(first, Qt::LeftButton);
    QTRY_COMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.texts().first().startsWith(start), qPrintable(watcher.texts().first()));
    // Only the English run saves its three pages as pictures.
    if (english) {
        saveShot(range, QStringLiteral("Form9_english"));
        auto* pages = range->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
        pages->setCurrentIndex(0);
        saveShot(range, QStringLiteral("Form9_english_classification"));
        pages->setCurrentIndex(1);
        saveShot(range, QStringLiteral("Form9_english_recommendations"));
    }
}

void tst_Form9::lookedAt()
{
    saveShot(m_window.get(), QStringLiteral("Form9_grid"));
    // Clipping is checked only on the grid page; the other two pages are only saved as pictures.
    QVERIFY2(clippedWidgets(m_window.get()).isEmpty(),
             qPrintable(clippedWidgets(m_window.get()).join(QLatin1Char(' '))));
    auto* pages = m_window->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
    pages->setCurrentIndex(0);
    saveShot(m_window.get(), QStringLiteral("Form9_classification"));
    pages->setCurrentIndex(1);
    saveShot(m_window.get(), QStringLiteral("Form9_recommendations"));
    // Returns to the constructions page, the page the window opens on.
    pages->setCurrentIndex(2);
}

TOLVEX_TEST_MAIN(tst_Form9)
#include "tst_Form9.moc"
