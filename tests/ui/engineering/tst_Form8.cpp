// The rope window as a user meets it: the examples, "Очистить" over all tabs, no
// diameter chosen, and nothing clipped.
#include "StubWindowDirectory.h"
#include "TestSupport.h"
#include "core/app/LanguageKeys.h"
#include "core/app/LanguageState.h"
#include "core/common/NumberText.h"
#include "core/engineering/RopeCalculation.h"
#include "core/engineering/RopeTables.h"
#include "ui/engineering/EngineeringWindows.h"
#include "ui/engineering/RopeTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

// Each test function gets a new rope window (Form8): init resets the language marks and builds the
// window, and cleanup destroys it. Nothing a test chose or typed therefore reaches the next test.
class tst_Form8 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builtFromData();
    void examples_data();
    void examples();
    void clearEmptiesEveryTab();
    void noDiameterChosen_data();
    void noDiameterChosen();
    void typedEntry_data();
    void typedEntry();
    void overflowNamesTheRope_data();
    void overflowNamesTheRope();
    void lookedAt();

private:
    // Returns one tab's six result labels in a fixed order: mass, area, then forceLine<n>_1 to _4.
    // Tests compare whole lists, so this order must match the order of the rope calculation's
    // lines.
    QStringList lines(int tab) const
    {
        const QString n = QString::number(tab);
        QStringList out{d.get<QLabel>("massLine" + n)->text(),
                        d.get<QLabel>("areaLine" + n)->text()};
        for (int g = 1; g <= 4; ++g)
            out << d.get<QLabel>(QStringLiteral("forceLine%1_%2").arg(n).arg(g))->text();
        return out;
    }
    // Does what a user does on one tab: picks the entry whose text equals the given diameter,
    // types the length and clicks calculate. findText matches whole text, so the diameter must be
    // written exactly as the list shows it, for example "5.0" and not "5,0".
    void compute(int tab, const QString& diameter, const QString& length) const
    {
        const QString n = QString::number(tab);
        auto* box = d.get<QComboBox>("diameterBox" + n);
        pick(box, box->findText(diameter));
        typeInto(d.get<QLineEdit>("lengthEdit" + n), length);
        d.get<QPushButton>("calculateButton" + n)->click();
    }

    StubWindowDirectory m_directory;
    LanguageState m_language;
    // Owns the window under test; cleanup resets it, so each test function starts with a window
    // built by its own init.
    std::unique_ptr<QWidget> m_window;
    // Looks up widgets by name inside the current window; it is rebuilt in init because every test
    // gets a new window.
    PanelDriver d;
};

void tst_Form8::init()
{
    // (true, false) is the pair that examples passes for the non-English case, so every test
    // starts in Russian even after a test switched to English.
    m_language.setMarks(true, false);
    // The window is made from the stub directory and the shared language state, and the unique_ptr
    // takes ownership of the returned widget.
    m_window.reset(createForm8({m_directory, m_language}));
    m_window->show();
    d = PanelDriver(m_window.get());
}

void tst_Form8::cleanup()
{
    m_window.reset();
}

void tst_Form8::builtFromData()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Form8"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Канаты"));
    QCOMPARE(m_window->size(), QSize(661, 362));
    // Thirteen rope tabs, the same count the examples walk through by construction index 0..12.
    QCOMPARE(m_window->findChildren<RopeTab*>().size(), 13);
    auto* root = d.get<QTabWidget>("ropeTabs");
    QStringList top;
    for (int i = 0; i < root->count(); ++i)
        top << root->tabText(i);
    QCOMPARE(top, (QStringList{"Одинарной свивки", "Двойной свивки", "Закрытый несущий"}));
    // A third-level tab sits where its path says.
    auto* loTabs = d.get<QTabWidget>("ropeTabs/Двойной свивки/ЛК-О");
    QCOMPARE(loTabs->tabText(2), QStringLiteral("ГОСТ 3077-80. к. 6х19(1+9+9)+1"));
    auto* box = d.get<QComboBox>("diameterBox1");
    // The first table has 32 diameters, but a new tab shows none selected and a length of "0".
    QCOMPARE(box->count(), 32);
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(d.get<QLineEdit>("lengthEdit1")->text(), QStringLiteral("0"));
    // Closed ropes have their own marking groups, each caption over its force line.
    QStringList groups;
    // A caption belongs to a force line through its buddy. The expected list relies on the order
    // in which findChildren yields these labels.
    for (QLabel* label : m_window->findChildren<QLabel*>())
        if (label->buddy() &&
            label->buddy()->objectName().startsWith(QStringLiteral("forceLine11_")))
            groups << label->text();
    QCOMPARE(groups, (QStringList{"1080(110)", "1180(120)", "1270(130)", "1370(140)"}));
}

