/*
 * Panel for bolts with nuts: choosing a diameter refills the length list, and the count field's
 * "=" runs calc::bolt on both choices and the count. The base class builds the two lists and the
 * field from the description, and this class adds a read-only total-weight line below them.
 */
#include "ui/calculators/MetiziPanel.h"

#include "core/calculators/Fasteners.h"
#include "ui/calculators/Panels.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ReportBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tolvex
{

namespace
{

// The field has no role, so it is an Input row. Its unit fills the unit slot and its button the
// "=" slot. The bottom names no sketch button, so the panel has none.
const panel::Description Metizi{
    .objectName = "pnlMetizi",
    .titleName = "RzLabel76",
    .title = "Метизы",
    .note = {"RzLabel25", "Вес указывается болта с гайкой", Qt::AlignHCenter, false, true},
    .lists = {{"RzLabel26", "Диаметр болта:", "ComboBox14",
               "Выберите необходимый вам диаметр болта", calc::boltDiameters()},
              {"RzLabel27",
               "Длина болта:",
               "ComboBox15",
               "Выберите необходимую вам длину болта",
               {},
               "RzLabel28",
               "мм."}},
    .fields = {{"RzLabel29", "Количество:", "RzNumericEdit14", "RzLabel30", "шт.", "RzBitBtn26",
                "Вычисление общего веса"}},
    .bottom = {"RzMemo9", "RzBitBtn71", "RzBitBtn46", "RzBitBtn47"},
};

} // namespace

// The base constructor has already built the lists and the field, so list(0), list(1) and field(0)
// are valid in the member initialisers.
MetiziPanel::MetiziPanel(CalculatorHost& host, QWidget* parent)
    : CalculatorPanel(host, Metizi, parent), m_diameter(list(0)), m_length(list(1)),
      m_count(field(0))
{
    auto* caption = new QLabel(QStringLiteral("Общий вес:"), this);
    caption->setObjectName(QStringLiteral("RzLabel31"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("RzLabel32"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    caption->setBuddy(m_result);
    // Row 3 is the first free grid row after the two narrow lists (rows 0 and 1) and the count
    // field (row 2).
    grid()->addWidget(caption, 3, 0);
    grid()->addWidget(m_result, 3, 1, 1, 3);

    // activated fires only on a user choice, so the resets in resetOnOpen do not refill the
    // lengths.
    connect(m_diameter, &QComboBox::activated, this, &MetiziPanel::diameterChosen);
    connect(m_length, &QComboBox::activated, this, [this] { m_count->setFocus(); });
    connect(row(0).button, &QPushButton::clicked, this, &MetiziPanel::bolt);
}

void MetiziPanel::resetOnOpen()
{
    emptyText(m_diameter);
    emptyText(m_length);
    m_result->clear();
    resetField(m_count);
}

void MetiziPanel::diameterChosen()
{
    // The lengths depend on the diameter's index, and the old ones are dropped before the new ones
    // are added.
    m_length->clear();
    m_length->addItems(calc::boltLengths(m_diameter->currentIndex()));
    emptyText(m_length);
}

void MetiziPanel::bolt()
{
    const calc::Outcome out = calc::bolt(choiceOf(m_diameter), choiceOf(m_length), m_count->text());
    // The total-weight label changes only when the outcome was shown as a result; a refusal leaves
    // the previous text.
    if (show(out, nullptr))
        m_result->setText(out.result);
}

CalculatorPanel* createMetiziPanel(CalculatorHost& host, QWidget* parent)
{
    return new MetiziPanel(host, parent);
}

} // namespace tolvex
