/*
 * Builds a calculator panel from a panel::Description and carries the behaviour every panel
 * shares. The constructor lays out the title, an optional note, a grid of size lists and then
 * field rows, and, when a report is named, the report box with its buttons, whose clicks leave the
 * panel as signals. m_rows is filled in the same order as the description's fields, so index i
 * links a row's widgets to its Field and role; keyPressEvent and positionFromFields both rely on
 * this. show() puts an outcome on screen and records the position that "В список" offers, taking
 * it from the outcome or, failing that, from the fields.
 */
#include "ui/calculators/CalculatorPanel.h"

#include "core/common/NumberText.h"
#include "core/order/OrderTexts.h"
#include "ui/calculators/CalculatorHost.h"
#include "ui/common/KeyboardOrder.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/OutcomeBox.h"
#include "ui/common/ReportBox.h"
#include "ui/common/StandardIcons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tolvex
{

// The aggregate follows Field's member order (label, caption, field, unit name, unit text, button,
// hint, role), so the unit arguments land before the button name even though they come last in
// this function's parameters.
panel::Field panel::quantityField(const QString& labelName, const QString& caption,
                                  const QString& fieldName, const QString& buttonName,
                                  const QString& unitName, const QString& unitText)
{
    return {labelName,
            caption,
            fieldName,
            unitName,
            unitText,
            buttonName,
            QStringLiteral("Вычисление количества по общему весу"),
            Role::Quantity};
}

// A Weight row has no unit label, so addField lets its field span the unit column.
panel::Field panel::weightField(const QString& labelName, const QString& fieldName,
                                const QString& buttonName)
{
    return {labelName,
            QStringLiteral("Общий вес, кг"),
            fieldName,
            {},
            {},
            buttonName,
            QStringLiteral("Произвести расчет общего веса"),
            Role::Weight};
}

// Lists take the first grid rows, one each or two when wide, and fields follow on consecutive
// rows. For two narrow lists and one field, that means rows 0, 1 and 2, which leaves row 3 free
// for a subclass.
CalculatorPanel::CalculatorPanel(CalculatorHost& host, const panel::Description& d, QWidget* parent)
    : QFrame(parent), m_host(host), m_description(d)
{
    setObjectName(d.objectName);
    setFrameShape(QFrame::StyledPanel);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(6, 4, 6, 4);
    m_body->setSpacing(4);
    m_title = new QLabel(d.title, this);
    m_title->setObjectName(d.titleName);
    QFont f = m_title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    m_title->setFont(f);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    m_body->addWidget(m_title);

    // A note is made only when it has an object name; its text alone is not enough.
    if (!d.note.name.isEmpty()) {
        auto* note = new QLabel(d.note.text, this);
        note->setObjectName(d.note.name);
        note->setAlignment(d.note.alignment);
        note->setWordWrap(d.note.wrap);
        if (d.note.warning)
            note->setStyleSheet(QStringLiteral("color: red"));
        m_body->addWidget(note);
    }

    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(3);
    // Only the field column stretches, so unit labels (column 2) and "=" buttons (column 3) keep
    // their natural width.
    m_grid->setColumnStretch(1, 1);
    m_body->addLayout(m_grid);
    int row = 0;
    for (const panel::List& l : d.lists) {
        m_lists << addList(row, l);
        row += l.wide ? 2 : 1;
    }
    for (const panel::Field& field : d.fields)
        m_rows << addField(row++, field);
    // Without a report name, no report box or bottom buttons are made and their getters return
    // null.
    if (!d.bottom.report.isEmpty())
        addBottom(d.bottom);
}

QComboBox* CalculatorPanel::addList(int row, const panel::List& l)
{
    auto* label = new QLabel(l.caption, this);
    label->setObjectName(l.labelName);
    auto* list = new QComboBox(this);
    list->setObjectName(l.listName);
    list->setToolTip(l.hint);
    list->setMaxVisibleItems(16);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(4);
    label->setBuddy(list);
    int listRow = row;
    // A wide list's caption spans all four columns on its own row, and the list drops to the next
    // row, starting at column 0.
    if (l.wide) {
        label->setWordWrap(true);
        m_grid->addWidget(label, row, 0, 1, 4);
        listRow = row + 1;
    } else {
        m_grid->addWidget(label, row, 0);
    }
    const int firstColumn = l.wide ? 0 : 1;
    // Spans are counted from the list's first column so that the list ends where the unit or "="
    // column begins. A narrow list with no unit covers columns 1 to 3, and a wide list with a unit
    // covers columns 0 and 1.
    if (l.unitName.isEmpty()) {
        m_grid->addWidget(list, listRow, firstColumn, 1, 4 - firstColumn); // up to the "=" column
    } else {
        m_grid->addWidget(list, listRow, firstColumn, 1, 2 - firstColumn);
        auto* unit = new QLabel(l.unitText, this);
        unit->setObjectName(l.unitName);
        m_grid->addWidget(unit, listRow, 2);
    }
    list->addItems(l.items);
    // Adding items to an empty QComboBox selects the first one, so the selection is cleared again
    // to start the list blank.
    emptyText(list);
    return list;
}

panel::FieldRow CalculatorPanel::addField(int row, const panel::Field& f)
{
    panel::FieldRow made;
    made.label = new QLabel(f.caption, this);
    made.label->setObjectName(f.labelName);
    made.field = new NumericEdit(f.fieldName, this);
    made.label->setBuddy(made.field);
    m_grid->addWidget(made.label, row, 0);
    // With no unit, the field takes the unit column too, and every field ends before the "="
    // column.
    if (f.unitName.isEmpty()) {
        m_grid->addWidget(made.field, row, 1, 1, 2);
    } else {
        m_grid->addWidget(made.field, row, 1);
        made.unit = new QLabel(f.unitText, this);
        made.unit->setObjectName(f.unitName);
        m_grid->addWidget(made.unit, row, 2);
    }
    if (!f.buttonName.isEmpty()) {
        made.button = new QPushButton(QStringLiteral("="), this);
        made.button->setObjectName(f.buttonName);
        made.button->setToolTip(f.buttonHint);
        made.button->setFixedWidth(26);
        m_grid->addWidget(made.button, row, 3);
    }
    return made;
}

void CalculatorPanel::addBottom(const panel::Bottom& b)
{
    m_report = new ReportBox(b.report, this);
    m_body->addWidget(m_report, 1);

    // The bottom row: a small glyph-only preview button, "Печать результатов" and,
    // on some panels, "Эскиз" sized to its caption.
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    m_preview = new QPushButton(this);
    m_preview->setObjectName(b.preview);
    m_preview->setToolTip(QStringLiteral("Предварительный просмотр результатов"));
    // The preview shows either a fixed-width glyph or the caption given in the description.
    if (b.previewCaption.isEmpty()) {
        m_preview->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
        m_preview->setFixedWidth(28);
    } else {
        // A captioned preview leaves less room in the row: the buttons keep only the
        // padding their captions need.
        m_preview->setText(b.previewCaption);
    }
    const QString compact = QStringLiteral("QPushButton { padding: 2px 6px; }");
    m_print = new QPushButton(QStringLiteral("&Печать результатов"), this);
    m_print->setObjectName(b.print);
    row->addWidget(m_preview);
    row->addWidget(m_print, 1);
    if (!b.sketch.isEmpty()) {
        m_sketch = new QPushButton(QStringLiteral("&Эскиз"), this);
        m_sketch->setObjectName(b.sketch);
        m_sketch->setVisible(b.sketchVisible);
        m_sketch->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // The compact padding is used only alongside a captioned preview, where the row has less
        // room.
        if (!b.previewCaption.isEmpty())
            for (QPushButton* button : {m_preview, m_print, m_sketch})
                button->setStyleSheet(compact);
        connect(m_sketch, &QPushButton::clicked, this, &CalculatorPanel::sketchRequested);
        // Both branches append one "above" layout to m_body; the "В список" placement further down
        // finds it as the body's last item.
        if (b.properties.isEmpty()) {
            // "Эскиз" and "В список" on a row of their own above the print row.
            m_sketch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            auto* above = new QHBoxLayout;
            above->setSpacing(3);
            above->addWidget(m_sketch, 1);
            m_body->addLayout(above);
        } else {
            // "Характеристики" beside "Эскиз", on a row of their own above the print row.
            m_properties = new QPushButton(QStringLiteral("Харак&теристики"), this);
            m_properties->setObjectName(b.properties);
            m_properties->setToolTip(QStringLiteral("Таблица характеристик сечения по стандарту"));
            m_sketch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            auto* above = new QHBoxLayout;
            above->setSpacing(3);
            above->addWidget(m_sketch, 1);
            above->addWidget(m_properties, 1);
            m_body->addLayout(above);
            connect(m_properties, &QPushButton::clicked, this,
                    &CalculatorPanel::profileTableRequested);
        }
    }
    // "В список": the last calculation into the order list.
    m_toList = new QPushButton(this);
    // The name is derived from the panel's, so "pnlMetizi" gives "btnToListpnlMetizi", one per
    // panel.
    m_toList->setObjectName(QStringLiteral("btnToList") + objectName());
    // A host message text for the id's number wins, and an empty one falls back to the built-in
    // text.
    const auto listText = [this](order::Text id) {
        const QString text = m_host.messageText(order::textNumber(id));
        return text.isEmpty() ? order::builtInText(id) : text;
    };
    m_toList->setText(listText(order::Text::AddButton));
    m_toList->setToolTip(listText(order::Text::AddHint));
    m_toList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (!b.previewCaption.isEmpty())
        m_toList->setStyleSheet(compact);
    // Beside "Эскиз" above the print row; on a row of its own where "Эскиз" shares its
    // row with "Характеристики" and a captioned preview leaves no room in the print row;
    // else beside the print buttons.
    auto* above = m_sketch
                      ? qobject_cast<QHBoxLayout*>(m_body->itemAt(m_body->count() - 1)->layout())
                      : nullptr;
    // With "Эскиз" alone above, "В список" shares that row. With "Характеристики" there as well
    // and a captioned preview, it gets a right-aligned line of its own. In every other case it
    // goes right after the print button.
    if (above && !m_properties) {
        m_toList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        above->addWidget(m_toList, 1);
    } else if (above && !b.previewCaption.isEmpty()) {
        m_body->addWidget(m_toList, 0, Qt::AlignRight);
    } else {
        row->insertWidget(row->indexOf(m_print) + 1, m_toList);
    }
    connect(m_toList, &QPushButton::clicked, this, &CalculatorPanel::positionOffered);
    // The print row is added last, so it sits below any row with "Эскиз".
    m_body->addLayout(row);
    connect(m_preview, &QPushButton::clicked, this, &CalculatorPanel::previewRequested);
    connect(m_print, &QPushButton::clicked, this, &CalculatorPanel::printRequested);
}

void CalculatorPanel::keyPressEvent(QKeyEvent* event)
{
    QWidget* at = focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Enter in a numeric field or list inside this panel is handled here; all other keys and
    // targets go to QFrame.
    if (!enter || !at || !isAncestorOf(at) ||
        !(qobject_cast<NumericEdit*>(at) || qobject_cast<QComboBox*>(at))) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    QPushButton* press = nullptr;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].field != at)
            continue;
        press = m_rows[i].button;
        // In a Quantity row, the button of a Weight row overrides the row's own button, and with
        // several such rows the last one wins. For a quantity row followed by a weight row, Enter
        // in the quantity field presses the weight's "=".
        if (m_description.fields[i].role == panel::Role::Quantity)
            for (qsizetype w = 0; w < m_rows.size(); ++w)
                if (m_description.fields[w].role == panel::Role::Weight && m_rows[w].button)
                    press = m_rows[w].button;
    }
    if (press) {
        press->click();
        return;
    }
    // On to the next field that takes input.
    const QList<QWidget*> order = readingOrder(this);
    // indexOf gives -1 for a widget missing from the order, which makes i zero and skips the loop.
    // Lists and hidden or disabled fields are passed over, and if no later field qualifies, focus
    // stays where it is.
    for (qsizetype i = order.indexOf(at) + 1; i > 0 && i < order.size(); ++i) {
        auto* next = qobject_cast<NumericEdit*>(order[i]);
        if (next && next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
            return;
        }
    }
}

