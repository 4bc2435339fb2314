/*
 * Builds the shaft window on its first show and keeps its results in step with the step table and
 * the material box. Every density change and every table edit goes through recompute(), which
 * reads the cell texts, runs the calculation with the window density, and writes back the four
 * result values, the problem line and cell marks, the sketch and the report. m_outcome and m_steps
 * are the state that printing, preview, saving and "В список" read, and the result buttons are
 * enabled only while m_outcome is ok. A language switch is applied only after the build, by
 * handing the table the wording again and recomputing.
 */
#include "ui/geometry/TForm32.h"

#include "core/app/LanguageState.h"
#include "core/common/NumberText.h"
#include "core/order/OrderTexts.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ReportBox.h"
#include "ui/common/WindowDirectory.h"
#include "ui/geometry/ShaftSketchView.h"
#include "ui/geometry/ShaftStepTable.h"
#include "ui/geometry/WindowMaterialBox.h"
#include "ui/order/TfrmOrderList.h"
#include "ui/report/ResultSheet.h"
#include "ui/report/TForm29.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tolvex
{

using namespace geometry;

TForm32::TForm32(WindowDirectory* windows, LanguageState* language, QWidget* parent)
    : ToolWindow(QStringLiteral("Form32"),
                 QStringLiteral("Создание эскиза вала и расчет его массы"), parent),
      m_windows(windows), m_language(language)
{
    resize(760, 660);
    setMinimumSize(640, 560);
    // Every widget pointer stays null until build() runs, which is why the accessors call
    // ensureBuilt() and the language handler checks isBuilt().
    buildWhenShown([this] { build(); });
    if (m_language)
        connect(m_language, &LanguageState::changed, this, [this] {
            // A switch before the first show needs no work here: build() reads every text through
            // wording(), which asks m_language at call time.
            if (isBuilt())
                retranslate();
        });
}

WindowMaterialBox* TForm32::materialBox() const
{
    // Building on demand lets other code reach the material box, table or sketch of a window that
    // was never shown; without it the returned pointer would still be null.
    ensureBuilt();
    return m_materials;
}

ShaftStepTable* TForm32::table() const
{
    ensureBuilt();
    return m_table;
}

ShaftSketchView* TForm32::sketch() const
{
    ensureBuilt();
    return m_sketch;
}

QString TForm32::text(ShaftText id) const
{
    const QString builtIn = builtInShaftText(id);
    // The language's message for this text's number, with the built-in text as its fallback; with
    // no LanguageState the built-in text is used unchanged.
    return m_language ? m_language->message(shaftTextNumber(id), builtIn) : builtIn;
}

ShaftWording TForm32::wording() const
{
    // The lambda captures this rather than a text, so each call looks up the language current at
    // that moment; it must not be used after the window is gone.
    return [this](ShaftText id) { return text(id); };
}

void TForm32::build()
{
    m_materials = new WindowMaterialBox(this);
    // A picked or typed density recomputes the whole shaft, so the mass follows the material at
    // once.
    connect(m_materials, &WindowMaterialBox::densityChanged, this, &TForm32::recompute);

    auto* tableCaption = new QLabel(QStringLiteral("Ступени вала (слева направо):"), this);
    tableCaption->setObjectName(QStringLiteral("RzLabel2"));
    m_table = new ShaftStepTable(this);
    m_table->setWording(wording());
    tableCaption->setBuddy(m_table);
    // Each table edit recomputes immediately; there is no compute button in this window.
    connect(m_table, &ShaftStepTable::stepsChanged, this, &TForm32::recompute);

    // The step buttons: caption, hint (naming the key) and key.
    struct StepButton {
        const char* name;
        const char* caption;
        const char* hint;
        QKeySequence key;
    };
    // The connects and the enabling rules below address these buttons by position in
    // m_stepButtons, so reordering this array changes which action each button runs.
    const StepButton stepButtons[] = {
        {"RzBitBtn1", "Добавить", "Добавить ступень после выделенной (Insert)",
         QKeySequence(Qt::Key_Insert)},
        {"RzBitBtn2", "Удалить", "Удалить выделенную ступень (Ctrl+Delete)",
         QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"RzBitBtn3", "Влево", "Переместить выделенную ступень влево (Alt+Left)",
         QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"RzBitBtn4", "Вправо", "Переместить выделенную ступень вправо (Alt+Right)",
         QKeySequence(Qt::ALT | Qt::Key_Right)},
    };
    auto* stepColumn = new QVBoxLayout;
    for (const StepButton& b : stepButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setShortcut(b.key);
        button->setAutoDefault(false);
        stepColumn->addWidget(button);
        m_stepButtons << button;
    }
    stepColumn->addStretch(1);
    connect(m_stepButtons[0], &QPushButton::clicked, m_table, &ShaftStepTable::addStep);
    connect(m_stepButtons[1], &QPushButton::clicked, m_table, &ShaftStepTable::removeStep);
    connect(m_stepButtons[2], &QPushButton::clicked, m_table, [this] { m_table->moveStep(-1); });
    connect(m_stepButtons[3], &QPushButton::clicked, m_table, [this] { m_table->moveStep(+1); });
    // Enabling follows the selection and the count. Example: three steps with step 2 selected
    // gives add on while 3 < MaxShaftSteps, delete on, left on, and right off because 2 + 1 < 3
    // fails; with a single step delete is off, so this button cannot remove the last step.
    connect(m_table, &ShaftStepTable::selectionMoved, this, [this] {
        const int step = m_table->selectedStep(), count = int(m_table->steps().size());
        m_stepButtons[0]->setEnabled(count < MaxShaftSteps);
        m_stepButtons[1]->setEnabled(step >= 0 && count > 1);
        m_stepButtons[2]->setEnabled(step > 0);
        m_stepButtons[3]->setEnabled(step >= 0 && step + 1 < count);
    });

    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(m_table, 1);
    tableRow->addLayout(stepColumn);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("RzLabel3"));
    m_problem->setWordWrap(true);
    // Dark red window text marks this line as the failure without opening a box.
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_problem->setPalette(warning);

    m_report = new ReportBox(QStringLiteral("RzMemo1"), this);
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildResults());
    middle->addWidget(m_report, 1);

    auto* sketchBox = new QGroupBox(QStringLiteral("Эскиз вала"), this);
    sketchBox->setObjectName(QStringLiteral("RzGroupBox2"));
    m_sketch = new ShaftSketchView(sketchBox);
    auto* sketchLayout = new QVBoxLayout(sketchBox);
    sketchLayout->setContentsMargins(4, 4, 4, 4);
    sketchLayout->addWidget(m_sketch);

    auto* note1 = new QLabel(QStringLiteral("* Размеры указывать в миллиметрах"), this);
    note1->setObjectName(QStringLiteral("RzLabel12"));
    auto* note2 = new QLabel(QStringLiteral("** Для подсчёта веса указывать материал"), this);
    note2->setObjectName(QStringLiteral("RzLabel13"));
    auto* notes = new QVBoxLayout;
    notes->setSpacing(0);
    notes->addWidget(note1);
    notes->addWidget(note2);

    const char* const resultButtons[][2] = {{"RzBitBtn5", "Предпросмотр"},
                                            {"RzBitBtn6", "Печать результатов"},
                                            {"RzBitBtn7", "Сохранить эскиз…"}};
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(notes);
    buttons->addStretch(1);
    for (const auto& [name, caption] : resultButtons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        m_resultButtons << button;
    }
    connect(m_resultButtons[0], &QPushButton::clicked, this, &TForm32::previewResults);
    connect(m_resultButtons[1], &QPushButton::clicked, this, &TForm32::printResults);
    connect(m_resultButtons[2], &QPushButton::clicked, this, &TForm32::saveSketchAs);
    // "В список": the shaft as one piece of the order list.
    auto* toList = newToListButton(
        QStringLiteral("btnToListForm32"),
        [this](order::Text text) { return orderText(m_language, text); }, this,
        [this] {
            if (!m_windows)
                return;
            // A shaft whose outcome failed is still offered, as empty facts; either way only the
            // trimmed material text is appended, so a description D and material M become "D, M".
            PositionFacts facts = m_outcome.ok() ? m_outcome.position : PositionFacts{};
            const QString material = m_materials->materialBox()->currentText().trimmed();
            if (!material.isEmpty())
                facts.description += QStringLiteral(", ") + material;
            offerPosition(*m_windows, facts, this);
        });
    buttons->addWidget(toList);
    auto* exit = new QPushButton(QStringLiteral("В&ыход"), this);
    exit->setObjectName(QStringLiteral("RzBitBtn8"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(exit);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(4);
    box->addWidget(m_materials);
    box->addWidget(tableCaption);
    box->addLayout(tableRow, 2);
    box->addWidget(m_problem);
    box->addLayout(middle, 2);
    box->addWidget(sketchBox, 3);
    box->addLayout(buttons);

    // Selecting the first step and computing once fills the results and the button states for the
    // table's starting content.
    m_table->selectStep(0);
    recompute();
}

QWidget* TForm32::buildResults()
{
    auto* group = new QGroupBox(QStringLiteral("Результаты"), this);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    const char* const lines[][3] = {{"RzLabel4", "Общая длина, мм:", "RzLabel8"},
                                    {"RzLabel5", "Объём, куб.см:", "RzLabel9"},
                                    {"RzLabel6", "Площадь поверхности, кв.см:", "RzLabel10"},
                                    {"RzLabel7", "Масса, кг:", "RzLabel11"}};
    int row = 0;
    // The order of these lines fixes the index recompute uses: value label i shows outcome line i.
    for (const auto& [captionName, caption, valueName] : lines) {
        auto* label = new QLabel(QString::fromUtf8(caption), group);
        label->setObjectName(QLatin1String(captionName));
        auto* value = new QLabel(group);
        value->setObjectName(QLatin1String(valueName));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Room for 15 digits, so a longer number does not move the layout.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0,")) +
                               15 * value->fontMetrics().horizontalAdvance(QChar('0')));
        label->setBuddy(value);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        m_values << value;
        ++row;
    }
    // A stretch row after the last line keeps the four lines packed at the top of the group.
    grid->setRowStretch(row, 1);
    return group;
}

