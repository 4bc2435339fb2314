// The hook shank thread window: the examples, the checks, "Очистить" and the
// disclaimer that comes with activation and never loops.
#include "StubWindowDirectory.h"
#include "TestSupport.h"
#include "core/app/LanguageState.h"
#include "ui/engineering/EngineeringWindows.h"
#include "ui/engineering/TForm5.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

// Each test function gets a fresh hook window, built in init() from the stub window directory and
// the language state, and dropped in cleanup(); the driver d reads and fills the window's widgets
// by object name.
class tst_Form5 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void examples_data();
    void examples();
    void clearPutsFocusOnLoad();
    void disclaimerNeverLoops();
    void lookedAt();

private:
    // Waits until no box is open any more and the events that its closing posts (the
    // window's activation, and a disclaimer if it came again) have run.
    static bool settled()
    {
        // This first waits up to five seconds for every box to close; the five rounds of event
        // processing then let the window's activation run, along with any disclaimer it posts, and
        // the last check fails if a new box opened.
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000))
            return false;
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return !QApplication::activeModalWidget();
    }
    QStringList results() const
    {
        // These are the three result labels, in the same order as the "lines" column of
        // examples_data.
        return {d.get<QLabel>("lblStrength")->text(), d.get<QLabel>("lblDesignDiameter")->text(),
                d.get<QLabel>("lblNominalDiameter")->text()};
    }
    void fill(const QStringList& values) const
    {
        // This fills RzNumericEdit1 to RzNumericEdit4 from values[0] to values[3], so values must
        // hold at least four entries.
        for (int i = 0; i < 4; ++i)
            d.get<QLineEdit>(QStringLiteral("RzNumericEdit%1").arg(i + 1))->setText(values[i]);
    }

    StubWindowDirectory m_directory;
    LanguageState m_language;
    std::unique_ptr<QWidget> m_window;
    PanelDriver d;
};

// A fresh window for every test function: each stands on its own.
void tst_Form5::init()
{
    // The message the program holds from the start (the Russian language file's LNG_419).
    m_language.setMarks(true, false);
    // The message is set before the window is built, so the window has it from its first showing
    // on.
    m_language.setMessage(419, QStringLiteral("Введите значение, отличное от нуля."));
    m_window.reset(createForm5({m_directory, m_language}));
    d = PanelDriver(m_window.get());
    // The watcher is created before show(), so the disclaimer that the first showing brings is
    // counted; QTRY_COMPARE waits until exactly one box has been seen.
    ModalWatcher watcher; // the disclaimer of the first showing
    m_window->show();
    m_window->activateWindow();
    QTRY_COMPARE(watcher.seen().size(), 1);
}

void tst_Form5::cleanup()
{
    m_window.reset();
}

void tst_Form5::examples_data()
{
    addColumns<QStringList, bool, QString, QStringList>({"inputs", "english", "box", "lines"});
    // These are the lines of the first row; refused rows must leave them standing, since
    // examples() first runs that same valid calculation.
    const QStringList kept{"120 МПа", "103,00 мм.", "105,70 мм."};
    QTest::newRow("100/240/2/3") << QStringList{"100", "240", "2", "3"} << false << QString()
                                 << kept;
    // The rows bear out strength = yield / safety (300 / 1,5 = 200; 240 / 2 = 120) and nominal =
    // design + 0,9 · pitch (56,418 + 1,8 = 58,218; 103,00 + 2,7 = 105,70).
    QTest::newRow("50/300/1,5/2") << QStringList{"50", "300", "1,5", "2"} << false << QString()
                                  << QStringList{"200 МПа", "56,418 мм.", "58,218 мм."};
    // With the English marks only the strength unit changes to MPa; the diameters keep "мм.".
    QTest::newRow("english") << QStringList{"100", "240", "2", "3"} << true << QString()
                             << QStringList{"120 MPa", "103,00 мм.", "105,70 мм."};
    // Refused inputs leave the lines of the row before.
    QTest::newRow("all zero") << QStringList{"0", "0", "0", "0"} << false
                              << "Введите значение, отличное от нуля." << kept;
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << false
                               << "Введите значение, отличное от нуля." << kept;
    QTest::newRow("zero safety") << QStringList{"100", "240", "0", "3"} << false
                                 << "Коэффициент запаса прочности не может быть равен 0." << kept;
    QTest::newRow("zero yield") << QStringList{"100", "0", "2", "3"} << false
                                << "Предел текучести стали крюка не может быть равен 0." << kept;
    // "*" asks for exactly one box of any text.
    QTest::newRow("not a number") << QStringList{"100", "-", "2", "3"} << false << "*" << kept;
    // What the refusal says is refused, also where the signs would cancel out.
    const QString negative = QStringLiteral("Нагрузка, предел текучести, коэффициент запаса "
                                            "прочности и шаг резьбы не могут быть отрицательными.");
    // Here the ratio of load to strength would come out positive, since -240 / 2 and -100 share a
    // sign, yet the input must still be refused as negative.
    QTest::newRow("negative load and yield")
        << QStringList{"-100", "-240", "2", "3"} << false << negative << kept;
    QTest::newRow("negative pitch")
        << QStringList{"100", "240", "2", "-3"} << false << negative << kept;
    // An overflow names what the hook window computes, typed or calculated.
    const QString overflow = QStringLiteral("Ошибка вычисления: переполнение. Проверьте нагрузку, "
                                            "предел текучести, коэффициент запаса прочности и шаг "
                                            "резьбы.");
    // Here 1E308 / 0,5 gives 2E308, past the largest double; in the next row 1E99999 is already
    // beyond a double when it is read.
    QTest::newRow("strength beyond a double")
        << QStringList{"100", "1E308", "0,5", "3"} << false << overflow << kept;
    QTest::newRow("load beyond any number")
        << QStringList{"1E99999", "240", "2", "3"} << false << overflow << kept;
    // The applied language file's message LNG_419.
    QTest::newRow("all zero, English file")
        << QStringList{"0", "0", "0", "0"} << true << "Enter a value other than zero."
        << QStringList{"120 MPa", "103,00 мм.", "105,70 мм."};
}

