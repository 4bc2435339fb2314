/*
 * Drives the program's main window through a running instance: window titles and sizes, panel
 * switching by group buttons and SelectPanel, field resets, a round bar calculation shown in the
 * report box, material choice and typed density, keystroke filtering in number fields, reading and
 * saving tolvex.ini, the prompt at exit, the advertising timer, profile menu items and layout.
 * Each test first prepares a ProgramFolder, writing tolvex.ini where needed, and then starts a
 * RunningProgram. Widgets are looked up by object name in frmGeneral. ModalWatcher objects record
 * the message boxes opened while they exist, and some answer those boxes.
 */
#include "TestSupport.h"
#include "core/calculators/RoundBar.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/calculators/CalculatorPanel.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ReportBox.h"
#include "ui/materials/MaterialBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// The 14 panels in the order of SelectPanel's flags: the i-th flag shows Panels[i]. panelSwitching
// and nothingClippedOnAnyPanel rely on this order.
const char* const Panels[] = {"pnlDvutavr",      "pnlShveler",       "pnlUgolok",    "pnlRels",
                              "pnlShestigran",   "pnlProkat",        "pnlAtrmatura", "pnlList",
                              "pnlListRiflen",   "pnlProfnastil",    "pnlMetizi",    "pnlTruba",
                              "pnlTrubaKvadrat", "pnlTrubaPryamugol"};

// qobject_cast gives null when the main window is of another class.
TfrmGeneral* mainWindow(const RunningProgram& p)
{
    return qobject_cast<TfrmGeneral*>(p.main());
}

// Lists, in Panels order, the panels that would be visible if the main window were shown.
// isVisibleTo ignores whether the window itself is on screen, and a panel the window lacks is
// skipped.
QStringList visiblePanels(const RunningProgram& p)
{
    QStringList out;
    for (const char* name : Panels)
        if (QWidget* w = p.find<QWidget>("frmGeneral", QLatin1String(name));
            w && w->isVisibleTo(p.main()))
            out << QLatin1String(name);
    return out;
}

// Opening a group both shows its panel and resets that panel's fields, as
// groupOpeningResetsOnlyItsPanel checks.
void openGroup(const RunningProgram& p, const char* group)
{
    p.find<QToolButton>("frmGeneral", QLatin1String(group))->click();
}

