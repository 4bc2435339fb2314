#include "StubWindowDirectory.h"
#include "TestSupport.h"

#include "core/app/LanguageKeys.h"
#include "core/app/LanguageState.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/WindowContext.h"
#include "ui/reference/ConverterColumns.h"
#include "ui/reference/TForm26.h"
#include "ui/reference/UnitConverterWindow.h"
#include "ui/reference/UnitWindows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace tolvex;
using tolvex::test::addColumns;
using tolvex::test::ModalWatcher;

class TestUnitWindows : public QObject
{
    Q_OBJECT
private slots:
    void pressureConversion_data();
    void pressureConversion();
    void pressurePanes_data();
    void pressurePanes();
    void pressureChoiceResetsFields();
    void otherUnitRightAfterChoiceWritesZeros();
    void emptiedFieldIsReported();
    void boxesTellWhatHappened_data();
    void boxesTellWhatHappened();
    void converters_data();
    void converters();
    void windows_data();
    void windows();
    void languageTargets();

private:
    // Clicks the unit's item in the list. Afterwards only that unit's field is editable, as
    // pressureChoiceResetsFields and converters check.
    static void choose(ConverterColumns* c, int unit) { c->item(unit)->click(); }
    static void convert(ConverterColumns* c, int unit, const QString& value)
    {
        // The value goes into the unit's field, then the button beside it runs the conversion, so
        // convert must follow choose for the same unit.
        test::typeInto(c->field(unit), value);
        QTest::mouseClick(c->button(unit), Qt::LeftButton);
    }
};

void TestUnitWindows::pressureConversion_data()
{
    addColumns<int, QString>({"field", "expected"});
    // Every row converts 2 bar. Expected texts use a decimal comma and the digits the field shows.
    QTest::newRow("mbar") << 1 << "2000";
    QTest::newRow("Па") << 2 << "200000";
    QTest::newRow("МПа") << 4 << "0,2";
    QTest::newRow("мм рт.ст.") << 8 << "1500,124";
    QTest::newRow("psi") << 11 << "29,00754";
    // The source field keeps its own value.
    QTest::newRow("bar itself") << 0 << "2";
}

void TestUnitWindows::pressureConversion()
{
    QFETCH(int, field);
    QFETCH(QString, expected);
    TForm26 w;
    choose(w.columns(), 0);
    convert(w.columns(), 0, QStringLiteral("2"));
    QCOMPARE(w.columns()->field(field)->text(), expected);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    test::saveShot(&w, QStringLiteral("Form26-converted"));
}

void TestUnitWindows::pressurePanes_data()
{
    addColumns<int, int, QString>({"unit", "pane", "text"});
    // The panes show one of the chosen unit in each unit, so 1 atm reads 760 in the mm Hg pane and
    // 1 in its own.
    QTest::newRow("atm: mm Hg") << 7 << 8 << "760";
    QTest::newRow("atm: itself") << 7 << 7 << "1";
    QTest::newRow("mm H2O: bar") << 10 << 0 << "0,000098067";
}

void TestUnitWindows::pressurePanes()
{
    QFETCH(int, unit);
    QFETCH(int, pane);
    QFETCH(QString, text);
    TForm26 w;
    choose(w.columns(), unit);
    // Pane labels are numbered from 1, so pane index 0 is RzStatusPane1.
    auto* label = w.findChild<QLabel*>(QStringLiteral("RzStatusPane%1").arg(pane + 1));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void TestUnitWindows::pressureChoiceResetsFields()
{
    TForm26 w;
    ConverterColumns* c = w.columns();
    choose(c, 0);
    convert(c, 0, QStringLiteral("2"));
    // Choosing another unit after a conversion zeroes all twelve fields and leaves only the chosen
    // one editable.
    choose(c, 3);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(c->field(i)->text(), QStringLiteral("0"));
        QCOMPARE(c->field(i)->isReadOnly(), i != 3);
        const QPalette::ColorRole role = i == 3 ? QPalette::Base : QPalette::Button;
        // An editable field is painted with the window's Base colour and a read-only one with its
        // Button colour.
        QCOMPARE(c->field(i)->palette().color(QPalette::Base), w.palette().color(role));
    }
}