void tst_Form5::examples()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, english);
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    // The first flag marks Russian and the second English, so exactly one of them is set.
    m_language.setMarks(!english, english);
    // What the Russian or the English language file says.
    m_language.setMessage(419, english ? QStringLiteral("Enter a value other than zero.")
                                       : QStringLiteral("Введите значение, отличное от нуля."));
    // Refusal rows first compute the valid example, so that the check of results() proves a
    // refused input leaves the earlier lines untouched.
    if (!box.isEmpty()) {
        fill({"100", "240", "2", "3"});
        d.get<QPushButton>("RzBitBtn1")->click();
    }
    fill(inputs);
    // The watcher starts after the preliminary click, so it sees only the boxes of this row's own
    // click.
    ModalWatcher watcher;
    d.get<QPushButton>("RzBitBtn1")->click();
    if (box.isEmpty())
        QVERIFY(watcher.seen().isEmpty());
    else if (box != QLatin1String("*"))
        QCOMPARE(watcher.texts(), QStringList{box});
    else
        QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(results(), lines);
}

void tst_Form5::clearPutsFocusOnLoad()
{
    fill({"100", "240", "2", "3"});
    d.get<QPushButton>("RzBitBtn1")->click();
    // Focus is put on the clear button itself, so the check below proves that clearing moves it to
    // RzNumericEdit1 rather than leaving it in place.
    d.get<QPushButton>("RzBitBtn2")->setFocus();
    d.get<QPushButton>("RzBitBtn2")->click();
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(d.get<QLineEdit>(QStringLiteral("RzNumericEdit%1").arg(i))->text(),
                 QStringLiteral("0"));
    QCOMPARE(results(), QStringList(3, QString()));
    QCOMPARE(m_window->focusWidget(), d.get<QLineEdit>("RzNumericEdit1"));
}

void tst_Form5::disclaimerNeverLoops()
{
    ModalWatcher watcher;
    // A box of its own (the all-zero check) closes: no disclaimer follows.
    fill({"0", "0", "0", "0"});
    // The all-zero check opens its own box; after it closes, settled() confirms that no disclaimer
    // follows.
    d.get<QPushButton>("RzBitBtn1")->click();
    QVERIFY(settled());
    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Введите значение, отличное от нуля.")});

    // Back from another window of the program: one disclaimer, then quiet.
    QWidget other;
    other.show();
    other.activateWindow();
    // The window only counts as coming back once another window has really taken activation;
    // without this, activateWindow() below would change nothing.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    m_window->activateWindow();
    QTRY_COMPARE(watcher.seen().size(), 2);
    QVERIFY(settled());
    // The count is still two after settling, so closing the disclaimer did not bring a new one.
    QCOMPARE(watcher.seen().size(), 2);
    const SeenBox& disclaimer = watcher.seen().last();
    QCOMPARE(disclaimer.text, QStringLiteral("Данный расчет представлен как справочный. Автор не \n"
                                             "несет никакой ответственности за какой-либо ущерб \n"
                                             "причиненный вследствии применения вычислений."));
    QCOMPARE(disclaimer.caption, QStringLiteral("Information"));
    QCOMPARE(disclaimer.icon, QMessageBox::Warning);
    // The shown box text has no "\r", while disclaimerText() holds "\n\r" between the lines.
    QVERIFY(TForm5::disclaimerText().contains(QStringLiteral("Автор не \n\rнесет")));

    // Hidden and shown again: once more.
    m_window->hide();
    // A hide followed by show() must bring exactly one more disclaimer, the third.
    m_window->show();
    m_window->activateWindow();
    QTRY_COMPARE(watcher.seen().size(), 3);
    QVERIFY(settled());
    QCOMPARE(watcher.seen().size(), 3);
}

void tst_Form5::lookedAt()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Form5"));
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("Расчет номинального диаметра резьбы хвостовика крюка"));
    QCOMPARE(m_window->size(), QSize(484, 262));
    QCOMPARE(d.get<QLabel>("RzLabel3")->text(), QStringLiteral("Коэффициент запаcа прочности, s"));
    QCOMPARE(d.get<QLabel>("RzLabel1")->buddy(), d.get<QLineEdit>("RzNumericEdit1"));
    fill({"50", "300", "1,5", "2"});
    ModalWatcher watcher;
    d.get<QPushButton>("RzBitBtn1")->click();
    // The picture is taken after a calculation, so it shows the filled result labels, and the
    // clipping check covers those texts too.
    saveShot(m_window.get(), QStringLiteral("Form5"));
    QVERIFY2(clippedWidgets(m_window.get()).isEmpty(),
             qPrintable(clippedWidgets(m_window.get()).join(QLatin1Char(' '))));
}

TOLVEX_TEST_MAIN(tst_Form5)
#include "tst_Form5.moc"
