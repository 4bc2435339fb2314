/*
 * Checks that windows built after English was set in tolvex.ini show English texts, and that a
 * running language switch keeps the material box's choice and density. textsOf flattens one window
 * into a map from an "objectName#what" path to its text, so each data row names one path and the
 * text expected there. Each test prepares a program folder with the language files, starts a
 * program on it and then looks up the window it needs.
 */
#include "TestSupport.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/app/startup.h"
#include "ui/geometry/WindowMaterialBox.h"
#include "ui/reference/PictureWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

// The geometry, profile-table and picture windows in English: windows built after the
// language was applied take it, and a geometry window's own material box changes
// language without losing what the user chose or typed.
class GeometryLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void windowsBuiltLaterTakeTheLanguage_data();
    void windowsBuiltLaterTakeTheLanguage();
    void materialBoxKeepsTheChoice_data();
    void materialBoxKeepsTheChoice();
};

namespace
{

// The texts of one window by a short path: "objectName#what" for titles, captions, list
// items, tabs, headings, cells and a memo's paragraphs.
QMap<QString, QString> textsOf(QWidget* window)
{
    // Two widgets with the same objectName share keys, and the later one in findChildren order
    // overwrites the earlier.
    QMap<QString, QString> out;
    out[window->objectName() + QStringLiteral("#title")] = window->windowTitle();
    for (auto* b : window->findChildren<QPushButton*>())
        out[b->objectName() + QStringLiteral("#text")] = b->text();
    for (auto* c : window->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            out[c->objectName() + QStringLiteral("#item%1").arg(i)] = c->itemText(i);
    // The key uses the page widget's name, not the tab widget's, so a tab is found by its sheet
    // name, as in TabSheet16#tab.
    for (auto* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            out[tabs->widget(i)->objectName() + QStringLiteral("#tab")] = tabs->tabText(i);
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        // Views with no model or no name are skipped, since their keys would carry no name.
        if (!m || view->objectName().isEmpty())
            continue;
        // Each column gives one heading key and one cell key per row, as in #cell11.0 for row 11,
        // column 0.
        for (int c = 0; c < m->columnCount(); ++c) {
            out[view->objectName() + QStringLiteral("#head%1").arg(c)] =
                m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                out[view->objectName() + QStringLiteral("#cell%1.%2").arg(r).arg(c)] =
                    m->index(r, c).data().toString();
        }
    }
    for (auto* memo : window->findChildren<QPlainTextEdit*>()) {
        // Paragraphs are blocks separated by one empty line, numbered from 0.
        const QStringList paragraphs = memo->toPlainText().split(QStringLiteral("\n\n"));
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            out[memo->objectName() + QStringLiteral("#paragraph%1").arg(i)] = paragraphs[i];
    }
    return out;
}

} // namespace

void GeometryLanguageTest::windowsBuiltLaterTakeTheLanguage_data()
{
    // Each row gives the window to look up, a path in textsOf form and the English text expected
    // at that path.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("flat blanks' own material list") << "Form6"
                                                    << "RzComboBox1#item38"
                                                    << "Structural steel - 7.85";
    QTest::newRow("flat blanks' add-to-list button") << "Form6"
                                                     << "btnToListForm6#text"
                                                     << "Add to list";
    QTest::newRow("solids' tab") << "frmVolume"
                                 << "TabSheet16#tab"
                                 << "Spherical zone";
    QTest::newRow("shaft's own alloy list") << "Form32"
                                            << "RzComboBox2#item88"
                                            << "Extruded and drawn brass GOST 2060-73 LS59-1 - "
                                               "8.45";
    QTest::newRow("base dialog's title") << "frmSquareCalc"
                                         << "frmSquareCalc#title"
                                         << "Base area";
    // Button text is read as it is, so the & that marks the shortcut letter stays in it.
    QTest::newRow("base dialog's cancel") << "frmPerimetrCalc"
                                          << "RzBitBtn2#text"
                                          << "Ca&ncel";
    QTest::newRow("unequal angle table's size heading") << "frmProfileTables"
                                                        << "tblUgolokNeravn#head0"
                                                        << "Size, mm";
    QTest::newRow("unequal angle table's size") << "frmProfileTables"
                                                << "tblUgolokNeravn#cell11.0"
                                                << "63 x 40";
    // Subscript and superscript characters must come through as they are.
    QTest::newRow("a unit with its power") << "frmProfileTables"
                                           << "tblDvutavr#head9"
                                           << "Iₓ, cm⁴";
    QTest::newRow("picture window") << "Prof_trub"
                                    << "Prof_trub#title"
                                    << "Square hollow section";
    QTest::newRow("module description") << "Form21"
                                        << "Memo1#paragraph10"
                                        << "The module is ordered separately; once its library is "
                                           "installed in the program folder, the \"Electrical "
                                           "engineering\" menu item opens its windows.";
    QTest::newRow("sketch window, before a sketch") << "Form30"
                                                    << "Form30#title"
                                                    << "Channel";
}

void GeometryLanguageTest::windowsBuiltLaterTakeTheLanguage()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(QString, text);
    ProgramFolder folder;
    folder.addLanguageFiles();
    // The ini turns Russian off and English on before the program starts.
    folder.write(QStringLiteral("tolvex.ini"), "[Language]\r\nrussian=0\r\nenglish=1\r\n");
    RunningProgram p;
    QWidget* w = findWindow(window); // built now, after the language was applied
    QVERIFY(w);
    w->show(); // some contents are laid out when the window is first shown
    const QMap<QString, QString> texts = textsOf(w);
    w->hide();
    // When a path is missing, the message lists every path found, so a renamed widget can be
    // spotted.
    QVERIFY2(texts.contains(path), qPrintable(texts.keys().join(u' ')));
    QCOMPARE(texts.value(path), text);
}

