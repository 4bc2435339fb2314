/*
 * Tests switching the interface between Russian and English through the main window's two language
 * items, the language files those items read, and the tolvex.ini section that records the choice.
 * Each test builds its own ProgramFolder, copies the shipped .lng files or writes crafted ones
 * into it, then starts a RunningProgram, so no state passes from one test to the next. Texts are
 * compared as whole snapshots from allTexts and contentTexts, label by label, or control by
 * control across the calculator panels. Message boxes are caught with ModalWatcher. Other tests
 * check what a start restores from tolvex.ini and whether Qt's own dialog texts follow the chosen
 * language.
 */
#include "TestSupport.h"
#include "core/app/Configuration.h"
#include "core/app/LanguageKeys.h"
#include "core/common/PrivateProfile.h"
#include "tst_languageProbe.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/calculators/CalculatorPanel.h"
#include "ui/common/RadioGroup.h"
#include "ui/materials/MaterialBar.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace tolvex;
using namespace tolvex::test;

// The language switch: the two menu items, the files, and what applying changes.
class LanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void englishCaptionAndWeightLabels();
    void russianRoundTrip();
    void missingEnglishFile();
    void missingRussianFile();
    void fileLackingSquareKey();
    void badFiles_data();
    void badFiles();
    void densityFollowsEntry();
    void startInCheckedLanguage();
    void restoreAtStart_data();
    void restoreAtStart();
    void panelsMadeLaterTakeTheLanguage();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
};

namespace
{

// qobject_cast gives nullptr when the program's main window is not a TfrmGeneral, so callers
// assume the usual main window.
TfrmGeneral* mainWindow(const RunningProgram& p)
{
    return qobject_cast<TfrmGeneral*>(p.main());
}

// Reads one key of the [Language] section of the folder's tolvex.ini as a string; the tests ask
// for the keys in both lower and capitalised spelling.
QString iniValue(const ProgramFolder& folder, const char* key)
{
    return PrivateProfile::readString(folder.file(QStringLiteral("tolvex.ini")),
                                      QStringLiteral("Language"), QLatin1String(key));
}

// Every label of every window that shows this text.
QList<QLabel*> labelsShowing(const QString& text)
{
    // Matches whole texts exactly and searches the descendants of every top-level widget, so
    // hidden windows and panels count too.
    QList<QLabel*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == text)
                out << l;
    return out;
}

