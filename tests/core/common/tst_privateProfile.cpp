/*
 * Tests PrivateProfile, which reads and writes key=value entries in INI-style files, and
 * Configuration, which keeps the program's tolvex.ini on top of it. Slots write raw bytes into
 * files in the shared temporary folder, call readString or writeString, and read the raw bytes
 * back to check that a write touches only its own line. Section and key names match in any case,
 * Cyrillic included, and the first match wins. Windows-1251 and UTF-8 are both read, and a write
 * keeps the file's encoding unless a character doesn't fit it. The Configuration slots cover
 * start-up language marks and saves that cannot go beside the program.
 */
#include "CoreSupport.h"
#include "core/app/Configuration.h"
#include "core/common/PrivateProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace tolvex;
using tolvex::test::addColumns;

class PrivateProfileTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read(const QString& file)
    {
        QFile f(file);
        // A file that can't be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void reading_data()
    {
        addColumns<QByteArray, QString, QString, QString>(
            {"content", "section", "key", "expected"});
        const QByteArray base = "[Preferens]\r\nSpisok_material=Медь - 8,96\r\n[Language]\r\n"
                                "russian=1\r\nEnglish=0\r\n";
        QTest::newRow("plain") << base << "Preferens"
                               << "Spisok_material"
                               << "Медь - 8,96";
        QTest::newRow("key case") << base << "LANGUAGE"
                                  << "Russian"
                                  << "1";
        QTest::newRow("missing key") << base << "Language"
                                     << "deutsch"
                                     << "<none>";
        QTest::newRow("missing section") << base << "Network"
                                         << "Email"
                                         << "<none>";
        // The keys differ only in case, and the first line's value is returned.
        QTest::newRow("first key wins") << QByteArray("[a]\nk=1\nK=2\n") << "a"
                                        << "k"
                                        << "1";
        // With [a] and then [A], only the first section is searched, so m under the second gives
        // the default: repeated sections don't merge.
        QTest::newRow("first section wins") << QByteArray("[a]\nk=1\n[A]\nk=2\nm=3\n") << "a"
                                            << "m"
                                            << "<none>";
        QTest::newRow("Cyrillic names fold") << QByteArray("[Раздел]\nКЛЮЧ=да\n") << "раздел"
                                             << "ключ"
                                             << "да";
        // The value is in the single-byte code page and must read as the same text as in the plain
        // row.
        QTest::newRow("windows-1251")
            << QByteArray("[Preferens]\r\nSpisok_material=\xcc\xe5\xe4\xfc - 8,96\r\n")
            << "Preferens"
            << "Spisok_material"
            << "Медь - 8,96";
        // A UTF-8 byte-order mark at the start of the file is skipped. Inside a line, as in the
        // next row, it stays part of the key, so that line doesn't match and k=w is read.
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF[s]\nk=v\n") << "s"
                                   << "k"
                                   << "v";
        QTest::newRow("a mark inside is text") << QByteArray("[s]\n\xEF\xBB\xBFk=v\nk=w\n") << "s"
                                               << "k"
                                               << "w";
        // A line with no '=' is skipped, not taken as the end of the section.
        QTest::newRow("line without equals") << QByteArray("[s]\njunk\nk=v\n") << "s"
                                             << "k"
                                             << "v";
        // The entry splits at its first '='; the rest is the value.
        QTest::newRow("value with equals") << QByteArray("[s]\nk=a=b\n") << "s"
                                           << "k"
                                           << "a=b";
        // The surrounding quotes are removed and the blanks inside them are kept.
        QTest::newRow("quoted value") << QByteArray("[s]\nk=\" x \"\n") << "s"
                                      << "k"
                                      << " x ";
        // The explicit length of 9 keeps the embedded NUL; such bytes must simply yield no entry.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01]=\x02\n", 9) << "s"
                                        << "k"
                                        << "<none>";
        QTest::newRow("empty") << QByteArray() << "s"
                               << "k"
                               << "<none>";
        // Lines of more than 4 KiB, read as far as their key until their value is asked for.
        const QByteArray x(5000, 'x');
        // Blanks around the name are trimmed and the name matches in any case even on a 5000-byte
        // line; the quotes are removed and the blank after them is ignored.
        QTest::newRow("long entry") << "[s]\n  Ключ  = \"" + x + "\" \n"
                                    << "s"
                                    << "ключ" << QString::fromLatin1(x);
        QTest::newRow("long entry, Windows-1251")
            << "[s]\n\xea=\xcc" + x + "\n"
            << "s"
            << "к" << QStringLiteral("М") + QString::fromLatin1(x);
        // A section header may hold '=' and exceed 4 KiB without being taken for an entry.
        QTest::newRow("long section line holding '='") << "[s=" + x + "]\nk=1\n"
                                                       << "s=" + QString::fromLatin1(x) << "k"
                                                       << "1";
        // A line starting with ';' is a comment even when it holds k=, so the later entry is the
        // one read.
        QTest::newRow("long entry after a long comment") << "[s]\n;k=" + x + "\nk=" + x + "\n"
                                                         << "s"
                                                         << "k" << QString::fromLatin1(x);
        // The key of this line is empty after trimming, so it doesn't match k.
        QTest::newRow("long line without a key") << "[s]\n =" + x + "\nk=v\n"
                                                 << "s"
                                                 << "k"
                                                 << "v";
    }
    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString file = path("read.ini");
        // write truncates, so each row starts from its own content alone.
        write(file, content);
        QCOMPARE(PrivateProfile::readString(file, section, key, QStringLiteral("<none>")),
                 expected);
    }

    // Files made on Windows hold the Windows-1251 code page: every byte of it reads as
    // the character of the code page's table and is written back as that byte.
    void windows1251CodePage_data()
    {
        // Each row pairs a run of bytes with the text expected from them, in the same order, so a
        // failing row points at the position that differs.
        addColumns<QByteArray, QString>({"bytes", "text"});
        QTest::newRow("0x80-0x8F") << QByteArray("\x80\x81\x82\x83\x84\x85\x86\x87"
                                                 "\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f")
                                   << QString::fromUtf8("ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ");
        // 0x98 has no character.
        QTest::newRow("0x90-0x9F") << QByteArray("\x90\x91\x92\x93\x94\x95\x96\x97"
                                                 "\x99\x9a\x9b\x9c\x9d\x9e\x9f")
                                   << QString::fromUtf8("ђ‘’“”•–—™љ›њќћџ");
        // 0xA0 is the no-break space, 0xAD the soft hyphen.
        QTest::newRow("0xA0-0xAF") << QByteArray("\xa0\xa1\xa2\xa3\xa4\xa5\xa6\xa7"
                                                 "\xa8\xa9\xaa\xab\xac\xad\xae\xaf")
                                   << QString::fromUtf8("\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї");
        QTest::newRow("0xB0-0xBF") << QByteArray("\xb0\xb1\xb2\xb3\xb4\xb5\xb6\xb7"
                                                 "\xb8\xb9\xba\xbb\xbc\xbd\xbe\xbf")
                                   << QString::fromUtf8("°±Ііґµ¶·ё№є»јЅѕї");
        QTest::newRow("0xC0-0xDF") << QByteArray("\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7"
                                                 "\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf"
                                                 "\xd0\xd1\xd2\xd3\xd4\xd5\xd6\xd7"
                                                 "\xd8\xd9\xda\xdb\xdc\xdd\xde\xdf")
                                   << QString::fromUtf8("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        QTest::newRow("0xE0-0xFF") << QByteArray("\xe0\xe1\xe2\xe3\xe4\xe5\xe6\xe7"
                                                 "\xe8\xe9\xea\xeb\xec\xed\xee\xef"
                                                 "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf7"
                                                 "\xf8\xf9\xfa\xfb\xfc\xfd\xfe\xff")
                                   << QString::fromUtf8("абвгдежзийклмнопрстуфхцчшщъыьэюя");
        // ASCII bytes, '=' included, read and write back as themselves.
        QTest::newRow("ASCII stays")
            << QByteArray("Steel 45, d=10 mm; ~!") << "Steel 45, d=10 mm; ~!";
    }
    void windows1251CodePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString file = path("cp1251.ini");
        // Marks around the value keep the no-break space off its ends.
        write(file, "[s]\r\nk=<" + bytes + ">\r\n");
        QCOMPARE(PrivateProfile::readString(file, "s", "k"), "<" + text + ">");
        // The file already holds Windows-1251 bytes, so the new line m must be written in
        // Windows-1251 too. It is appended inside section s with the file's CRLF end.
        QVERIFY(PrivateProfile::writeString(file, "s", "m", "(" + text + ")"));
        QCOMPARE(read(file), "[s]\r\nk=<" + bytes + ">\r\nm=(" + bytes + ")\r\n");
    }

    void writeKeepsOtherLines()
    {
        // Three writes in turn. An existing key matched in another case is rewritten, with the key
        // spelled as passed. A new key goes after the section's last entry, ahead of its blank
        // line. A new section is appended at the end after a blank line. The comment and [Other]
        // stay byte for byte, and the header keeps its spelling.
        const QString file = path("keep.ini");
        write(file, "; comment\r\n[Language]\r\nRussian=1\r\nEnglish=0\r\n\r\n[Other]\r\nx=y\r\n");
        QVERIFY(PrivateProfile::writeString(file, "language", "russian", "0"));
        QVERIFY(PrivateProfile::writeString(file, "Language", "Extra", "z"));
        QVERIFY(PrivateProfile::writeString(file, "Network", "Email", "0"));
        QCOMPARE(read(file), QByteArray("; comment\r\n[Language]\r\nrussian=0\r\nEnglish=0\r\n"
                                        "Extra=z\r\n\r\n[Other]\r\nx=y\r\n\r\n[Network]\r\n"
                                        "Email=0\r\n"));
    }

    void writeCreatesFile()
    {
        // The sub folder doesn't exist yet. writeString creates it and the file, and uses CRLF
        // ends when there is no file to follow.
        const QString file = path("sub/new.ini");
        QVERIFY(PrivateProfile::writeString(file, "Network", "Email", "0"));
        QCOMPARE(read(file), QByteArray("[Network]\r\nEmail=0\r\n"));
    }

    // A write changes its own line (or adds one, with its section header) and leaves
    // every other byte: encoding, byte-order mark, line ends, comments, repeats.
    void writeChangesOnlyItsLine_data()
    {
        // before is the raw file; after is the exact bytes expected once the single write is done.
        addColumns<QByteArray, QString, QString, QString, QByteArray>(
            {"before", "section", "key", "value", "after"});
        QTest::newRow("windows-1251 stays windows-1251")
            << QByteArray("[Preferens]\r\nSpisok_material=\xcc\xe5\xe4\xfc - 8,96\r\n")
            << "Preferens"
            << "Spisok_material"
            << "Олово - 7,3"
            << QByteArray("[Preferens]\r\nSpisok_material=\xce\xeb\xee\xe2\xee - 7,3\r\n");
        QTest::newRow("utf-8 with byte-order mark, LF")
            << QByteArray("\xEF\xBB\xBF; мой файл\n[Language]\nrussian=1\n") << "Language"
            << "english"
            << "0" << QByteArray("\xEF\xBB\xBF; мой файл\n[Language]\nrussian=1\nenglish=0\n");
        // The last section has no final line end. The row expects the file's first line end, a
        // lone CR, both to close y=2 and after the new z=3.
        QTest::newRow("mixed line ends, no final one")
            << QByteArray("[a]\rx=1\r\n[b]\ny=2") << "b"
            << "z"
            << "3" << QByteArray("[a]\rx=1\r\n[b]\ny=2\rz=3\r");
        // Only the first matching line of the first matching section changes; the later key and
        // the later section keep their values.
        QTest::newRow("section twice, key twice")
            << QByteArray("[Network]\r\nEmail=5\r\nemail=6\r\n[network]\r\nEmail=7\r\n")
            << "Network"
            << "Email"
            << "1" << QByteArray("[Network]\r\nEmail=1\r\nemail=6\r\n[network]\r\nEmail=7\r\n");
        // The new key goes directly after the section's last non-blank line, ahead of the blank
        // lines, and the comment holding keep=me is not taken for a key.
        QTest::newRow("foreign sections and comments")
            << QByteArray("[Other]\r\n; keep=me\r\nx = \"q\"\r\n\r\n\r\n[Preferens]\r\n"
                          "; note\r\n")
            << "Other"
            << "y"
            << "2"
            << QByteArray("[Other]\r\n; keep=me\r\nx = \"q\"\r\ny=2\r\n\r\n\r\n[Preferens]\r\n"
                          "; note\r\n");
        // Bytes valid in neither encoding stay as they are. A CRLF closes the last line, and a
        // blank line comes before the new section. The lengths 8 and 32 keep the embedded NUL.
        QTest::newRow("invalid utf-8 junk, new section")
            << QByteArray("\xff\xfe\x00junk\x80", 8) << "Network"
            << "Email"
            << "0" << QByteArray("\xff\xfe\x00junk\x80\r\n\r\n[Network]\r\nEmail=0\r\n", 32);
        // The value needs characters Windows-1251 lacks, so the whole file is rewritten in UTF-8
        // and the existing value is converted along with it.
        QTest::newRow("a character windows-1251 lacks turns the file to utf-8")
            << QByteArray("[s]\r\nk=\xcc\xe5\xe4\xfc\r\n") << "s"
            << "m"
            << "€ ≈ 1" << QByteArray("[s]\r\nk=Медь\r\nm=€ ≈ 1\r\n");
        // A section name Windows-1251 lacks turns the file to UTF-8 even though the value fits;
        // the file's LF ends are kept.
        QTest::newRow("a new section windows-1251 lacks, a value it has")
            << QByteArray("k=\xcc\xe5\xe4\xfc\n") << "≈"
            << "k"
            << "Олово" << QByteArray("k=Медь\n\n[≈]\nk=Олово\n");
    }
    void writeChangesOnlyItsLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString file = path("edit.ini");
        write(file, before);
        QVERIFY(PrivateProfile::writeString(file, section, key, value));
        QTEST(read(file), "after");
        // Whatever encoding the file ends in, reading the same section and key returns the value
        // written.
        QCOMPARE(PrivateProfile::readString(file, section, key), value);
    }

    void largeFile()
    {
        const QString file = path("large.ini");
        // The early entry sits before more than 5 MiB of filler in [Junk]. The read must find it,
        // and the write must append a new section past the filler without cutting the file short.
        QByteArray big = "[Network]\nEmail=1\n[Junk]\n";
        // Each filler line is 48 bytes, added until the total passes 5 MiB.
        while (big.size() < 5 * 1024 * 1024)
            big += "key_with_some_length=value with some length too\n";
        write(file, big);
        QCOMPARE(PrivateProfile::readString(file, "network", "email"), QStringLiteral("1"));
        QVERIFY(PrivateProfile::writeString(file, "Preferens", "Spisok_material", "x"));
        QCOMPARE(PrivateProfile::readString(file, "Preferens", "Spisok_material"),
                 QStringLiteral("x"));
        QVERIFY(read(file).size() > 5 * 1024 * 1024);
    }

    // The start-up read of tolvex.ini: a language key that is present decides its
    // mark; a missing one keeps the built-in mark ("Русский" checked).
    void startupMarks_data()
    {
        // languageSaved tells whether the file held a language entry. A key that is present sets
        // its mark from its integer value, so both marks can be on or off together. A value that
        // is not an integer counts as 0, and a missing key keeps its built-in mark.
        addColumns<QByteArray, bool, bool, bool>(
            {"content", "russian", "english", "languageSaved"});
        QTest::newRow("after the first run")
            << QByteArray("[Network]\r\nEmail=0\r\n") << true << false << false;
        QTest::newRow("Russian chosen")
            << QByteArray("[Language]\r\nRussian=1\r\nEnglish=0\r\n") << true << false << true;
        QTest::newRow("English chosen")
            << QByteArray("[Language]\r\nrussian=0\r\nenglish=1\r\n") << false << true << true;
        QTest::newRow("both 1") << QByteArray("[Language]\r\nrussian=1\r\nenglish=1\r\n") << true
                                << true << true;
        QTest::newRow("both 0") << QByteArray("[Language]\r\nrussian=0\r\nenglish=0\r\n") << false
                                << false << true;
        QTest::newRow("not an integer")
            << QByteArray("[Language]\r\nrussian=x\r\n") << false << false << true;
    }
    void startupMarks()
    {
        QFETCH(QByteArray, content);
        // A fresh folder, because Configuration looks for tolvex.ini by that exact name inside the
        // folder it is given.
        const QTemporaryDir folder;
        write(QDir(folder.path()).filePath("tolvex.ini"), content);
        const Configuration::Startup s = Configuration(folder.path()).readStartup();
        QVERIFY(s.fileExisted);
        QTEST(s.russian, "russian");
        QTEST(s.english, "english");
        QTEST(s.languageSaved, "languageSaved");
    }

    // Settings files that are not what they should be. The file beside the program is
    // never damaged: a save goes to the user's folder, or fails whole and the user is
    // told once.
    void configurationFaults_data()
    {
        // userFolder: the settings moved to the user's folder
        addColumns<QString, bool, bool>({"fault", "userFolder", "saved"});
        QTest::newRow("a folder named tolvex.ini") << "folder" << true << true;
        QTest::newRow("read-only file") << "read-only file" << true << true;
        QTest::newRow("read-only program folder") << "read-only folder" << true << true;
        QTest::newRow("larger than any settings file") << "too large" << false << false;
        QTest::newRow("save fails half-way") << "half-way" << false << false;
        QTest::newRow("nowhere to write") << "nowhere" << true << false;
    }
    void configurationFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, userFolder);
        QFETCH(bool, saved);
        QTemporaryDir program, config;
        // XDG_CONFIG_HOME sets the user's folder that Configuration falls back to, and its old
        // value is kept for restoring at the end. For "nowhere" both that folder and the program
        // folder lie under /proc, where nothing can be created.
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME",
                fault == "nowhere" ? QByteArray("/proc/tolvex") : config.path().toLocal8Bit());
        const QString folder = fault == "nowhere" ? QStringLiteral("/proc") : program.path();
        const QString ini = QDir(folder).filePath("tolvex.ini");
        QByteArray original = "; mine\r\n[Preferens]\r\nSpisok_material=Медь - 8,96\r\n";
        // MaximumSize bytes of comment on top of the content make the file larger than allowed.
        // Configuration keeps its path and refuses to save, so there is no user folder and no
        // save.
        if (fault == "too large")
            original += QByteArray(PrivateProfile::MaximumSize, ';');
        // 200 bytes of padding push the file past the 128-byte limit set below, so rewriting it
        // fails part-way.
        if (fault == "half-way")
            original += QByteArray(200, ';');
        if (fault == "folder")
            QVERIFY(QDir(folder).mkdir("tolvex.ini"));
        else if (fault != "nowhere")
            write(ini, original);
        if (fault == "read-only file")
            QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup));
        // The owner may read and enter the folder but not write to it, so nothing can be created
        // beside the program.
        if (fault == "read-only folder")
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        Configuration c(folder);
        // c.path() is where saves go. It differs from the file beside the program exactly in the
        // rows expected to move to the user's folder.
        QCOMPARE(c.path() != ini, userFolder);
        // A save that runs out of room half-way (here: past the largest file allowed), with
        // a file small enough to be written in one piece.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        if (fault == "half-way") {
            // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of ending
            // the process. The old limit, kept in before, is restored right after the two saves.
            std::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = 128;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Both saves must give the same result, and together they must produce no more than one
        // notice.
        const bool first = c.writeMaterial(QStringLiteral("Олово - 7,3"));
        const bool second = c.writeLanguage(false);
        setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(first, saved);
        QCOMPARE(second, saved);
        // This run goes on with what the user chose, saved or not.
        QCOMPARE(c.readStartup().material, QStringLiteral("Олово - 7,3"));
        QCOMPARE(c.readStartup().english, true);
        // Told once, in the language chosen last.
        const QString notice = c.takeFailureNotice();
        QCOMPARE(notice.startsWith("The settings could not be saved to "), !saved);
        // A save that ran out of room names the system's reason.
        if (fault == "half-way")
            QVERIFY2(notice.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                     qPrintable(notice));
        // takeFailureNotice empties the notice, so a second call returns an empty string.
        QVERIFY(c.takeFailureNotice().isEmpty());
        if (saved)
            QCOMPARE(Configuration(folder).readStartup().material, QStringLiteral("Олово - 7,3"));
        if (fault != "folder" && fault != "nowhere")
            QCOMPARE(read(ini), original);
        // Gives the owner write access again so that QTemporaryDir can remove the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    void unwritableFolderFailsQuietly()
    {
        // Nothing can be created under /proc, so writeString returns false; only that result is
        // checked.
        QVERIFY(
            !PrivateProfile::writeString(QStringLiteral("/proc/tolvex-test/x.ini"), "a", "b", "c"));
    }
};

// Builds a main with no GUI application for this test object; the included .moc file supplies the
// meta-object code that Q_OBJECT needs.
TOLVEX_TEST_GUILESS_MAIN(PrivateProfileTest)
#include "tst_privateProfile.moc"
