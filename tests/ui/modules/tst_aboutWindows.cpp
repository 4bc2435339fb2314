/*
 * Checks the about box, the version history window, the subscription dialog and the suggestion
 * mail built by the module window factories, each against a stub window directory and a language
 * state. Each window test compares caption and size right after creation, then shows the window,
 * because its contents are built only at the first show, and checks texts, layout and a saved
 * screenshot. A UrlCatcher records the addresses handed to the desktop and a ModalWatcher records
 * message boxes. Each is created before the step that might produce them, so a test can compare
 * exactly what was opened or announced.
 */
#include "ModuleTestSupport.h"

#include "core/app/Configuration.h"
#include "core/app/LanguageState.h"
#include "core/modules/ProductAddresses.h"
#include "ui/modules/ModuleWindows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrlQuery>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// Expected addresses built once from the address constants, so the click rows can compare whole
// URL lists; Mail puts the mailto scheme in front of the author address.
const QUrl WebPage(QString::fromUtf8(addresses::WebPage));
const QUrl DownloadPage(QString::fromUtf8(addresses::DownloadPage));
const QUrl Mail(QStringLiteral("mailto:") + QString::fromUtf8(addresses::AuthorEmail));

} // namespace

class TestAboutWindows : public QObject
{
    Q_OBJECT
private slots:
    void aboutBoxTexts()
    {
        StubWindowDirectory windows;
        LanguageState language;
        // The unique_ptr owns the window, so it is destroyed at the end of the test even when a
        // failed comparison returns early.
        std::unique_ptr<QWidget> about(createAboutBox({windows, language}));
        QCOMPARE(about->windowTitle(), QStringLiteral("Об авторе."));
        // Caption and size are compared before the first show, while the window has no contents
        // yet.
        QCOMPARE(about->size(), QSize(394, 198));
        about->show(); // the contents are made at the first show
        QCOMPARE(about->findChild<QLabel*>("ProductName")->text(), "Product Name: Tolvex");
        QCOMPARE(about->findChild<QLabel*>("Version")->text(), "Version: 6.50");
        QCOMPARE(about->findChild<QLabel*>("Label3")->text(), "Благодарность:");
        QCOMPARE(about->findChild<QLabel*>("Label1")->text(),
                 QString::fromUtf8(addresses::AuthorEmail));
        QVERIFY(!about->findChild<QLabel*>("Image1")->pixmap().isNull());
        QCOMPARE(clippedWidgets(about.get()), QStringList{});
        saveShot(about.get(), "AboutBox");
    }

    // Clicks go through the window as the desktop delivers them (a double-click is
    // press, release, double-click, release), and the addresses handed to the desktop
    // are caught.
    void aboutBoxClicks_data()
    {
        // Columns: the label clicked, by object name; the mouse button; whether a double-click is
        // sent; the URLs the desktop must receive, in order; and the caption of the one message
        // box expected, empty for none.
        addColumns<QString, Qt::MouseButton, bool, QList<QUrl>, QString>(
            {"label", "button", "doubleClick", "opened", "boxCaption"});
        const Qt::MouseButton left = Qt::LeftButton;
        QTest::newRow("e-mail click") << "Label1" << left << false << QList<QUrl>{Mail} << "";
        // A double-click on the mail label opens the mail address twice: once on the first release
        // and once more on the double-click.
        QTest::newRow("e-mail double-click")
            << "Label1" << left << true << QList<QUrl>{Mail, Mail} << "";
        QTest::newRow("web click") << "Label5" << left << false << QList<QUrl>{WebPage} << "";
        // On the web label the first release opens the web page and the double-click then adds the
        // download page, in that order.
        QTest::newRow("web double-click")
            << "Label5" << left << true << QList<QUrl>{WebPage, DownloadPage} << "";
        // Only the left button acts. Right and middle buttons, single or double, open nothing and
        // show no box.
        QTest::newRow("web right click")
            << "Label5" << Qt::RightButton << false << QList<QUrl>{} << "";
        QTest::newRow("web middle double-click")
            << "Label5" << Qt::MiddleButton << true << QList<QUrl>{} << "";
        QTest::newRow("e-mail right double-click")
            << "Label1" << Qt::RightButton << true << QList<QUrl>{} << "";
        QTest::newRow("thanks") << "Label3" << left << false << QList<QUrl>{}
                                << "Благодарность выражается:";
        QTest::newRow("thanks right click")
            << "Label3" << Qt::RightButton << false << QList<QUrl>{} << "";
        // The emblem reacts only to a double-click, and with a box rather than an address; a
        // single click shows nothing.
        QTest::newRow("emblem double-click")
            << "Image1" << left << true << QList<QUrl>{} << "Немного обо мне!";
        QTest::newRow("emblem click") << "Image1" << left << false << QList<QUrl>{} << "";
    }
    void aboutBoxClicks()
    {
        QFETCH(QString, label);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        QFETCH(QList<QUrl>, opened);
        QFETCH(QString, boxCaption);
        UrlCatcher shell;
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> about(createAboutBox({windows, language}));
        about->show();
        // Waiting for exposure gives the window its native handle and real geometry, so the
        // synthesized events land on the label.
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        // Created just before the click, so every box it records comes from the click.
        ModalWatcher watcher;
        auto* target = about->findChild<QLabel*>(label);
        // The events go to the top-level window handle, not to the label, so the label's centre is
        // mapped into window coordinates and hit testing picks the label as it would for a real
        // click.
        const QPoint at = target->mapTo(about.get(), target->rect().center());
        if (doubleClick)
            QTest::mouseDClick(about->windowHandle(), button, {}, at);
        else
            QTest::mouseClick(about->windowHandle(), button, {}, at);
        QCOMPARE(shell.urls, opened);
        // Exactly one box when a caption is expected and none otherwise; value(0) yields a default
        // entry instead of failing on an empty list.
        QCOMPARE(watcher.seen().size(), boxCaption.isEmpty() ? 0 : 1);
        if (!boxCaption.isEmpty()) {
            QCOMPARE(watcher.seen().value(0).caption, boxCaption);
            QVERIFY(!watcher.seen().value(0).text.isEmpty());
        }
    }

