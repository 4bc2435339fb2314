/*
 * Checks the steels reference window and its picture window. PageDirectory extends the stub
 * directory so that each request for the picture window records the page number the steels window
 * shows at that moment. SteelsWindow builds, registers and shows the steels window with its tree
 * unfolded, and its open member double-clicks a node by its text. The tests cover page lookup from
 * grade names, keyboard search, a missing picture library, collapsing and expanding all groups,
 * and the picture window loading and drawing a page through the library.
 */
#include "ModuleTestSupport.h"

#include "core/app/LanguageState.h"
#include "core/modules/ProductAddresses.h"
#include "ui/common/BuiltLater.h"
#include "ui/modules/ModuleWindows.h"
#include "ui/reference/SteelWindows.h"
#include "ui/reference/TForm12.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// Records the page the steels window hands over at each request for the picture window.
class PageDirectory : public StubWindowDirectory
{
public:
    // The page is read from the steels window's Label2 at request time, so Form11 must be put into
    // the directory before any picture request; the base call then records the request as usual.
    void showWindow(WindowId id, Modality modality, Page page = {}) override
    {
        if (id == WindowId::Form12)
            pages << window(WindowId::Form11)->findChild<QLabel*>("Label2")->text().toInt();
        StubWindowDirectory::showWindow(id, modality, page);
    }
    QList<int> pages;
};

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text)
{
    // Matches the whole text at any depth. value(0) returns nullptr when nothing matches, and that
    // null pointer is passed on as is.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

void doubleClickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Scrolling first keeps the point inside the viewport. The single click before the
    // double-click selects the item as a real first press would.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// The steels window on its own, shown, with its whole grade tree unfolded.
struct SteelsWindow {
    PageDirectory windows;
    LanguageState language;
    // windows and language are declared before form11 because its initializer uses them; members
    // are built in declaration order.
    std::unique_ptr<QWidget> form11{createForm11({windows, language})};
    QTreeWidget* tree = nullptr; // the window's controls are made at its first show
    SteelsWindow()
    {
        windows.put(WindowId::Form11, form11.get());
        form11->show();
        tree = form11->findChild<QTreeWidget*>("TreeView1");
        // All groups are unfolded so that any grade's node can be scrolled to and clicked.
        tree->expandAll();
    }
    // Double-clicks the node of this text.
    void open(const QString& text) const { doubleClickNode(tree, findNode(tree, text)); }
};

// Counts grades under a group and a subgroup that are both expanded; a grade under a collapsed
// group counts for nothing, even if its subgroup is expanded.
int visibleGrades(QTreeWidget* tree)
{
    int n = 0;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int s = 0; s < group->childCount(); ++s)
            if (group->isExpanded() && group->child(s)->isExpanded())
                n += group->child(s)->childCount();
    }
    return n;
}

} // namespace

class TestSteelWindows : public QObject
{
    Q_OBJECT
private slots:
    void pageLookup_data()
    {
        addColumns<QString, QList<int>>({"node", "pages"});
        // A grade name listed twice asks for two pages in a row, 628 and then 629.
        QTest::newRow("doubled name opens both pages") << "ВСт6пс" << QList<int>{628, 629};
        QTest::newRow("first page") << "08" << QList<int>{1};
        QTest::newRow("last page") << "ШХ4" << QList<int>{821};
        QTest::newRow("casting steel") << "120Г13Х2БЛ" << QList<int>{121};
        // A group node asks for no page.
        QTest::newRow("group opens nothing") << "Чугун" << QList<int>{};
    }
    void pageLookup()
    {
        QFETCH(QString, node);
        QFETCH(QList<int>, pages);
        ProgramFolder folder;
        // With the picture library in the folder, opening a page shows no box.
        QVERIFY(placeLibrary(folder, "alloypix", "alloypix"));
        SteelsWindow steels;
        ModalWatcher watcher;

        steels.open(node);

        // Edit1 takes the text of the node that was clicked.
        QCOMPARE(steels.form11->findChild<QLineEdit*>("Edit1")->text(), node);
        QCOMPARE(steels.windows.pages, pages);
        QCOMPARE(watcher.texts(), QStringList{});
        if (node == "08")
            saveShot(steels.form11.get(), "Form11");
    }

    // The search field takes Latin look-alike letters for Cyrillic ones, selects the
    // grade found (Edit1 follows, as after a click); Enter on the tree opens its page;
    // an arrow key moves the selection and Edit1 with it.
    void searchThenEnter()
    {
        ProgramFolder folder;
        QVERIFY(placeLibrary(folder, "alloypix", "alloypix"));
        PageDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> form11(createForm11({windows, language}));
        windows.put(WindowId::Form11, form11.get());
        form11->show();
        // The window is made active so that the search field holds the keyboard focus.
        QApplication::setActiveWindow(form11.get());
        QVERIFY(QTest::qWaitForWindowActive(form11.get()));
        auto* tree = form11->findChild<QTreeWidget*>("TreeView1");
        auto* edit1 = form11->findChild<QLineEdit*>("Edit1");
        ModalWatcher watcher;

        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EditSearch"));
        // The typed text uses Latin letters; the tree must still find and select the Cyrillic
        // grade.
        QTest::keyClicks(QApplication::focusWidget(), "12X18H10T");
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("12Х18Н10Т"));
        QVERIFY(tree->currentItem()->isSelected());
        QVERIFY(tree->currentItem()->parent()->isExpanded());
        QCOMPARE(edit1->text(), QStringLiteral("12Х18Н10Т"));
        // Tab moves the focus from the search field to the tree, so Return is delivered to the
        // tree.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tree);
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(windows.pages, QList<int>{138});
        QVERIFY(form11->isVisible()); // Enter is no "Выход"

