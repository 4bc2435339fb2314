#pragma once

#include <QList>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tolvex
{

// The controls of a window that Tab reaches, in reading order: the order of the
// window's layouts (top to bottom, left to right; a grid row by row), a page control's
// tab bar before its pages, the contents of framed groups and scroll boxes in their
// place. Controls outside any layout follow in the order they were made.
QList<QWidget*> readingOrder(QWidget* root);

// Puts the Tab order of `root`'s controls into reading order.
void setReadingTabOrder(QWidget* root);

// Enter in one of `inputs` goes on to the next one that is shown and enabled; in
// the last, it presses `compute` (a window's "Вычислить").
void enterMovesOn(const QList<QLineEdit*>& inputs, QAbstractButton* compute);
// Enter in `field` presses `button` (the "=" of the field's row).
void enterPresses(QLineEdit* field, QAbstractButton* button);

} // namespace tolvex
