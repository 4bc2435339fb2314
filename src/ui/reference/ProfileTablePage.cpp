/*
 * Builds one tab of the profile tables: a drawing and heading with a search field on top, the
 * table view with ProfileTableModel and RichHeader, and two note labels below. Each child's object
 * name is its role prefix joined to the page suffix. Searching (on each edit or on Return) and
 * selectSize both look a row up through the profiles functions and pass it to selectRow, which
 * selects the row and centres it. Copying and printing read the model's texts, so both follow the
 * applied language; retranslate has the model read its texts again and then fits the columns anew.
 */
#include "ui/reference/ProfileTablePage.h"

#include "ui/reference/ProfileTableModel.h"
#include "ui/reference/SvgPicture.h"
#include "ui/report/TablePrint.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace tolvex
{

ProfileTablePage::ProfileTablePage(profiles::Profile profile, const QString& suffix,
                                   Drawing drawing, const Texts& texts,
                                   const ProfileTableTexts& tableTexts, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_drawing(drawing)
{
    setObjectName(QStringLiteral("ts") + suffix);
    auto* layout = new QVBoxLayout(this);

    // The drawing on the left; the standard's name and the search field beside it.
    auto* top = new QHBoxLayout;
    auto* picture = new SvgPicture(QStringLiteral("img") + suffix, this);
    picture->setDrawing(drawing);
    // The fixed size keeps the drawing from stretching with the window.
    picture->setFixedSize(190, 170);
    top->addWidget(picture);
    auto* side = new QVBoxLayout;
    m_heading = new QLabel(texts.heading, this);
    m_heading->setObjectName(QStringLiteral("lblHeading") + suffix);
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    // The heading is two points larger than the label's own font.
    bold.setPointSizeF(bold.pointSizeF() + 2);
    m_heading->setFont(bold);
    side->addWidget(m_heading);
    side->addStretch(1);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("Найти:"), this);
    searchLabel->setObjectName(QStringLiteral("lblSearch") + suffix);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("edSearch") + suffix);
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(220);
    searchLabel->setBuddy(m_search);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search);
    searchRow->addStretch(1);
    side->addLayout(searchRow);
    // Stretch factor 1 gives the side column all spare width, so the picture stays at its fixed
    // size.
    top->addLayout(side, 1);
    layout->addLayout(top);

    m_model = new ProfileTableModel(profile, tableTexts, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tbl") + suffix);
    m_view->setHorizontalHeader(new RichHeader(m_view));
    // setModel passes the model on to the rich header, which sizes and paints its sections from
    // the HtmlRole texts.
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    // Cells do not wrap; long values widen their column through resizeColumnsToContents instead.
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Although hidden, the vertical header still sets row heights, so each row fits its content.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_view, 1);

    // Ctrl+C and the context menu copy the selected rows.
    auto* copy = new QAction(QStringLiteral("Копировать"), m_view);
    copy->setObjectName(QStringLiteral("acCopy") + suffix);
    copy->setShortcut(QKeySequence::Copy);
    // WidgetWithChildrenShortcut limits Ctrl+C to when the table has focus, so the search field
    // keeps its own copy and the tables of other pages do not compete for the shortcut.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(copy);
    // ActionsContextMenu turns the view's actions, such as the copy action, into its right-click
    // menu.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &ProfileTablePage::copySelection);

    m_standards = new QLabel(texts.standards, this);
    m_standards->setObjectName(QStringLiteral("lblStandards") + suffix);
    m_standards->setWordWrap(true);
    m_note = new QLabel(
        QStringLiteral("Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — "
                       "значение в них не найдено."),
        this);
    m_note->setObjectName(QStringLiteral("lblNote") + suffix);
    m_note->setWordWrap(true);
    layout->addWidget(m_standards);
    layout->addWidget(m_note);

    // textEdited fires only when the user types, not on a setText from code; Return searches again
    // with the current text.
    connect(m_search, &QLineEdit::textEdited, this, &ProfileTablePage::find);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { find(m_search->text()); });
    fitColumns();
}

void ProfileTablePage::fitColumns()
{
    // Widths come from the contents and then gain 6 px each; this runs again after retranslate
    // because the header words change the widths.
    m_view->resizeColumnsToContents();
    // A little air around the numbers.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, m_view->columnWidth(c) + 6);
}

void ProfileTablePage::retranslate()
{
    m_model->retranslate();
    fitColumns();
}

void ProfileTablePage::selectRow(int row)
{
    // ClearAndSelect with Rows replaces any selection with the whole row; NoUpdate moves the
    // current index without changing that selection.
    m_view->selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                              QItemSelectionModel::NoUpdate);
    m_view->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
}

bool ProfileTablePage::selectSize(const QString& size, const QString& thickness)
{
    // A negative result means no row matches, and the selection is then left as it was.
    const int row = profiles::rowOf(m_model->table(), size, thickness);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

bool ProfileTablePage::find(const QString& text)
{
    const int row = profiles::findRow(m_model->table(), text);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void ProfileTablePage::copySelection()
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    // With nothing selected, the clipboard keeps what it had.
    if (rows.isEmpty())
        return;
    // Sorting puts the copied rows in table order: selecting row 5 and then row 2 copies row 2
    // first.
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(
        m_model->shownSize(profiles::copyText(m_model->table(), rows, m_model->headers(),
                                              m_model->noDataText(), m_model->decimalPoint())));
}

TableDocument ProfileTablePage::document(const QString& title) const
{
    TableDocument d;
    d.title = title;
    d.heading = m_heading->text();
    // The printed page takes the drawing's file path, not the on-screen widget.
    d.picturePath = drawingPath(m_drawing);
    // The HTML headers keep their subscripts in print, and the rows are the model's texts with the
    // size sign of the applied language.
    d.headers = m_model->htmlHeaders();
    for (int r = 0; r < m_model->rowCount(); ++r)
        d.rows << m_model->rowTexts(r);
    d.notes = {m_standards->text(), m_note->text()};
    return d;
}

} // namespace tolvex