// Each tab offers its table's diameters and writes what the rope calculation gives for
// the chosen row and the typed length; the values are pinned by the rope tests.
void tst_Form8::examples_data()
{
    // Columns are the tab number (1..13), the index of the diameter row to pick, the typed length
    // and whether English is applied before computing.
    addColumns<int, int, QString, bool>({"tab", "entry", "length", "english"});
    for (int tab = 1; tab <= 13; ++tab) {
        const auto& rows = ropes::ropeConstructions()[std::size_t(tab - 1)].rows;
        // Each tab takes the middle row of its table; for example, 32 rows give entry 16. The
        // length "12,5" uses the comma that examples also passes to parseNumber.
        QTest::addRow("tab %d", tab) << tab << int(rows.size() / 2) << "12,5" << false;
    }
    // One English case on tab 1, first row, with a whole length, so the English output is checked
    // once.
    QTest::newRow("english unit") << 1 << 0 << "100" << true;
}

void tst_Form8::examples()
{
    QFETCH(int, tab);
    QFETCH(int, entry);
    QFETCH(QString, length);
    QFETCH(bool, english);
    const auto& rows = ropes::ropeConstructions()[std::size_t(tab - 1)].rows;
    QStringList diameters;
    for (const ropes::RopeRow& r : rows)
        diameters << QString::fromUtf8(r.diameter);
    const QString n = QString::number(tab);
    // The box must list every row's diameter of that construction, in table order.
    QCOMPARE(d.items("diameterBox" + n), diameters);
    // The language is switched after the window was built, so the results must follow the language
    // applied last.
    m_language.setMarks(!english, english);
    // The watcher starts before the calculation so that any message box it raises is caught; none
    // is expected for these rows.
    ModalWatcher watcher;
    compute(tab, diameters.at(entry), length);
    QVERIFY(watcher.seen().isEmpty());
    // The expected lines come from the core rope calculation for the same row, length and ','
    // separator, so this test checks only that the window shows them. The dereference assumes
    // every length in the data parses.
    const Outcome r =
        ropes::ropeResult(rows[std::size_t(entry)], *parseNumber(length, QLatin1Char(',')), english,
                          QLatin1Char(','));
    QStringList shown; // "нет данных" in the language applied last
    for (const QString& line : r.lines)
        shown << language::shownText(line);
    QCOMPARE(lines(tab), shown);
}

void tst_Form8::clearEmptiesEveryTab()
{
    // Two tabs are filled, then the clear button on tab 7, which was never used, is clicked. The
    // loop shows that one clear button resets all 13 tabs.
    compute(1, "5.0", "100");
    compute(11, "30.5", "1");
    d.get<QPushButton>("clearButton7")->click();
    for (int tab = 1; tab <= 13; ++tab) {
        const QString n = QString::number(tab);
        // After clearing, every tab has six empty result lines, no selected diameter (index -1,
        // empty text) and a length of "0".
        QCOMPARE(lines(tab), QStringList(6, QString()));
        QCOMPARE(d.get<QComboBox>("diameterBox" + n)->currentIndex(), -1);
        QCOMPARE(d.get<QComboBox>("diameterBox" + n)->currentText(), QString());
        QCOMPARE(d.get<QLineEdit>("lengthEdit" + n)->text(), QStringLiteral("0"));
    }
}

void tst_Form8::noDiameterChosen_data()
{
    QTest::addColumn<QString>("typed");
    // The clear button leaves the box with no entry, as a new tab has.
    QTest::newRow("empty after Очистить") << QString();
    // A value that is not in the list at all.
    QTest::newRow("typed, not an entry") << "5.05";
    // Written with a comma, so it is not the list entry "5.0" even though the number is the same.
    QTest::newRow("typed over an entry") << "5,0";
}

void tst_Form8::noDiameterChosen()
{
    QFETCH(QString, typed);
    compute(1, "5.0", "100");
    // Results of a good calculation, kept to show that a refused calculation does not overwrite
    // them.
    const QStringList before = lines(1);
    auto* box = d.get<QComboBox>("diameterBox1");
    // The empty case clears, which also empties the results. The other cases only set the edit
    // text, so no list entry is selected.
    if (typed.isEmpty())
        d.get<QPushButton>("clearButton1")->click();
    else
        box->setEditText(typed);
    const QStringList shown = lines(1);
    ModalWatcher watcher;
    d.get<QPushButton>("calculateButton1")->click();
    // Calculate refuses with exactly one message, which asks for a diameter from the list.
    QCOMPARE(watcher.texts(), QStringList{"Выберите диаметр каната из списка"});
    QCOMPARE(lines(1), shown);
    // When text was typed over the box, the results of the earlier "5.0" calculation are still
    // shown; after clearing, shown holds the empty lines.
    if (!typed.isEmpty())
        QCOMPARE(shown, before);
}

