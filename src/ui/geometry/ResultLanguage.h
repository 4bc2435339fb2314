#pragma once

#include "core/geometry/FlatBlanks.h"
#include "core/order/OrderTexts.h"

namespace tolvex
{

class LanguageState;

// The language of the flat-blank result lines: English when the English item is
// marked and the Russian item is not, Russian otherwise (and without a language).
geometry::LineLanguage resultLineLanguage(const LanguageState* language);

// An order-list text ("В список" and its hint) in the applied language, for a window
// that makes its button after the language was applied.
QString orderText(const LanguageState* language, order::Text id);

} // namespace tolvex
