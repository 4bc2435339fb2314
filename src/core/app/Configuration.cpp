#include "core/app/Configuration.h"

#include "core/app/ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <memory>
#include <utility>

namespace tolvex
{

namespace
{

const QString FileName = QStringLiteral("tolvex.ini");

// A save of the largest settings file takes well under a second; a copy that holds
// the lock longer than this has stopped (or died) inside its save.
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 15000;

// The owner's write mark counts too: a file or folder the user marked read-only is
// left alone even where the system would let the program write (as root).
bool markedWritable(const QFileInfo& info)
{
    return info.isWritable() && info.permission(QFile::WriteOwner);
}

bool folderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !markedWritable(info))
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tolvex-XXXXXX")));
    return probe.open();
}

// Waits for the lock a short time, asking often: the other copy holds it only for the
// moment of one save.
bool takeLock(QLockFile& lock)
{
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.hasExpired(LockWaitMs))
            return false;
        QThread::msleep(10);
    }
    return true;
}

std::unique_ptr<Configuration>& programConfiguration()
{
    static std::unique_ptr<Configuration> configuration;
    return configuration;
}

} // namespace

Configuration::Configuration(const QString& folder)
{
    const QString local = QDir(folder).filePath(FileName);
    const QFileInfo localInfo(local);
    const bool localUsable =
        folderWritable(folder) &&
        (!localInfo.exists() || (localInfo.isFile() && markedWritable(localInfo)));
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (localUsable || user.isEmpty()) {
        m_path = local;
    } else {
        // An installed program: settings live in the user's folder, starting from the
        // file shipped beside the program when there is one.
        m_path = QDir(user).filePath(FileName);
        if (!QFileInfo::exists(m_path) && localInfo.isFile()) {
            QDir().mkpath(user);
            QFile::copy(local, m_path);
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    m_file = PrivateProfile(m_path);
}

Configuration& Configuration::program()
{
    if (!programConfiguration())
        reloadProgram();
    return *programConfiguration();
}

void Configuration::reloadProgram()
{
    // An installed program never writes beside its executable, even where it could
    // (run as root, or installed into a prefix the user owns).
    const QString folder = isInstalledProgram()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                               : programFolder();
    programConfiguration() = std::make_unique<Configuration>(folder);
}

bool Configuration::isChecked(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n == 1;
}

Configuration::Startup Configuration::readStartup() const
{
    Startup s;
    s.fileExisted = m_file.exists() && !m_file.unreadable();
    if (!s.fileExisted)
        return s;
    s.material = m_file.value(QStringLiteral("Preferens"), QStringLiteral("Spisok_material"),
                              QStringLiteral(" "));
    // Only a key that is present decides; without it the item keeps its built-in mark.
    const QString section = QStringLiteral("Language");
    for (const auto& [key, mark] : {std::pair{QStringLiteral("russian"), &s.russian},
                                    std::pair{QStringLiteral("english"), &s.english}})
        if (m_file.contains(section, key)) {
            *mark = isChecked(m_file.value(section, key));
            s.languageSaved = true;
        }
    return s;
}

bool Configuration::save(std::initializer_list<Entry> entries)
{
    // A file that already holds these values is left as it is: no lock, no write (a
    // start that restores the saved material, say, does not rewrite the file).
    if (const PrivateProfile now(m_path); !now.unreadable() && holdsAll(now, entries)) {
        m_file = now;
        return true;
    }
    // One copy of the program at a time reads, changes and replaces the file: two
    // copies saving at once would each write back what they read, without the other's
    // change. A lock left by a copy that died is taken over.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    // A folder where no lock file can be made is left to the save to report.
    if (!takeLock(lock) && lock.error() == QLockFile::LockFailedError) {
        remember(Failure::Busy, {}, entries);
        return false;
    }
    // The file as it is now: what changed since the start stays.
    PrivateProfile file(m_path);
    if (file.tooLarge()) {
        remember(Failure::TooLarge, {}, entries);
        return false;
    }
    if (file.unreadable()) { // overwriting it would lose what it holds
        remember(Failure::Unreadable, {}, entries);
        return false;
    }
    for (const Entry& e : entries)
        file.setValue(e.section, e.key, e.value);
    QString why;
    if (!file.save(m_path, &why)) {
        remember(Failure::NotWritten, why, entries);
        return false;
    }
    m_file = file; // what the file holds now
    return true;
}

bool Configuration::holdsAll(const PrivateProfile& file, std::initializer_list<Entry> entries)
{
    return std::all_of(entries.begin(), entries.end(), [&file](const Entry& e) {
        return file.contains(e.section, e.key) && file.value(e.section, e.key) == e.value;
    });
}

void Configuration::remember(Failure failure, const QString& detail,
                             std::initializer_list<Entry> entries)
{
    m_failure = failure;
    m_failureDetail = detail;
    // This run goes on with the user's choices, kept in memory.
    if (m_file.unreadable())
        m_file = PrivateProfile::fromBytes({});
    for (const Entry& e : entries)
        m_file.setValue(e.section, e.key, e.value);
}

bool Configuration::writeMaterial(const QString& text)
{
    return save({{QStringLiteral("Preferens"), QStringLiteral("Spisok_material"), text}});
}

bool Configuration::writeLanguage(bool russian)
{
    const QString section = QStringLiteral("Language");
    if (russian)
        return save({{section, QStringLiteral("Russian"), QStringLiteral("1")},
                     {section, QStringLiteral("English"), QStringLiteral("0")}});
    return save({{section, QStringLiteral("russian"), QStringLiteral("0")},
                 {section, QStringLiteral("english"), QStringLiteral("1")}});
}

QString Configuration::initialiseEmail()
{
    const QString value = m_file.value(QStringLiteral("Network"), QStringLiteral("Email"));
    if (!value.isEmpty())
        return value;
    save({{QStringLiteral("Network"), QStringLiteral("Email"), QStringLiteral("0")}});
    return QStringLiteral("0");
}

QString Configuration::emailAtExit() const
{
    return m_file.value(QStringLiteral("Network"), QStringLiteral("Email"), QStringLiteral(" "));
}

bool Configuration::writeEmailAnswered()
{
    return save({{QStringLiteral("Network"), QStringLiteral("Email"), QStringLiteral("1")}});
}

QString Configuration::takeFailureNotice()
{
    if (m_failure == Failure::None || m_told)
        return {};
    m_told = true;
    const Startup marks = readStartup();
    const bool english = marks.english && !marks.russian;
    const QString path = QDir::toNativeSeparators(m_path);
    QString why;
    switch (m_failure) {
    case Failure::TooLarge:
        why = english ? QStringLiteral("the file is larger than 16 MB")
                      : QStringLiteral("файл больше 16 МБ");
        break;
    case Failure::Unreadable:
        why = english ? QStringLiteral("the file cannot be read")
                      : QStringLiteral("файл не читается");
        break;
    case Failure::Busy:
        why = english ? QStringLiteral("another copy of the program is saving it")
                      : QStringLiteral("его сохраняет другая копия программы");
        break;
    case Failure::NotWritten:
    case Failure::None:
        why = m_failureDetail;
        break;
    }
    if (english)
        return QStringLiteral("The settings could not be saved to %1 (%2). Your choices apply "
                              "until the program is closed.")
            .arg(path, why);
    return QStringLiteral("Не удалось сохранить настройки в файл %1 (%2). Сделанный выбор "
                          "действует до закрытия программы.")
        .arg(path, why);
}

} // namespace tolvex
