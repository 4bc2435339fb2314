// A calculation whose list choice is not made (or left incomplete) computes nothing and
// asks for the missing choice; the refusal rule still comes first.
#include "CoreSupport.h"
#include "core/calculators/Angles.h"
#include "core/calculators/Beams.h"
#include "core/calculators/Fasteners.h"
#include "core/calculators/Hexagon.h"
#include "core/calculators/HollowSections.h"
#include "core/calculators/PlateAndSheet.h"
#include "core/calculators/Rebar.h"

#include <QTest>
#include <functional>

using namespace tolvex::calc;

using Calc = std::function<Outcome()>;
// Declared as metatypes so a calculator call and its expected status can be stored in QTest data
// columns.
Q_DECLARE_METATYPE(Calc)
Q_DECLARE_METATYPE(tolvex::calc::Status)

class tst_missingChoice : public QObject
{
    Q_OBJECT
private slots:
    void asksForTheChoice_data();
    void asksForTheChoice();
};

// Each row pairs a calculator call with the status it must give and, for missing choices, the
// message that asks for the choice. The refusal rows show that a zero in a tested field is refused
// before the missing choice is looked at.
void tst_missingChoice::asksForTheChoice_data()
{
    QTest::addColumn<Calc>("calc");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("message");

    const QString profile = QStringLiteral("Выберите профиль из списка.");
    const Status missing = Status::MissingChoice;
    // The first field is the length and the second the weight, going by the refusal rows that zero
    // one of them.
    const PerMetreFields length3{QStringLiteral("3"), QStringLiteral("17")};
    const PerMetreFields weight7{QStringLiteral("4"), QStringLiteral("7")};
    // Position -1 with no text is a list left without a choice.
    const ListChoice none{-1, QString()};

    QTest::newRow("I-beam") << Calc([=] { return balka(-1, {}, length3); }) << missing << profile;
    QTest::newRow("I-beam, length 0 refused first") << Calc([=] {
        return balka(-1, {}, {"0", "17"});
    }) << Status::Refused << QString();
    QTest::newRow("channel, from weight")
        << Calc([=] { return shvelerLength(-1, {}, weight7); }) << missing << profile;
    QTest::newRow("rail") << Calc([=] { return rels(-1, {}, length3); }) << missing
                          << "Выберите тип рельса из списка.";
    QTest::newRow("rail, weight 0 refused first") << Calc([=] {
        return relsLength(-1, {}, {"4", "0"});
    }) << Status::Refused << QString();

    AngleSelection equal;
    equal.type = AngleType::EqualLeg;
    QTest::newRow("equal angle, nothing chosen")
        << Calc([=] { return Ugolok1(equal, weight7); }) << missing << profile;
    // The width is now chosen at position 7 and the thickness is still unchosen, so the request
    // moves on to the thickness.
    AngleSelection equalWidth = equal;
    equalWidth.widthPosition = 7;
    equalWidth.widthText = QStringLiteral("50");
    QTest::newRow("equal angle, no thickness") << Calc([=] { return Ugolok(equalWidth, length3); })
                                               << missing << "Выберите толщину уголка из списка.";
    AngleSelection stale = equalWidth; // an equal-leg width never answers for the unequal type
    stale.type = AngleType::UnequalLeg;
    stale.thicknessPosition = 2;
    QTest::newRow("unequal angle, stale equal choice")
        << Calc([=] { return Ugolok(stale, length3); }) << missing << profile;

    // The inner pairs give list positions and their texts. A -1 and an empty text mark the wall
    // that is not chosen.
    QTest::newRow("square tube, no wall") << Calc([=] {
        return squareTubeWeight({{6, -1}, {"40", ""}}, length3);
    }) << missing << "Выберите толщину стенки трубы.";
    QTest::newRow("rectangular tube, no smaller side") << Calc([=] {
        return rectTubeLength({{10, -1, -1}, {"60", "", ""}}, weight7);
    }) << missing << "Выберите размер трубы из списка.";
    QTest::newRow("square tube, length 0 refused first") << Calc([=] {
        return squareTubeWeight({{6, -1}, {"40", ""}}, {"0", "5"});
    }) << Status::Refused << QString();

    // The first field is left empty, yet the row expects the missing-choice request rather than a
    // refusal.
    QTest::newRow("checker plate, empty area") << Calc([=] {
        return checkerPlateWeight(none, {"", "7"});
    }) << missing << "Выберите тип листа из списка.";
    QTest::newRow("profiled sheet") << Calc([=] { return profiledSheetArea(none, weight7); })
                                    << missing << "Выберите тип профилированного листа из списка.";
    QTest::newRow("hexagon") << Calc([=] { return hexagonWeight(none, length3); }) << missing
                             << "Выберите размер шестигранника из списка.";
    QTest::newRow("rebar") << Calc([=] { return rebarLength(none, weight7); }) << missing
                           << "Выберите диаметр арматуры из списка.";

    // A diameter chosen without a length asks for the length, while nothing chosen asks for the
    // diameter first.
    QTest::newRow("bolt, new diameter without its length") << Calc([=] {
        return bolt({15, "48"}, none, "3");
    }) << missing << "Выберите длину болта.";
    QTest::newRow("bolt, nothing chosen") << Calc([=] { return bolt(none, none, "3"); }) << missing
                                          << "Выберите диаметр болта из списка.";
    // The count of 0 is refused even though neither list is chosen.
    QTest::newRow("bolt, count 0 refused first")
        << Calc([=] { return bolt(none, none, "0"); }) << Status::Refused << QString();
}

void tst_missingChoice::asksForTheChoice()
{
    QFETCH(Calc, calc);
    QFETCH(Status, status);
    // The calculator runs only here, inside the test function, so a wrong outcome is reported
    // against this row.
    const Outcome out = calc();
    QCOMPARE(out.status, status);
    // The message is compared only for missing choices. Refused rows carry an empty message that
    // is not checked.
    if (status == Status::MissingChoice)
        QTEST(out.message, "message");
    // Nothing is written: no result and no report.
    QVERIFY(out.result.isEmpty());
    // Every row, refused or missing, must leave both the result and the report empty.
    QVERIFY(out.report.isEmpty());
}

TOLVEX_TEST_GUILESS_MAIN(tst_missingChoice)
#include "tst_missingChoice.moc"