void TForm32::retranslate()
{
    // The table gets the wording again and recompute() rebuilds the message, result lines and
    // report through wording(), so they come out in the new language.
    m_table->setWording(wording());
    recompute();
}

void TForm32::recompute()
{
    // The cell texts are read with the system's decimal point, then handed with the window density
    // to the calculation.
    const ShaftReading reading = readShaft(m_table->steps(), systemDecimalPoint());
    m_outcome = shaftOutcome(reading, m_materials->density(), wording());
    // A failed outcome clears the kept steps, so the sketch goes blank and printing, preview and
    // saving have no stale shaft to use.
    m_steps = m_outcome.ok() ? reading.steps : std::vector<ShaftStep>{};
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(m_outcome.lines.value(i));
    m_problem->setText(m_outcome.message);
    m_problem->setVisible(!m_outcome.ok());
    // The cells the reading found bad get marked with the outcome's message.
    m_table->markCells(reading.badCells, m_outcome.message);
    m_sketch->setSteps(m_steps);
    m_report->setReport(m_outcome.report);
    for (QPushButton* b : m_resultButtons)
        b->setEnabled(m_outcome.ok());
    emit m_table->selectionMoved(); // the step buttons follow the count
}

void TForm32::printResults()
{
    // The sheet window comes from the directory; without a directory, when that window is not a
    // TForm29, or after a failed outcome, nothing is printed.
    TForm29* sheet =
        m_windows ? qobject_cast<TForm29*>(m_windows->window(WindowId::Form29)) : nullptr;
    if (!sheet || !m_outcome.ok())
        return;
    // The painter captures its own copy of the steps and the font, so a later recompute cannot
    // change the sketch it draws.
    const std::vector<ShaftStep> steps = m_steps;
    printSheet(
        *sheet, text(ShaftText::SheetTitle), m_outcome.report,
        [steps, font = font()](QPainter& p, const QRectF& box) {
            paintShaftSketch(p, box, steps, font);
        },
        this);
}

