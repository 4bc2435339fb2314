/*
 * Computes a window's controls in reading order and sets the Tab order along it, and wires Enter
 * in line edits. Walker visits a widget's layout first, taking grid items by row and then column,
 * and then the children the layout did not reach. A seen set stops any widget from being visited
 * twice, and separate windows are skipped. Tab widgets add themselves, then their tab bar, then
 * their pages. Scroll areas pass through to their content widget. Leaf controls are added without
 * descending into their inner parts.
 */
#include "ui/common/KeyboardOrder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace tolvex
{

namespace
{

// Every control that can take the focus has its place, also one that Tab passes by
// now (a group caption that is not open).
bool takesFocus(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

// A control whose inner parts are its own business (a list box's line edit, a text
// box's scroll bars).
bool isLeaf(const QWidget* w)
{
    // QScrollArea derives from QAbstractScrollArea but is not a leaf, because its content widget
    // holds real controls.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w);
}

class Walker
{
public:
    QList<QWidget*> order;

    // What is inside `w`: its layouts, then its other children.
    void contents(QWidget* w)
    {
        // w is marked seen before its layout is walked, so nothing reached through the layout can
        // lead back to it.
        m_seen.insert(w);
        if (w->layout())
            layout(w->layout());
        // Children already reached through the layout are skipped by m_seen, so only unlaid-out
        // children are added here, in creation order.
        for (QObject* o : w->children())
            if (auto* child = qobject_cast<QWidget*>(o))
                widget(child);
    }

    void widget(QWidget* w)
    {
        // Separate windows, such as dialogs parented here, keep their own Tab order.
        if (!w || m_seen.contains(w) || w->isWindow())
            return;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            m_seen.insert(w);
            add(tabs); // it hands the focus on to its tab bar, which follows at once
            add(tabs->tabBar());
            m_seen.insert(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                widget(tabs->widget(i));
            return;
        }
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            m_seen.insert(w);
            widget(scroll->widget());
            return;
        }
        // A focusable container, for example a group box, is placed before the controls it holds.
        if (takesFocus(w))
            add(w);
        if (isLeaf(w)) {
            m_seen.insert(w);
            return;
        }
        contents(w);
    }

private:
    void add(QWidget* w)
    {
        // A tab bar is added explicitly and may also be reached again as a child, so duplicates
        // are dropped here.
        if (!order.contains(w))
            order.append(w);
    }

    void item(QLayoutItem* i)
    {
        if (QWidget* w = i->widget())
            widget(w);
        else if (QLayout* l = i->layout())
            layout(l);
    }

    void layout(QLayout* l)
    {
        if (auto* grid = qobject_cast<QGridLayout*>(l)) {
            struct Cell {
                int row, column, index;
            };
            QList<Cell> cells;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                cells.append({row, column, i});
            }
            // stable_sort keeps layout index order among items sharing a cell. An item added at
            // row 1, column 0 before one at row 0, column 2 still comes second.
            std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
                return a.row != b.row ? a.row < b.row : a.column < b.column;
            });
            for (const Cell& c : cells)
                item(grid->itemAt(c.index));
            return;
        }
        // Other layouts are read in the order their items were added.
        for (int i = 0; i < l->count(); ++i)
            item(l->itemAt(i));
    }

    QSet<QWidget*> m_seen;
};

} // namespace

QList<QWidget*> readingOrder(QWidget* root)
{
    Walker walker;
    walker.contents(root);
    return walker.order;
}

void setReadingTabOrder(QWidget* root)
{
    const QList<QWidget*> order = readingOrder(root);
    // Each control is chained after the one before it; with zero or one control, nothing is set.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void enterMovesOn(const QList<QLineEdit*>& inputs, QAbstractButton* compute)
{
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // The list is captured by copy and the index by value. Using the button as context means
        // the connection ends when the button is destroyed.
        QObject::connect(inputs[i], &QLineEdit::returnPressed, compute, [inputs, compute, i] {
            for (qsizetype next = i + 1; next < inputs.size(); ++next) {
                QLineEdit* field = inputs[next];
                // Hidden, disabled and read-only fields are passed over, so Enter lands only where
                // typing is possible.
                if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
                    field->setFocus(Qt::TabFocusReason);
                    field->selectAll();
                    return;
                }
            }
            // When no later field can take input, Enter in a field runs the calculation instead.
            compute->click();
        });
    }
}

void enterPresses(QLineEdit* field, QAbstractButton* button)
{
    // Enter in this field clicks the button, with no moving on to other fields.
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

} // namespace tolvex
