/*
 * Computes a crane hook's thread results from four inputs. hookOutcome rejects zero and negative
 * inputs before values divides by them, then checks each result for overflow. Each result is
 * written in the general form, cut to six characters and given its unit. The overload without a
 * separator uses the system locale's.
 */
#include "core/engineering/HookThread.h"

#include "core/common/NumberText.h"

#include <cmath>
#include <numbers>

namespace tolvex::hook
{

namespace
{
// The cut truncates and does not round: 103.0065 becomes "103,00". cutNumber keeps an exponent and
// a whole part longer than six characters intact.
constexpr int resultWidth = 6;

QString cut(long double value, QChar decimalPoint)
{
    return cutNumber(formatGeneral(value, decimalPoint), resultWidth);
}

struct Values {
    long double strength, design, nominal;
};

// Expects a nonzero safety factor and yield, which the caller checks first. Example: Q=100,
// σт=240, s=2, p=3 gives strength 120, design 100·√(400/(π·120)) ≈ 103.0065 and nominal ≈
// 105.7065.
Values values(const HookInput& in)
{
    const long double strength = in.yield / in.safety;
    const long double design =
        100.0L * std::sqrt(4.0L * in.load / (std::numbers::pi_v<long double> * strength));
    return {strength, design, design + 0.9L * in.pitch};
}
} // namespace

Outcome hookOutcome(const HookInput& in, bool english, QChar decimalPoint)
{
    constexpr int refusal = 419; // "Введите значение, отличное от нуля."
    // Only all four zero at once is refused with LNG_419. A single zero load still computes,
    // giving a design diameter of 0 and a nominal diameter of 0.9·p.
    if (in.load == 0 && in.yield == 0 && in.safety == 0 && in.pitch == 0)
        return Outcome::refused(refusal);
    // What the refusal text says is what is refused: any input below zero.
    if (in.load < 0 || in.yield < 0 || in.safety < 0 || in.pitch < 0)
        return Outcome::information(
            QStringLiteral("Нагрузка, предел текучести, коэффициент запаса прочности и "
                           "шаг резьбы не могут быть отрицательными."));
    // The safety factor is checked before the yield, so when both are zero the safety-factor text
    // is shown.
    if (in.safety == 0)
        return Outcome::information(
            QStringLiteral("Коэффициент запаса прочности не может быть равен 0."));
    if (in.yield == 0)
        return Outcome::information(
            QStringLiteral("Предел текучести стали крюка не может быть равен 0."));
    const Values v = values(in);
    // A tiny safety factor or a huge load can make a result infinite or larger than a double,
    // which is reported as the hook's float error instead of being written.
    if (!fitsDouble(v.strength) || !fitsDouble(v.design) || !fitsDouble(v.nominal))
        return Outcome::floatError(errors::Arithmetic::HookThread);
    const QString mm = QStringLiteral(" мм.");
    // Only the strength unit follows the language; both diameters always end in " мм.".
    return Outcome::done({cut(v.strength, decimalPoint) +
                              (english ? QStringLiteral(" MPa") : QStringLiteral(" МПа")),
                          cut(v.design, decimalPoint) + mm, cut(v.nominal, decimalPoint) + mm});
}

Outcome hookOutcome(const HookInput& input, bool english)
{
    return hookOutcome(input, english, systemDecimalPoint());
}

QString disclaimerText()
{
    return QStringLiteral("Данный расчет представлен как справочный. Автор не \n\r"
                          "несет никакой ответственности за какой-либо ущерб \n\r"
                          "причиненный вследствии применения вычислений.");
}

} // namespace tolvex::hook