void TForm32::previewResults()
{
    // Same lookup and guards as printResults; only the final call differs.
    TForm29* sheet =
        m_windows ? qobject_cast<TForm29*>(m_windows->window(WindowId::Form29)) : nullptr;
    if (!sheet || !m_outcome.ok())
        return;
    const std::vector<ShaftStep> steps = m_steps;
    previewSheet(
        *sheet, text(ShaftText::SheetTitle), m_outcome.report,
        [steps, font = font()](QPainter& p, const QRectF& box) {
            paintShaftSketch(p, box, steps, font);
        },
        this);
}

bool TForm32::saveSketch(const QString& path)
{
    // Refuses while the last outcome failed; otherwise the sketch view writes the file, titled
    // with the sheet title.
    return m_outcome.ok() && sketch()->save(path, text(ShaftText::SheetTitle));
}

void TForm32::saveSketchAs()
{
    if (!m_outcome.ok())
        return;
    const QString svg = QStringLiteral("SVG (*.svg)"), png = QStringLiteral("PNG (*.png)");
    // The suggested folder is Documents, or the home folder when the platform reports none; the
    // suggested name is the sheet title with ".svg".
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString filter = svg;
    QString path = QFileDialog::getSaveFileName(
        this, text(ShaftText::SaveCaption),
        QDir(folder.isEmpty() ? QDir::homePath() : folder)
            .filePath(text(ShaftText::SheetTitle) + QStringLiteral(".svg")),
        svg + QStringLiteral(";;") + png, &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets one, from the chosen filter: "shaft" with the PNG filter
    // becomes "shaft.png", while "shaft.svg" stays as typed whatever filter is chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == png ? QStringLiteral(".png") : QStringLiteral(".svg");
    if (!saveSketch(path))
        showError(this, text(ShaftText::SaveFailed).arg(QDir::toNativeSeparators(path)));
}

} // namespace tolvex
