#include "ui/geometry/ResultLanguage.h"

#include "core/app/LanguageState.h"

namespace tolvex
{

geometry::LineLanguage resultLineLanguage(const LanguageState* language)
{
    return language && language->english() ? geometry::LineLanguage::English
                                           : geometry::LineLanguage::Russian;
}

QString orderText(const LanguageState* language, order::Text id)
{
    const QString builtIn = order::builtInText(id);
    return language ? language->message(order::textNumber(id), builtIn) : builtIn;
}

} // namespace tolvex