std::optional<profiles::SizeChoice> CalculatorPanel::profileChoice() const
{
    // Only the first list is read as the size, and its text is empty while nothing is chosen.
    if (!m_description.profile || m_lists.isEmpty())
        return std::nullopt;
    return profiles::SizeChoice{*m_description.profile, m_lists.first()->currentText(), {}};
}

void CalculatorPanel::insertAboveGrid(QWidget* widget)
{
    // The widget goes at the grid's current index in the body, so it lands just before the grid.
    m_body->insertWidget(m_body->indexOf(m_grid), widget);
}

void CalculatorPanel::insertAboveReport(QWidget* widget)
{
    m_body->insertWidget(m_body->indexOf(m_report), widget);
}

bool CalculatorPanel::show(const calc::Outcome& outcome, QLineEdit* resultField)
{
    // The position is cleared before anything else, so a failed outcome leaves lastPosition
    // invalid.
    m_lastPosition = {}; // a refused calculation leaves nothing to add to the list
    if (!showFailure(m_host.messageOwner(), outcome,
                     [this](int key) { return m_host.messageText(key); }))
        return false;
    if (resultField)
        resultField->setText(outcome.result);
    m_report->setReport(outcome.report);
    // Only an outcome without a valid position falls back to what the fields show.
    m_lastPosition = outcome.position.valid() ? outcome.position : positionFromFields();
    if (m_lastPosition.product.isEmpty())
        m_lastPosition.product = m_title->text();
    return true;
}