// A diameter typed exactly as the list writes it is that entry.
void tst_Form8::typedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("5.0") << "5.0";
    QTest::newRow("27.0") << "27.0";
}

// First selects the entry normally to get reference lines, then clears and only types the same
// text. The same lines with no message prove that exact typed text counts as that entry.
void tst_Form8::typedEntry()
{
    QFETCH(QString, typed);
    compute(1, typed, "100");
    const QStringList chosen = lines(1);
    // Ensures the reference produced a mass, so the final comparison is not two empty lists
    // agreeing.
    QVERIFY(!chosen.first().isEmpty());
    d.get<QPushButton>("clearButton1")->click();
    d.get<QComboBox>("diameterBox1")->setEditText(typed);
    typeInto(d.get<QLineEdit>("lengthEdit1"), "100");
    ModalWatcher watcher;
    d.get<QPushButton>("calculateButton1")->click();
    QVERIFY(watcher.seen().isEmpty());
    QCOMPARE(lines(1), chosen);
}

void tst_Form8::overflowNamesTheRope_data()
{
    QTest::addColumn<QString>("length");
    // The length parses as a number, but the rope's mass from it exceeds what a double holds.
    QTest::newRow("mass beyond a double") << "1E308";
    // The length itself is beyond the double range.
    QTest::newRow("length beyond any number") << "1E99999";
}

void tst_Form8::overflowNamesTheRope()
{
    QFETCH(QString, length);
    compute(1, "5.0", "100");
    const QStringList before = lines(1);
    ModalWatcher watcher;
    // Both cases must give the single overflow message that names the rope's length, and must
    // leave the "5.0" results in place.
    compute(1, "27.0", length);
    QCOMPARE(watcher.texts(), QStringList{"Ошибка вычисления: переполнение. Масса каната слишком "
                                          "велика; проверьте длину каната."});
    QCOMPARE(lines(1), before);
}

void tst_Form8::lookedAt()
{
    // Results are filled first, so the clipping check also covers the result labels with text in
    // them.
    compute(1, "5.0", "100");
    saveShot(m_window.get(), QStringLiteral("Form8_single"));
    // "Вычислить" and "Очистить" stand apart, not edge to edge.
    const QRect calc = d.get<QPushButton>("calculateButton1")->geometry();
    const QRect clear = d.get<QPushButton>("clearButton1")->geometry();
    // QRect::right() is the last pixel column, so the free space is left − right − 1. For example,
    // right 100 and left 105 gives 5 > 4, which passes, and a gap of 4 px.
    QVERIFY2(clear.left() - calc.right() > 4,
             qPrintable(QStringLiteral("gap %1 px").arg(clear.left() - calc.right() - 1)));
    QVERIFY2(clippedWidgets(m_window.get()).isEmpty(),
             qPrintable(clippedWidgets(m_window.get()).join(QLatin1Char(' '))));
    auto* root = d.get<QTabWidget>("ropeTabs");
    // Moves to the second top-level tab, its second strand tab and the second ЛК-РО tab, then
    // computes on tab 4, so a third-level page is checked with results filled in.
    root->setCurrentIndex(1);
    auto* strandTabs = d.get<QTabWidget>("ropeTabs/Двойной свивки");
    strandTabs->setCurrentIndex(1);
    d.get<QTabWidget>("ropeTabs/Двойной свивки/ЛК-РО")->setCurrentIndex(1);
    compute(4, "49.0", "12,5");
    saveShot(m_window.get(), QStringLiteral("Form8_deep"));
    QVERIFY2(clippedWidgets(m_window.get()).isEmpty(),
             qPrintable(clippedWidgets(m_window.get()).join(QLatin1Char(' '))));
    // The closed-rope page is opened only for its picture; nothing is asserted about it.
    root->setCurrentIndex(2);
    d.get<QTabWidget>("ropeTabs/Закрытый несущий")->setCurrentIndex(2);
    saveShot(m_window.get(), QStringLiteral("Form8_closed"));
}

TOLVEX_TEST_MAIN(tst_Form8)
#include "tst_Form8.moc"
