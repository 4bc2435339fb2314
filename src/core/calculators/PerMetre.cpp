/*
 * Shared engine for products sold by the metre. perMetreWeight and perMetreLength both call
 * compute with a direction. compute picks the given field, its reading rule and its refusal key.
 * It then checks, in order, the refusal rule, the missing choice and the conversion, and only then
 * computes the result, the report and the order line. perMetreReportText and fillTemplate build
 * the report from the product's templates.
 */
#include "core/calculators/PerMetre.h"

#include "core/common/NumberText.h"

namespace tolvex::calc
{

namespace
{

// Used to separate report lines and to split a description back into lines.
const QString NL = QStringLiteral("\r\n");

enum class Direction { Weight, Length };

Outcome compute(Direction direction, const PerMetreProduct& product,
                std::optional<long double> kgPerMetre, const QString& description,
                const PerMetreFields& fields, const QString& missing)
{
    // The weight direction reads the length field and uses weightRefusalKey. The length direction
    // reads the weight field and uses lengthRefusalKey.
    const bool toWeight = direction == Direction::Weight;
    const PerMetreRules& rules = product.rules;
    const QString& given = toWeight ? fields.length : fields.weight;
    const Reading reading = toWeight ? rules.lengthReading : rules.weightReading;
    const int refusalKey = toWeight ? rules.weightRefusalKey : rules.lengthRefusalKey;

    // The refusal rule looks at the text and comes first; then the choice must be made;
    // a text conversion does not forgive an empty text.
    const bool refusedText =
        reading == Reading::Text ? given == QStringLiteral("0") : refuses(given);
    if (refusedText)
        return Outcome::refused(refusalKey);
    if (!kgPerMetre) {
        // A caller's missing text wins. Otherwise the product's own text is used, or the profile
        // prompt when that is empty.
        if (!missing.isEmpty())
            return Outcome::missingChoice(missing);
        return Outcome::missingChoice(rules.missingChoice.isEmpty() ? chooseProfileText()
                                                                    : rules.missingChoice);
    }
    long double value = 0;
    if (reading == Reading::Text) {
        const auto number = parseNumber(given);
        // The outcome carries the text as typed.
        if (!number)
            return Outcome::notANumber(given);
        value = *number;
    } else {
        Reader read;
        value = read(given);
        // The reader's own failure outcome is returned unchanged.
        if (read.failed())
            return read.failure();
    }

    // Example: 22.7 kg/m and a weight of 136.2 give 136.2 / 22.7 = 6 m. A failing outcome from
    // finish is returned without a report or order line.
    Outcome out = finish(toWeight ? value * *kgPerMetre : value / *kgPerMetre);
    if (!out.ok())
        return out;
    const PerMetreReport& r = product.report;
    // The report repeats the field text as typed, not the parsed value.
    out.report =
        toWeight
            ? perMetreReportText(description, r.lengthGiven, given, r.weightResult, out.result)
            : perMetreReportText(description, r.weightGiven, given, r.lengthResult, out.result);
    // The description may run over several report lines: one line in the order list.
    out.position = {{},
                    description.split(NL, Qt::SkipEmptyParts).join(QStringLiteral(", ")),
                    toWeight ? value : value / *kgPerMetre,
                    QuantityUnit::Metre,
                    *kgPerMetre};
    return out;
}

} // namespace

QString chooseProfileText()
{
    return QStringLiteral("Выберите профиль из списка.");
}

std::optional<long double> kgPerMetreAt(const PerMetreTable& table, int position)
{
    // The check for a negative position comes before the size_t cast, so -1 cannot wrap to a huge
    // index.
    if (position < 0 || std::size_t(position) >= table.size())
        return std::nullopt;
    return table[std::size_t(position)].kgPerMetre;
}

QStringList sizeNames(const PerMetreTable& table)
{
    QStringList names;
    for (const PerMetreSize& size : table)
        names << size.name;
    return names;
}

QString fillTemplate(const QString& pattern, const QString& text)
{
    QString filled = piece(pattern);
    // Replaces only the first "{}". Example: "при {} м." with "6" becomes "при 6 м.". A template
    // without "{}" comes back with no replacement.
    const qsizetype at = filled.indexOf(QStringLiteral("{}"));
    if (at >= 0)
        filled.replace(at, 2, text);
    return filled;
}

QString perMetreReportText(const QString& description, const QString& givenTemplate,
                           const QString& givenText, const QString& resultTemplate,
                           const QString& resultText)
{
    // The two line breaks after the heading make a blank line. The text ends with the result line
    // and no final break.
    return piece(QStringLiteral("Расчетные данные и результат расчета: ")) + NL + NL + description +
           NL + fillTemplate(givenTemplate, givenText) + NL +
           fillTemplate(resultTemplate, resultText);
}

Outcome perMetreWeight(const PerMetreProduct& product, std::optional<long double> kgPerMetre,
                       const QString& description, const PerMetreFields& fields,
                       const QString& missing)
{
    return compute(Direction::Weight, product, kgPerMetre, description, fields, missing);
}

Outcome perMetreLength(const PerMetreProduct& product, std::optional<long double> kgPerMetre,
                       const QString& description, const PerMetreFields& fields,
                       const QString& missing)
{
    return compute(Direction::Length, product, kgPerMetre, description, fields, missing);
}

} // namespace tolvex::calc
