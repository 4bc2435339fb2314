#pragma once

#include <QString>
#include <functional>
#include <vector>

// The texts the shaft window composes itself (report lines, the problem line under
// the step table, column headings, step kinds, the sheet's title). Each has a key of
// its own in section "Message" of the language files; the built-in text is Russian.
// Numbers and names go in as %1, %2 …; a diameter goes in with its sign ("Ø50"), so
// the texts keep to characters a Windows-1251 language file can hold.
namespace tolvex::geometry
{

enum class ShaftText {
    Cylinder,            // "Цилиндр" (the kind column)
    Cone,                // "Конус"
    ColumnKind,          // column headings
    ColumnD1,            //
    ColumnD2,            //
    ColumnLength,        //
    ColumnBore,          //
    StepCylinder,        // step, diameter, length
    StepCone,            // step, left and right diameters, length
    BoreLine,            // step, bore diameter
    TotalLength,         // the totals: length (mm), volume (cm³), surface (cm²), density, mass
    Volume,              //
    Surface,             //
    Density,             //
    Mass,                //
    SheetTitle,          // "Вал ступенчатый"
    Missing,             // step, column
    NotANumber,          // step, column, the cell's text
    DiameterNotPositive, // step
    LengthNotPositive,   // step
    BoreNegative,        // step
    BoreTooLarge,        // step, bore, the step's smallest diameter
    TooLarge,            // the results do not fit a number
    SaveCaption,         // the save dialog's caption
    SaveFailed,          // file
};

struct ShaftTextRow {
    ShaftText id;
    int number;              // the key's number: "LNG_<number>" in section "Message"
    const char16_t* builtIn; // the Russian text
};

// Every composed text, in key order.
const std::vector<ShaftTextRow>& shaftTexts();
QString builtInShaftText(ShaftText id);
int shaftTextNumber(ShaftText id);

// Where the shaft's composed texts come from: the applied language file, or the
// built-in texts.
using ShaftWording = std::function<QString(ShaftText)>;
ShaftWording builtInShaftWording();

} // namespace tolvex::geometry