void GeometryLanguageTest::materialBoxKeepsTheChoice_data()
{
    QTest::addColumn<int>("material"); // catalogue index chosen, -1 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<double>("density");
    // Choosing nothing leaves the box on its prompt text.
    QTest::newRow("nothing chosen") << -1 << QString() << "Choose a material or enter its density"
                                    << "Укажите материал или его плотность" << 0.0;
    QTest::newRow("structural steel chosen") << 38 << QString() << "Structural steel - 7.85"
                                             << "Сталь конструкционная - 7,85" << 7.85;
    // A typed density replaces the chosen entry's text and value. As a number, it reads the same
    // in both languages.
    QTest::newRow("a density typed after a choice") << 38 << "7.9"
                                                    << "7.9"
                                                    << "7.9" << 7.9;
}

// Form6, Russian at start: the user chooses and types, English is applied, then
// Russian again.
void GeometryLanguageTest::materialBoxKeepsTheChoice()
{
    QFETCH(int, material);
    QFETCH(QString, typed);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QFETCH(double, density);
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    auto* box = findWindow(QStringLiteral("Form6"))->findChild<WindowMaterialBox*>();
    QVERIFY(box);
    QComboBox* list = box->materialBox();
    // Catalogue index 38 is found through the items' data, so it does not depend on the row order
    // of the list.
    if (material >= 0)
        box->chooseMaterialAt(list->findData(material));
    if (!typed.isEmpty()) {
        // Both the visible text and the box's typed handler get the text, as after the user typed
        // it.
        list->setEditText(typed);
        box->typed(typed);
    }
    auto* main = qobject_cast<TfrmGeneral*>(p.main());
    // The switch goes through the main window. The shown text must follow the language, and the
    // density must not change.
    main->chooseEnglish();
    QCOMPARE(list->currentText(), english);
    QCOMPARE(box->density(), density);
    // Back in Russian, the entry's Russian text and the same density must return.
    main->chooseRussian();
    QCOMPARE(list->currentText(), russian);
    QCOMPARE(box->density(), density);
}

TOLVEX_TEST_MAIN(GeometryLanguageTest)
#include "tst_geometryLanguage_en.moc"
