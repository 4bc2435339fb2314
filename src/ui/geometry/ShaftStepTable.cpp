/*
 * Keeps the shaft's steps as text in m_steps and shows them in a QTableWidget, with m_steps as the
 * source of truth. redraw rebuilds every item from m_steps with signals blocked. Edits come back
 * through itemChanged into cellEdited, which writes only the changed field or kind into m_steps
 * and emits stepsChanged. Adding, removing, moving and setSteps first commit any open editor, then
 * change m_steps, drop the fault marks, redraw and restore a selection. markCells colours cells in
 * place without a redraw, and fillRow reapplies the marks whenever rows are rebuilt.
 */
#include "ui/geometry/ShaftStepTable.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace tolvex
{

using geometry::ShaftCell;
using geometry::ShaftColumn;
using geometry::ShaftStepText;
using geometry::ShaftText;
using geometry::StepKind;

namespace
{

// The kind column's items hold the kind as an int under this role; the delegate reads and writes
// it there, while the item text only shows its name.
constexpr int KindRole = Qt::UserRole;
const QColor MarkColour(255, 200, 200);

// The kind cell's editor: a list of the two kinds, taken as soon as one is picked.
class KindDelegate : public QStyledItemDelegate
{
public:
    explicit KindDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    // setWording fills this in the order cylinder, cone, and the chosen combo index is stored as
    // the kind value.
    QStringList names;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->addItems(names);
        // Picking an entry commits and closes at once, rather than waiting for the editor to lose
        // focus.
        connect(box, &QComboBox::activated, this, [this, box] {
            // createEditor is const, but emitting the delegate's signals needs a non-const object.
            auto* self = const_cast<KindDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(KindRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const int kind = static_cast<QComboBox*>(editor)->currentIndex();
        // Changing this data fires itemChanged, which reaches cellEdited and updates the step and
        // the cell text.
        model->setData(index, kind, KindRole);
    }
};

// Hands back the step's text for a column so callers can read or assign it; any column other than
// D2, Length and Bore maps to d1.
QString& field(ShaftStepText& step, ShaftColumn column)
{
    switch (column) {
    case ShaftColumn::D2:
        return step.d2;
    case ShaftColumn::Length:
        return step.length;
    case ShaftColumn::Bore:
        return step.bore;
    default:
        return step.d1;
    }
}

} // namespace

ShaftStepTable::ShaftStepTable(QWidget* parent)
    : QTableWidget(parent), m_wording(geometry::builtInShaftWording())
{
    setObjectName(QStringLiteral("StringGrid1"));
    setColumnCount(geometry::ShaftColumnCount);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing, F2, a double click or a click on the selected cell edits; moving the
    // selection alone does not.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    // The table is the delegate's parent, so the table owns it.
    setItemDelegateForColumn(int(ShaftColumn::Kind), new KindDelegate(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    // Rows are fixed at the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QTableWidget::itemChanged, this, &ShaftStepTable::cellEdited);
    connect(this, &QTableWidget::itemSelectionChanged, this, &ShaftStepTable::selectionMoved);
    // The wording is applied before the first rows exist, so the headers and kind names are ready
    // when setSteps fills them.
    setWording(m_wording);
    // The table always starts with one default step.
    setSteps({geometry::defaultShaftStep()});
}

void ShaftStepTable::setWording(const geometry::ShaftWording& wording)
{
    // An open editor's text goes into m_steps before redraw replaces the items.
    finishEditing();
    m_wording = wording;
    setHorizontalHeaderLabels({wording(ShaftText::ColumnKind), wording(ShaftText::ColumnD1),
                               wording(ShaftText::ColumnD2), wording(ShaftText::ColumnLength),
                               wording(ShaftText::ColumnBore)});
    // The delegate installed in the constructor gets the new names, so its list matches the shown
    // kinds.
    static_cast<KindDelegate*>(itemDelegateForColumn(int(ShaftColumn::Kind)))->names = {
        kindName(StepKind::Cylinder), kindName(StepKind::Cone)};
    // Redrawing gives the kind cells their names in the new language.
    redraw();
}

QString ShaftStepTable::kindName(StepKind kind) const
{
    return m_wording(kind == StepKind::Cone ? ShaftText::Cone : ShaftText::Cylinder);
}

void ShaftStepTable::setSteps(const std::vector<ShaftStepText>& steps)
{
    finishEditing();
    m_steps = steps;
    // Marks refer to rows of the old steps, so they are dropped.
    m_marked.clear();
    redraw();
    emit stepsChanged();
}

// A cell being edited keeps what was typed before the rows change.
void ShaftStepTable::finishEditing()
{
    // Only an open editor has anything to commit.
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = QApplication::focusWidget();
    // The focus widget is committed only when it lies inside this table's viewport, so an editor
    // from elsewhere is left alone.
    if (editor && viewport()->isAncestorOf(editor)) {
        // Committing goes through the delegate's setModelData and itemChanged into cellEdited,
        // which stores the text in m_steps.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ShaftStepTable::redraw()
{
    // The selection is read before the rows change and restored clamped: if row 4 was selected and
    // 3 rows remain, row 2 is selected.
    const int selected = selectedStep();
    {
        // Without the blocker, each setItem would fire itemChanged and run cellEdited during the
        // rebuild.
        const QSignalBlocker block(this);
        setRowCount(int(m_steps.size()));
        for (int row = 0; row < rowCount(); ++row)
            fillRow(row);
    }
    if (selected >= 0)
        selectStep(std::min(selected, rowCount() - 1));
}

void ShaftStepTable::fillRow(int row)
{
    const ShaftStepText& s = m_steps[std::size_t(row)];
    const bool cone = s.kind == StepKind::Cone;
    auto* kind = new QTableWidgetItem(kindName(s.kind));
    kind->setData(KindRole, int(s.kind));
    setItem(row, int(ShaftColumn::Kind), kind);
    for (ShaftColumn c :
         {ShaftColumn::D1, ShaftColumn::D2, ShaftColumn::Length, ShaftColumn::Bore}) {
        // field needs a non-const step, so each column reads from a copy.
        ShaftStepText copy = s;
        auto* item =
            new QTableWidgetItem(c == ShaftColumn::D2 && !cone ? QString() : field(copy, c));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c == ShaftColumn::D2)
            showSecondDiameter(item, cone);
        // Marks survive a rebuild because they are reapplied here from m_marked.
        if (m_marked.contains(ShaftCell{row, c})) {
            item->setBackground(MarkColour);
            item->setToolTip(m_why);
        }
        setItem(row, int(c), item);
    }
    // Row headings count steps from 1.
    setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
}

void ShaftStepTable::showSecondDiameter(QTableWidgetItem* item, bool cone)
{
    // A cylinder has one diameter: its D₂ cell is empty and not edited.
    item->setFlags(cone ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    // The read-only D₂ cell takes the window background to look disabled; a cone's cell gets the
    // default background back.
    item->setBackground(cone ? QBrush() : palette().window());
}

void ShaftStepTable::cellEdited(QTableWidgetItem* item)
{
    const int row = item->row();
    // Items with no matching step are ignored.
    if (row < 0 || row >= int(m_steps.size()))
        return;
    ShaftStepText& s = m_steps[std::size_t(row)];
    const auto column = ShaftColumn(item->column());
    if (column == ShaftColumn::Kind) {
        const auto kind = StepKind(item->data(KindRole).toInt());
        // Re-picking the current kind changes nothing in m_steps and emits no stepsChanged; only
        // the shown name is restored.
        if (kind == s.kind) {
            const QSignalBlocker block(this);
            item->setText(kindName(kind));
            return;
        }
        s.kind = kind;
        // A new cone starts as a cylinder of its diameter; a cylinder forgets D₂.
        const bool cone = kind == StepKind::Cone;
        // Example: a cylinder with d1 "40" becomes a cone with d2 "40"; turning that cone back
        // into a cylinder empties d2.
        s.d2 = cone ? s.d1 : QString();
        // Updating the kind text and the D₂ cell must not re-enter this handler.
        const QSignalBlocker block(this);
        item->setText(kindName(kind));
        if (QTableWidgetItem* d2 = this->item(row, int(ShaftColumn::D2))) {
            d2->setText(s.d2);
            showSecondDiameter(d2, cone);
        }
    } else {
        // The text is stored as typed, with no parsing here.
        field(s, column) = item->text();
    }
    emit stepsChanged();
}

int ShaftStepTable::selectedStep() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // With single selection, the first range's top row is the selected step.
    if (!ranges.isEmpty())
        return ranges.front().topRow();
    return -1;
}

void ShaftStepTable::selectStep(int step)
{
    if (step < 0 || step >= rowCount())
        return;
    // The current column is kept, or column 0 when there is none.
    const int column = std::max(currentColumn(), 0);
    setCurrentCell(step, column);
    selectRow(step);
}

bool ShaftStepTable::addStep()
{
    finishEditing();
    // At MaxShaftSteps steps nothing is added and the caller gets false.
    if (int(m_steps.size()) >= geometry::MaxShaftSteps)
        return false;
    // Example: with 3 steps and none selected, after is 2 and the new step goes to index 3; with
    // no steps, after is -1 and it goes to index 0.
    const int after = selectedStep() >= 0 ? selectedStep() : int(m_steps.size()) - 1;
    ShaftStepText step = geometry::defaultShaftStep();
    if (after >= 0) {
        // Like the step it follows: its right-hand diameter and its length.
        const ShaftStepText& before = m_steps[std::size_t(after)];
        // A cone hands on its D₂ so the shaft continues without a jump: after a cone from 40 to 30
        // with length 25, the new step gets D 30 and L 25, other fields from the default step.
        step.d1 = before.kind == StepKind::Cone ? before.d2 : before.d1;
        step.length = before.length;
    }
    m_steps.insert(m_steps.begin() + (after + 1), step);
    m_marked.clear();
    redraw();
    selectStep(after + 1);
    emit stepsChanged();
    return true;
}

bool ShaftStepTable::removeStep()
{
    finishEditing();
    const int step = selectedStep();
    // With no selection, or when only one step is left, nothing is removed and the caller gets
    // false.
    if (step < 0 || m_steps.size() <= 1)
        return false;
    m_steps.erase(m_steps.begin() + step);
    m_marked.clear();
    redraw();
    // The selection moves to the step now at that index, or to the new last step.
    selectStep(std::min(step, int(m_steps.size()) - 1));
    emit stepsChanged();
    return true;
}

bool ShaftStepTable::moveStep(int by)
{
    finishEditing();
    const int step = selectedStep();
    const int to = step + by;
    // Moving past either end fails: moveStep(-1) on step 0 gives to = -1 and false.
    if (step < 0 || to < 0 || to >= int(m_steps.size()))
        return false;
    std::swap(m_steps[std::size_t(step)], m_steps[std::size_t(to)]);
    m_marked.clear();
    redraw();
    selectStep(to);
    emit stepsChanged();
    return true;
}

void ShaftStepTable::setKind(int step, StepKind kind)
{
    // Changing the kind data fires itemChanged, so this takes the same path as a pick in the
    // delegate.
    if (QTableWidgetItem* i = item(step, int(ShaftColumn::Kind)))
        i->setData(KindRole, int(kind));
}

void ShaftStepTable::setCell(int step, ShaftColumn column, const QString& text)
{
    // setText fires itemChanged and cellEdited copies the text into m_steps; without an item at
    // that place nothing happens.
    if (QTableWidgetItem* i = item(step, int(column)))
        i->setText(text);
}

void ShaftStepTable::markCells(const QList<ShaftCell>& cells, const QString& why)
{
    // Unchanged marks with the same reason leave the cells untouched.
    if (cells == m_marked && m_why == why)
        return;
    m_marked = cells;
    m_why = why;
    // Setting backgrounds and tool tips changes item data, which would otherwise fire itemChanged
    // and run cellEdited.
    const QSignalBlocker block(this);
    for (int row = 0; row < rowCount(); ++row)
        for (ShaftColumn c :
             {ShaftColumn::D1, ShaftColumn::D2, ShaftColumn::Length, ShaftColumn::Bore}) {
            QTableWidgetItem* i = item(row, int(c));
            // Read-only cells, such as a cylinder's D₂, keep their own background and are never
            // coloured.
            if (!i || !(i->flags() & Qt::ItemIsEditable))
                continue;
            const bool marked = cells.contains(ShaftCell{row, c});
            i->setBackground(marked ? QBrush(MarkColour) : QBrush());
            i->setToolTip(marked ? why : QString());
        }
}

bool ShaftStepTable::isMarked(int step, ShaftColumn column) const
{
    // Answers from m_marked, so a cell counts as marked even when it is read-only and was not
    // coloured.
    return m_marked.contains(ShaftCell{step, column});
}

} // namespace tolvex