QByteArray shipped(const char* name)
{
    // An unreadable or absent shipped file gives an empty array, which then fails the contains
    // check in fileLackingSquareKey rather than writing an empty file silently.
    QFile f(QStringLiteral(TOLVEX_LANG_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void choose(QComboBox* box, const QString& text)
{
    // findText matches the whole text, case included, so the caller must give the entry exactly as
    // the box lists it.
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    pick(box, row);
}

} // namespace

void LanguageTest::englishCaptionAndWeightLabels()
{
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    // The Russian weight caption is counted before the switch, so the same label objects can be
    // checked afterwards.
    const QList<QLabel*> weights = labelsShowing(QStringLiteral("Общий вес, кг"));
    QCOMPARE(weights.size(), 13);

    main->englishItem()->trigger(); // as the user: the click toggles the mark first
    QCOMPARE(main->windowTitle(), QStringLiteral("Tolvex version 6.5"));
    for (QLabel* l : weights)
        QCOMPARE(l->text(), QStringLiteral("Total weight, kg"));
    QVERIFY(labelsShowing(QStringLiteral("Общий вес, кг")).isEmpty());
    QVERIFY(main->englishItem()->isChecked());
    QVERIFY(!main->russianItem()->isChecked());
    QCOMPARE(main->currentLanguageFile(), QStringLiteral("english.lng"));
    // The choice is written to tolvex.ini as 1 for the chosen language and 0 for the other.
    QCOMPARE(iniValue(folder, "english"), QStringLiteral("1"));
    QCOMPARE(iniValue(folder, "russian"), QStringLiteral("0"));
    QCOMPARE(main->messageText(419), QStringLiteral("Enter a value other than zero."));
    QCOMPARE(p.window(QStringLiteral("Form5"))->windowTitle(), language::hookCaption(true));
    auto* square = p.find<RadioGroup>("frmGeneral", "RadioGroup3");
    QCOMPARE(square->items(), QStringList({"Square", "Sheet"}));
    // The material list keeps 52 entries in English, as badFiles also expects for every file it
    // can read.
    QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->count(), 52);
    QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox2")->count(), 126);

    // Choosing the same language again is harmless.
    main->englishItem()->trigger();
    // The trigger unchecks the already checked item first, so finding it checked shows the program
    // set the mark back rather than dropping English.
    QVERIFY(main->englishItem()->isChecked());
    QCOMPARE(main->windowTitle(), QStringLiteral("Tolvex version 6.5"));
}

void LanguageTest::russianRoundTrip()
{
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    // A chosen item of a radio group survives the refill.
    auto* square = p.find<RadioGroup>("frmGeneral", "RadioGroup3");
    // The second item is picked before any switch, and it is checked at the end once the radio
    // group has been refilled twice.
    square->setItemIndex(1);
    // Every window is built first, so that every text of every window is compared.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent() && !w->objectName().isEmpty())
            findWindow(w->objectName());

    // Captions, hints, titles, tabs and items, and the contents: table headings and
    // cells, text boxes.
    const auto everyText = [] {
        // allTexts and contentTexts are merged into one map, so a single comparison covers both
        // the captions and the contents.
        QMap<QString, QString> texts = allTexts();
        texts.insert(contentTexts());
        return texts;
    };
    const QMap<QString, QString> before = everyText();
    QVERIFY(before.size() > 1000);
    main->chooseEnglish();
    const QMap<QString, QString> english = everyText();
    int changed = 0;
    for (auto it = before.begin(); it != before.end(); ++it)
        changed += english.value(it.key()) != it.value();
    // More than 400 of the over 1000 texts must change, which shows the English file was really
    // applied and not just the title.
    QVERIFY2(changed > 400, qPrintable(QString::number(changed)));

    main->chooseRussian();
    const QMap<QString, QString> after = everyText();
    QStringList differences;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key(), QStringLiteral("(gone)")) != it.value())
            differences << it.key() + QStringLiteral(": \"") + it.value() +
                               QStringLiteral("\" -> \"") +
                               after.value(it.key(), QStringLiteral("(gone)")) + QChar('"');
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            differences << it.key() + QStringLiteral(" (new)");
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    QCOMPARE(square->itemIndex(), 1);
    QVERIFY(main->russianItem()->isChecked());
    QVERIFY(!main->englishItem()->isChecked());
    // Message texts return to Russian as well, not only the widget texts.
    QCOMPARE(main->messageText(419), QStringLiteral("Введите значение, отличное от нуля."));
    QCOMPARE(iniValue(folder, "Russian"), QStringLiteral("1"));
    QCOMPARE(iniValue(folder, "English"), QStringLiteral("0"));
}

void LanguageTest::missingEnglishFile()
{
    ProgramFolder folder;
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    const QMap<QString, QString> before = allTexts();
    {
        // The watcher lives only in this block, so it has stopped before the checks below run.
        ModalWatcher watcher;
        main->englishItem()->trigger();
        QTRY_COMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen()[0].text, QStringLiteral("Отсутствует модуль английского языка"));
        QCOMPARE(watcher.seen()[0].caption, QStringLiteral("Information"));
    }
    QVERIFY(main->russianItem()->isChecked());
    QVERIFY(!main->englishItem()->isChecked());
    // The ini already records English even though the file was missing, so the choice is saved
    // before the file is found absent.
    QCOMPARE(iniValue(folder, "english"), QStringLiteral("1"));
    QCOMPARE(iniValue(folder, "russian"), QStringLiteral("0"));
    QCOMPARE(allTexts(), before);
    // An empty current file name means no language file has been applied.
    QCOMPARE(main->currentLanguageFile(), QString());
}

void LanguageTest::missingRussianFile()
{
    ProgramFolder folder;
    folder.write(QStringLiteral("english.lng"), shipped("english.lng"));
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    main->englishItem()->trigger();
    QCOMPARE(main->windowTitle(), QStringLiteral("Tolvex version 6.5"));
    const QMap<QString, QString> english = allTexts();
    {
        ModalWatcher watcher;
        main->russianItem()->trigger();
        // No message box is expected here, so there is no condition to poll for; a fixed wait
        // gives one time to show up.
        QTest::qWait(100);
        QVERIFY(watcher.seen().isEmpty());
    }
    // With no Russian file every text stays English and the marks stay put, yet the ini still
    // records Russian.
    QCOMPARE(allTexts(), english);
    QVERIFY(!main->russianItem()->isChecked());
    QVERIFY(main->englishItem()->isChecked());
    QCOMPARE(iniValue(folder, "russian"), QStringLiteral("1"));
    QCOMPARE(iniValue(folder, "english"), QStringLiteral("0"));
}

