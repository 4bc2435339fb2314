// The subscription page as a hostile or broken server may send it, from a server in
// this process on the loopback interface: the dialog stays responsive and small,
// reads nothing local, tells the user when the page cannot be shown, and hands only
// web links to the desktop.
#include "ModuleTestSupport.h"

#include "core/app/LanguageState.h"
#include "ui/modules/ModuleWindows.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <unistd.h>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// The notice shown instead of a page that cannot be shown; pages compares the view's whole text
// with it.
const QString Unavailable = QStringLiteral("Страницу подписки не удалось показать. "
                                           "Подписаться Вы так же можете на сайте программы.");
// Shown while the page loads; visit treats the view as settled only once its text is neither empty
// nor this.
const QString Loading = QStringLiteral("Загрузка страницы подписки…");

// An HTTP server for the test's pages: a fixed body, a body of a declared length sent
// as fast as it is read, or an endless chunked body.
class PageServer : public QObject
{
public:
    // Fixed sends its body with its length; Huge declares 52428800 bytes (50 MiB) and streams
    // filler; Endless streams chunks without end.
    enum class Kind { Fixed, Huge, Endless };
    struct Page {
        Kind kind = Kind::Fixed;
        QByteArray body;
        QByteArray type = "text/html; charset=utf-8";
    };

    PageServer()
    {
        // Listens on a free port of the loopback address; url reads that port back.
        m_server.listen(QHostAddress::LocalHost);
        // One signal can stand for several connections, so every pending one is served.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QUrl url(const QString& path) const
    {
        // path is appended directly, so it must begin with '/'; an empty path gives the server
        // root without a trailing slash, which links uses to build expected addresses.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void add(const QString& path, const Page& page) { m_pages.insert(path, page); }
    // The path of each request in arrival order, 404s included.
    QStringList requests;
    qint64 sent = 0; // body bytes of the streamed pages

private:
    void serve(QTcpSocket* socket)
    {
        // The buffer is shared with the lambda so bytes arriving over several reads collect until
        // the blank line that ends the headers.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            // The path is the second space-separated word of the request line. The buffer is
            // cleared so the next request on the same connection starts afresh.
            const QString path = QString::fromLatin1(request->split(' ').value(1));
            request->clear();
            requests << path;
            const auto page = m_pages.constFind(path);
            if (page == m_pages.constEnd()) {
                // Unknown paths get an empty 404 and the connection stays open.
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                return;
            }
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + page->type + "\r\n";
            if (page->kind == Kind::Fixed) {
                socket->write(head + "Content-Length: " + QByteArray::number(page->body.size()) +
                              "\r\n\r\n" + page->body);
                return;
            }
            head += page->kind == Kind::Huge ? "Content-Length: 52428800\r\n\r\n"
                                             : "Transfer-Encoding: chunked\r\n\r\n";
            socket->write(head);
            stream(socket, page->kind);
        });
    }

    // Keeps a little more than 256 KiB on the way, as long as the client reads.
    void stream(QTcpSocket* socket, Kind kind)
    {
        // Each piece is exactly 16 KiB: 3 bytes of "<p>", 16376 of 'x' and 5 of "</p>\n" make
        // 16384.
        const QByteArray piece = QByteArray("<p>") + QByteArray(16 * 1024 - 8, 'x') + "</p>\n";
        // left is shared so the remaining count survives from one bytesWritten call to the next;
        // only Huge uses it.
        auto more = [this, socket, kind, piece, left = std::make_shared<qint64>(52428800)] {
            // Writing stops once 256 KiB are buffered and resumes on bytesWritten, so data goes
            // out only as fast as the client reads it. A dropped connection ends the loop.
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 256 * 1024) {
                if (kind == Kind::Huge) {
                    if (*left <= 0)
                        return;
                    // left(*left) shortens the final piece so the body stops at exactly the
                    // declared length.
                    const QByteArray part = piece.left(*left);
                    *left -= part.size();
                    socket->write(part);
                    sent += part.size();
                } else {
                    // Each chunk is its size in hex, CRLF, the data and CRLF; the closing
                    // zero-size chunk is never sent.
                    socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
                    sent += piece.size();
                }
            }
        };
        // The socket is the context object, so the connection ends when the socket is deleted.
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // The first call fills the buffer; later calls come from bytesWritten.
        more();
    }

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
};

// Encodes a solid blue picture of the given size as PNG bytes, for the local picture file and the
// served logo.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the number of resident pages, and times the page size that
    // gives bytes. An unreadable file gives 0.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The subscription dialog, online, showing the page at `address`; waits until the page