    void history_data()
    {
        addColumns<bool, QList<QUrl>>({"online", "opened"});
        QTest::newRow("online: web page after") << true << QList<QUrl>{WebPage};
        QTest::newRow("offline: nothing") << false << QList<QUrl>{};
    }
    void history()
    {
        QFETCH(bool, online);
        QFETCH(QList<QUrl>, opened);
        // The online check is replaced by a lambda that returns the row's value, so the row
        // decides whether showHistory also opens the web page.
        setModulesOnlineTest([online] { return online; });
        UrlCatcher shell;
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> w(createFrmHistory({windows, language}));
        // Registering the window under its id lets showHistory find it; the directory records each
        // show request it receives.
        windows.put(WindowId::frmHistory, w.get());
        showHistory({windows, language});
        QCOMPARE(windows.requests().size(), 1);
        QCOMPARE(windows.requests()[0].modality, Modality::Modal);
        // Online, the web page reaches the desktop during showHistory; offline, nothing does.
        QCOMPARE(shell.urls, opened);

        QCOMPARE(w->windowTitle(), QStringLiteral("Что нового в новых версиях?"));
        QCOMPARE(w->size(), QSize(385, 503));
        w->show(); // the history is laid out when the window is first shown
        const QString text = w->findChild<QPlainTextEdit*>("RzMemo1")->toPlainText();
        QVERIFY(text.startsWith("Новое и скоро."));
        const qsizetype newest = text.indexOf("Версия 5.00");
        // Newest first: the 5.00 entry must lie past the heading (index above 0, which also rules
        // out -1 for a missing entry) and before the 1.0 entry.
        QVERIFY(newest > 0 && newest < text.indexOf("Версия 1.0"));
        QCOMPARE(clippedWidgets(w.get()), QStringList{});
        saveShot(w.get(), "frmHistory");
        QTest::mouseClick(w->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // Either button records the answer; closing by the title bar or Escape does not.
    void subscription_data()
    {
        // action is a button's object name, "close" or "escape"; email is what emailAtExit reads
        // back afterwards: "1" once a button answered, "0" as first written.
        addColumns<QString, QString>({"action", "email"});
        QTest::newRow("Подтвердить подписку") << "RzBitBtn1"
                                              << "1";
        QTest::newRow("Не хочу подписываться") << "RzBitBtn2"
                                               << "1";
        QTest::newRow("title-bar close") << "close"
                                         << "0";
        QTest::newRow("Escape") << "escape"
                                << "0";
    }
    void subscription()
    {
        QFETCH(QString, action);
        QFETCH(QString, email);
        ProgramFolder folder;
        // The settings file starts with Email=0 and CRLF line ends, and the program configuration
        // is reloaded so the dialog works from this file.
        folder.write("tolvex.ini", "[Network]\r\nEmail=0\r\n");
        Configuration::reloadProgram();
        // Offline, so the first show produces the information box instead of loading the page.
        setModulesOnlineTest([] { return false; });
        StubWindowDirectory windows;
        LanguageState language;
        std::unique_ptr<QWidget> w(createFrmSubscrible({windows, language}));
        QCOMPARE(w->windowTitle(), QStringLiteral("Подписка на новости"));
        QCOMPARE(w->size(), QSize(183, 204));
        {
            // Scoped to the show, so the watcher stops recording before the dialog is closed.
            ModalWatcher watcher;
            w->show();
            // The box may come after show returns, so the comparison is retried until it matches
            // or times out; the text keeps its "\n\r" order.
            QTRY_COMPARE(watcher.texts(),
                         QStringList{"Для подписки необходимо подключение к Internet. \n\r"
                                     "Подписаться Вы так же можете на сайте программы."});
            QCOMPARE(watcher.seen().value(0).caption, QStringLiteral("Information"));
        }
        // Offline, the browser is left empty.
        QVERIFY(w->findChild<QTextBrowser*>()->toPlainText().isEmpty());
        QCOMPARE(clippedWidgets(w.get()), QStringList{});
        saveShot(w.get(), "frmSubscrible");

        if (action == "close")
            w->close();
        else if (action == "escape")
            QTest::keyClick(w.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(w->findChild<QPushButton*>(action), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // A fresh Configuration read from the folder shows what was written to disk: either button
        // writes 1, while the title bar and Escape leave 0.
        QCOMPARE(Configuration(folder.path()).emailAtExit(), email);
    }

    void suggestionMail()
    {
        UrlCatcher shell;
        // proposeAddition needs no window; its only visible effect is one mailto URL handed to the
        // desktop.
        proposeAddition();
        QCOMPARE(shell.urls.size(), 1);
        const QUrl url = shell.urls[0];
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QString::fromUtf8(addresses::AuthorEmail));
        // Values are fully decoded, so the percent-encoding of the Cyrillic subject and body in
        // the URL does not affect the comparison.
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), "Это надо добавить");
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
                 "Было бы неплохо если бы в программе появилась информация о");
    }
};

TOLVEX_TEST_MAIN(TestAboutWindows)
#include "tst_aboutWindows.moc"