void LanguageTest::fileLackingSquareKey()
{
    ProgramFolder folder;
    QByteArray russian = shipped("russian.lng");
    // The shipped file spells this key with a closing bracket; the replacement keeps the value
    // bytes and only drops that bracket.
    const QByteArray line = "LNG_74)=\xD0\x9A\xD0\xB2\xD0\xB0\xD0\xB4\xD1\x80\xD0\xB0\xD1\x82\r\n";
    QVERIFY(russian.contains(line));
    russian.replace(line, "LNG_74=\xD0\x9A\xD0\xB2\xD0\xB0\xD0\xB4\xD1\x80\xD0\xB0\xD1\x82\r\n");
    folder.write(QStringLiteral("russian.lng"), russian);
    RunningProgram p;
    mainWindow(p)->chooseRussian();
    auto* square = p.find<RadioGroup>("frmGeneral", "RadioGroup3");
    // The first item comes out empty, so the square item is read only from the bracketed key, and
    // a missing key blanks the item.
    QCOMPARE(square->items(), QStringList({QString(), QStringLiteral("Лист")}));
    // The group caption is unaffected, so it is read from a different key.
    QCOMPARE(p.find<QWidget>("frmGeneral", "gbList")->property("text").toString(),
             QStringLiteral("Квадрат и лист"));
}

void LanguageTest::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    // A null QString in these columns means the expected text is empty.
    QTest::addColumn<QString>("steel"); // the material box's entry of catalogue index 38

    // An empty file is still applied: the expected title is empty, so a key the file lacks blanks
    // the caption.
    QTest::newRow("empty") << QByteArray() << QString() << QString();
    QByteArray garbage(100000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("binary garbage") << garbage << QString() << QString();
    QByteArray big = "[Form]\nLNG_180=Big\n[Spisok_material]\nLNG_277=Steel - 7.85\n[Form]\n";
    // Each added line is 8 + 1000 + 1 = 1009 bytes, and lines are added until the text reaches 5
    // MiB; the early LNG_180 of "Big" is the value expected to win over the later ones.
    while (big.size() < 5 * 1024 * 1024)
        big += "LNG_180=" + QByteArray(1000, 'y') + "\n";
    QTest::newRow("5 MB") << big << "Big"
                          << "Steel - 7.85";
    QTest::newRow("windows-1251")
        << QByteArray("[Form]\r\nLNG_180=\xD2\xEE\xEB\xE2\xE5\xEA\xF1\r\n[Spisok_material]\r\n"
                      "LNG_277=\xD1\xF2\xE0\xEB\xFC - 7,85\r\n")
        << QStringLiteral("Толвекс") << QStringLiteral("Сталь - 7,85");
    QTest::newRow("repeats and junk")
        << QByteArray("junk\n[Form]\nLNG_180=A\nLNG_180=B\nno equals sign\n[Form]\nLNG_180=C\n")
        << "A" << QString();
    QTest::newRow("very long value, cut at 4096 characters")
        << "[Form]\nLNG_180=" + QByteArray(200000, 'z') + "\n"
        << QString(4096, QChar('z')) << QString();
    QTest::newRow("byte-order mark, mixed line ends")
        << QByteArray("\xEF\xBB\xBF[Form]\rLNG_180=Кран\r\n[Spisok_material]\nLNG_277=Сталь")
        << "Кран"
        << "Сталь";
    QTest::newRow("invalid utf-8")
        << QByteArray("[Form]\nLNG_180=\xc3\x28\n") << "\u0413(" << QString();
    // No language file: the texts stay and the user is told the module is missing.
    QTest::newRow("a folder named english.lng")
        << QByteArray("<folder>") << "<missing>" << QString();
    // big still holds the text of just over 5 MiB, so 45 MiB of semicolons take the file past 50
    // MiB, which the program treats as if there were no file.
    big.append(45 * 1024 * 1024, ';');
    QTest::newRow("50 MB") << big << "<missing>" << QString();
}

