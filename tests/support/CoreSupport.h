#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

// Support that every test can link, window tests and core tests alike: the process
// environment a test program runs in, files, other programs, printed PDF files.
namespace tolvex::test
{

// The environment a test program needs, set before its application object exists so
// that the program does not depend on how it was started (by ctest, by hand, alone):
// the locale (Russian unless the program's name ends in "_en"), the offscreen
// platform, a private runtime folder, a private user settings folder and a temporary
// program folder, so that no setting is ever written beside the test program. A test
// function that hangs is stopped after a minute.
class TestEnvironment
{
public:
    explicit TestEnvironment(const char* programPath);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;
    // The message naming what is missing; empty when the program can run.
    QString missing() const { return m_missing; }

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_missing;
};

// The bytes of a file (empty when it cannot be read) and writing them.
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// Whether a program is found on PATH.
bool haveProgram(const QString& program);
// A program run to its end: whether it ended within the time, its exit code and output.
struct Finished {
    bool inTime = false;
    int exitCode = -1;
    QString output;
};
Finished runProgram(const QString& program, const QStringList& args, int timeoutMs = 30000);
// The standard output of a program run to its end within `timeoutMs` (empty when it
// cannot start or does not finish in time; then it is stopped).
QString run(const QString& program, const QStringList& args, int timeoutMs = 30000);
// The text of a PDF file in its printed layout (pdftotext -layout): the whole file, or
// only its page `page` (counted from 1).
QString pdfText(const QString& pdf, int page = 0);
// What pdfinfo tells of a PDF file: its pages and their size in points (none when it
// cannot be read), and its whole answer for a failure message.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;
    QString text;
};
PdfInfo pdfInfo(const QString& pdf);

// Declares the columns of a data table at once: their types in order, then their names.
template <typename... Types> void addColumns(const std::array<const char*, sizeof...(Types)>& names)
{
    std::size_t i = 0;
    (QTest::addColumn<Types>(names[i++]), ...);
}

// The heading every calculator report opens with, its blank line included.
inline const QString ReportHeading =
    QStringLiteral("Расчетные данные и результат расчета: \r\n\r\n");

} // namespace tolvex::test

// Skips the running test function (only it) when a program it needs is not installed.
#define TOLVEX_NEEDS_PROGRAM(program)                                                              \
    do {                                                                                           \
        if (!tolvex::test::haveProgram(QStringLiteral(program)))                                   \
            QSKIP(program " is not installed (poppler-utils)");                                    \
    } while (false)

// A test program's main function `name`: the test environment, then the application object
// of type App, then `prepare` (a statement), then the tests of TestObject.
#define TOLVEX_TEST_MAIN_FUNCTION(name, App, prepare, TestObject)                                  \
    int name(int argc, char* argv[])                                                               \
    {                                                                                              \
        tolvex::test::TestEnvironment environment(argv[0]);                                        \
        if (!environment.missing().isEmpty()) {                                                    \
            qCritical("%s", qPrintable(environment.missing()));                                    \
            return 1;                                                                              \
        }                                                                                          \
        App app(argc, argv);                                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        prepare;                                                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// A test's main().
#define TOLVEX_TEST_MAIN_WITH(App, prepare, TestObject)                                            \
    TOLVEX_TEST_MAIN_FUNCTION(main, App, prepare, TestObject)

// A core test's main().
#define TOLVEX_TEST_GUILESS_MAIN(TestObject)                                                       \
    TOLVEX_TEST_MAIN_WITH(QCoreApplication, (void)0, TestObject)
