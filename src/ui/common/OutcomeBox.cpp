#include "ui/common/OutcomeBox.h"

#include "core/app/LanguageKeys.h"
#include "core/app/LanguageState.h"
#include "ui/common/MessageBoxes.h"

namespace tolvex
{

bool showFailure(QWidget* owner, const Outcome& outcome, const MessageLookup& messageText)
{
    using S = OutcomeStatus;
    switch (outcome.status) {
    case S::Done:
        return true;
    case S::Refused:
        if (!outcome.messageKey)
            showInformation(owner, outcome.message);
        else if (messageText)
            showInformation(owner, messageText(outcome.messageKey));
        else
            showInformation(owner, language::currentMessage(outcome.messageKey));
        break;
    case S::NotANumber:
        showConversionError(owner, outcome.badText);
        break;
    case S::FloatError:
        showFloatingPointError(owner, outcome.arithmetic);
        break;
    case S::MissingChoice:
    case S::Information:
        showInformation(owner, outcome.message);
        break;
    case S::Nothing:
        break;
    }
    return false;
}

bool showFailure(QWidget* owner, const Outcome& outcome, const LanguageState& language)
{
    return showFailure(owner, outcome, [&](int key) {
        return language.message(key, outcome.message.isEmpty() ? language::builtInMessage(key)
                                                               : outcome.message);
    });
}

bool showFailure(QWidget* owner, const Outcome& outcome)
{
    return showFailure(owner, outcome, MessageLookup{});
}

} // namespace tolvex