void TestUnitWindows::otherUnitRightAfterChoiceWritesZeros()
{
    TForm26 w;
    ConverterColumns* c = w.columns();
    choose(c, 0);
    convert(c, 0, QStringLiteral("2"));
    // Choosing bar again resets the fields to 0. Clicking unit 5's button, whose field is
    // read-only, must leave every field at 0.
    choose(c, 0);
    QTest::mouseClick(c->button(5), Qt::LeftButton);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(c->field(i)->text(), QStringLiteral("0"));
}

void TestUnitWindows::emptiedFieldIsReported()
{
    TForm26 w;
    ConverterColumns* c = w.columns();
    choose(c, 0);
    ModalWatcher watcher;
    // An empty value gives exactly one box, captioned Error, and the other fields stay at 0.
    convert(c, 0, QString());
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().caption, QStringLiteral("Error"));
    QCOMPARE(c->field(1)->text(), QStringLiteral("0"));
}

void TestUnitWindows::boxesTellWhatHappened_data()
{
    // which: 0 pressure, 1 length, 2 mass, 3 area
    // unit: the chosen unit; -1: none yet
    addColumns<int, int, QString, QString, QString>({"which", "unit", "value", "caption", "text"});
    const QString overflow = QStringLiteral("Ошибка вычисления: переполнение. Число слишком велико "
                                            "для перевода в другие единицы; введите меньшее "
                                            "значение.");
    QTest::newRow("pressure before a unit is chosen")
        << 0 << -1 << "2"
        << "Information"
        << "Сначала выберите единицу давления в списке «Соотношения величин».";
    // The overflow rows cover a value no double can hold and a value whose product with the unit's
    // factor leaves the double range. All of them expect the same text.
    QTest::newRow("pressure, beyond any number") << 0 << 0 << "1E99999"
                                                 << "Error" << overflow;
    QTest::newRow("pressure, product beyond a double") << 0 << 4 << "1E305"
                                                       << "Error" << overflow;
    QTest::newRow("length, beyond any number") << 1 << 0 << "1E99999"
                                               << "Error" << overflow;
    QTest::newRow("mass, beyond a double") << 2 << 0 << "1E400"
                                           << "Error" << overflow;
    QTest::newRow("area, negative beyond any number") << 3 << 0 << "-1E99999"
                                                      << "Error" << overflow;
}

// One of the four converter windows (0 pressure, 1 length, 2 mass, 3 area), made alone
// with what it needs; the widget goes first.
struct UnitWindow {
    explicit UnitWindow(int which)
    {
        using Factory = QWidget* (*)(const WindowContext&);
        // factories is indexed by which, so which must lie in 0 to 3, in the same order as the
        // data rows: pressure, length, mass, area.
        const Factory factories[] = {createForm26, createForm27, createFrmMassUnits,
                                     createFrmAreaUnits};
        widget.reset(factories[which](WindowContext{directory, language}));
    }
    test::StubWindowDirectory directory;
    LanguageState language;
    std::unique_ptr<QWidget> widget;
};

