/*
 * Checks, as one data-driven table, that the round-bar reports, the not-a-number text, a bolt's
 * missing-choice message and two geometry messages come out in English once the English language
 * file's messages are made current. Every text is built inside texts_data while those messages are
 * in force, and texts only compares each built text with its expected one.
 */
#include "CoreSupport.h"
#include "core/app/LanguageFile.h"
#include "core/app/LanguageKeys.h"
#include "core/calculators/Fasteners.h"
#include "core/calculators/RoundBar.h"
#include "core/common/ErrorTexts.h"
#include "core/geometry/FlatBlanks.h"
#include "core/geometry/Solids.h"

#include <QTest>

using namespace tolvex;
using namespace tolvex::calc;

// With the English file applied, the calculators' reports and the program's own
// messages read in English; the numbers keep the locale's separator (English here).
class EnglishReportsTest : public QObject
{
    Q_OBJECT
private slots:
    // The texts are made here, with the English file applied.
    void texts_data()
    {
        // The file is read from the language directory the build defines, and the test stops if
        // the file is not found, before any messages change.
        const auto plan =
            language::readLanguageFile(QStringLiteral(TOLVEX_LANG_DIR "/english.lng"));
        QVERIFY(plan.fileExists);
        // This must come before any row is built, since each row's text is produced right here and
        // not in texts().
        language::setCurrentMessages(plan.messages);
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("round bar Ø20 × 1 m, weight")
            << roundBarWeight({"20", "1", "0"}, 7.85, "Steel").report
            << "Calculation data and result: \r\n\r\nMaterial: Steel\r\nBar diameter 20 mm,\r\n"
               "for a bar length of 1 m,\r\nthe total weight of the bar is 2.46615023306799 kg.";
        QTest::newRow("round bar, length")
            << roundBarLength({"20", "0", "2.46615023306799"}, 7.85, "Steel").report
            << "Calculation data and result: \r\n\r\nMaterial: Steel\r\nBar diameter 20 mm,\r\n"
               "for a bar weight of 2.46615023306799 kg,\r\nthe total length of the bar is 1 m.";
        // The separator passed in is the one the example number uses, so a '.' gives 7.85.
        QTest::newRow("a text that is no number")
            << errors::notANumber(QStringLiteral("1x"), QChar('.'))
            << "“1x” is not a number. Enter a number, for example 7.85.";
        // Diameter at position 0 with the length left at -1, so only the length is asked for.
        QTest::newRow("a missing choice, as a box shows it")
            << language::shownText(
                   bolt({0, QStringLiteral("М12")}, {-1, {}}, QStringLiteral("1")).message)
            << "Choose the bolt length.";
        QTest::newRow("three sides that make no triangle, as a box shows it")
            << language::shownText(geometry::noTriangleText())
            << "No triangle has these sides: each side must be shorter than the other two "
               "together.";
        // A rectangle of perimeter 40 mm has at most 40² / 16 = 100 mm² of area.
        QTest::newRow("a prism base too large for its perimeter")
            << geometry::computeSolid(geometry::Solid::Prizma, {"40", "101", "1"}, 7.85, QChar('.'))
                   .message
            << "For this perimeter the base area \n\r must not exceed 100 square millimetres.";
        // Empty messages are set back so the English texts do not carry into later tests.
        language::setCurrentMessages({});
    }
    void texts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

TOLVEX_TEST_GUILESS_MAIN(EnglishReportsTest)
#include "tst_englishReports_en.moc"
