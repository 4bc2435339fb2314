/*
 * Builds the unit ratio windows for length, mass and area on one base class, each differing only
 * in quantity, object name and caption. The window holds a scroll area with a ratio group of unit
 * rows and a calculator group, and it is built lazily: on first show, or when an accessor or slot
 * calls ensureBuilt. Choosing a unit refreshes the ratio texts and resets the fields. Converting
 * parses the chosen unit's field through the converter and fills every other field. The height is
 * fitted to the content, capped at clientSize, once at build and once more on the first show.
 */
#include "ui/reference/UnitConverterWindow.h"

#include "ui/common/NumericEdit.h"
#include "ui/common/OutcomeBox.h"
#include "ui/reference/ConverterColumns.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace tolvex
{

namespace
{

// The length window's outer size is 538 × 531; without the frame and title bar of
// the system it was made for, that leaves this much inside.
constexpr QSize clientSize(522, 492);

} // namespace

UnitConverterWindow::UnitConverterWindow(units::Quantity quantity, const QString& objectName,
                                         const QString& caption, QWidget* parent)
    : ToolWindow(objectName, caption, parent), m_converter(quantity)
{
    // The full client size is set before anything exists; fitHeight later shrinks only the height
    // for short lists.
    resize(clientSize);
    // The unit rows: made when the window is first shown (or first looked into).
    buildWhenShown([this] { build(); });
}

ConverterColumns* UnitConverterWindow::columns() const
{
    // ensureBuilt runs build first if needed, so the accessors never return the null pointers held
    // before the first show.
    ensureBuilt();
    return m_columns;
}

QScrollArea* UnitConverterWindow::scrollBox() const
{
    ensureBuilt();
    return m_scroll;
}

void UnitConverterWindow::build()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    // The content follows the viewport's width and the horizontal bar stays off, so only the unit
    // list scrolls, vertically.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    m_columns = new ConverterColumns(m_converter.names(), QString(),
                                     ConverterColumns::RatioKind::Edit, content);
    // The items follow the converter's unit order, because ConverterColumns is made from the
    // converter's names, so index i takes unit i's note.
    for (int i = 0; i < m_converter.count(); ++i)
        m_columns->item(i)->setToolTip(m_converter.unit(i).note);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(2, 4, 2, 4);
    row->setSpacing(4);
    // The ratio group takes all spare width, and the calculator group keeps its hinted width.
    row->addWidget(m_columns->ratioGroup(), 1);
    row->addWidget(m_columns->calculatorGroup(), 0);
    m_scroll->setWidget(content);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    fitHeight();

    connect(m_columns, &ConverterColumns::unitChosen, this,
            &UnitConverterWindow::RzRadioGroup1Click);
    connect(m_columns, &ConverterColumns::convertClicked, this,
            &UnitConverterWindow::RzBitBtnClick);
}

// Short lists show whole; the length list scrolls in its 538 × 531 window.
void UnitConverterWindow::fitHeight()
{
    ensurePolished();
    QWidget* content = m_scroll->widget();
    content->ensurePolished();
    // Example: a content hint of 300 with a frame width of 1 gives 306, so the window is 522 ×
    // 306. A hint of 900 is capped at 492, and the list scrolls.
    const int wanted = content->minimumSizeHint().height() + 2 * m_scroll->frameWidth() + 4;
    resize(clientSize.width(), qMin(clientSize.height(), wanted));
}

void UnitConverterWindow::showEvent(QShowEvent* event)
{
    // Only the first show refits, after styles are polished, so a size the user sets later is not
    // undone.
    if (!m_fitted) {
        m_fitted = true;
        fitHeight();
    }
    ToolWindow::showEvent(event);
}

void UnitConverterWindow::RzRadioGroup1Click(int unit)
{
    ensureBuilt();
    m_columns->setRatioTexts(m_converter.ratioTexts(unit));
    m_columns->resetFields(unit);
}

void UnitConverterWindow::RzBitBtnClick(int unit)
{
    ensureBuilt();
    // On failure, showFailure returns false and every field is left as typed.
    const Outcome outcome = m_converter.outcome(m_columns->field(unit)->text(), unit);
    if (!showFailure(this, outcome))
        return;
    for (int k = 0; k < m_converter.count(); ++k) {
        // The source field keeps the user's text. The others start their cursor at 0, so long
        // numbers show from their first digit.
        if (k == unit)
            continue;
        m_columns->field(k)->setText(outcome.lines[k]);
        m_columns->field(k)->setCursorPosition(0);
    }
}

TForm27::TForm27(QWidget* parent)
    : UnitConverterWindow(units::Quantity::Length, QStringLiteral("Form27"),
                          QStringLiteral("Соотношения едениц длины"), parent)
{
}

TfrmMassUnits::TfrmMassUnits(QWidget* parent)
    : UnitConverterWindow(units::Quantity::Mass, QStringLiteral("frmMassUnits"),
                          QStringLiteral("Соотношения едениц массы"), parent)
{
}

TfrmAreaUnits::TfrmAreaUnits(QWidget* parent)
    : UnitConverterWindow(units::Quantity::Area, QStringLiteral("frmAreaUnits"),
                          QStringLiteral("Соотношения едениц площади"), parent)
{
}

} // namespace tolvex