// Each box says what happened in the converter: a unit to choose first, or a number
// too large to convert; no field is written.
void TestUnitWindows::boxesTellWhatHappened()
{
    QFETCH(int, which);
    QFETCH(int, unit);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const UnitWindow made(which);
    QWidget* const w = made.widget.get();
    // Only the pressure window is a TForm26; the other three are UnitConverterWindow. The
    // static_cast relies on which having picked the matching factory.
    ConverterColumns* c = which == 0 ? static_cast<TForm26*>(w)->columns()
                                     : static_cast<UnitConverterWindow*>(w)->columns();
    if (unit >= 0)
        choose(c, unit);
    // With no unit chosen the value still goes to field 0. other is the field that must stay 0:
    // field 1 when from is 0, otherwise field 0. For example, unit 4 checks field 0.
    const int from = unit >= 0 ? unit : 0;
    const int other = from == 0 ? 1 : 0;
    ModalWatcher watcher;
    // setText puts the whole string into the field at once, without key events.
    c->field(from)->setText(value);
    QTest::mouseClick(c->button(from), Qt::LeftButton);
    // Exactly one box with this text is required. value(0) gives an empty caption when no box was
    // seen, which fails the compare.
    QCOMPARE(watcher.texts(), QStringList{text});
    QCOMPARE(watcher.seen().value(0).caption, caption);
    QCOMPARE(c->field(other)->text(), QStringLiteral("0"));
}

void TestUnitWindows::converters_data()
{
    addColumns<QString, QString, QString, QString, QString>(
        {"window", "from", "value", "to", "expected"});
    // Unit names are the converter's own and are turned into row indexes by indexOf.
    QTest::newRow("верста→метр") << "Form27"
                                 << "Верста"
                                 << "1"
                                 << "Метр"
                                 << "1066,8";
    QTest::newRow("верста→аршин") << "Form27"
                                  << "Верста"
                                  << "1"
                                  << "Аршин"
                                  << "1500";
    QTest::newRow("дюйм→мм") << "Form27"
                             << "Дюйм"
                             << "1"
                             << "Миллиметр"
                             << "25,4";
    QTest::newRow("пуд→кг") << "frmMassUnits"
                            << "Пуд"
                            << "2"
                            << "Килограмм"
                            << "32,7609928";
    QTest::newRow("акр→м²") << "frmAreaUnits"
                            << "Акр"
                            << "1"
                            << "Квадратный метр"
                            << "4046,8564224";
}

void TestUnitWindows::converters()
{
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, value);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    std::unique_ptr<UnitConverterWindow> w;
    // Any window name other than Form27 and frmMassUnits falls through to the area window.
    if (window == QLatin1String("Form27"))
        w = std::make_unique<TForm27>();
    else if (window == QLatin1String("frmMassUnits"))
        w = std::make_unique<TfrmMassUnits>();
    else
        w = std::make_unique<TfrmAreaUnits>();
    QCOMPARE(w->objectName(), window);
    const int f = w->converter().indexOf(from);
    const int t = w->converter().indexOf(to);
    ConverterColumns* c = w->columns();
    choose(c, f);
    // The ratio column holds one chosen unit in every unit; its own row reads 1.
    QCOMPARE(c->ratioText(f), QStringLiteral("1"));
    QVERIFY(!c->field(f)->isReadOnly());
    // The target field is read-only until another unit is chosen.
    QVERIFY(c->field(t)->isReadOnly());
    convert(c, f, value);
    // For example, 2 пуд must read 32,7609928 кг, with the decimal comma.
    QCOMPARE(c->field(t)->text(), expected);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    test::saveShot(w.get(), window + QStringLiteral("-converted"));
}

void TestUnitWindows::windows_data()
{
    addColumns<int, QString, QString, int>({"which", "name", "caption", "rows"});
    QTest::newRow("pressure") << 0 << "Form26"
                              << "Соотношение единиц давления" << 12;
    QTest::newRow("length") << 1 << "Form27"
                            << "Соотношения едениц длины" << 48;
    QTest::newRow("mass") << 2 << "frmMassUnits"
                          << "Соотношения едениц массы" << 18;
    QTest::newRow("area") << 3 << "frmAreaUnits"
                          << "Соотношения едениц площади" << 14;
}

