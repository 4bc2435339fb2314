// Markup in a language file: captions, hints and messages holding tags, pictures of
// local files and links are shown as written, load nothing, open nothing, and a huge
// caption does not slow the start.
#include "TestSupport.h"
#include "core/app/LanguageKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace tolvex;
using namespace tolvex::test;

namespace
{

// What a label shows: its text as written, or the text of the markup it renders.
QString shown(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A language file giving `value` to every key; or the shipped English file with
// `value` given to the keys listed.
QByteArray languageFile(const QString& value, const QStringList& only)
{
    const QByteArray line = '=' + value.toUtf8() + "\r\n";
    if (!only.isEmpty()) {
        QFile shipped(QStringLiteral(TOLVEX_LANG_DIR "/english.lng"));
        if (!shipped.open(QIODevice::ReadOnly))
            return {};
        QByteArray file;
        for (const QByteArray& l : shipped.readAll().split('\n')) {
            const QByteArray key = l.left(l.indexOf('='));
            file += only.contains(QString::fromUtf8(key)) ? key + line : l + '\n';
        }
        return file;
    }
    QSet<QString> keys;
    for (const language::Target& t : language::formTargets())
        keys.insert(t.key);
    QByteArray file = "[Form]\r\n";
    for (const QString& key : std::as_const(keys))
        file += key.toUtf8() + line;
    file += "[Spisok_material]\r\n";
    for (int i = 0; i < language::materialCount; ++i)
        file += language::materialKey(i).toUtf8() + line;
    file += "[Message]\r\n";
    for (const language::Message& m : language::messages())
        file += language::messageKey(m.number).toUtf8() + line;
    return file;
}

qint64 startAndStop(const QStringList& args = {})
{
    QElapsedTimer clock;
    clock.start();
    RunningProgram program(args);
    const qint64 elapsed = clock.elapsed();
    program.stop();
    return elapsed;
}

} // namespace

class LiteralTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A start in English with the shipped file, for what "normal time" is.
        ProgramFolder folder;
        folder.addLanguageFiles();
        folder.write(QStringLiteral("tolvex.ini"), "[Language]\r\nrussian=0\r\nenglish=1\r\n");
        startAndStop();
        m_normalStart = startAndStop();
        QVERIFY(m_pictures.isValid());
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(QDir(m_pictures.path()).filePath(QStringLiteral("pic.png"))));
    }

    void shownAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("keys"); // the keys given the value; empty: all
        QTest::newRow("bold") << QStringLiteral("<b>Жирный</b> текст") << QStringList{};
        QTest::newRow("picture of a local file")
            << QStringLiteral("<img src=\"%PICTURES%/pic.png\">") << QStringList{};
        QTest::newRow("picture by a relative name")
            << QStringLiteral("<img src=\"pic.png\"> рядом") << QStringList{};
        QTest::newRow("picture of /dev/zero")
            << QStringLiteral("<img src=\"/dev/zero\">") << QStringList{};
        QTest::newRow("link") << QStringLiteral("<a href=\"x-foo:open\">ссылка</a>")
                              << QStringList{};
        QTest::newRow("10 MB caption")
            << QString(10 * 1000 * 1000, QChar('x')) << QStringList{QStringLiteral("LNG_98")};
    }
    void shownAsWritten()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, keys);
        value.replace(QStringLiteral("%PICTURES%"), m_pictures.path());
        const QString expected = value.left(4096); // a longer value is cut there

        ProgramFolder folder;
        folder.write(QStringLiteral("english.lng"), languageFile(value, keys));
        folder.write(QStringLiteral("tolvex.ini"), "[Language]\r\nrussian=0\r\nenglish=1\r\n");
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(m_pictures.path()); // where a relative picture name would be read
        FolderOpenWatch reads(m_pictures.path());
        QVERIFY(reads.isValid());
        UrlCatcher desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("x-foo"), &desktop, "open");

        QElapsedTimer clock;
        clock.start();
        RunningProgram program;
        const qint64 started = clock.elapsed();
        QVERIFY2(
            started < 2 * m_normalStart + 1000,
            qPrintable(QStringLiteral("%1 ms, normally %2 ms").arg(started).arg(m_normalStart)));

        // Every label given the value shows it as written.
        int labels = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->text() == expected) {
                    ++labels;
                    QVERIFY2(shown(label->text(), label->textFormat()) == expected,
                             qPrintable(window->objectName() + '/' + label->objectName()));
                }
        QVERIFY(labels > 0);

        // Every hint given the value shows it as written, also when it pops up.
        int hints = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const QString tip = w->toolTip();
                if (tip.isEmpty() || shown(tip, Qt::AutoText) != expected)
                    continue;
                ++hints;
                QToolTip::showText(QPoint(10, 10), tip, w);
                QToolTip::hideText();
            }
        QCOMPARE(hints > 0, keys.isEmpty());

        // A message from the file ("..." of the modules menu).
        if (keys.isEmpty()) {
            ModalWatcher watcher;
            auto* item = program.main()->findChild<QAction*>(QStringLiteral("N34"));
            QVERIFY(item);
            item->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(watcher.seen().size(), 1, 5000);
            QCOMPARE(shown(watcher.seen().first().text, watcher.seen().first().format), expected);
        }

        program.stop();
        QDir::setCurrent(previousFolder);
        QDesktopServices::unsetUrlHandler(QStringLiteral("x-foo"));
        QCOMPARE(reads.opened(), QStringList{});
        QCOMPARE(desktop.urls, QList<QUrl>{});
    }

private:
    QTemporaryDir m_pictures;
    qint64 m_normalStart = 0;
};

TOLVEX_TEST_MAIN(LiteralTexts)
#include "tst_literalTexts.moc"
