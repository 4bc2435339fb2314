/*
 * Checks the number-text helpers. formatGeneral writes a long double in at most 15 significant
 * digits and switches to exponent form below 1E-4 and from 1E15 up. formatFixed and cutText give
 * fixed decimals and cut text. parseNumber, parseFieldValue and numberTooLarge read text back
 * under a given separator, and fitsDouble bounds what a field can hold. Each _data method feeds
 * the slot of the same name, which fetches its row's columns. The round-trip slot ties writer and
 * reader together: every written text must read back and rewrite to the same text.
 */
#include "CoreSupport.h"
#include "core/common/NumberText.h"

#include <QTest>
#include <cmath>

using namespace tolvex;
using tolvex::test::addColumns;

// The slots share no state, so each one builds its own inputs and calls the free functions of
// NumberText directly.
class NumberTextTest : public QObject
{
    Q_OBJECT
private slots:
    void general_data()
    {
        // Each row gives a value and its expected text under a comma and under a point; the two
        // texts differ only in that one character, the exponent form's mantissa included.
        addColumns<long double, QString, QString>({"value", "comma", "point"});
        // The product is 0.785π, about 2.466150233067993, and the long double carries more digits
        // than that. The expected text keeps exactly 15 significant digits: 2, then 14 decimals.
        QTest::newRow("round bar 20 mm, 1 m") << 10.0L * 3.141592653589793238462643383279502884L *
                                                     10.0L * 1.0L * (long double)7.85 / 1000
                                              << "2,46615023306799"
                                              << "2.46615023306799";
        // A whole value prints with no separator and no trailing zeros.
        QTest::newRow("whole") << 136.0L << "136"
                               << "136";
        QTest::newRow("zero") << 0.0L << "0"
                              << "0";
        QTest::newRow("negative") << -0.785L << "-0,785"
                                  << "-0.785";
        // 0.0001 is the smallest value still written positionally; 0.000015 in the next row falls
        // below it and takes mantissa E exponent, with no plus sign and no leading zeros in the
        // exponent.
        QTest::newRow("0,0001 stays positional") << 0.0001L << "0,0001"
                                                 << "0.0001";
        QTest::newRow("below 1E-4") << 0.000015L << "1,5E-5"
                                    << "1.5E-5";
        QTest::newRow("2E15") << 2e15L << "2E15"
                              << "2E15";
        // 999999999999999 has exactly 15 digits and stays positional. Adding .6 in the next row
        // rounds the 15-digit mantissa up to 1E15, so the form is chosen after rounding.
        QTest::newRow("just under 1E15") << 999999999999999.0L << "999999999999999"
                                         << "999999999999999";
        QTest::newRow("rounds up to 1E15") << 999999999999999.6L << "1E15"
                                           << "1E15";
        // The leading zero doesn't count: 1/3 keeps fifteen 3s after the separator.
        QTest::newRow("rounds to 15 digits") << 1.0L / 3 << "0,333333333333333"
                                             << "0.333333333333333";
        // At 15 digits this is 31.4000000000000, whose trailing zeros are dropped.
        QTest::newRow("trailing zeros dropped") << 31.4000000000000001L << "31,4"
                                                << "31.4";
        // In exponent form a negative value keeps its sign on the mantissa.
        QTest::newRow("tiny negative") << -1.25e-7L << "-1,25E-7"
                                       << "-1.25E-7";
        QTest::newRow("big with digits") << 1.234e20L << "1,234E20"
                                         << "1.234E20";
    }
    void general()
    {
        QFETCH(long double, value);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        // The same value is formatted once per explicit separator, so both columns come from one
        // rounding.
        QCOMPARE(formatGeneral(value, QChar(',')), comma);
        QCOMPARE(formatGeneral(value, QChar('.')), point);
    }

    void systemLocaleIsRussianHere()
    {
        // The test runs under a Russian locale: the comma is the separator.
        QCOMPARE(formatGeneral(0.785L), QStringLiteral("0,785"));
    }

    void fixedAndCut()
    {
        // formatFixed rounds to the given number of decimals and pads with zeros: -0.0001 rounds
        // to zero and prints with no minus sign, and 12.3299999 rounds up to 12.330. cutText keeps
        // at most 9 characters, separator included, and leaves shorter text as it is.
        QCOMPARE(formatFixed(0.0600000001L, 3, QChar(',')), QStringLiteral("0,060"));
        QCOMPARE(formatFixed(-0.0001L, 3, QChar(',')), QStringLiteral("0,000"));
        QCOMPARE(formatFixed(12.3299999L, 3, QChar('.')), QStringLiteral("12.330"));
        QCOMPARE(cutText(QStringLiteral("4,61786631141981"), 9), QStringLiteral("4,6178663"));
        QCOMPARE(cutText(QStringLiteral("4,6"), 9), QStringLiteral("4,6"));
    }

