/*
 * Builds the angle panel. A radio group picks equal-leg or unequal-leg, and two size lists share
 * one grid cell, with only the list for the chosen type shown and enabled. Picking a size refills
 * the thickness list from the matching table. Changing the type clears the thickness, length and
 * weight. The compute buttons pack the type, the positions and texts of all three lists, and both
 * field texts into calc::Ugolok or Ugolok1. The sketch and profile choice follow the radio group,
 * falling back to equal-leg.
 */
#include "ui/calculators/UgolokPanel.h"

#include "ui/calculators/Panels.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/RadioGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// List 0 (ComboBox11) holds the unequal-leg sizes. List 1 holds the thicknesses, starts with no
// items and is filled by fillThicknesses after a size is picked.
const panel::Description AnglePanel{
    .objectName = "pnlUgolok",
    .titleName = "RzLabel77",
    .title = "Уголок",
    .lists = {{"RzLabel33",
               "Тип уголка:",
               "ComboBox11",
               {},
               calc::angleSizeTexts(calc::unequalLegAngles())},
              {"RzLabel34", "Толщина стенки:", "ComboBox13",
               "Выберите необходимую толщину стенки"}},
    .fields = {panel::quantityField("RzLabel35", "Длина уголка, м", "RzNumericEdit15",
                                    "RzBitBtn24"),
               panel::weightField("RzLabel36", "RzNumericEdit16", "RzBitBtn25")},
    // The sketch shows the drawing of the angle type chosen (equal-leg before a choice).
    .bottom = {"RzMemo10", "RzBitBtn50", "RzBitBtn48", "RzBitBtn49", true, {}, "btnProfUgolok"},
    .sketch = Drawing::EqualAngle,
    .sketchCaption = "Уголок",
    .profile = profiles::Profile::EqualAngle,
};

} // namespace

UgolokPanel::UgolokPanel(CalculatorHost& host, QWidget* parent)
    : CalculatorPanel(host, AnglePanel, parent), m_size(list(0)), m_thickness(list(1)),
      m_length(field(0)), m_weight(field(1))
{
    m_type = new RadioGroup(QStringLiteral("RadioGroup4"), QStringLiteral("Тип уголка"),
                            {QStringLiteral("Равнополочный"), QStringLiteral("Неравнополочный")}, 2,
                            this);
    m_type->setToolTip(QStringLiteral("Выберите тип уголка"));
    insertAboveGrid(m_type);

    // The two size lists share one place; the equal-leg list lies on top.
    m_width = new QComboBox(this);
    m_width->setObjectName(QStringLiteral("ComboBox12"));
    m_width->setToolTip(QStringLiteral("Выберите нужный вам типоразмер уголка"));
    // The equal-leg list copies the unequal-leg list's sizing settings, so the two look the same
    // in the shared cell.
    m_width->setMaxVisibleItems(m_size->maxVisibleItems());
    m_width->setSizeAdjustPolicy(m_size->sizeAdjustPolicy());
    m_width->setMinimumContentsLength(m_size->minimumContentsLength());
    m_width->addItems(calc::angleSizeTexts(calc::equalLegAngles()));
    emptyText(m_width);
    // getItemPosition finds the unequal-leg list's cell and spans. The equal-leg list is added to
    // that same cell, and raise() puts it on top.
    int row = 0, column = 0, rows = 1, columns = 1;
    grid()->getItemPosition(grid()->indexOf(m_size), &row, &column, &rows, &columns);
    grid()->addWidget(m_width, row, column, rows, columns);
    m_width->raise();
    // The label is looked up by the name the description gave it; its buddy follows whichever list
    // is on top, and RadioGroup4Click swaps it.
    m_sizeLabel = findChild<QLabel*>(QStringLiteral("RzLabel33"));
    m_sizeLabel->setBuddy(m_width);

    connect(m_type, &RadioGroup::clicked, this, &UgolokPanel::RadioGroup4Click);
    connect(m_width, &QComboBox::activated, this, &UgolokPanel::ComboBox12Click);
    connect(m_size, &QComboBox::activated, this, &UgolokPanel::ComboBox11Click);
    connect(m_thickness, &QComboBox::activated, this, &UgolokPanel::ComboBox13Select);
    connect(this->row(1).button, &QPushButton::clicked, this, &UgolokPanel::Ugolok);
    connect(this->row(0).button, &QPushButton::clicked, this, &UgolokPanel::Ugolok1);
}