PositionFacts CalculatorPanel::positionFromFields() const
{
    // Numbers are read with the system decimal point, and text that does not parse counts as 0.
    const QChar point = systemDecimalPoint();
    PositionFacts facts;
    long double mass = 0;
    QStringList described;
    for (const QComboBox* list : m_lists)
        if (list->isVisibleTo(this) && !list->currentText().trimmed().isEmpty())
            described << list->currentText().trimmed();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const panel::Field& f = m_description.fields[i];
        const QString text = m_rows[i].field->text().trimmed();
        const long double value = parseNumber(text, point).value_or(0);
        switch (f.role) {
        case panel::Role::Input:
            // A visible Input field with text becomes "caption value unit" with the colon dropped.
            // For example, "Длина:", "12" and "мм." give "Длина 12 мм.".
            if (m_rows[i].field->isVisibleTo(this) && !text.isEmpty())
                described << m_rows[i].label->text().trimmed().remove(u':') + u' ' + text +
                                 (m_rows[i].unit ? u' ' + m_rows[i].unit->text().trimmed()
                                                 : QString());
            break;
        case panel::Role::Quantity: {
            facts.quantity = value;
            // The unit is recognised from the caption and unit text together, and square-metre
            // forms are checked first. If neither test matches, facts.unit keeps its default.
            const QString unit = f.caption + (m_rows[i].unit ? m_rows[i].unit->text() : QString());
            if (unit.contains(QStringLiteral("м2")) || unit.contains(QStringLiteral("м²")) ||
                unit.contains(QStringLiteral("кв.")))
                facts.unit = QuantityUnit::SquareMetre;
            else if (unit.contains(QStringLiteral(", м")) || unit.contains(QStringLiteral(" м.")))
                facts.unit = QuantityUnit::Metre;
            break;
        }
        case panel::Role::Weight:
            mass = value;
            break;
        }
    }
    // Mass per unit needs both values positive, which also rules out dividing by zero; 120 kg over
    // a quantity of 40 gives 3.
    if (facts.quantity > 0 && mass > 0)
        facts.massPerUnit = mass / facts.quantity;
    facts.description = described.join(QStringLiteral(", "));
    return facts;
}

void CalculatorPanel::resetField(QLineEdit* field)
{
    field->setText(QStringLiteral("0"));
}

// A list with no selection gives index -1 together with its current text.
calc::ListChoice choiceOf(const QComboBox* list)
{
    return {list->currentIndex(), list->currentText()};
}

void emptyText(QComboBox* list)
{
    list->setCurrentIndex(-1);
}

} // namespace tolvex