QLineEdit* field(const RunningProgram& p, const char* name)
{
    return p.find<QLineEdit>("frmGeneral", QLatin1String(name));
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void windowsInOrder()
    {
        ProgramFolder folder;
        RunningProgram p;
        QWidget* w = p.main();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Tolvex версия 6.5"));
        QCOMPARE(w->width(), 578);
        // The sum of the central widget's and the status bar's heights, not the window's own
        // height, is what must come to 476.
        QCOMPARE(mainWindow(p)->centralWidget()->height() + mainWindow(p)->statusBar()->height(),
                 476);
        for (const char* name :
             {"AboutBox", "Form6", "frmVolume", "Form26", "Form29", "frmSubscrible"})
            QVERIFY2(p.window(QLatin1String(name)), name);
        QCOMPARE(p.window("Form31")->windowTitle(),
                 QStringLiteral("Пластические массы (пластмассы)"));
        // Form6 is built at start but stays hidden.
        QVERIFY(!p.window("Form6")->isVisible());
    }

    void panelSwitching()
    {
        ProgramFolder folder;
        RunningProgram p;
        // At start only the first panel is shown; after gbProkat and then gbList only the list
        // panel is left.
        QCOMPARE(visiblePanels(p), QStringList{"pnlDvutavr"});
        openGroup(p, "gbProkat");
        openGroup(p, "gbList");
        QCOMPARE(visiblePanels(p), QStringList{"pnlList"});
        for (int i = 0; i < 14; ++i) {
            // Exactly one flag is true in each pass. For i == 3 only the fourth flag is set, and
            // only Panels[3] may be visible.
            mainWindow(p)->SelectPanel(i == 0, i == 1, i == 2, i == 3, i == 4, i == 5, i == 6,
                                       i == 7, i == 8, i == 9, i == 10, i == 11, i == 12, i == 13);
            QCOMPARE(visiblePanels(p), QStringList{QLatin1String(Panels[i])});
        }
    }

    void groupOpeningResetsOnlyItsPanel()
    {
        ProgramFolder folder;
        RunningProgram p;
        openGroup(p, "gbProkat");
        // Fields 25 and 26 sit on the gbProkat panel and field 21 on the gbList panel, so the
        // expected values show which panel each reset touched.
        field(p, "RzNumericEdit25")->setText("20");
        field(p, "RzNumericEdit26")->setText("3");
        field(p, "RzNumericEdit21")->setText("15");
        openGroup(p, "gbAtrmatura");
        openGroup(p, "gbList");
        QCOMPARE(field(p, "RzNumericEdit25")->text(), QStringLiteral("20"));
        // Field 21 was typed while gbProkat was open, but belongs to the gbList panel, so opening
        // gbList reset it while field 25 kept 20.
        QCOMPARE(field(p, "RzNumericEdit21")->text(), QStringLiteral("0"));
        openGroup(p, "gbProkat");
        QCOMPARE(field(p, "RzNumericEdit25")->text(), QStringLiteral("0"));
        QCOMPARE(field(p, "RzNumericEdit26")->text(), QStringLiteral("0"));
    }

    void clearButtonClearsEveryPanel()
    {
        ProgramFolder folder;
        RunningProgram p;
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Сталь конструкционная - 7,85")));
        openGroup(p, "gbProkat");
        field(p, "RzNumericEdit25")->setText("20");
        field(p, "RzNumericEdit26")->setText("1");
        // A first calculation fills the report box, so the check at the end can show that the
        // clear button leaves the report alone.
        p.find<QPushButton>("frmGeneral", "RzBitBtn19")->click();
        auto* memo = p.find<QPlainTextEdit>("frmGeneral", "RzMemo13");
        const QString report = memo->toPlainText();
        QVERIFY(!report.isEmpty());
        openGroup(p, "gbList");
        field(p, "RzNumericEdit22")->setText("7");
        // RzBitBtn37 zeroes every NumericEdit on all panels, not only the one shown, but keeps the
        // report and the chosen density.
        p.find<QToolButton>("frmGeneral", "RzBitBtn37")->click();
        const auto fields = p.main()->findChildren<NumericEdit*>();
        // At least six fields must be found, so the loop below cannot pass without checking
        // anything.
        QVERIFY(fields.size() >= 6);
        for (NumericEdit* f : fields)
            QCOMPARE(f->text(), QStringLiteral("0"));
        QCOMPARE(memo->toPlainText(), report);
        QCOMPARE(double(mainWindow(p)->density()), 7.85);
    }

    // The report box shows the report line by line; a refused field changes nothing; the
    // length "0" does not refuse the length. The values are the round bar core test's.
    void roundBarThroughTheWindow()
    {
        ProgramFolder folder;
        RunningProgram p;
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Сталь конструкционная - 7,85")));
        openGroup(p, "gbProkat");
        typeInto(field(p, "RzNumericEdit25"), "20");
        typeInto(field(p, "RzNumericEdit26"), "1");
        p.find<QPushButton>("frmGeneral", "RzBitBtn19")->click();
        const QString weight = field(p, "RzNumericEdit27")->text();
        QVERIFY(weight != QStringLiteral("0"));
        auto* memo = p.find<ReportBox>("frmGeneral", "RzMemo13");
        // Index 3 of the text split on LF is the fourth line shown, the one naming the diameter.
        QCOMPARE(memo->toPlainText().split('\n').at(3), QStringLiteral("Диаметр проката 20 мм.,"));

        // Length "0" and the weight "=": the refusal box, nothing changes.
        field(p, "RzNumericEdit26")->setText("0");
        {
            // The block ends the watcher's life, so it sees only the boxes from this click.
            ModalWatcher watcher;
            p.find<QPushButton>("frmGeneral", "RzBitBtn19")->click();
            QCOMPARE(watcher.texts(), QStringList{"Введите значение, отличное от нуля."});
            QCOMPARE(watcher.seen().first().caption, QStringLiteral("Information"));
        }
        // After the refused click the weight field still holds the earlier result.
        QCOMPARE(field(p, "RzNumericEdit27")->text(), weight);
        // The same length "0" with the length "=" computes normally.
        {
            ModalWatcher watcher;
            p.find<QPushButton>("frmGeneral", "RzBitBtn18")->click();
            QVERIFY(watcher.seen().isEmpty());
        }
        // The expected length comes from the core calculation with diameter 20, length 0 and the
        // earlier weight, so the window must show exactly that result text.
        QCOMPARE(
            field(p, "RzNumericEdit26")->text(),
            calc::roundBarLength({"20", "0", weight}, 7.85, mainWindow(p)->materialName()).result);
    }

    void squareAndSheetPanel()
    {
        ProgramFolder folder;
        RunningProgram p;
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Сталь конструкционная - 7,85")));
        openGroup(p, "gbList");
        // With no profile chosen in RadioGroup3, fields 21 and 22 and RzLabel49 are disabled and
        // only field 23 takes input.
        QVERIFY(!field(p, "RzNumericEdit21")->isEnabled());
        QVERIFY(!field(p, "RzNumericEdit22")->isEnabled());
        QVERIFY(field(p, "RzNumericEdit23")->isEnabled());
        QVERIFY(!p.find<QLabel>("frmGeneral", "RzLabel49")->isEnabled());
        // No profile chosen: both buttons do nothing, no message.
        field(p, "RzNumericEdit23")->setText("1000");
        {
            ModalWatcher watcher;
            p.find<QPushButton>("frmGeneral", "RzBitBtn21")->click();
            p.find<QPushButton>("frmGeneral", "RzBitBtn20")->click();
            // The short wait lets a box that is shown later have time to appear before the watcher
            // is checked.
            QTest::qWait(60);
            QVERIFY(watcher.seen().isEmpty());
        }
        QCOMPARE(field(p, "RzNumericEdit24")->text(), QStringLiteral("0"));

        p.find<QRadioButton>("frmGeneral", "RadioGroup3_item0")->click();
        // item0 enables field 21 only; item1 enables field 22.
        QVERIFY(field(p, "RzNumericEdit21")->isEnabled());
        QVERIFY(!field(p, "RzNumericEdit22")->isEnabled());
        QVERIFY(!p.find<QLabel>("frmGeneral", "RzLabel48")->isEnabled());

        p.find<QRadioButton>("frmGeneral", "RadioGroup3_item1")->click();
        QVERIFY(field(p, "RzNumericEdit22")->isEnabled());
        // Opening the group again resets the fields but keeps the profile choice.
        openGroup(p, "gbList");
        // Reopening gbList resets the fields but not the profile choice.
        QVERIFY(p.find<QRadioButton>("frmGeneral", "RadioGroup3_item1")->isChecked());
    }

    void alloyGroupAndTypedDensity()
    {
        ProgramFolder folder;
        RunningProgram p;
        TfrmGeneral* w = mainWindow(p);
        auto* alloy = p.find<QComboBox>("frmGeneral", "RzComboBox2");
        // The alloy list stays hidden until a group entry is chosen in the material box.
        QVERIFY(alloy->isHidden());
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Латуни (из списка)")));
        QVERIFY(!alloy->isHidden());
        QCOMPARE(alloy->currentText(),
                 QStringLiteral("Латунь литейная по ГОСТ 17711-72 ЛК80-3Л - 8,3"));
        QCOMPARE(double(w->density()), 8.3);
        QCOMPARE(w->materialName(), alloy->currentText());
        // Entry 122 of the alloy list must set the density to 6.2, and the report must then name
        // that entry.
        pick(alloy, 122);
        QCOMPARE(double(w->density()), 6.2);
        // The report names the alloy picked, not the group entry.
        openGroup(p, "gbProkat");
        field(p, "RzNumericEdit25")->setText("20");
        field(p, "RzNumericEdit26")->setText("1");
        p.find<QPushButton>("frmGeneral", "RzBitBtn19")->click();
        QCOMPARE(
            p.find<ReportBox>("frmGeneral", "RzMemo13")->report().split("\r\n").at(2),
            QStringLiteral("Материал трубы: Цинковые сплавы антифрикционные ЦАМ 9-1,5Л - 6,2"));

        auto* box = p.find<QComboBox>("frmGeneral", "RzComboBox1");
        // A number typed into the material box's editor hides the alloy list and becomes both the
        // density and the material name.
        typeInto(box->lineEdit(), "8");
        QVERIFY(alloy->isHidden());
        QCOMPARE(double(w->density()), 8.0);
        QCOMPARE(w->materialName(), QStringLiteral("8"));
        {
            ModalWatcher watcher;
            typeInto(box->lineEdit(), "7,5");
            QVERIFY(watcher.seen().isEmpty());
        }
        QCOMPARE(double(w->density()), 7.5);
        {
            ModalWatcher watcher;
            // The two backspaces turn "7,5" into "7" and density 7. The point then makes "7.",
            // which is refused with a box quoting «7.», so density stays 7.
            box->lineEdit()->setFocus();
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(box->lineEdit(), ".5");
            QVERIFY(watcher.texts().join(' ').contains(QStringLiteral("«7.»")));
        }
        QCOMPARE(double(w->density()), 7.0);
        box->lineEdit()->clear();
        // clear() does not emit textEdited, so it is emitted by hand; an empty text sets density
        // 1.
        emit box->lineEdit()->textEdited(QString());
        QCOMPARE(double(w->density()), 1.0);
    }

    void numberFieldTyping_data()
    {
        // The rows trace the field's key filter. A second separator is dropped, so "7,5,5" shows
        // "7,55". A second exponent mark is also dropped, so "1E2E3" shows "1E23". A point typed
        // in a comma locale becomes the comma.
        addColumns<QString, QString>({"typed", "shown"});
        QTest::newRow("exponent the program writes") << "2,69E-5"
                                                     << "2,69E-5";
        QTest::newRow("small e, plus") << "1e+3"
                                       << "1e+3";
        QTest::newRow("second separator") << "7,5,5"
                                          << "7,55";
        QTest::newRow("point in a comma locale is the comma") << "7.5"
                                                              << "7,5";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("two exponents") << "1E2E3"
                                       << "1E23";
    }
    void numberFieldTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ProgramFolder folder;
        RunningProgram p;
        openGroup(p, "gbProkat");
        QLineEdit* edit = field(p, "RzNumericEdit25");
        // The field holds "0" after its group opens, so it is cleared before typing.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void typedDensityRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("point under a comma locale") << "7.5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("sign only") << "-";
        QTest::newRow("exponent") << "1e5000";
        // The 10 001-character row checks that the error box quotes the text's first 200
        // characters yet stays under 400 characters.
        QTest::newRow("10 000 characters") << QString(10000, QChar('7')) + "x";
    }
    void typedDensityRefused()
    {
        QFETCH(QString, text);
        ProgramFolder folder;
        RunningProgram p;
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Сталь конструкционная - 7,85")));
        auto* box = p.find<QComboBox>("frmGeneral", "RzComboBox1");
        ModalWatcher watcher;
        // setText does not emit textEdited, so the signal is emitted by hand to stand in for
        // typing.
        box->lineEdit()->setText(text);
        emit box->lineEdit()->textEdited(text);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().caption, QStringLiteral("Error"));
        QVERIFY(watcher.seen().first().text.contains(text.left(200)));
        QVERIFY(watcher.seen().first().text.size() < 400);
        // The refusal keeps the density 7.85 set by the earlier material choice.
        QCOMPARE(double(mainWindow(p)->density()), 7.85);
        QCOMPARE(box->currentText(), text); // the text stays for the user to correct
        // Typing writes nothing to the configuration file.
        QVERIFY(folder.read("tolvex.ini").contains("Spisok_material=Сталь конструкционная - 7,85"));
    }

    void materialSavedAndRestored()
    {
        ProgramFolder folder;
        {
            RunningProgram p;
            // A first start with no file writes only the Network section with Email=0. The chosen
            // material is found in the file once the program has ended.
            QCOMPARE(folder.read("tolvex.ini"), QByteArray("[Network]\r\nEmail=0\r\n"));
            QVERIFY(chooseMaterial(p.main(), QStringLiteral("Медно-никелевые сплавы (из списка)")));
        }
        QVERIFY(folder.read("tolvex.ini")
                    .contains("Spisok_material=Медно-никелевые сплавы (из списка)"));
        RunningProgram p;
        QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->currentText(),
                 QStringLiteral("Медно-никелевые сплавы (из списка)"));
        // The restored group entry brings back its density and shows the alloy list again.
        QCOMPARE(double(mainWindow(p)->density()), 8.9);
        QVERIFY(!p.find<QComboBox>("frmGeneral", "RzComboBox2")->isHidden());
    }

    // Start, choose a material, switch the language and exit with a damaged or odd
    // tolvex.ini: nothing crashes, the saved texts come back, and the saves touch no
    // other line of the file. A file too large to be a settings file is left alone
    // and the user is told once that the settings cannot be saved.
    void badConfigurationFiles_data()
    {
        // russian and english are the expected check marks of the two language items. saved false
        // means the file must come back byte for byte, with exactly one notice.
        addColumns<QByteArray, QString, double, bool, bool, bool>(
            {"content", "material", "density", "russian", "english", "saved"});
        // Without a Language section the built-in mark stays: "Русский" checked.
        QTest::newRow("empty") << QByteArray() << "" << 0.0 << true << false << true;
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff\xfe[[[==\n\x80\x81", 12) << "" << 0.0
                                 << true << false << true;
        QTest::newRow("windows-1251")
            << QByteArray("[Preferens]\r\nSpisok_material=\xcc\xe5\xe4\xfc - 8,96\r\n[Language]\r\n"
                          "russian=0\r\nenglish=0\r\n")
            << "Медь - 8,96" << 8.96 << false << false << true;
        // With duplicate sections the first value counts for the material, and both language marks
        // of 1 leave both items checked.
        QTest::newRow("duplicate sections")
            << QByteArray("[Preferens]\nSpisok_material=Золото - 19,32\n[Preferens]\n"
                          "Spisok_material=Медь - 8,96\n[Language]\nrussian=1\nenglish=1\n")
            << "Золото - 19,32" << 19.32 << true << true << true;
        // A key repeated in other case does not replace the first value.
        QTest::newRow("key repeated")
            << QByteArray("[Preferens]\nSpisok_material=Олово - 7,3\nspisok_material=x\n")
            << "Олово - 7,3" << 7.3 << true << false << true;
        // A Language section whose values are not integers leaves both items unchecked, unlike a
        // file with no Language section.
        QTest::newRow("language not integers")
            << QByteArray("[Preferens]\nSpisok_material=Олово - 7,3\n[Language]\nrussian=yes\n")
            << "Олово - 7,3" << 7.3 << false << false << true;
        QTest::newRow("typed density") << QByteArray("[Preferens]\nSpisok_material=8,5\n") << "8,5"
                                       << 8.5 << true << false << true;
        // An unparsable typed text is shown as it is, with density 0.
        QTest::newRow("typed junk") << QByteArray("[Preferens]\nSpisok_material=abc\n") << "abc"
                                    << 0.0 << true << false << true;
        QTest::newRow("byte-order mark, mixed line ends")
            << QByteArray("\xEF\xBB\xBF[Language]\rrussian=1\r\n[Preferens]\nSpisok_material="
                          "Цинк - 7,13")
            << "Цинк - 7,13" << 7.13 << true << false << true;
        QTest::newRow("invalid utf-8")
            << QByteArray("[Preferens]\nSpisok_material=Цинк - 7,13\n; \xc3\x28 \xed\xa0\x80\n")
            // Not UTF-8, so read as Windows-1251: no such material, a text that is no number.
            << "Р¦РёРЅРє - 7,13" << 0.0 << true << false << true;
        // Blanks around the sign and the value are trimmed, and keys in foreign sections are
        // ignored.
        QTest::newRow("foreign sections and comments")
            << QByteArray("; notes\r\n[Mine]\r\nspisok_material=1\r\n[Preferens]\r\n; keep\r\n"
                          "Spisok_material = Титан - 4,505 \r\n")
            << "Титан - 4,505" << 4.505 << true << false << true;
        // A single line of 1 << 20 = 1 048 576 bytes in a foreign section does not stop the file
        // from being read.
        QTest::newRow("1 MB line") << "[Junk]\n" + QByteArray(1 << 20, 'x') +
                                          "\n[Preferens]\nSpisok_material=Титан - 4,505\n"
                                   << "Титан - 4,505" << 4.505 << true << false << true;
        QByteArray big = "[Preferens]\nSpisok_material=Титан - 4,505\n[Junk]\n";
        // Padding lines are appended until the file reaches 5 MiB, and this file is still read and
        // saved.
        while (big.size() < 5 * 1024 * 1024)
            big += "a_long_key_for_padding=and a long value for padding the file out\n";
        QTest::newRow("5 MB") << big << "Титан - 4,505" << 4.505 << true << false << true;
        // Another 45 MiB of ';' brings the file to about 50 MiB. This is treated as too large:
        // nothing is read, the file is left untouched and one notice is shown.
        big.append(45 * 1024 * 1024, ';');
        QTest::newRow("50 MB") << big << "" << 0.0 << true << false << false;
    }
    void badConfigurationFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, material);
        QFETCH(double, density);
        QFETCH(bool, russian);
        QFETCH(bool, english);
        QFETCH(bool, saved);
        ProgramFolder folder;
        folder.addLanguageFiles();
        folder.write("tolvex.ini", content);
        // The watcher is created before the program, so boxes from start and exit are counted as
        // well.
        ModalWatcher watcher;
        {
            RunningProgram p;
            // A false online test keeps the subscription question away at exit, as
            // shutDownPrompt's offline row shows.
            mainWindow(p)->setOnlineTest([] { return false; });
            QVERIFY(watcher.seen().isEmpty());
            QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->currentText().trimmed(),
                     material);
            QCOMPARE(double(mainWindow(p)->density()), density);
            QCOMPARE(mainWindow(p)->russianItem()->isChecked(), russian);
            QCOMPARE(mainWindow(p)->englishItem()->isChecked(), english);
            // Three saves in turn: a material, the Russian item, then another material.
            QVERIFY(chooseMaterial(p.main(), QStringLiteral("Сталь конструкционная - 7,85")));
            mainWindow(p)->russianItem()->trigger();
            QVERIFY(chooseMaterial(p.main(), QStringLiteral("Медь - 8,96")));
        }
        // Counted after the program's scope has ended, so a notice shown at exit is included.
        QCOMPARE(watcher.seen().size(), saved ? 0 : 1);
        const QByteArray after = folder.read("tolvex.ini");
        if (!saved) {
            QCOMPARE(after, content);
            return;
        }
        QVERIFY(after.contains("Email=0"));
        // Either of two written forms of the saved material is accepted.
        QVERIFY(after.contains("Spisok_material=Медь - 8,96") ||
                after.contains("Spisok_material=\xcc\xe5\xe4\xfc - 8,96"));
        // Every line of the file that names none of the saved keys is still there.
        const QRegularExpression saves(QStringLiteral("^\\s*(spisok_material|russian|english|"
                                                      "email)\\s*="),
                                       QRegularExpression::CaseInsensitiveOption);
        qsizetype from = 0;
        // CR is turned into LF before splitting, so CR LF and lone CR endings give the same lines.
        // Each kept line is searched after the previous match, so a line that moved also fails,
        // and an empty line matches wherever the search stands.
        for (const QByteArray& line : QByteArray(content).replace('\r', '\n').split('\n'))
            if (!saves.match(QString::fromLatin1(line)).hasMatch()) {
                const qsizetype at = after.indexOf(line, from);
                QVERIFY2(at >= 0, line.left(80).constData());
                from = at + line.size();
            }
    }

    // A start and an exit that change no choice leave the settings file as it was,
    // to the byte and to its time: restoring the saved material writes nothing.
    void startAndExitLeaveTheFileAlone_data()
    {
        addColumns<QByteArray, QString>({"content", "material"});
        QTest::newRow("a listed material") << QByteArray("[Network]\nEmail=0\n[Preferens]\n"
                                                         "Spisok_material=Медь - 8,96\n")
                                           << "Медь - 8,96";
        QTest::newRow("windows-1251, blanks round the sign")
            << QByteArray("[Network]\r\nEmail=1\r\n[Preferens]\r\nSpisok_material = "
                          "\xcc\xe5\xe4\xfc - 8,96 \r\n")
            << "Медь - 8,96";
        QTest::newRow("a typed density, keys in other case")
            << QByteArray("[network]\nemail=0\n[preferens]\nspisok_material=4,8\n") << "4,8";
    }
    void startAndExitLeaveTheFileAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, material);
        ProgramFolder folder;
        folder.write("tolvex.ini", content);
        // The file is dated three days back, so any rewrite, even with the same bytes, would show
        // as a newer modification time.
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
        {
            QFile file(folder.file("tolvex.ini"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        {
            RunningProgram p;
            mainWindow(p)->setOnlineTest([] { return false; });
            QCOMPARE(p.find<QComboBox>("frmGeneral", "RzComboBox1")->currentText().trimmed(),
                     material);
        }
        QCOMPARE(folder.read("tolvex.ini"), content);
        // Compared in whole seconds, the precision both sides are reduced to here.
        QCOMPARE(QFileInfo(folder.file("tolvex.ini")).lastModified().toUTC().toSecsSinceEpoch(),
                 old.toSecsSinceEpoch());
        QVERIFY(!QFile::exists(folder.file("tolvex.ini.lock")));
    }

    // With nowhere to save the settings, the user hears of it once, not at every choice.
    void settingsThatCannotBeSaved()
    {
        // Both locations lie under /proc, so no settings file can be written. The notice must name
        // the path under XDG_CONFIG_HOME.
        const EnvironmentGuard home("TOLVEX_HOME", "/proc");
        const EnvironmentGuard configHome("XDG_CONFIG_HOME", "/proc/tolvex");
        ModalWatcher watcher;
        RunningProgram p;
        mainWindow(p)->setOnlineTest([] { return false; });
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Цинк - 7,13")));
        QVERIFY(chooseMaterial(p.main(), QStringLiteral("Медь - 8,96")));
        mainWindow(p)->russianItem()->trigger();
        // Two material choices and a language change together produce a single notice.
        QCOMPARE(watcher.seen().size(), 1);
        QVERIFY(watcher.seen().first().text.startsWith(
            QStringLiteral("Не удалось сохранить настройки в файл /proc/tolvex/")));
        // The failed save does not undo the choice: the density is the last material's 8.96.
        QCOMPARE(double(mainWindow(p)->density()), 8.96);
    }

    void readOnlyProgramFolder()
    {
        const EnvironmentGuard home("TOLVEX_HOME", "/proc");
        QTemporaryDir config;
        // The program folder under /proc cannot be written, so the settings must go to the
        // application config location under this temporary XDG_CONFIG_HOME, and a second start
        // must read them back from there.
        const EnvironmentGuard configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        {
            RunningProgram p;
            QVERIFY(chooseMaterial(p.main(), QStringLiteral("Цинк - 7,13")));
        }
        QFile file(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                   QStringLiteral("/tolvex.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ini = file.readAll();
        QVERIFY(ini.contains("Email=0"));
        QVERIFY(ini.contains("Spisok_material=Цинк - 7,13"));
        RunningProgram again;
        QCOMPARE(double(mainWindow(again)->density()), 7.13);
    }

    void shutDownPrompt_data()
    {
        // dialogs: shown before the program ends
        addColumns<QByteArray, bool, int, int, QStringList>(
            {"email", "online", "prompts", "answer", "dialogs"});
        // email is the saved Email value, online what the online test reports, prompts the number
        // of questions expected at close, and answer the button the watcher presses. Only Email=0
        // while online leads to a question; OK opens frmSubscrible and Cancel opens nothing.
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("not answered, online")
            << QByteArray("0") << true << 1 << cancel << QStringList();
        QTest::newRow("not answered, online, OK")
            << QByteArray("0") << true << 1 << int(QMessageBox::Ok) << QStringList{"frmSubscrible"};
        QTest::newRow("not answered, offline")
            << QByteArray("0") << false << 0 << cancel << QStringList();
        QTest::newRow("answered") << QByteArray("1") << true << 0 << cancel << QStringList();
    }
    void shutDownPrompt()
    {
        QFETCH(QByteArray, email);
        QFETCH(bool, online);
        QFETCH(int, prompts);
        ProgramFolder folder;
        folder.write("tolvex.ini", "[Network]\r\nEmail=" + email + "\r\n");
        RunningProgram p;
        mainWindow(p)->setOnlineTest([online] { return online; });
        QFETCH(int, answer);
        // The watcher answers each box with the row's button.
        ModalWatcher watcher{QMessageBox::StandardButton(answer)};
        p.main()->close();
        QCOMPARE(watcher.seen().size(), prompts);
        if (prompts)
            QCOMPARE(watcher.seen().first().text,
                     QStringLiteral("Вы не подписались на новости программы. Вы хотите "
                                    "подписаться сейчас?"));
        // closedDialogs lists the dialogs that were shown before the program ended.
        QTEST(watcher.closedDialogs(), "dialogs"); // OK: the subscription window
    }

    void advertisingGivesWayToNotes()
    {
        ProgramFolder folder;
        RunningProgram p;
        QWidget* ad = p.find<QWidget>("frmGeneral", "RzPanel13");
        QWidget* notes = p.find<QWidget>("frmGeneral", "RzPanel18");
        auto* timer = p.main()->findChild<QTimer*>("Timer4");
        QVERIFY(timer->isActive());
        // Timer4 ticks every 10 000 ms, that is every 10 s.
        QCOMPARE(timer->interval(), 10000);
        p.find<QPushButton>("frmGeneral", "RzBitBtn73")->click();
        QVERIFY(ad->isHidden() && !notes->isHidden());
        // The timeout is invoked directly instead of waiting the 10 s.
        QMetaObject::invokeMethod(timer,
                                  "timeout"); // the later tick changes nothing, stops the timer
        QVERIFY(ad->isHidden() && !notes->isHidden());
        QVERIFY(!timer->isActive());
    }

    void profileItemsShowTheTables()
    {
        // The five profile items show the section-property tables, no notice.
        ProgramFolder folder;
        RunningProgram p;
        ModalWatcher watcher;
        // Five menu items and two tray items. None may show a notice, and the tables window must
        // end up visible.
        for (const char* item : {"N16", "N17", "N18", "N20", "N21", "trayN16", "trayN21"})
            p.main()->findChild<QAction*>(QLatin1String(item))->trigger();
        QVERIFY(watcher.seen().isEmpty());
        QVERIFY(p.window(QStringLiteral("frmProfileTables"))->isVisible());
    }

    void nothingClippedOnAnyPanel()
    {
        ProgramFolder folder;
        RunningProgram p;
        for (int i = 0; i < 14; ++i) {
            mainWindow(p)->SelectPanel(i == 0, i == 1, i == 2, i == 3, i == 4, i == 5, i == 6,
                                       i == 7, i == 8, i == 9, i == 10, i == 11, i == 12, i == 13);
            // processEvents lets the layout settle after each switch before sizes are measured. A
            // screenshot of each panel is saved under its name.
            QApplication::processEvents();
            const QStringList clipped = clippedWidgets(p.main());
            QVERIFY2(clipped.isEmpty(),
                     qPrintable(QLatin1String(Panels[i]) + ": " + clipped.join(", ")));
            saveShot(p.main(), QLatin1String(Panels[i]));
        }
    }

    void everyFieldHasItsCaption()
    {
        ProgramFolder folder;
        RunningProgram p;
        const auto labels = p.main()->findChildren<QLabel*>();
        for (NumericEdit* f : p.main()->findChildren<NumericEdit*>()) {
            // Every NumericEdit must be the buddy of some label anywhere in the main window.
            const bool found = std::any_of(labels.begin(), labels.end(),
                                           [f](QLabel* l) { return l->buddy() == f; });
            QVERIFY2(found, qPrintable(f->objectName()));
        }
    }
};

TOLVEX_TEST_MAIN(MainWindowTest)
#include "tst_mainWindow.moc"
