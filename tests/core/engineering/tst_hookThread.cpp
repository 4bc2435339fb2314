// The hook shank thread formula: the examples, six characters cut not rounded, and the
// inputs that would divide by zero or are below zero.
#include "CoreSupport.h"
#include "core/common/NumberText.h"
#include "core/engineering/HookThread.h"

#include <QTest>

using namespace tolvex;
using tolvex::test::addColumns;

// Registers OutcomeStatus with Qt's meta-type system so hook_data() can use it as a column and
// hook() can fetch it with QFETCH.
Q_DECLARE_METATYPE(tolvex::OutcomeStatus)

class tst_hookThread : public QObject
{
    Q_OBJECT
private slots:
    void hook_data();
    void hook();
};

void tst_hookThread::hook_data()
{
    // inputs: Q, σт, s, p; says: a word of the information text
    addColumns<QStringList, OutcomeStatus, QString, QStringList>(
        {"inputs", "status", "says", "lines"});
    using S = OutcomeStatus;
    // The first expected line is σт/s, here 240/2 = 120. The second fits 100·√(4Q/(π·120)):
    // 4·100/(π·120) = 1,061, whose root is 1,030, giving 103,00. The third adds 0,9 × pitch to the
    // second: 103,00 + 2,7 = 105,70. Each number takes six characters.
    QTest::newRow("100/240/2/3") << QStringList{"100", "240", "2", "3"} << S::Done << QString()
                                 << QStringList{"120 МПа", "103,00 мм.", "105,70 мм."};
    QTest::newRow("50/300/1,5/2") << QStringList{"50", "300", "1,5", "2"} << S::Done << QString()
                                  << QStringList{"200 МПа", "56,418 мм.", "58,218 мм."};
    // 235/1,4 = 167,857…, which rounding would show as 167,86; the expected 167,85 holds only if
    // the text is cut to six characters.
    QTest::newRow("cut not rounded") << QStringList{"10", "235", "1,4", "0"} << S::Done << QString()
                                     << QStringList{"167,85 МПа", "27,541 мм.", "27,541 мм."};
    QTest::newRow("all zero") << QStringList{"0", "0", "0", "0"} << S::Refused << QString()
                              << QStringList{};
    // With safety and yield both zero, the message names the safety factor, so the safety check
    // comes before the yield check.
    QTest::newRow("pitch only") << QStringList{"0", "0", "0", "2"} << S::Information
                                << "Коэффициент" << QStringList{};
    QTest::newRow("zero safety") << QStringList{"100", "240", "0", "3"} << S::Information
                                 << "Коэффициент" << QStringList{};
    QTest::newRow("zero yield") << QStringList{"100", "0", "2", "3"} << S::Information << "Предел"
                                << QStringList{};
    // Refused as the refusal text says: any input below zero, also where the signs
    // would cancel out under the root.
    QTest::newRow("negative load") << QStringList{"-100", "240", "2", "3"} << S::Information
                                   << "отрицательными" << QStringList{};
    QTest::newRow("negative load and yield") << QStringList{"-100", "-240", "2", "3"}
                                             << S::Information << "отрицательными" << QStringList{};
    QTest::newRow("negative yield and safety")
        << QStringList{"100", "-240", "-2", "3"} << S::Information << "отрицательными"
        << QStringList{};
    QTest::newRow("negative pitch") << QStringList{"100", "240", "2", "-3"} << S::Information
                                    << "отрицательными" << QStringList{};
    // A negative load with zero safety still gets the negative-input message, so the sign check
    // comes before the zero-safety check.
    QTest::newRow("negative load, zero safety")
        << QStringList{"-100", "240", "0", "3"} << S::Information << "отрицательными"
        << QStringList{};
    // 1E308 / 0,5 = 2E308 exceeds the largest double, so the outcome is a float error with no
    // lines.
    QTest::newRow("strength beyond a double")
        << QStringList{"100", "1E308", "0,5", "3"} << S::FloatError << QString() << QStringList{};
    // A zero load is not refused: the diameter line is 0 and the last line is just 0,9 × 3 = 2,7.
    QTest::newRow("no load") << QStringList{"0", "240", "2", "3"} << S::Done << QString()
                             << QStringList{"120 МПа", "0 мм.", "2,7 мм."};
}

void tst_hookThread::hook()
{
    QFETCH(QStringList, inputs);
    QFETCH(OutcomeStatus, status);
    QFETCH(QString, says);
    QFETCH(QStringList, lines);
    const QChar comma(QLatin1Char(','));
    // Each inputs entry must be text that parseNumber accepts with a comma separator, since the
    // four results are dereferenced without a check.
    const hook::HookInput in{*parseNumber(inputs[0], comma), *parseNumber(inputs[1], comma),
                             *parseNumber(inputs[2], comma), *parseNumber(inputs[3], comma)};
    // The false argument gives the Russian lines; the check at the end passes true and expects the
    // English unit instead.
    const Outcome out = hook::hookOutcome(in, false, comma);
    QCOMPARE(out.status, status);
    QCOMPARE(out.lines, lines);
    if (status == OutcomeStatus::Refused)
        QCOMPARE(out.messageKey, 419);
    if (status == OutcomeStatus::FloatError)
        QCOMPARE(out.arithmetic, errors::Arithmetic::HookThread);
    // Rows with nothing to say carry an empty QString, and QString::contains of an empty string is
    // true, so those rows pass this check.
    QVERIFY2(out.message.contains(says), qPrintable(out.message));
    if (status == OutcomeStatus::Done)
        QCOMPARE(hook::hookOutcome(in, true, comma).lines.value(0).right(4),
                 QStringLiteral(" MPa"));
}

TOLVEX_TEST_GUILESS_MAIN(tst_hookThread)
#include "tst_hookThread.moc"
