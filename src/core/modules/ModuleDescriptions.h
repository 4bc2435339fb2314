#pragma once

#include <QString>
#include <vector>

// The texts of the two windows that describe an add-on module: one paragraph per key
// of section "Message" in the language files (a file's line holds no paragraph break),
// the built-in texts Russian. A window joins them with a blank line between paragraphs.
namespace tolvex::modules
{

struct DescriptionRow {
    int number;              // the key's number: "LNG_<number>" in section "Message"
    const char16_t* builtIn; // the Russian paragraph
};

// "Электротехника" (Voltmod) and "Алюминий и медь" (Nonfer), paragraphs in order.
const std::vector<DescriptionRow>& electricalDescription();
const std::vector<DescriptionRow>& nonferrousDescription();

// The paragraphs of `rows` in the language of `text` (a number's text, or its
// built-in text), joined with a blank line.
template <typename TextOf>
QString descriptionText(const std::vector<DescriptionRow>& rows, TextOf text)
{
    QString out;
    for (const DescriptionRow& r : rows) {
        if (!out.isEmpty())
            out += QStringLiteral("\n\n");
        out += text(r.number, QString::fromUtf16(r.builtIn));
    }
    return out;
}

} // namespace tolvex::modules
