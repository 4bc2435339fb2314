#pragma once

#include "core/common/ErrorTexts.h"
#include "core/common/PositionFacts.h"

#include <QString>
#include <QStringList>

// What every calculation gives back: done with its result texts, report and the
// facts of what it weighed, or the reason it stopped. A window shows a done outcome
// itself and hands a failed one to the one function that shows its box.
namespace tolvex
{

enum class OutcomeStatus {
    Done,          // the result, lines, report and position the calculation has are set
    Refused,       // a tested input refuses: the message `messageKey` (or `message`)
    NotANumber,    // `badText` is no number: the general conversion error
    FloatError,    // the arithmetic failed (division by zero, overflow) in `arithmetic`
    MissingChoice, // a list choice the calculation needs is not made: the text `message`
    Information,   // the inputs cannot be computed: the information text `message`
    Nothing        // nothing to do (no choice made), no message
};

struct Outcome {
    using Status = OutcomeStatus;

    Status status = Status::Done;
    int messageKey = 0; // a "Message" key of the language file (LNG_419 …); 0: `message`
    QString message;    // the built-in message text
    QString badText;    // the text that is no number
    errors::Arithmetic arithmetic = errors::Arithmetic::Dimensions; // where a float error was
    QString result;    // the new text of the result field
    QStringList lines; // the result lines of a window that shows several
    QString report;    // the new text of the report box
    // What was weighed, for the order list; not valid where the calculation gives no
    // mass of a known quantity.
    PositionFacts position;

    bool ok() const { return status == Status::Done; }

    static Outcome refused(int messageKey);
    static Outcome notANumber(const QString& badText);
    static Outcome floatError(errors::Arithmetic where = errors::Arithmetic::Dimensions);
    static Outcome missingChoice(const QString& message);
    static Outcome information(const QString& message);
    static Outcome nothing();
    static Outcome done(const QStringList& lines);
};

} // namespace tolvex
