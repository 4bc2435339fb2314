/*
 * Chooses the arithmetic-error message for the window where the failure happened, in the current
 * language, and builds the not-a-number message from the bad text and a sample number.
 */
#include "core/common/ErrorTexts.h"

#include "core/app/LanguageKeys.h"

namespace tolvex::errors
{

QString arithmeticError(Arithmetic where)
{
    // `Dimensions` breaks out of the switch to the message after it, which any value outside the
    // four kinds also gets.
    switch (where) {
    case Arithmetic::Dimensions:
        break;
    case Arithmetic::Conversion:
        return language::currentMessage(language::says::ConversionError);
    case Arithmetic::RopeMass:
        return language::currentMessage(language::says::RopeMassError);
    case Arithmetic::HookThread:
        return language::currentMessage(language::says::HookThreadError);
    }
    return language::currentMessage(language::says::DimensionsError);
}

QString notANumber(const QString& badText, QChar decimalPoint)
{
    // The bad text is cut to 200 characters; the sample "7" + point + "85" uses the given
    // separator.
    return language::currentMessage(language::says::NotANumber)
        .arg(badText.left(200), QStringLiteral("7") + decimalPoint + QStringLiteral("85"));
}

} // namespace tolvex::errors
