#pragma once

#include "core/geometry/Shaft.h"
#include "ui/common/ToolWindow.h"

class QLabel;
class QPushButton;

namespace tolvex
{

class LanguageState;
class ReportBox;
class ShaftSketchView;
class ShaftStepTable;
class WindowDirectory;
class WindowMaterialBox;

// The shaft window "Создание эскиза вала и расчет его массы": its own material box
// and window density, the step table, the results recomputed as the table or the
// material changes, the report, the sketch to scale, the result sheet and the
// sketch as a file.
//
// Flow: a change of a cell or of the material runs `recompute`, which hands the
// table's texts to the core to read (readShaft) and what it read with the window
// density to the calculation (shaftOutcome), and writes back what comes out: the four
// results, the report, the sketch's steps, or the line that names the faulty step and
// the marks on its cells. The line under the table is the shaft's failure: the window
// recomputes as the user types, so it shows no box.
class TForm32 : public ToolWindow
{
    Q_OBJECT
public:
    // The result sheet and the language are the program's; without them (a window
    // on its own) the sheet is not offered and the texts stay built in.
    explicit TForm32(WindowDirectory* windows = nullptr, LanguageState* language = nullptr,
                     QWidget* parent = nullptr);

    WindowMaterialBox* materialBox() const;
    ShaftStepTable* table() const;
    ShaftSketchView* sketch() const;
    const Outcome& outcome() const { return m_outcome; }

    void recompute();
    // "Печать результатов" and "Предпросмотр": the sheet "Вал ступенчатый" with the
    // report and the sketch.
    void printResults();
    void previewResults();
    // "Сохранить эскиз…": asks for a file, then writes it (SVG or PNG by its name).
    void saveSketchAs();
    bool saveSketch(const QString& path);

private:
    void build();
    QWidget* buildResults();
    void retranslate();
    QString text(geometry::ShaftText id) const;
    geometry::ShaftWording wording() const;

    WindowDirectory* m_windows;
    LanguageState* m_language;
    Outcome m_outcome;
    std::vector<geometry::ShaftStep> m_steps; // the steps of a computed shaft, else none

    WindowMaterialBox* m_materials = nullptr;
    ShaftStepTable* m_table = nullptr;
    ShaftSketchView* m_sketch = nullptr;
    ReportBox* m_report = nullptr;
    QLabel* m_problem = nullptr;
    QList<QLabel*> m_values;
    QList<QPushButton*> m_stepButtons;   // add, delete, left, right
    QList<QPushButton*> m_resultButtons; // preview, print, save sketch
};

} // namespace tolvex
