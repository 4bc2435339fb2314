#pragma once

#include "core/order/OrderList.h"

#include <QString>
#include <functional>
#include <vector>

// The texts of the order list (its window, the "В список" buttons, its boxes and its
// printed sheet). Each has a key of its own in section "Message" of the language
// files; the built-in text is Russian. Numbers and names go in as %1, %2 ….
namespace tolvex::order
{

enum class Text {
    AddButton,    // "В список"
    AddHint,      //
    NothingToAdd, // the information box before a calculation
    HeadingNumber,
    HeadingProduct,
    HeadingDescription,
    HeadingQuantity,
    HeadingUnit,
    HeadingUnitMass,
    HeadingMass,
    HeadingPrice,
    HeadingCost,
    Delete,
    Up,
    Down,
    Undo,
    SetPrice,
    Print,
    Preview,
    Save,
    Open,
    Copy,
    Count,     // number of positions
    TotalMass, // kg, t
    TotalCost, // roubles
    PricePrompt,
    SaveCaption,
    OpenCaption,
    WriteFailed, // file
    ReadFailed,  // file
    NotAList,    // file (the reason follows on the next line)
    NotText,     // line
    NoHeader,    // line
    FieldCount,  // line, expected, found
    OpenQuote,   // line
    NotANumber,  // line, column, text
    NotPositive, // line, column
    BadUnit,     // line, text
    TooMany,     // line, largest count
    SheetDate,   // the date on the printed sheet
    Close,
    Title, // the window's caption
};

struct TextRow {
    Text id;
    int number;              // "LNG_<number>" in section "Message"
    const char16_t* builtIn; // the Russian text
};

const std::vector<TextRow>& texts(); // in key order
QString builtInText(Text id);
int textNumber(Text id);

using Wording = std::function<QString(Text)>;
Wording builtInWording();

// The column headings in the table's order.
QStringList headings(const Wording& words);
// Why a file was not read, for the box: the reason with its line.
QString readErrorText(const ReadResult& result, const Wording& words);

} // namespace tolvex::order
