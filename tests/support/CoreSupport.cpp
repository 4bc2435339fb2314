/*
 * Implements the shared helpers. TestEnvironment fills the process environment and a temporary
 * root, choosing the locale from the test program's name. The other helpers wrap files and
 * external programs: runProgram is the single path through QProcess, run, pdfText and pdfInfo
 * build on it, and pdfInfo also parses pdfinfo's answer with regular expressions.
 */
#include "CoreSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tolvex::test
{

TestEnvironment::TestEnvironment(const char* programPath)
    : m_root(
          std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tolvex-test-XXXXXX")))
{
    // On failure no variable is set; missing() then carries the message, and the main macro
    // returns 1 before any application object exists.
    if (!m_root->isValid()) {
        m_missing = QStringLiteral("No temporary folder can be made in %1: %2")
                        .arg(QDir::tempPath(), m_root->errorString());
        return;
    }
    // baseName drops every suffix, so "tst_x_en" and "tst_x_en.exe" both select en_US.UTF-8.
    const QString name = QFileInfo(QString::fromLocal8Bit(programPath)).baseName();
    const QByteArray locale = name.endsWith(QLatin1String("_en")) ? "en_US.UTF-8" : "ru_RU.UTF-8";
    qputenv("LANG", locale);
    qputenv("LC_ALL", locale);
    // LANGUAGE would otherwise take precedence over LANG for translated messages.
    qunsetenv("LANGUAGE");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QDir root(m_root->path());
    for (const char* sub : {"runtime", "config", "program"})
        root.mkdir(QLatin1String(sub));
    // Owner-only access, as Qt warns about a runtime folder that others can open.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("TOLVEX_HOME", root.filePath(QStringLiteral("program")).toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
}

TestEnvironment::~TestEnvironment() = default;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure, not only a failed open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool haveProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

Finished runProgram(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    // On timeout, or when the program never starts, it is killed and reaped for up to a second.
    // The default Finished (false, -1, empty) comes back.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    // inTime is true here only for a normal exit, so a crash reads like a timeout.
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput())};
}

QString run(const QString& program, const QStringList& args, int timeoutMs)
{
    return runProgram(program, args, timeoutMs).output;
}

QString pdfText(const QString& pdf, int page)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"), 60000);
}

PdfInfo pdfInfo(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    PdfInfo info;
    info.text = run(QStringLiteral("pdfinfo"), {pdf});
    // Without a Pages line the capture is empty and toInt gives 0; pageSize stays invalid without
    // a size line.
    info.pages = pages.match(info.text).captured(1).toInt();
    const QRegularExpressionMatch m = size.match(info.text);
    if (m.hasMatch())
        info.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return info;
}

} // namespace tolvex::test
