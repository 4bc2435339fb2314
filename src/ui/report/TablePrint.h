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
};

// The print job of a table on A4 sheets: portrait where it fits, else landscape
// (reduced only where even that is too narrow), the header repeated on every sheet,
// the title, the standard's name and the drawing on the first.
PrintJob tableJob(const TableDocument& document);

} // namespace tolvex