void LanguageTest::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, steel);
    ProgramFolder folder;
    // The marker value makes a folder instead of a file, which the program must treat as a missing
    // module.
    if (bytes == "<folder>")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("english.lng")));
    else
        folder.write(QStringLiteral("english.lng"), bytes);
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    const QString before = main->windowTitle();
    ModalWatcher watcher;
    main->chooseEnglish();
    // For a file treated as missing, exactly one message is shown, the title stays, and the
    // English item stays unchecked.
    if (title == QStringLiteral("<missing>")) {
        QCOMPARE(watcher.texts(),
                 QStringList{QStringLiteral("Отсутствует модуль английского языка")});
        QCOMPARE(main->windowTitle(), before);
        QVERIFY(!main->englishItem()->isChecked());
        return;
    }
    QCOMPARE(main->windowTitle(), title);
    auto* box = p.find<QComboBox>("frmGeneral", "RzComboBox1");
    QCOMPARE(box->count(), 52);
    // findData looks the entry up by catalogue index 38, so the check does not depend on where the
    // entry sorts in the list.
    QCOMPARE(box->itemText(box->findData(38)), steel);
    // Messages the file lacks keep their texts: no box comes up empty.
    QVERIFY(!main->messageText(419).isEmpty());
}

void LanguageTest::densityFollowsEntry()
{
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    auto* materials = p.find<QComboBox>("frmGeneral", "RzComboBox1");
    auto* alloys = p.find<QComboBox>("frmGeneral", "RzComboBox2");
    choose(materials, QStringLiteral("Сталь конструкционная - 7,85"));
    QCOMPARE(double(main->density()), 7.85);

    // Applying empties the material box's text; the density stays until the next choice.
    main->chooseEnglish();
    // The box's text is emptied when the language is applied, but the density is only set again by
    // the next choice.
    QCOMPARE(materials->currentText(), QString());
    QCOMPARE(double(main->density()), 7.85);

    // In each expected pair the density equals the number right after the dash in the entry
    // chosen.
    choose(materials, QStringLiteral("Platinum - 21.35 (21.2 - 21.5)"));
    QCOMPARE(double(main->density()), 21.35);
    choose(materials, QStringLiteral("Structural steel - 7.85"));
    QCOMPARE(double(main->density()), 7.85);
    choose(materials, QStringLiteral("Brasses (choose from list)"));
    // The brasses entry has no number, so the 8.3 comes from the alloy preselected in the second
    // box, which must now be shown.
    QCOMPARE(double(main->density()), 8.3);
    QVERIFY(alloys->isVisibleTo(main));
    QCOMPARE(alloys->currentText(), QStringLiteral("Cast brass GOST 17711-72 LK80-3L - 8.3"));
    pick(alloys, 122);
    // Picking row 122 of the alloy box sets both the density and the material name from that
    // alloy's entry.
    QCOMPARE(double(main->density()), 6.2);
    QCOMPARE(main->materialName(), QStringLiteral("Antifriction zinc alloy TsAM 9-1.5L - 6.2"));
}

void LanguageTest::startInCheckedLanguage()
{
    ProgramFolder folder;
    folder.addLanguageFiles();
    // The ini marks English and saves an English material name, so both the language and the
    // material must be restored at start.
    folder.write(QStringLiteral("tolvex.ini"),
                 "[Language]\r\nrussian=0\r\nenglish=1\r\n[Network]\r\nEmail=1\r\n"
                 "[Preferens]\r\nSpisok_material=Structural steel - 7.85\r\n");
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    QVERIFY(main->englishItem()->isChecked());
    QCOMPARE(main->windowTitle(), QStringLiteral("Tolvex version 6.5"));
    QCOMPARE(main->messageText(419), QStringLiteral("Enter a value other than zero."));
    // The main window is already English before applyLanguageAtStart, which must be called once
    // every window exists.
    QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->itemText(0),
             QStringLiteral("Aluminium - 2.6889"));

    // Once every window exists: all of them in English, and the saved English
    // material found again in the English list, with its density.
    main->applyLanguageAtStart();
    QCOMPARE(p.window(QStringLiteral("Form6"))->windowTitle(),
             QStringLiteral("Flat blanks: area and weight"));
    QCOMPARE(p.window(QStringLiteral("frmVolume"))->windowTitle(), QStringLiteral("Solids"));
    QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->currentText(),
             QStringLiteral("Structural steel - 7.85"));
    QCOMPARE(double(main->density()), 7.85);
    QVERIFY(main->englishItem()->isChecked());
    QVERIFY(!main->russianItem()->isChecked());
}

