#pragma once

#include "core/common/KeyedText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The plastics reference: one row per list item (48 items, section headers and an
// empty line included), ten property cells and two texts, all held as text exactly as
// tabled. A line break inside a value is a "\n"; "•" stands between a mantissa and the
// power of ten written as 10(exponent).
namespace tolvex::plastics
{

constexpr int itemCount = 48;
constexpr int propertyCount = 10;

struct Plastic {
    QString item;                                  // the list item ("Полиамиды")
    std::array<QString, propertyCount> properties; // σр, E, δ, aн, HB, γ, Tпл, Martens, α, frost
    QString processing;                            // "Методы переработки"
    QString description;                           // "Особенность применения"
};

const Plastic& plastic(int index); // 0 … 47
QStringList items();               // the 48 list items in order

// Whether an item is a section header or the empty line: it fills an empty line into
// every box instead of values.
bool isSeparator(int index);

// The heading of a property cell: its symbol (with the part written lowered after "_",
// "σ_р", "T_пл") and its unit, in Russian and in international symbols.
struct Heading {
    QString symbol;
    QString subscript;
    QString unit;
    QString meaning;
    QString internationalUnit;
};
const std::array<Heading, propertyCount>& headings();

// The page "Общие понятия": its heading, then its paragraphs, each opening with its
// term in bold where it has one. Sizes and units go into a paragraph as %1, %2 …, so
// that its words can be keyed apart from symbols a Windows-1251 language file cannot
// hold ("×", "²").
struct Notion {
    QString term; // empty: a paragraph without a term
    QString text;
    QStringList values = {};              // with Russian unit symbols
    QStringList internationalValues = {}; // with international ones
};
QString notionsHeading();
const std::vector<Notion>& generalNotions();

// The words of the window's contents in a language file. Section "Form", keys LNG_1856
// on: the list items, the words of the property cells (line by line), the processing
// methods, the headings' meanings and lowered indices, then the page "Общие понятия";
// every text with a Russian letter once, numbered in that order. Units are symbols,
// not words: the English window shows the international ones.
// Section "Message", keys LNG_1301 on: the uses ("Особенность применения") in list
// order, each once.
constexpr int firstTextNumber = 1856;
constexpr int firstUseNumber = 1301;
const std::vector<KeyedText>& texts();
const std::vector<KeyedText>& useTexts();

} // namespace tolvex::plastics
