// The program worked by the keyboard alone: the main window from start to a weight,
// Escape on the windows it opens, and the menus' mnemonics in both languages.
#include "TestSupport.h"
#include "ui/app/TfrmGeneral.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(focused(), key);
}

// Types a text into the widget in focus, one key per character (Cyrillic too).
void type(const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Every item of a menu and its submenus has a mnemonic letter, and no letter is
// taken twice in one menu ("..." has no letter to take).
void checkMnemonics(const QString& path, const QList<QAction*>& items, QStringList& faults)
{
    QHash<int, QString> taken;
    for (QAction* a : items) {
        if (a->isSeparator() || QString(a->text()).remove(QChar('.')).isEmpty())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
        if (mnemonic.isEmpty())
            faults << path + QStringLiteral(": no mnemonic in \"") + a->text() + QChar('"');
        else if (taken.contains(mnemonic[0].toCombined()))
            faults << path + QStringLiteral(": \"") + a->text() + QStringLiteral("\" and \"") +
                          taken.value(mnemonic[0].toCombined()) + QStringLiteral("\"");
        else
            taken.insert(mnemonic[0].toCombined(), a->text());
        if (a->menu())
            checkMnemonics(path + QChar('/') + a->text(), a->menu()->actions(), faults);
    }
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // Start, pick the material from the list, Tab to the group bar, open the round bar,
    // Tab to the diameter, Tab to the length, Enter: the weight of 20 mm by 1 m of steel.
    // Ctrl+P prints the panel's sheet, Ctrl+Q quits.
    void mainWindowByKeys()
    {
        ProgramFolder folder;
        const QString pdf = folder.file(QStringLiteral("sheet.pdf"));
        RunningProgram p({QStringLiteral("--print-to"), pdf});
        QApplication::setActiveWindow(p.main());
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        auto* material = p.find<QComboBox>("frmGeneral", "RzComboBox1");
        QVERIFY(focused() == material || focused() == material->lineEdit());

        QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(material->view()->isVisible());
        QTest::sendKeyEvent(QTest::Click, material->view(), Qt::Key_unknown, "Сталь к", {});
        QTest::keyClick(material->view(), Qt::Key_Return);
        QCOMPARE(material->currentText(), QStringLiteral("Сталь конструкционная - 7,85"));

        press(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("gbDvutavr"));
        press(Qt::Key_Down, 5);
        QCOMPARE(focused()->objectName(), QStringLiteral("gbProkat"));
        press(Qt::Key_Space);
        QVERIFY(p.find<QWidget>("frmGeneral", "pnlProkat")->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("RzNumericEdit25"));
        type("20");
        press(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("RzNumericEdit26"));
        type("1");
        press(Qt::Key_Return);
        QCOMPARE(p.find<QLineEdit>("frmGeneral", "RzNumericEdit27")->text(),
                 QStringLiteral("2,46615023306799"));
        QVERIFY(p.main()->isVisible());

        // Tab leaves the notes instead of writing into them.
        p.find<QPushButton>("frmGeneral", "RzBitBtn73")->click();
        auto* notes = p.find<QPlainTextEdit>("frmGeneral", "RzMemo15");
        notes->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QVERIFY(focused() != notes);
        QCOMPARE(notes->toPlainText(), QString());

        QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(QFileInfo(pdf).size() > 0);
        ModalWatcher watcher(QMessageBox::Cancel); // a subscription prompt at exit
        QTest::keyClick(focused(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!p.main()->isVisible());
    }

    // Escape hides a window opened from a menu or a panel, modal ones included.
    void escapeCloses_data()
    {
        // group: the group whose panel opens it, or
        // opener: the menu item or panel button
        addColumns<QString, QString, QString>({"window", "group", "opener"});
        QTest::newRow("hook thread") << "Form5"
                                     << ""
                                     << "N7";
        QTest::newRow("plastics, modal") << "Form31"
                                         << ""
                                         << "N27";
        QTest::newRow("square tube picture, modal") << "Prof_trub"
                                                    << "gbTrubaKvadrat"
                                                    << "RzBitBtn4";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, group);
        QFETCH(QString, opener);
        ProgramFolder folder;
        RunningProgram p;
        if (group.isEmpty()) {
            p.find<QAction>("frmGeneral", opener)->trigger();
        } else {
            p.find<QToolButton>("frmGeneral", group)->click();
            p.find<QPushButton>("frmGeneral", opener)->click();
        }
        QWidget* w = p.window(window);
        QTRY_VERIFY(w->isVisible());
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(p.main()->isVisible());
    }

    void menuMnemonics_data()
    {
        QTest::addColumn<QString>("language"); // the language item chosen, if any
        QTest::newRow("built-in texts") << "";
        QTest::newRow("russian.lng") << "miRUS";
        QTest::newRow("english.lng") << "miENG";
    }
    void menuMnemonics()
    {
        QFETCH(QString, language);
        ProgramFolder folder;
        folder.addLanguageFiles();
        RunningProgram p;
        if (!language.isEmpty())
            p.find<QAction>("frmGeneral", language)->trigger();
        QStringList faults;
        checkMnemonics("MainMenu1", p.find<QMenuBar>("frmGeneral", "MainMenu1")->actions(), faults);
        checkMnemonics("PopupMenu2", p.find<QMenu>("frmGeneral", "PopupMenu2")->actions(), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QChar('\n'))));
        if (language == QLatin1String("miENG"))
            QCOMPARE(p.find<QAction>("frmGeneral", "N75")->text(), QStringLiteral("E&xit"));
        QCOMPARE(p.find<QAction>("frmGeneral", "N75")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
};

TOLVEX_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