void UgolokPanel::resetOnOpen()
{
    emptyText(m_width);
    emptyText(m_size);
    emptyText(m_thickness);
    resetField(m_weight);
    resetField(m_length);
}

Drawing UgolokPanel::sketch() const
{
    // Unequal-leg gives its own drawing; equal-leg, or any other index, gives the equal-leg
    // drawing.
    return m_type->itemIndex() == int(calc::AngleType::UnequalLeg) ? Drawing::UnequalAngle
                                                                   : Drawing::EqualAngle;
}

std::optional<profiles::SizeChoice> UgolokPanel::profileChoice() const
{
    // The table of the angle type chosen (equal-leg before a choice).
    // The unequal-leg size is named as the table names it: the list shows it in the
    // applied language ("63 x 40" in English).
    if (m_type->itemIndex() == int(calc::AngleType::UnequalLeg)) {
        const calc::AngleTable& sizes = calc::unequalLegAngles();
        // An index outside the table, for example when no row is current, falls back to the text
        // the list shows.
        const int at = m_size->currentIndex();
        return profiles::SizeChoice{profiles::Profile::UnequalAngle,
                                    at >= 0 && at < int(sizes.size()) ? sizes[std::size_t(at)].text
                                                                      : m_size->currentText(),
                                    m_thickness->currentText()};
    }
    return profiles::SizeChoice{profiles::Profile::EqualAngle, m_width->currentText(),
                                m_thickness->currentText()};
}

void UgolokPanel::RadioGroup4Click()
{
    // Only the list for the chosen type stays usable. Clearing the thickness and both fields
    // prevents a size or result from the other table from staying on screen.
    const bool equal = m_type->itemIndex() == int(calc::AngleType::EqualLeg);
    m_size->setEnabled(!equal);
    m_size->setVisible(!equal);
    m_width->setEnabled(equal);
    m_width->setVisible(equal);
    m_sizeLabel->setBuddy(equal ? m_width : m_size);
    emptyText(m_thickness);
    resetField(m_length);
    resetField(m_weight);
}

void UgolokPanel::fillThicknesses(const calc::AngleTable& table, int sizePosition)
{
    // emptyText runs again after addItems, because filling an empty QComboBox makes its first item
    // current.
    emptyText(m_thickness);
    m_thickness->clear();
    m_thickness->addItems(calc::angleThicknessTexts(table, sizePosition));
    emptyText(m_thickness);
}

void UgolokPanel::ComboBox12Click()
{
    // Unlike an unequal-leg pick, an equal-leg width pick leaves the length and weight fields as
    // they are.
    fillThicknesses(calc::equalLegAngles(), m_width->currentIndex());
}

void UgolokPanel::ComboBox11Click()
{
    // The thickness is emptied before the refill as well as inside fillThicknesses.
    emptyText(m_thickness);
    resetField(m_length);
    resetField(m_weight);
    fillThicknesses(calc::unequalLegAngles(), m_size->currentIndex());
}

void UgolokPanel::ComboBox13Select()
{
    m_length->setFocus();
}

calc::AngleSelection UgolokPanel::selection() const
{
    calc::AngleSelection s;
    // The cast relies on the radio item indexes matching AngleType values; sketch and
    // profileChoice compare the same way.
    s.type = static_cast<calc::AngleType>(m_type->itemIndex());
    s.widthPosition = m_width->currentIndex();
    s.sizePosition = m_size->currentIndex();
    s.thicknessPosition = m_thickness->currentIndex();
    s.widthText = m_width->currentText();
    s.sizeText = m_size->currentText();
    s.thicknessText = m_thickness->currentText();
    return s;
}

void UgolokPanel::showOutcome(const calc::Outcome& outcome, QLineEdit* resultField)
{
    // With no angle type chosen the result is written but the report box keeps its text.
    if (outcome.ok() && outcome.report.isNull()) {
        resultField->setText(outcome.result);
        return;
    }
    show(outcome, resultField);
}

void UgolokPanel::Ugolok()
{
    // Both texts are passed in length-then-weight order; Ugolok writes the weight and Ugolok1 the
    // length.
    showOutcome(calc::Ugolok(selection(), {m_length->text(), m_weight->text()}), m_weight);
}

void UgolokPanel::Ugolok1()
{
    showOutcome(calc::Ugolok1(selection(), {m_length->text(), m_weight->text()}), m_length);
}

CalculatorPanel* createUgolokPanel(CalculatorHost& host, QWidget* parent)
{
    return new UgolokPanel(host, parent);
}

} // namespace tolvex
