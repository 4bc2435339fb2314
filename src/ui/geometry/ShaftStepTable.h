#pragma once

#include "core/geometry/Shaft.h"

#include <QTableWidget>
#include <vector>

namespace tolvex
{

// The step table of the shaft window (StringGrid1): one row per step, left to right
// along the shaft; columns kind, D (D₁), D₂, L and bore d. The steps as typed live
// here and survive anything the cells say; the table is redrawn from them when steps
// are added, removed or moved. The kind is chosen from a list in its cell.
class ShaftStepTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit ShaftStepTable(QWidget* parent = nullptr);

    const std::vector<geometry::ShaftStepText>& steps() const { return m_steps; }
    void setSteps(const std::vector<geometry::ShaftStepText>& steps);
    // The column headings and the kinds' names in the current language.
    void setWording(const geometry::ShaftWording& wording);

    // A new step after the selected one (at the end without a selection), like the
    // step it follows; false at the most steps.
    bool addStep();
    // Removes the selected step; the last step stays.
    bool removeStep();
    // Moves the selected step one place left (-1) or right (+1).
    bool moveStep(int by);
    int selectedStep() const;
    void selectStep(int step);

    // What the user does in a cell (tests use these too).
    void setKind(int step, geometry::StepKind kind);
    void setCell(int step, geometry::ShaftColumn column, const QString& text);

    // Marks the cells at fault (and tells why in their tool tips); an empty list
    // takes the marks away.
    void markCells(const QList<geometry::ShaftCell>& cells, const QString& why);
    bool isMarked(int step, geometry::ShaftColumn column) const;

signals:
    void stepsChanged();
    void selectionMoved();

private:
    void redraw();
    void finishEditing();
    void fillRow(int row);
    void cellEdited(QTableWidgetItem* item);
    void showSecondDiameter(QTableWidgetItem* item, bool cone);
    QString kindName(geometry::StepKind kind) const;

    std::vector<geometry::ShaftStepText> m_steps;
    geometry::ShaftWording m_wording;
    QList<geometry::ShaftCell> m_marked;
    QString m_why;
};

} // namespace tolvex