        QTest::keyClick(tree, Qt::Key_Down);
        // Down selects the next grade in the tree, 12Х18Н12Т.
        QCOMPARE(edit1->text(), QStringLiteral("12Х18Н12Т"));
        QCOMPARE(watcher.texts(), QStringList{});
    }

    void withoutPictureLibrary_data()
    {
        addColumns<bool, QList<QUrl>>({"online", "opened"});
        QTest::newRow("online: download page")
            << true << QList<QUrl>{QUrl(QString::fromUtf8(addresses::DownloadPage))};
        QTest::newRow("offline: nothing opened") << false << QList<QUrl>{};
    }
    void withoutPictureLibrary()
    {
        QFETCH(bool, online);
        QFETCH(QList<QUrl>, opened);
        ProgramFolder folder;
        // No library is placed; the online answer decides whether the download page is opened
        // after the box.
        setModulesOnlineTest([online] { return online; });
        UrlCatcher shell;
        SteelsWindow steels;
        ModalWatcher watcher;

        steels.open("ШХ4");

        QCOMPARE(watcher.texts(),
                 QStringList{"Модуль \"Сталь и её сплавы\" заказывается дополнительно у автора!"});
        QCOMPARE(watcher.seen().value(0).caption, QStringLiteral("Information"));
        // Without the library no picture window is requested.
        QCOMPARE(steels.windows.pages, QList<int>{});
        QCOMPARE(shell.urls, opened);
    }

    void collapseThenExpandShowsEveryGrade()
    {
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> form11(createForm11({windows, language}));
        // ensureBuilt creates the controls without a show, so findChild can reach the tree and the
        // menu actions.
        BuiltLater::of(form11.get())->ensureBuilt(); // as a look into it before a show does
        auto* tree = form11->findChild<QTreeWidget*>("TreeView1");
        // N2 collapses every group, leaving no grade visible; N1 expands them again, after which
        // 820 grades under 7 top-level groups are visible.
        form11->findChild<QAction*>("N2")->trigger();
        QCOMPARE(visibleGrades(tree), 0);
        form11->findChild<QAction*>("N1")->trigger();
        QCOMPARE(visibleGrades(tree), 820);
        QCOMPARE(tree->topLevelItemCount(), 7);
        QCOMPARE(clippedWidgets(form11.get()), QStringList{});
    }

    // The picture window with the stand-in library, without it, and with a library
    // that lacks the entry point.
    void pictureWindow_data()
    {
        // placed: stand-in put in alloypix's place
        addColumns<QString, QString, bool>({"placed", "box", "picture"});
        // placed is the library copied under the name alloypix; the Nonfer library in its place
        // loads but has no picture entry point.
        QTest::newRow("page drawn") << "alloypix"
                                    << "" << true;
        QTest::newRow("no library")
            << ""
            << "Библиотеку \"Физико-химические свойства материалов\" не удалось загрузить. "
               "Проверьте правильность размещения библиотеки. Библиотеку необходимо "
               "разместить в папке вместе с программой"
            << false;
        QTest::newRow("no entry point") << "Nonfer"
                                        << "Необъяснимая ошибка. Ничего не загрузилось." << false;
    }
    void pictureWindow()
    {
        QFETCH(QString, placed);
        QFETCH(QString, box);
        QFETCH(bool, picture);
        ProgramFolder folder;
        if (!placed.isEmpty())
            QVERIFY(placeLibrary(folder, placed, "alloypix"));
        ModuleLog log;
        ModalWatcher watcher;
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> w(createForm12({windows, language}));
        auto* form12 = qobject_cast<TForm12*>(w.get());
        QVERIFY(form12);
        // The page is set before the show; the logged entry-point call carries this number.
        form12->setPage(628);
        form12->show();
        auto* image = form12->findChild<QLabel*>("Image1");
        // Both checks are retried because the picture or the box may come after show returns;
        // without an expected picture the first check passes at once.
        QTRY_VERIFY(!picture || !image->pixmap().isNull());
        QTRY_COMPARE(watcher.texts(), box.isEmpty() ? QStringList{} : QStringList{box});
        if (!box.isEmpty())
            QCOMPARE(watcher.seen().value(0).caption, QStringLiteral("Error"));
        QCOMPARE(log.lines(), picture ? QStringList{"LoadJPEGfromEXE 628"} : QStringList{});
        // The window stays open even when loading fails.
        QCOMPARE(form12->isVisible(), true);
        if (!picture) {
            QVERIFY(image->pixmap().isNull());
            return;
        }
        // The 1200 x 700 page with its black corner square, drawn at (1, 1).
        const QImage shown = image->pixmap().toImage();
        // One pixel larger each way than the 1200 x 700 page, because the top-left pixel row and
        // column keep the window colour.
        QCOMPARE(shown.size(), QSize(1201, 701));
        QCOMPARE(shown.pixelColor(0, 0), form12->palette().color(QPalette::Window));
        // Pixels inside the dark corner square read dark gray, and the pixel at (104, 104), past
        // the square, reads near white.
        QVERIFY(qGray(shown.pixel(2, 2)) < 40);
        QVERIFY(qGray(shown.pixel(99, 99)) < 40);
        QVERIFY(qGray(shown.pixel(104, 104)) > 215);
        auto* scroll = form12->findChild<QScrollArea*>();
        // The page is larger than the viewport, so both scroll bars have a range.
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

        // Another window comes and goes: the page stays, nothing is read again.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(form12);
        QTest::qWait(50);
        QVERIFY(form12->isVisible());
        // Still only one entry-point call: activating the window again does not reload the page.
        QCOMPARE(log.lines().size(), 1);
        saveShot(form12, "Form12");
    }
};

TOLVEX_TEST_MAIN(TestSteelWindows)
#include "tst_steelWindows.moc"
