/*
 * Builds each failed kind of Outcome through one helper that sets only the status, then fills the
 * single field that status is read with; every other field keeps its default. For example,
 * notANumber("abc") carries only its status and the bad text.
 */
#include "core/common/Outcome.h"

namespace tolvex
{

namespace
{

Outcome withStatus(OutcomeStatus status)
{
    Outcome out;
    out.status = status;
    return out;
}

} // namespace

Outcome Outcome::refused(int messageKey)
{
    Outcome out = withStatus(Status::Refused);
    out.messageKey = messageKey;
    return out;
}

Outcome Outcome::notANumber(const QString& badText)
{
    Outcome out = withStatus(Status::NotANumber);
    out.badText = badText;
    return out;
}

Outcome Outcome::floatError(errors::Arithmetic where)
{
    Outcome out = withStatus(Status::FloatError);
    out.arithmetic = where;
    return out;
}

Outcome Outcome::missingChoice(const QString& message)
{
    Outcome out = withStatus(Status::MissingChoice);
    out.message = message;
    return out;
}

Outcome Outcome::information(const QString& message)
{
    Outcome out = withStatus(Status::Information);
    out.message = message;
    return out;
}

Outcome Outcome::nothing()
{
    return withStatus(Status::Nothing);
}

// The default status is already Done, so only the lines are set; result, report and position stay
// empty until the caller fills them, as ropeResult does with position.
Outcome Outcome::done(const QStringList& lines)
{
    Outcome out;
    out.lines = lines;
    return out;
}

} // namespace tolvex