    void parse_data()
    {
        // The value column counts only when ok is true. Taken together, the rows allow blanks
        // around the text, one leading sign and a number that starts or ends at the separator, but
        // they need at least one mantissa digit and accept only the given separator. The exponent
        // is E or e with an optional sign and whole digits. Any trailing text, such as a unit,
        // fails the whole parse.
        addColumns<QString, QChar, bool, double>({"text", "separator", "ok", "value"});
        QTest::newRow("7,85") << "7,85" << QChar(',') << true << 7.85;
        QTest::newRow("7, reads 7") << "7," << QChar(',') << true << 7.0;
        QTest::newRow(",5") << ",5" << QChar(',') << true << 0.5;
        QTest::newRow("signed") << "-2,5" << QChar(',') << true << -2.5;
        QTest::newRow("plus") << "+8" << QChar(',') << true << 8.0;
        QTest::newRow("blanks around") << " 8 " << QChar(',') << true << 8.0;
        QTest::newRow("point under comma") << "7.5" << QChar(',') << false << 0.0;
        QTest::newRow("point under point") << "7.5" << QChar('.') << true << 7.5;
        QTest::newRow("letters") << "abc" << QChar(',') << false << 0.0;
        QTest::newRow("sign only") << "-" << QChar(',') << false << 0.0;
        QTest::newRow("separator only") << "," << QChar(',') << false << 0.0;
        QTest::newRow("empty") << "" << QChar(',') << false << 0.0;
        QTest::newRow("exponent out of range") << "1e5000" << QChar(',') << false << 0.0;
        QTest::newRow("exponent form written") << "2,69E-5" << QChar(',') << true << 2.69e-5;
        QTest::newRow("exponent whole") << "2E15" << QChar(',') << true << 2e15;
        QTest::newRow("small e, plus sign") << "-1,5e+3" << QChar(',') << true << -1500.0;
        QTest::newRow("exponent under point") << "1.25E-7" << QChar('.') << true << 1.25e-7;
        QTest::newRow("point mantissa under comma") << "1.5E-5" << QChar(',') << false << 0.0;
        QTest::newRow("exponent without digits") << "1,5E" << QChar(',') << false << 0.0;
        QTest::newRow("exponent only") << "E5" << QChar(',') << false << 0.0;
        QTest::newRow("decimal exponent") << "1E2,5" << QChar(',') << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << QChar(',') << false << 0.0;
        QTest::newRow("unit") << "7,85 г/см3" << QChar(',') << false << 0.0;
        QTest::newRow("entry text edited")
            << "Сталь конструкционная - 7," << QChar(',') << false << 0.0;
        // These values lie below the normal long double range yet still parse; once narrowed to
        // double they compare as 0.0. Only 1E-4960, below the smallest subnormal, fails.
        QTest::newRow("below the smallest normal long double")
            << "1,68105157155605E-4932" << QChar(',') << true << 0.0;
        QTest::newRow("negative smallest subnormal")
            << "-3,64519953188247E-4951" << QChar(',') << true << 0.0;
        QTest::newRow("below the smallest subnormal") << "1E-4960" << QChar(',') << false << 0.0;
        // Ten thousand digits are beyond any long double, and the parse fails rather than giving a
        // value.
        QTest::newRow("10000 nines overflow")
            << QString(10000, QChar('9')) << QChar(',') << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto parsed = parseNumber(text, separator);
        QCOMPARE(parsed.has_value(), ok);
        // The parsed long double is narrowed to double before comparing, so rows match at double
        // precision.
        if (ok)
            QCOMPARE(double(*parsed), value);
    }

