#pragma once

#include "core/common/Outcome.h"

#include <functional>

class QWidget;

namespace tolvex
{

class LanguageState;

// The text of a "Message" key as the window knows it.
using MessageLookup = std::function<QString(int key)>;

// Shows the box of a failed outcome, owned by `owner`: the message of a refusal (the
// text `messageText` gives for its key, or its built-in text), the conversion error
// of a text that is no number, the floating-point error where it happened, the
// information text of a missing choice or of inputs that cannot be computed. A done
// outcome, and one with nothing to do, show nothing. True for a done outcome.
bool showFailure(QWidget* owner, const Outcome& outcome, const MessageLookup& messageText);
// The same with the message texts of `language` (a key it lacks: its built-in text).
bool showFailure(QWidget* owner, const Outcome& outcome, const LanguageState& language);
// The same with the message texts of the language applied last.
bool showFailure(QWidget* owner, const Outcome& outcome);

} // namespace tolvex
