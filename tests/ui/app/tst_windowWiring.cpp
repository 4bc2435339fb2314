// The main window's buttons and menus reach the right windows: every panel's print
// writes its own sheet, the sketch buttons show their drawings, and no menu item
// opens an empty window.

#include "TestSupport.h"
#include "ui/app/SecondaryWindow.h"
#include "ui/reference/PictureWindows.h"
#include "ui/reference/SvgPicture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

void click(const RunningProgram& p, const QString& name)
{
    // Looks the button up by object name among frmGeneral's children, so group entries and panel
    // buttons go through the same path. If the name is missing, QVERIFY2 marks the test failed
    // with that name and returns from this helper without clicking. The caller keeps running.
    auto* button = p.find<QAbstractButton>(QStringLiteral("frmGeneral"), name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Whether the sheet's picture box (below the memo) holds any drawing: the page at 30 dpi.
bool pictureBoxInked(const QString& pdf)
{
    // Renders the sheet at 30 dots per inch, so one millimetre is 30 / 25.4 ≈ 1.18 pixels.
    const QImage page = pdfPage(pdf, 30, true);
    // The box: 62,9 … 150 mm from the left, 87 … 160 mm from the top.
    const double px = 30 / 25.4;
    // The scan stays 2–3 mm inside the stated box on each side: rows 90 … 158 mm and columns 65 …
    // 148 mm. At 1.18 px/mm, y runs from int(106.3) = 106 up to but not including int(186.6) =
    // 186, and x runs from int(76.8) = 76 up to int(174.8) = 174. The first pixel whose gray value
    // falls below 128, the darker half of 0 … 255, counts as ink and ends the scan.
    for (int y = int(90 * px); y < int(158 * px); ++y)
        for (int x = int(65 * px); x < int(148 * px); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    // No pixel of the scanned area was darker than mid-gray, so the box is taken as blank.
    return false;
}

} // namespace

class WindowWiringTest : public QObject
{
    Q_OBJECT

private slots:
    // One row per calculator panel: the group entry to open, that panel's print button, the title
    // the sheet must show, and whether its picture box must hold a drawing.
    void printFromEveryPanel_data()
    {
        addColumns<QString, QString, QString, bool>({"group", "print", "title", "picture"});
        QTest::newRow("I-beam") << "gbDvutavr"
                                << "RzBitBtn62"
                                << "Двутавровая балка" << false;
        QTest::newRow("channel") << "gbShveler"
                                 << "RzBitBtn8"
                                 << "Швеллер" << true;
        QTest::newRow("angle") << "gbUgolok"
                               << "RzBitBtn48"
                               << "Уголок" << false;
        QTest::newRow("rail") << "gbRels"
                              << "RzBitBtn9"
                              << "Рельс" << true;
        QTest::newRow("hexagon") << "gbShestigran"
                                 << "RzBitBtn44"
                                 << "Шестигранник" << false;
        QTest::newRow("round bar") << "gbProkat"
                                   << "RzBitBtn58"
                                   << "Прокат круглый" << false;
        QTest::newRow("rebar") << "gbAtrmatura"
                               << "RzBitBtn5"
                               << "Арматура" << true;
        QTest::newRow("square, sheet") << "gbList"
                                       << "RzBitBtn55"
                                       << "Квдратный прокат или лист" << false;
        QTest::newRow("checker plate") << "gbListRiflen"
                                       << "RzBitBtn38"
                                       << "Лист рифленный" << true;
        QTest::newRow("profiled sheet") << "gbProfnastil"
                                        << "RzBitBtn11"
                                        << "Профнастил" << false;
        QTest::newRow("bolts") << "gbMetizi"
                               << "RzBitBtn46"
                               << "Метизы" << false;
        QTest::newRow("pipe") << "gbTruba"
                              << "RzBitBtn52"
                              << "Труба" << false;
        QTest::newRow("square tube") << "gbTrubaKvadrat"
                                     << "RzBitBtn3"
                                     << "Квадратная труба" << false;
        QTest::newRow("rectangular tube") << "gbTrubaPryamugol"
                                          << "RzBitBtn1"
                                          << "Прямоугольная труба" << true;
    }
    void printFromEveryPanel()
    {
        QFETCH(QString, group);
        QFETCH(QString, print);
        QFETCH(QString, title);
        QFETCH(bool, picture);
        TOLVEX_NEEDS_PROGRAM("pdftotext");
        ProgramFolder folder;
        const QString pdf = folder.file(QStringLiteral("sheet.pdf"));
        // With --print-to, the print button writes the sheet to this PDF path. The file is read
        // only after both clicks have returned.
        RunningProgram p({QStringLiteral("--print-to"), pdf});
        click(p, group);
        click(p, print);
        // The split drops empty lines. Lines of whitespace alone, such as the form feed, are
        // dropped below by testing the simplified text. Each kept line is stored simplified, so
        // runs of spaces inside a line compare as one.
        const QStringList lines = pdfText(pdf).split(QChar('\n'), Qt::SkipEmptyParts);
        QStringList seen;
        for (const QString& line : lines)
            if (!line.simplified().isEmpty()) // the page ends in a form feed
                seen << line.simplified();
        // The heading, the panel's title, the report box's text and the footer, in order.
        const QStringList expected = {QStringLiteral("Результат расчета."), title,
                                      QStringLiteral("Итог вычислений"),
                                      QStringLiteral("Данный расчет произведен в справочнике "
                                                     "Tolvex версии 6.00")};
        // The comparison is exact and ordered, so any extra or missing line on the sheet fails.
        // The message shows every line seen, joined by " | ".
        QVERIFY2(seen == expected, qPrintable(seen.join(QStringLiteral(" | "))));
        // Rows marked true need ink inside the picture box; rows marked false need the box blank.
        QCOMPARE(pictureBoxInked(pdf), picture);
    }

    void roundBarSheetIsOneA4Page()
    {
        // The round bar sheet, printed after a weight calculation, must be a single A4 page.
        TOLVEX_NEEDS_PROGRAM("pdfinfo");
        ProgramFolder folder;
        const QString pdf = folder.file(QStringLiteral("sheet.pdf"));
        RunningProgram p({QStringLiteral("--print-to"), pdf});
        click(p, QStringLiteral("gbProkat"));
        // These are the two fields the round bar weight row of the panel wiring test fills before
        // RzBitBtn19.
        p.find<QLineEdit>("frmGeneral", "RzNumericEdit25")->setText(QStringLiteral("20"));
        p.find<QLineEdit>("frmGeneral", "RzNumericEdit26")->setText(QStringLiteral("1"));
        {
            ModalWatcher watcher; // no material chosen: the density 0 refusal is not ours
            // The braces end the watcher right after this click, so it handles only the box this
            // calculation raises.
            click(p, QStringLiteral("RzBitBtn19"));
        }
        // Prints the round bar sheet, the same button its row of printFromEveryPanel uses.
        click(p, QStringLiteral("RzBitBtn58"));
        const PdfInfo info = pdfInfo(pdf);
        // 595 × 842 is the A4 page size in PDF points; on failure the message carries the tool's
        // full text.
        QVERIFY2(info.pages == 1 && info.pageSize.toSize() == QSize(595, 842),
                 qPrintable(info.text));
    }

    // The command line: --screenshot saves a picture of the main window, or of the
    // window --window names, and quits; --group opens a group first.
    void commandLine_data()
    {
        // size: of the picture; 0 × 0: none
        addColumns<QStringList, int, QSize>({"args", "exitCode", "size"});
        // A good window name exits with 0 and saves a 484 × 262 picture. An unknown name must exit
        // with 1 and leave no file.
        QTest::newRow("a tool window") << QStringList{"--window", "Form5"} << 0 << QSize(484, 262);
        QTest::newRow("no such window") << QStringList{"--window", "Form999"} << 1 << QSize(0, 0);
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QSize, size);
        ProgramFolder folder;
        const QString png = folder.file(QStringLiteral("shot.png"));
        // Runs the built program as a separate process: --screenshot and its file first, then the
        // row's own arguments.
        const Finished run =
            runProgram(QStringLiteral(TOLVEX_PROGRAM), QStringList{"--screenshot", png} + args);
        // A run that did not end in time fails here before its exit code is looked at.
        QVERIFY(run.inTime);
        QCOMPARE(run.exitCode, exitCode);
        // A missing file loads as a null QImage, whose size is 0 × 0, which is what the failing
        // row expects.
        QCOMPARE(QImage(png).size(), size);
    }

    void commandLineGroup()
    {
        ProgramFolder folder;
        const QString plain = folder.file(QStringLiteral("plain.png"));
        const QString pipe = folder.file(QStringLiteral("pipe.png"));
        QCOMPARE(runProgram(QStringLiteral(TOLVEX_PROGRAM), {"--screenshot", plain}).exitCode, 0);
        QCOMPARE(
            runProgram(QStringLiteral(TOLVEX_PROGRAM), {"--screenshot", pipe, "--group", "gbTruba"})
                .exitCode,
            0);
        // Both pictures come from two separate runs that differ only in --group.
        const QImage a(plain), b(pipe);
        QVERIFY(!a.isNull());
        // The same main window, with the pipe panel open in place of the start page.
        QCOMPARE(b.size(), a.size());
        // QImage's != compares pixel contents, so the pipe panel must change what the screenshot
        // shows.
        QVERIFY(a != b);
        // In process: the group's panel is the one shown.
        RunningProgram p({QStringLiteral("--group"), QStringLiteral("gbTruba")});
        QVERIFY(
            p.find<QWidget>(QStringLiteral("frmGeneral"), QStringLiteral("pnlTruba"))->isVisible());
    }

    void sketchButtons()
    {
        ProgramFolder folder;
        RunningProgram p;
        // Before any button is clicked, the sketch window already exists with no picture and the
        // channel caption.
        auto* sketch = p.window(QStringLiteral("Form30"));
        auto* picture = sketch->findChild<SvgPicture*>(QStringLiteral("Image1"));
        QVERIFY(picture && !picture->hasPicture());
        QCOMPARE(sketch->windowTitle(), QStringLiteral("Швеллер"));

        // One sketch button: the group to open, the button, the drawing it must load and the
        // caption it must set.
        struct Step {
            const char* group;
            const char* button;
            Drawing drawing;
            const char* caption;
        };
        const Step steps[] = {{"gbShveler", "RzBitBtn7", Drawing::Channel, "Швеллер"},
                              {"gbRels", "RzBitBtn10", Drawing::Rail, "Рельс"},
                              {"gbUgolok", "RzBitBtn49", Drawing::EqualAngle, "Уголок"},
                              {"gbDvutavr", "RzBitBtn63", Drawing::IBeam, "Двутавр"}};
        for (const Step& s : steps) {
            click(p, QLatin1String(s.group));
            // The same report box, RzMemo4, is read in every step; its text must be unchanged by
            // the sketch click.
            auto* report = p.find<QWidget>("frmGeneral", "RzMemo4");
            const QString before = report->property("plainText").toString();
            click(p, QLatin1String(s.button));
            // One window, its picture and caption replaced, never modal; fields untouched.
            QCOMPARE(p.window(QStringLiteral("Form30")), sketch);
            QVERIFY(sketch->isVisible());
            QVERIFY(!sketch->isModal());
            QCOMPARE(picture->drawing(), s.drawing);
            QCOMPARE(sketch->windowTitle(), QString::fromUtf8(s.caption));
            QCOMPARE(report->property("plainText").toString(), before);
            // Keeps a picture of the window for each button, named Form30- plus the button's name.
            saveShot(sketch, QStringLiteral("Form30-") + QLatin1String(s.button));
        }
        // The unequal-leg angle has its own drawing.
        click(p, QStringLiteral("gbUgolok"));
        // QList::value(1) yields nullptr when the radio group holds fewer than two buttons. The
        // QVERIFY then fails instead of the click crashing.
        auto* unequal =
            p.find<QWidget>("frmGeneral", "RadioGroup4")->findChildren<QRadioButton*>().value(1);
        QVERIFY(unequal);
        unequal->click();
        // With the second option on, the same angle sketch button must switch to the unequal-leg
        // drawing.
        click(p, QStringLiteral("RzBitBtn49"));
        QCOMPARE(picture->drawing(), Drawing::UnequalAngle);
    }

    void pictureWindowModality_data()
    {
        // Rows: the group to open, the button that shows a picture, the window that must appear
        // and whether it must be modal.
        addColumns<QString, QString, QString, bool>({"group", "button", "window", "modal"});
        QTest::newRow("square tube") << "gbTrubaKvadrat"
                                     << "RzBitBtn4"
                                     << "Prof_trub" << true;
        QTest::newRow("rectangular tube") << "gbTrubaPryamugol"
                                          << "RzBitBtn2"
                                          << "Form25" << true;
        QTest::newRow("rebar") << "gbAtrmatura"
                               << "RzBitBtn6"
                               << "Form14" << false;
        QTest::newRow("checker plate") << "gbListRiflen"
                                       << "RzBitBtn39"
                                       << "Form13" << false;
    }
    void pictureWindowModality()
    {
        QFETCH(QString, group);
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        ProgramFolder folder;
        RunningProgram p;
        click(p, group);
        click(p, button);
        QWidget* w = p.window(window);
        QVERIFY(w->isVisible());
        QCOMPARE(w->isModal(), modal);
        w->close();
    }

    // Every figure item of the main and the tray menu (trayN…) shows its window at its page: the
    // outer page (RzPageControl1) and the page of that figure family; -1: left as it was.
    void menuItemsPreselectPages_data()
    {
        // Example: N45 must show Form6 at outer page 1 and inner page 0. N41 must show outer page
        // 2, with its inner page not checked.
        addColumns<QString, QString, int, int>({"item", "window", "outer", "inner"});
        QTest::newRow("N52") << "N52"
                             << "Form6" << -1 << -1;
        QTest::newRow("N43") << "N43"
                             << "Form6" << 0 << 0;
        QTest::newRow("N44") << "N44"
                             << "Form6" << 0 << 1;
        QTest::newRow("N45") << "N45"
                             << "Form6" << 1 << 0;
        QTest::newRow("N46") << "N46"
                             << "Form6" << 1 << 1;
        QTest::newRow("N47") << "N47"
                             << "Form6" << 1 << 2;
        QTest::newRow("N41") << "N41"
                             << "Form6" << 2 << -1;
        QTest::newRow("N48") << "N48"
                             << "Form6" << 3 << 0;
        QTest::newRow("N49") << "N49"
                             << "Form6" << 3 << 1;
        QTest::newRow("N50") << "N50"
                             << "Form6" << 3 << 2;
        QTest::newRow("N51") << "N51"
                             << "Form6" << 3 << 3;
        QTest::newRow("N54") << "N54"
                             << "frmVolume" << 0 << -1;
        QTest::newRow("N56") << "N56"
                             << "frmVolume" << 0 << -1;
        QTest::newRow("N62") << "N62"
                             << "frmVolume" << 1 << 0;
        QTest::newRow("N63") << "N63"
                             << "frmVolume" << 1 << 1;
        QTest::newRow("N64") << "N64"
                             << "frmVolume" << 2 << 0;
        QTest::newRow("N65") << "N65"
                             << "frmVolume" << 2 << 1;
        QTest::newRow("N66") << "N66"
                             << "frmVolume" << 3 << 0;
        QTest::newRow("N67") << "N67"
                             << "frmVolume" << 3 << 1;
        QTest::newRow("N68") << "N68"
                             << "frmVolume" << 4 << 0;
        QTest::newRow("N69") << "N69"
                             << "frmVolume" << 4 << 1;
        QTest::newRow("N70") << "N70"
                             << "frmVolume" << 4 << 2;
        QTest::newRow("N71") << "N71"
                             << "frmVolume" << 4 << 3;
        QTest::newRow("N61") << "N61"
                             << "frmVolume" << 5 << -1;
    }
    void menuItemsPreselectPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(int, outer);
        QFETCH(int, inner);
        ProgramFolder folder;
        RunningProgram p;
        ModalWatcher watcher; // a window's notice when it becomes active
        QWidget* w = p.window(window);
        // The outer tab widget is looked up once; the same window object is reused for both menu
        // copies of the item.
        auto* pages = w->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
        QVERIFY(pages);
        // Re-evaluated after every page change. Returns the first QTabWidget found anywhere under
        // the current outer page, or nullptr when that page has none.
        const auto innerPages = [pages] {
            return pages->currentWidget()->findChild<QTabWidget*>();
        };
        // Each item is tried twice: from the main menu by its own name, then the tray copy named
        // "tray" plus the name, e.g. N45 and trayN45.
        for (const QString& name : {item, "tray" + item}) {
            // Start from pages the item does not choose: the last of every level.
            pages->setCurrentIndex(pages->count() - 1);
            // findChildren also reaches tab widgets on pages not shown. For N45, the outer widget
            // starts at count() − 1 and must end at 1, and page 1's inner widget, set to its last
            // page here, must end at 0.
            for (QTabWidget* family : pages->findChildren<QTabWidget*>())
                family->setCurrentIndex(family->count() - 1);
            // Recorded only for the -1 cases checked below.
            const int outerBefore = pages->currentIndex();
            const int innerBefore = innerPages() ? innerPages()->currentIndex() : -1;
            QAction* action = p.main()->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            action->trigger();
            QVERIFY(w->isVisible());
            // An outer value of -1 means the item must leave the outer page where it was.
            QCOMPARE(pages->currentIndex(), outer < 0 ? outerBefore : outer);
            if (inner >= 0) {
                QVERIFY(innerPages());
                QCOMPARE(innerPages()->currentIndex(), inner);
            } else if (outer < 0) {
                QCOMPARE(innerPages() ? innerPages()->currentIndex() : -1, innerBefore);
            }
            // Closing before the tray copy runs means the second trigger must show the window
            // again by itself.
            w->close();
        }
    }

    // The tray menu reaches the unit converters as the main menu does.
    void trayReachesConverters_data()
    {
        addColumns<QString, QString>({"item", "window"});
        QTest::newRow("length") << "trayN23"
                                << "Form27";
        QTest::newRow("mass") << "trayN24"
                              << "frmMassUnits";
        QTest::newRow("area") << "trayN25"
                              << "frmAreaUnits";
    }
    void trayReachesConverters()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        ProgramFolder folder;
        RunningProgram p;
        // PopupMenu2 serves as the tray menu here. Its items are looked up among the menu's own
        // children.
        auto* tray = p.main()->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
        auto* action = tray->findChild<QAction*>(item);
        QVERIFY2(action, qPrintable(item));
        ModalWatcher watcher; // the length window's notice when it becomes active
        action->trigger();
        QWidget* w = p.window(window);
        QVERIFY(w->isVisible());
        // The converters must open as ordinary windows, not modal ones.
        QVERIFY(!w->isModal());
        w->close();
    }

    // Every item of the main and the tray menu either does its own work or opens a
    // window with content of its own: none opens an empty placeholder window.
    void menuItemsOpenContent()
    {
        ProgramFolder folder;
        folder.addLanguageFiles();
        RunningProgram p;
        UrlCatcher shell;
        QList<QAction*> items;
        // The lambda takes itself as its second argument, since a generic lambda cannot name
        // itself to recurse. Submenus are walked into rather than collected. Separators and
        // unnamed actions are left out.
        const auto collect = [&items](const QList<QAction*>& actions, auto& self) -> void {
            for (QAction* a : actions) {
                if (a->menu())
                    self(a->menu()->actions(), self);
                else if (!a->isSeparator() && !a->objectName().isEmpty())
                    items << a;
            }
        };
        collect(p.main()->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions(), collect);
        collect(p.main()->findChild<QMenu*>(QStringLiteral("PopupMenu2"))->actions(), collect);
        // Requiring more than 90 items keeps the test from passing on a short or empty collection;
        // the message gives the count found.
        QVERIFY2(items.size() > 90, qPrintable(QString::number(items.size())));
        QStringList empty;
        for (QAction* a : items) {
            const QString name = a->objectName();
            // endsWith skips both N75 and trayN75.
            if (name.endsWith(QStringLiteral("N75")) || !a->isEnabled())
                continue; // "Выход" ends the program; a disabled item does nothing
            // A fresh watcher per item. The dialog names it reports as closed count as windows
            // this item opened, beside every visible top-level window other than the main window
            // and menus.
            ModalWatcher watcher;
            a->trigger();
            QStringList opened = watcher.closedDialogs();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != p.main() && !w->inherits("QMenu"))
                    opened << w->objectName();
            for (const QString& window : opened) {
                QWidget* w = p.window(window);
                // A window counts as empty when it is a SecondaryWindow or has no child widgets at
                // all. A name that p.window does not resolve is neither counted nor closed.
                if (w &&
                    (qobject_cast<SecondaryWindow*>(w) || w->findChildren<QWidget*>().isEmpty()))
                    empty << name + QStringLiteral(" → ") + window;
                // Without closing, the window would still be visible when the next item runs and
                // would be counted as that item's window too.
                if (w)
                    w->close();
            }
        }
        // Lists every failing pair as "item → window", one per line.
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QChar('\n'))));
    }
};

TOLVEX_TEST_MAIN(WindowWiringTest)
#include "tst_windowWiring.moc"
