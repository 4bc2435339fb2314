#pragma once

#include <QString>

namespace tolvex
{

// A text of a window's contents (a table cell, a list item, a heading) with the
// number of its language key. In section "Form" the key "LNG_<number>" feeds it
// through a text object of the window named keyedTextName(number); in section
// "Message" the number is the message's.
struct KeyedText {
    int number;
    QString builtIn; // the Russian text
};

inline QString keyedTextName(int number)
{
    return QStringLiteral("text%1").arg(number);
}

} // namespace tolvex
