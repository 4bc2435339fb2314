#pragma once

#include "ui/report/PrintJob.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvex
{

// What a printed table shows: a title, the standard's name, a drawing, the header
// (rich text, so subscripts stay lowered) and the rows, and the notes under it.
struct TableDocument {
    QString title;
    QString heading;
    QString picturePath; // an SVG drawing; empty for none
    QStringList headers; // rich text, one per column
    QList<QStringList> rows;
    QStringList notes;        // lines under the table on every page
    bool pictureSpace = true; // the first sheet keeps room for the drawing
    qreal cellPoints = 7.5;   // the size of the header's and the rows' text
    qreal cellPadding = 1.0;  // mm, each side of a cell's text
    bool landscape = false;   // the paper turned whatever the table's width
    // Columns whose text wraps inside its cell: they share the width the other columns
    // leave on the paper, and a row grows to hold their longest text.
    QList<int> wrapColumns;
    bool totalsRow = false; // the last row sums the table up: in bold
};

// The print job of a table on A4 sheets: portrait where it fits, else landscape
// (reduced only where even that is too narrow), the header repeated on every sheet,
// the title, the standard's name and the drawing on the first; no row is split
// between sheets.
PrintJob tableJob(const TableDocument& document);

} // namespace tolvex
