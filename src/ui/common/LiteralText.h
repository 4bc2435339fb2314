#pragma once

#include <QString>

// Texts that come from a file (a language file) or from typing are shown as they are,
// never as markup: a tag in them shows as typed, and no picture or link in them is
// loaded or opened. Labels and message boxes showing such texts take Qt::PlainText;
// a tool tip has no text format of its own and takes its text through here.
namespace tolvex
{

// A tool tip text that shows `text` literally (Qt shows a tool tip that looks like
// markup as rich text).
QString literalToolTip(const QString& text);

} // namespace tolvex
