/*
 * Checks steel::findGrades, which searches the grade names in the steel grade tree, and the
 * example query given in each language file's search hint. Results are returned as group, subgroup
 * and grade indices, which the test turns back into names in the order the tree holds them. The
 * rows cover Latin letters standing for Cyrillic ones in either case, matches in any part of a
 * name, names stored twice, and queries that must find nothing.
 */
#include "CoreSupport.h"
#include "core/common/PrivateProfile.h"
#include "core/reference/GradeSearch.h"
#include "core/reference/SteelGrades.h"

#include <QTest>

using namespace tolvex;
using tolvex::test::addColumns;

class TestGradeSearch : public QObject
{
    Q_OBJECT
private slots:
    // The names found, in tree order; Latin look-alikes stand for their Cyrillic twins.
    void findGrades_data()
    {
        addColumns<QString, QStringList>({"query", "found"});
        const QStringList grade{"12Х18Н10Т"};
        QTest::newRow("Latin capitals") << "12X18H10T" << grade;
        QTest::newRow("Latin small letters") << "12x18h10t" << grade;
        QTest::newRow("Cyrillic") << "12Х18Н10Т" << grade;
        QTest::newRow("part of a name, every subgroup")
            << "12X18H1"
            << QStringList{"12Х18Н12БЛ", "12Х18Н12М3ТЛ", "12Х18Н10Т", "12Х18Н12Т", "12Х18Н10Е"};
        // "ВСт6пс" is stored in two places in the tree, and each place is reported.
        QTest::newRow("middle of a name, doubled nodes both")
            << "Ct6" << QStringList{"ВСт6пс", "ВСт6пс", "Ст6пс", "Ст6сп"};
        QTest::newRow("start of a name") << "ex" << QStringList{"ЕХ3", "ЕХ5К5", "ЕХ9К15М2"};
        QTest::newRow("P, M, K") << "P6M5K5" << QStringList{"Р6М5К5"};
        QTest::newRow("O, B") << "OcB" << QStringList{"ОсВ"};
        QTest::newRow("A, E") << "A35E" << QStringList{"А35Е"};
        // 'Y' is not treated as any Cyrillic letter, so no name can match.
        QTest::newRow("a letter with no twin") << "12Y" << QStringList{};
        // Only grade names are searched, not the names of groups.
        QTest::newRow("group names are no grades") << "Чугун" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << "  " << QStringList{};
    }
    void findGrades()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        QStringList names;
        // Each position holds three indices into steel::groups(), and the grade name is stored as
        // UTF-8 bytes.
        for (const steel::GradePosition& p : steel::findGrades(query)) {
            const steel::Group& g = steel::groups()[std::size_t(p.group)];
            names << QString::fromUtf8(
                g.subgroups[std::size_t(p.subgroup)].grades[std::size_t(p.grade)]);
        }
        QCOMPARE(names, found);
    }

    // The search field's hint ends with an example; typed as it stands, it finds a grade.
    void hintExampleFinds_data()
    {
        addColumns<QString>({"file"});
        QTest::newRow("Russian") << "russian.lng";
        QTest::newRow("English") << "english.lng";
    }
    void hintExampleFinds()
    {
        QFETCH(QString, file);
        // Each shipped language file is read as a profile, and the hint is the LNG_1407 value of
        // its Form section.
        const PrivateProfile lng(QStringLiteral(TOLVEX_LANG_DIR "/") + file);
        const QString hint = lng.value(QStringLiteral("Form"), QStringLiteral("LNG_1407"));
        // The example is the last blank-separated word of the hint.
        const QString example = hint.section(QChar(' '), -1);
        QVERIFY2(!steel::findGrades(example).isEmpty(), qPrintable(hint));
    }
};

TOLVEX_TEST_GUILESS_MAIN(TestGradeSearch)
#include "tst_gradeSearch.moc"