// What a start restores from tolvex.ini: the material whatever language or blanks it
// was saved with, and the built-in language mark while no language was chosen.
void LanguageTest::restoreAtStart_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("density");
    QTest::addColumn<bool>("russian");
    const QByteArray network = "[Network]\r\nEmail=1\r\n";
    // With no language section both items start unchecked apart from the built-in Russian mark,
    // and with no saved material the density is 0.
    QTest::newRow("second start") << network << QString() << 0.0 << true;
    // A name saved in English is found again in the Russian list as the matching Russian entry.
    QTest::newRow("saved in English, started in Russian")
        << network + "[Preferens]\r\nSpisok_material=Structural steel - 7.85\r\n"
        << "Сталь конструкционная - 7,85" << 7.85 << true;
    // The ini value keeps its trailing blank, and the expected box text ends with a blank too, so
    // the match must not depend on that blank surviving the ini read.
    QTest::newRow("aluminium, trailing blank dropped by the file")
        << network + "[Language]\r\nRussian=1\r\nEnglish=0\r\n"
                     "[Preferens]\r\nSpisok_material=Алюминий - 2,6889 \r\n"
        << "Алюминий - 2,6889 " << 2.6889 << true;
}

void LanguageTest::restoreAtStart()
{
    QFETCH(QByteArray, ini);
    ProgramFolder folder;
    folder.addLanguageFiles();
    folder.write(QStringLiteral("tolvex.ini"), ini);
    RunningProgram p;
    TfrmGeneral* main = mainWindow(p);
    // QTEST compares with the current row's column of the same name.
    QTEST(main->russianItem()->isChecked(), "russian");
    QVERIFY(!main->englishItem()->isChecked());
    QFETCH(QString, material);
    // An empty expected material skips the text check, since no material was saved.
    if (!material.isEmpty())
        QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->currentText(), material);
    QTEST(double(main->density()), "density");
}

namespace
{

// The texts and hints of every control of every calculator panel, by objectName.
QMap<QString, QString> panelTexts(QWidget* main)
{
    QMap<QString, QString> out;
    for (CalculatorPanel* panel : main->findChildren<CalculatorPanel*>())
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            // The tooltip always goes in; labels and buttons add their text after a bar, other
            // widgets give only the tooltip.
            QString text = w->toolTip();
            if (auto* l = qobject_cast<QLabel*>(w))
                text += QChar('|') + l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                text += QChar('|') + b->text();
            // Widgets without an object name are left out, since the name forms the key.
            if (!w->objectName().isEmpty())
                out.insert(panel->objectName() + QChar('/') + w->objectName(), text);
        }
    return out;
}

} // namespace

// A calculator panel is made when its group is first opened. Made after the language
// was applied, it shows the same texts as one that was there when it was applied.
void LanguageTest::panelsMadeLaterTakeTheLanguage()
{
    QMap<QString, QString> appliedToAll;
    {
        ProgramFolder folder;
        folder.addLanguageFiles();
        RunningProgram p; // looking into the main window makes every panel
        mainWindow(p)->chooseEnglish();
        appliedToAll = panelTexts(p.main());
    }
    ProgramFolder folder;
    folder.addLanguageFiles();
    // This start is in English from the ini, so the panels built later must take English when they
    // are made.
    folder.write(QStringLiteral("tolvex.ini"), "[Language]\r\nrussian=0\r\nenglish=1\r\n");
    RunningProgram p;
    TfrmGeneral* main = nullptr;
    // The main window is found among the top-level widgets rather than through p.main(), so only
    // the panels the start made are counted below.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmGeneral"))
            main = qobject_cast<TfrmGeneral*>(w);
    QVERIFY(main);
    QCOMPARE(main->findChildren<CalculatorPanel*>().size(), 1); // the open group's only
    main->buildAllPanels();
    // All 14 panels exist after buildAllPanels, matching the set the first run had when English
    // was applied.
    QCOMPARE(main->findChildren<CalculatorPanel*>().size(), 14);
    const QMap<QString, QString> late = panelTexts(main);
    QCOMPARE(late.size(), appliedToAll.size());
    for (auto it = late.cbegin(); it != late.cend(); ++it)
        QVERIFY2(appliedToAll.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value()));
}

