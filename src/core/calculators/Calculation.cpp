/*
 * Shared helpers used by every calculator: the refusal test on starting fields, a reader that
 * turns field texts into numbers while remembering the first bad one, turning a computed value
 * into a result outcome, and translating fixed report pieces into the applied language.
 */
#include "core/calculators/Calculation.h"

#include "core/app/LanguageKeys.h"

#include "core/common/NumberText.h"

#include <cmath>

namespace tolvex::calc
{

bool refuses(const QString& fieldText)
{
    // The match is exact, so " 0" or "0,0" does not refuse, while a text of only whitespace does.
    return fieldText == QStringLiteral("0") || fieldText.trimmed().isEmpty();
}

std::optional<Outcome> refuse(std::initializer_list<QString> testedTexts, int messageKey)
{
    // Scanning stops at the first refusing text; nullopt tells the caller to go on with the
    // calculation.
    for (const QString& text : testedTexts)
        if (refuses(text))
            return Outcome::refused(messageKey);
    return std::nullopt;
}

long double Reader::operator()(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const auto value = parseFieldValue(text);
    if (!value) {
        // Only the first bad text is kept; later bad texts still read as 0, so the caller must
        // check failed() after reading all fields.
        if (m_bad.isNull())
            m_bad = text;
        return 0;
    }
    return *value;
}

Outcome Reader::failure() const
{
    return Outcome::notANumber(m_bad);
}

Outcome finish(long double value)
{
    // A value that does not fit a double gives the floating-point error, so no result text is
    // produced for it.
    if (!fitsDouble(value))
        return Outcome::floatError();
    Outcome out;
    out.result = formatGeneral(value);
    return out;
}

QString piece(const QString& builtIn)
{
    const QString newline = QStringLiteral("\r\n");
    if (!builtIn.contains(newline))
        return language::shownText(builtIn);
    // Multi-line pieces are split on CRLF so each line is looked up on its own, then joined back
    // with the same separator.
    QStringList lines = builtIn.split(newline);
    for (QString& line : lines)
        line = language::shownText(line);
    return lines.join(newline);
}

QString reportHead(const QString& material)
{
    return piece(QStringLiteral("Расчетные данные и результат расчета: \r\n\r\nМатериал трубы: ")) +
           material;
}

} // namespace tolvex::calc