// or the notice is there, measuring the longest pause of the event loop and the most
// memory taken meanwhile.
struct Visit {
    std::unique_ptr<QWidget> dialog;
    QTextBrowser* view = nullptr;
    qint64 longestPauseMs = 0;
    qint64 memoryGrowth = 0;
    bool settled = false;
};

Visit visit(const QUrl& address)
{
    // Static, so the directory and language outlive every dialog and are shared by all visits.
    static StubWindowDirectory windows;
    static LanguageState language;
    // Online, so the dialog loads the page from the address given to setSubscriptionPage instead
    // of showing the offline box.
    setModulesOnlineTest([] { return true; });
    setSubscriptionPage(address);
    Visit v;
    v.dialog.reset(createFrmSubscrible({windows, language}));
    v.view = v.dialog->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
    const qint64 before = residentBytes();
    qint64 peak = before;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer tick;
    // Each tick records the time since the previous tick, so a blocked event loop shows as a long
    // pause; peak memory is sampled on the same tick.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        v.longestPauseMs = std::max(v.longestPauseMs, sinceTick.restart());
        peak = std::max(peak, residentBytes());
    });
    tick.start(10);
    v.dialog->show();
    QElapsedTimer waited;
    waited.start();
    // The page's own time limit is 20 s.
    while (!v.settled && waited.elapsed() < 30000) {
        // Waiting runs the event loop so the page, the ticks and the server all make progress; the
        // 30 s limit leaves room past the page's 20 s.
        QTest::qWait(20);
        v.settled = !v.view->toPlainText().isEmpty() && v.view->toPlainText() != Loading;
    }
    QTest::qWait(200); // its pictures come
    v.view->grab();    // and everything is laid out and painted
    // The stretch since the last tick, which covers the grab, counts as a pause too.
    v.longestPauseMs = std::max(v.longestPauseMs, sinceTick.elapsed());
    v.memoryGrowth = peak - before;
    return v;
}

} // namespace

class TestSubscriptionPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // m_pictures is a temporary folder holding a real pic.png, so a page that tried to read it
        // locally would be caught.
        QVERIFY(m_pictures.isValid());
        QFile picture(m_pictures.filePath(QStringLiteral("pic.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(png(QSize(200, 150)));
        // Fonts and the network are made ready once, outside any measured visit.
        PageServer server;
        server.add(QStringLiteral("/"), {PageServer::Kind::Fixed, "<p>warm</p>"});
        QVERIFY(visit(server.url(QStringLiteral("/"))).settled);
    }
    void cleanupTestCase() { setModulesOnlineTest({}); }

    void pages_data()
    {
        // fromServer: a picture the page asks the server for
        addColumns<int, QByteArray, bool, QString>({"kind", "body", "shown", "fromServer"});

        // Names a local file in several ways: device paths, absolute file URLs, a relative name
        // and a file link. PICTURES is replaced by the temporary folder's path.
        const QByteArray local =
            "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">"
            "<img src=\"PICTURES/pic.png\"><img src=\"file://PICTURES/pic.png\">"
            "<img src=\"pic.png\"><a href=\"file:///etc/passwd\">x</a>";
        // The relative logo.png resolves against the page's address to /news/logo.png, and the
        // server must be asked for it.
        QTest::newRow("a subscription form")
            << int(PageServer::Kind::Fixed)
            << QByteArray("<h3>Новости</h3><p>Адрес: <input name=e></p><img src=\"logo.png\">")
            << true << "/news/logo.png";
        // The /dev/zero picture must come back to the server as a request path instead of being
        // read from the disk.
        QTest::newRow("pictures and a link of local files")
            << int(PageServer::Kind::Fixed) << local << true << "/dev/zero";
        // Both streamed bodies must be cut off: the notice is shown and the server sends less than
        // 16 MiB.
        QTest::newRow("50 MB with its length declared")
            << int(PageServer::Kind::Huge) << QByteArray() << false << QString();
        QTest::newRow("an endless chunked body")
            << int(PageServer::Kind::Endless) << QByteArray() << false << QString();
        // Deep nesting must end in the notice too, within the same pause and memory limits.
        QTest::newRow("60 000 nested divs")
            << int(PageServer::Kind::Fixed)
            << QByteArray("<div>").repeated(60000) + "x" + QByteArray("</div>").repeated(60000)
            << false << QString();
        // -1 adds no page, so the server answers 404.
        QTest::newRow("no page there") << -1 << QByteArray() << false << QString();
    }
    void pages()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        QFETCH(QString, fromServer);
        PageServer server;
        if (kind >= 0)
            server.add(
                QStringLiteral("/news/form.html"),
                {PageServer::Kind(kind), body.replace("PICTURES", m_pictures.path().toUtf8())});
        // The logo is served in every row, so the form's relative picture can be found.
        server.add(QStringLiteral("/news/logo.png"),
                   {PageServer::Kind::Fixed, png({40, 30}), "image/png"});
        const QString folder = QDir::currentPath();
        // With the pictures folder as the current directory, a relative name read locally would
        // open pic.png there, and the watch would catch it.
        QDir::setCurrent(m_pictures.path()); // where a relative name would be read
        FolderOpenWatch reads(m_pictures.path());
        QVERIFY(reads.isValid());
        UrlCatcher desktop;

        const Visit v = visit(server.url(QStringLiteral("/news/form.html")));
        // Restored before any check can return from the test.
        QDir::setCurrent(folder);
        QVERIFY(v.settled);
        saveShot(v.dialog.get(), QStringLiteral("frmSubscrible-") + QTest::currentDataTag());
        // The event loop must never stall for a second or more.
        QVERIFY2(v.longestPauseMs < 1000, qPrintable(QString::number(v.longestPauseMs)));
        QVERIFY2(v.memoryGrowth < 100 * 1024 * 1024,
                 qPrintable(QString::number(v.memoryGrowth / 1024 / 1024) + " MB"));
        QVERIFY2(server.sent < 16 * 1024 * 1024, qPrintable(QString::number(server.sent)));
        // The notice appears exactly when the row does not expect the page to be shown.
        QCOMPARE(v.view->toPlainText() == Unavailable, !shown);
        // Nothing in the pictures folder was opened.
        QCOMPARE(reads.opened(), QStringList{});
        // Loading the page hands nothing to the desktop.
        QCOMPARE(desktop.urls, QList<QUrl>{});
        if (!fromServer.isEmpty())
            QVERIFY2(server.requests.contains(fromServer), qPrintable(server.requests.join(' ')));
        if (fromServer == QStringLiteral("/news/logo.png")) {
            // The picture came from the page's address and is shown.
            const QVariant logo = v.view->document()->resource(
                QTextDocument::ImageResource, server.url(QStringLiteral("/news/logo.png")));
            QCOMPARE(logo.value<QImage>().size(), QSize(40, 30));
        }
    }

    void links_data()
    {
        // opened: what reaches the desktop; "" for nothing
        addColumns<QString, QString>({"href", "opened"});
        // opened uses "PAGE/" for the server's root; links puts the real address in its place.
        QTest::newRow("web address") << "https://example.org/news"
                                     << "https://example.org/news";
        QTest::newRow("relative address") << "confirm.html?e=1"
                                          << "PAGE/news/confirm.html?e=1";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        // A path that starts with '/' resolves against the page's server, so it becomes a web
        // link, not a file.
        QTest::newRow("relative file name") << "/etc/passwd"
                                            << "PAGE/etc/passwd";
        QTest::newRow("network share") << "smb://server/share"
                                       << "";
        QTest::newRow("own scheme") << "x-foo:run"
                                    << "";
        QTest::newRow("mail") << "mailto:someone@example.org"
                              << "";
    }
    void links()
    {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        PageServer server;
        server.add(QStringLiteral("/news/form.html"),
                   {PageServer::Kind::Fixed, "<p><a href=\"" + href.toUtf8() + "\">link</a></p>"});
        UrlCatcher desktop;
        // These schemes are routed to the catcher, so any hand-over of them would be recorded as
        // well.
        const QStringList others{"file", "smb", "x-foo"};
        for (const QString& scheme : others)
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        const Visit v = visit(server.url(QStringLiteral("/news/form.html")));
        QVERIFY(v.settled);

        // A click on the link's word.
        QTextCursor link(v.view->document());
        // Position 2 lies inside the word "link", the first text in the document.
        link.setPosition(2);
        QVERIFY(link.charFormat().isAnchor());
        QTest::mouseClick(v.view->viewport(), Qt::LeftButton, {},
                          v.view->cursorRect(link).center());
        // The handlers are removed before the comparison, so a failing QCOMPARE leaves none
        // behind.
        for (const QString& scheme : others)
            QDesktopServices::unsetUrlHandler(scheme);
        const QString page = server.url(QString()).toString();
        QCOMPARE(desktop.urls,
                 opened.isEmpty()
                     ? QList<QUrl>{}
                     : QList<QUrl>{QUrl(opened.replace(QStringLiteral("PAGE/"), page + '/'))});
    }

private:
    QTemporaryDir m_pictures;
};

TOLVEX_TEST_MAIN(TestSubscriptionPage)
#include "tst_subscriptionPage.moc"