// Qt's own buttons and dialogs speak the interface language: Russian at start and with
// Russian chosen, Qt's English with English. The dialogs are the ones the program opens:
// the print preview and the file dialog of the list of items.
void LanguageTest::qtTextsFollowTheLanguage_data()
{
    // An empty opener means no dialog is opened and the text comes from a fresh button box.
    QTest::addColumn<QString>("opener"); // a button of the list of items; none: a button box
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("russian");
    QTest::newRow("standard button") << QString() << QStringList{"Cancel"} << QStringList{"Отмена"};
    QTest::newRow("print preview") << "btnPreview" << QStringList{"Print Preview", "Next page"}
                                   << QStringList{"Просмотр печати", "Следующая страница"};
    QTest::newRow("file dialog") << "btnSave" << QStringList{"Save", "Cancel", "File name:"}
                                 << QStringList{"Сохранить", "Отмена", "Имя файла:"};
}

void LanguageTest::qtTextsFollowTheLanguage()
{
    QFETCH(QString, opener);
    QFETCH(QStringList, english);
    QFETCH(QStringList, russian);
    ProgramFolder folder;
    folder.addLanguageFiles();
    RunningProgram p;
    // The title, buttons, labels and actions of the dialog the opener brings up.
    const auto dialogTexts = [&] {
        QStringList texts;
        if (opener.isEmpty()) {
            // A button box made now reads its Cancel text from the translation loaded at this
            // moment.
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return QStringList{
                language::withoutMnemonic(box.button(QDialogButtonBox::Cancel)->text())};
        }
        // Polling starts before the click: the dialog is read while it is up and then rejected,
        // and the click returns with the texts filled.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // The list window frmOrderList is skipped when it is the active modal widget, so only
            // the dialog it opens is read.
            if (!dialog || dialog == findWindow(QStringLiteral("frmOrderList")))
                return;
            poll.stop();
            texts << dialog->windowTitle();
            for (auto* b : dialog->findChildren<QAbstractButton*>())
                texts << language::withoutMnemonic(b->text());
            for (auto* l : dialog->findChildren<QLabel*>())
                texts << language::withoutMnemonic(l->text());
            for (auto* a : dialog->findChildren<QAction*>())
                texts << language::withoutMnemonic(a->text());
            // Empty texts, for example from icon-only buttons, are dropped before the check.
            texts.removeAll(QString());
            // The cast assumes the modal widget is a QDialog; rejecting it ends the dialog so the
            // click can return.
            qobject_cast<QDialog*>(dialog)->reject();
        });
        poll.start(50);
        p.find<QPushButton>("frmOrderList", opener.toLatin1().constData())->click();
        return texts;
    };
    // A title may go on with the document's name ("Print Preview: …").
    const auto showsAll = [](const QStringList& texts, const QStringList& wanted) {
        for (const QString& w : wanted)
            if (std::none_of(texts.cbegin(), texts.cend(), [&w](const QString& t) {
                    // "Print Preview: sheet" matches the wanted "Print Preview"; a title such as
                    // "Print Previews" does not.
                    return t == w || t.startsWith(w + QStringLiteral(": "));
                }))
                return false;
        return true;
    };
    // The pattern covers the Cyrillic block U+0400 to U+04FF, used to show no Russian text is left
    // after English is chosen.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

    QStringList texts = dialogTexts();
    // Qt's English texts at a Russian start mean Qt's Russian translation is absent, so the test
    // is skipped rather than failed.
    if (texts.contains(QStringLiteral("Cancel")) || texts.contains(QStringLiteral("Print Preview")))
        QSKIP("Qt's Russian translation is not installed here");
    QVERIFY2(showsAll(texts, russian), qPrintable(texts.join(QStringLiteral(" | "))));
    mainWindow(p)->chooseEnglish();
    texts = dialogTexts();
    QVERIFY2(showsAll(texts, english), qPrintable(texts.join(QStringLiteral(" | "))));
    // Besides showing the English texts, nothing in the English dialog may still be Cyrillic.
    QVERIFY2(texts.filter(cyrillic).isEmpty(), qPrintable(texts.filter(cyrillic).join(" | ")));
    mainWindow(p)->chooseRussian();
    texts = dialogTexts();
    QVERIFY2(showsAll(texts, russian), qPrintable(texts.join(QStringLiteral(" | "))));
}

TOLVEX_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