// Each window from its factory: names, rows 20 pixels apart with each unit's field
// beside its name, nothing clipped; the long list scrolls.
void TestUnitWindows::windows()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, rows);
    const UnitWindow made(which);
    QWidget* const w = made.widget.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    auto* group = w->findChild<QGroupBox*>(QStringLiteral("RzRadioGroup1"));
    QVERIFY(group);
    QCOMPARE(group->findChildren<QAbstractButton*>().size(), rows);
    QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("RzRadioGroup2"))->title(),
             QStringLiteral("Калькулятор"));
    QWidget* content = w;
    // Windows with a ScrollBox1 are measured inside its widget. That content must fit the
    // viewport's width, so no horizontal scrolling is needed.
    if (auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))) {
        content = scroll->widget();
        QVERIFY2(content->width() <= scroll->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2, min %3")
                                .arg(content->width())
                                .arg(scroll->viewport()->width())
                                .arg(content->minimumSizeHint().width())));
        // A vertical scroll range must exist exactly when there are more than 20 rows.
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, rows > 20);
    }
    // Items are numbered from 0 and fields and buttons from 1, so item i pairs with RzNumericEdit
    // i+1 and RzBitBtn i+1.
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i + 1);
        auto* item =
            group->findChild<QAbstractButton*>(QStringLiteral("RzRadioGroup1_item%1").arg(i));
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("RzNumericEdit") + n);
        auto* button = w->findChild<QPushButton*>(QStringLiteral("RzBitBtn") + n);
        QVERIFY(item && field && button);
        // Positions are mapped into content so that items and fields compare in one coordinate
        // system. A field may sit at most 1 pixel off its item's row.
        const int y = item->mapTo(content, QPoint(0, 0)).y();
        QVERIFY2(qAbs(field->mapTo(content, QPoint(0, 0)).y() - y) <= 1, qPrintable(n));
        if (i > 0) {
            auto* above = group->findChild<QAbstractButton*>(
                QStringLiteral("RzRadioGroup1_item%1").arg(i - 1));
            // Each item lies exactly 20 pixels below the one above it: an item at y 40 puts the
            // next one at 60.
            QCOMPARE(y - above->mapTo(content, QPoint(0, 0)).y(), 20);
        }
    }
    QCOMPARE(test::clippedWidgets(content), QStringList());
    // Only the length window has a fixed size to check.
    if (name == QLatin1String("Form27"))
        QCOMPARE(w->size(), QSize(522, 492));
    test::saveShot(w, name);
    if (auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))) {
        // A second shot shows the end of the scrolled list.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        test::saveShot(w, name + QStringLiteral("-end"));
    }
}

// Every text the language key table names in the mass and area windows exists there
// and holds the table's built-in text.
void TestUnitWindows::languageTargets()
{
    TfrmMassUnits mass;
    TfrmAreaUnits area;
    mass.ensureBuilt(); // the controls wait for the first show
    area.ensureBuilt();
    int seen = 0;
    // Targets naming other windows are skipped; seen counts only those checked here.
    for (const language::Target& t : language::formTargets()) {
        QWidget* w = t.window == mass.objectName()   ? static_cast<QWidget*>(&mass)
                     : t.window == area.objectName() ? static_cast<QWidget*>(&area)
                                                     : nullptr;
        if (!w)
            continue;
        ++seen;
        QString text;
        // The kind decides where the text lives: the window title, a radio item at its index among
        // the group's direct child buttons, a control's tooltip, or otherwise the group's title.
        if (t.kind == language::TextKind::Title)
            text = w->windowTitle();
        else if (t.kind == language::TextKind::Item)
            text = w->findChild<QGroupBox*>(t.control)
                       ->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)
                       .value(t.item)
                       ->text();
        else if (t.kind == language::TextKind::Hint)
            text = w->findChild<QWidget*>(t.control)->toolTip();
        else
            text = w->findChild<QGroupBox*>(t.control)->title();
        // On failure the target's id names the text that differs.
        QVERIFY2(text == t.builtIn, qPrintable(t.id()));
    }
    // The 18 and 14 equal the mass and area row counts in windows_data.
    QCOMPARE(seen, 2 + 18 + 2 + 14 + 3); // and the hints of three units
}

TOLVEX_TEST_MAIN(TestUnitWindows)
#include "tst_unitWindows.moc"