    // A number beyond what a field holds is an overflow, not a text that is no number.
    void tooLarge_data()
    {
        // True only for a well-formed number whose magnitude exceeds a double's range. Mantissa
        // and exponent are combined first: 0,01E311 is 1E309 and too large, while 0,001E311 is
        // 1E308 and fits. Tiny magnitudes, zero with any exponent, trailing text and a point under
        // a comma separator all give false.
        addColumns<QString, bool>({"text", "tooLarge"});
        QTest::newRow("1E99999") << "1E99999" << true;
        QTest::newRow("-1E400") << "-1E400" << true;
        QTest::newRow("1E309") << "1E309" << true;
        QTest::newRow("0,01E311 is 1E309") << "0,01E311" << true;
        QTest::newRow("0,001E311 is 1E308") << "0,001E311" << false;
        QTest::newRow("1,5E308 fits") << "1,5E308" << false;
        QTest::newRow("10000 nines") << QString(10000, QChar('9')) << true;
        // An exponent of twelve digits still counts as too large.
        QTest::newRow("exponent of twelve digits") << "1E999999999999" << true;
        QTest::newRow("1E-99999 is small") << "1E-99999" << false;
        QTest::newRow("12000E-99999 is small") << "12000E-99999" << false;
        QTest::newRow("zero with a large exponent") << "0,000E99999" << false;
        QTest::newRow("no number") << "1E99999 кг" << false;
        QTest::newRow("point under comma") << "1.5E400" << false;
        QTest::newRow("plain number") << "7,85" << false;
    }
    void tooLarge()
    {
        QFETCH(QString, text);
        QTEST(numberTooLarge(text, QChar(',')), "tooLarge");
    }

    // Every text the general form writes, positional or exponent, reads back to the same
    // 15 digits.
    void readsBackWhatItWrites_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(',');
        QTest::newRow("point") << QChar('.');
    }
    void readsBackWhatItWrites()
    {
        QFETCH(QChar, separator);
        // Two of these mantissas test rounding: 9.99999999999999 is one 15-digit step below 10,
        // and 5.2359877559829887 has more digits than the general form keeps.
        const long double mantissas[] = {1.0L, 2.69L, -1.23456789012345L, 9.99999999999999L,
                                         5.2359877559829887L};
        // 41 exponents times 5 mantissas give 205 values per separator, crossing both switch
        // points of the general form. QVERIFY2 prints the text that failed.
        for (int exponent = -20; exponent <= 20; ++exponent)
            for (const long double m : mantissas) {
                const QString text = formatGeneral(m * std::pow(10.0L, exponent), separator);
                const auto back = parseNumber(text, separator);
                QVERIFY2(back.has_value(), qPrintable(text));
                QCOMPARE(formatGeneral(*back, separator), text);
                // parseFieldValue must meet the same round trip as parseNumber, even though it
                // narrows to double.
                const auto value = parseFieldValue(text, separator);
                QVERIFY2(value.has_value(), qPrintable(text));
                QCOMPARE(formatGeneral(*value, separator), text);
            }
    }

    // A field value is the text read as a double: 4,8 is the double nearest 4.8.
    void fieldValueIsADouble()
    {
        // parseFieldValue rounds to the nearest double and widens it back, so it equals (long
        // double)4.8. parseNumber keeps long double precision, so its result differs from it.
        // 1e400 is beyond a double and gives no value.
        QCOMPARE(*parseFieldValue(QStringLiteral("4,8"), QChar(',')), (long double)4.8);
        QVERIFY(*parseNumber(QStringLiteral("4,8"), QChar(',')) != (long double)4.8);
        QCOMPARE(*parseFieldValue(QStringLiteral("2,69E-5"), QChar(',')), (long double)2.69e-5);
        QVERIFY(!parseFieldValue(QStringLiteral("1e400"), QChar(',')));
    }

    // What a field can hold: finite and within the range of a double.
    void fitsDouble_data()
    {
        // The boundary is the largest finite double: 1.7976931348623159e308 as a long double lies
        // above it and fails. 1E-400 lies below the smallest double and still fits.
        addColumns<long double, bool>({"value", "fits"});
        QTest::newRow("largest double") << (long double)1.7976931348623157e308 << true;
        QTest::newRow("negative largest") << -(long double)1.7976931348623157e308 << true;
        QTest::newRow("just above") << 1.7976931348623159e308L << false;
        QTest::newRow("1E400") << 1e400L << false;
        QTest::newRow("-1E400") << -1e400L << false;
        QTest::newRow("1E-400 (an underflow, not an overflow)") << 1e-400L << true;
        QTest::newRow("infinity") << (long double)INFINITY << false;
        QTest::newRow("NaN") << (long double)NAN << false;
    }
    void fitsDouble()
    {
        QFETCH(long double, value);
        // The tolvex:: prefix is needed: unqualified, the name would find the slot fitsDouble of
        // this class.
        QTEST(tolvex::fitsDouble(value), "fits");
    }
};

// Builds a main with no GUI application for this test object; the included .moc file supplies the
// meta-object code that Q_OBJECT needs.
TOLVEX_TEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numberText.moc"
