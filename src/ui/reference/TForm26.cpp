/*
 * Shows a pressure unit converter whose ConverterColumns are built on first show or on first use
 * through ensureBuilt. Choosing a unit fills the ratio texts from its factor row and resets the
 * fields. Convert parses the chosen unit's field with pressure::convert and writes the result into
 * every other field.
 */
#include "ui/reference/TForm26.h"

#include "core/reference/PressureUnits.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/OutcomeBox.h"
#include "ui/reference/ConverterColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace tolvex
{

TForm26::TForm26(QWidget* parent)
    : ToolWindow(QStringLiteral("Form26"), QStringLiteral("Соотношение единиц давления"), parent)
{
    // Twelve unit rows: made when the window is first shown.
    buildWhenShown([this] { build(); });
}

ConverterColumns* TForm26::columns() const
{
    // Lets callers reach the columns before the window has been shown.
    ensureBuilt();
    return m_columns;
}

void TForm26::build()
{
    m_columns = new ConverterColumns(pressure::unitNames(), QStringLiteral("Соотношения величин"),
                                     ConverterColumns::RatioKind::StatusPane, this);
    for (int i = 0; i < pressure::unitCount; ++i)
        m_columns->button(i)->setToolTip(pressure::buttonHint(i));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_columns->ratioGroup(), 3);
    layout->addWidget(m_columns->calculatorGroup(), 2);
    connect(m_columns, &ConverterColumns::unitChosen, this, &TForm26::RzRadioGroup1Click);
    connect(m_columns, &ConverterColumns::convertClicked, this, &TForm26::RzBitBtnClick);
    // Keeps the window at its natural size, widened to at least 480 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

void TForm26::RzRadioGroup1Click(int unit)
{
    ensureBuilt();
    m_columns->setRatioTexts(pressure::factorRow(unit));
    m_columns->resetFields(unit);
}

void TForm26::RzBitBtnClick(int unit)
{
    ensureBuilt();
    QStringList factors;
    // Ratio texts are passed only once a unit has been chosen; otherwise the factor list is empty.
    if (m_columns->chosen() >= 0)
        for (int k = 0; k < pressure::unitCount; ++k)
            factors << m_columns->ratioText(k);
    const Outcome outcome = pressure::convert(m_columns->field(unit)->text(), unit, factors);
    // Continues only when showFailure returns true; otherwise the fields stay as they were.
    if (!showFailure(this, outcome))
        return;
    for (int k = 0; k < pressure::unitCount; ++k) {
        // The field that was converted keeps the user's text.
        if (k == unit)
            continue;
        m_columns->field(k)->setText(outcome.lines[k]);
        // Cursor at 0 shows the start of a long result.
        m_columns->field(k)->setCursorPosition(0);
    }
}

} // namespace tolvex
