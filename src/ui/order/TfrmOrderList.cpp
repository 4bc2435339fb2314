/*
 * Shows the order list as an editable table and keeps it in a CSV file in the settings folder.
 * OrderTableModel reads and writes a referenced order::OrderList: quantity and price are edited in
 * place and checked, and each accepted edit emits edited. TfrmOrderList owns the list and the
 * model. It reads the stored file on construction, builds its table and buttons on first show, and
 * routes every change through changed(), which refreshes the totals and rewrites the store. Other
 * windows call newToListButton and offerPosition to add positions. orderJob turns the list into a
 * printable table for print and preview.
 */
#include "ui/order/TfrmOrderList.h"

#include "core/app/Configuration.h"
#include "core/app/LanguageState.h"
#include "core/common/NumberText.h"
#include "core/report/SheetLayout.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowContext.h"
#include "ui/common/WindowDirectory.h"
#include "ui/report/TablePrint.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace tolvex
{

using order::Text;

namespace
{

// Both restore and openFrom read through this limit, so a longer file reaches fromCsv cut off at
// 67,108,864 bytes.
constexpr qint64 largestFile = 64 * 1024 * 1024; // more is read only this far

// The same character is passed to display, parsing, copying, CSV writing and printing, so a number
// written out by one of them is read back the same way by the others.
QChar point()
{
    return systemDecimalPoint();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the previous file as it was; commit also returns false when an earlier write failed.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

// The model keeps no rows of its own: every read and edit goes through the referenced list, which
// the window changes directly as well.
OrderTableModel::OrderTableModel(order::OrderList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list)
{
}

// A flat table: a valid parent has no children, and the column count is fixed by
// order::ColumnCount.
int OrderTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_list.size();
}

int OrderTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : order::ColumnCount;
}

// Display and edit text comes from order::cells for the whole row, and then one column is picked.
// value() yields an empty QVariant for an unknown column. Alignment puts text columns on the left,
// the unit in the centre and the numbers on the right.
QVariant OrderTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return order::cells(m_list.at(index.row()), index.row(), point()).value(index.column());
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case order::Product:
        case order::Description:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case order::Unit:
            return QVariant(Qt::AlignCenter);
        default:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    return {};
}

// Only Quantity and Price accept input. The list may still refuse a parsed quantity. An empty
// price clears the price, and a negative one or one outside double range is refused. For example,
// "-5" in Price parses to -5, returns false, and the cell keeps its old value.
bool OrderTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString().trimmed();
    const int row = index.row();
    if (index.column() == order::Quantity) {
        const auto quantity = parseNumber(text, point());
        if (!quantity || !m_list.setQuantity(row, *quantity))
            return false;
    } else if (index.column() == order::Price) {
        if (text.isEmpty()) {
            m_list.setPrice({row}, std::nullopt);
        } else {
            const auto price = parseNumber(text, point());
            if (!price || *price < 0 || !fitsDouble(*price))
                return false;
            m_list.setPrice({row}, *price);
        }
    } else {
        return false;
    }
    // The whole row is reported because mass and cost follow from quantity and price. edited is
    // connected in build to TfrmOrderList::changed, which saves the list.
    emit dataChanged(this->index(row, 0), this->index(row, order::ColumnCount - 1));
    emit edited();
    return true;
}

// The editable columns match exactly those that setData accepts, so a view never opens an editor
// that would be refused outright.
Qt::ItemFlags OrderTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == order::Quantity || index.column() == order::Price)
        f |= Qt::ItemIsEditable;
    return f;
}

// Until setHeadings runs, value() returns an empty string for every section.
QVariant OrderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void OrderTableModel::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, order::ColumnCount - 1);
}

// The new row's index equals the old size, so views add exactly one row at the end instead of
// reloading.
void OrderTableModel::append(const order::Position& position)
{
    beginInsertRows({}, m_list.size(), m_list.size());
    m_list.add(position);
    endInsertRows();
}

// Removals, moves and replacements change the list directly, so a reset makes views reread
// everything. The reset also drops the selection, which is why callers reselect their rows
// afterwards.
void OrderTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

TfrmOrderList::TfrmOrderList(WindowDirectory& windows, LanguageState& language, QWidget* parent)
    : ToolWindow(QStringLiteral("frmOrderList"), builtInText(Text::Title), parent),
      m_windows(windows), m_language(language)
{
    // The list and its model from the start; the table and buttons when first shown.
    resize(900, 420);
    m_model = new OrderTableModel(m_list, this);
    restore(); // before anything writes the list back
    retranslate();
    // retranslate runs again after build because the buttons made there still have no text. The
    // earlier call only sets the title and the headings, since m_buttons is still empty then.
    buildWhenShown([this] {
        build();
        retranslate();
    });
    connect(&m_language, &LanguageState::changed, this, &TfrmOrderList::retranslate);
}

order::Wording TfrmOrderList::wording() const
{
    // The returned function captures this and looks up each text by its number in the current
    // language, falling back to the built-in text, so it is valid only while the window exists.
    return [this](Text id) { return m_language.message(textNumber(id), builtInText(id)); };
}

void TfrmOrderList::build()
{
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblPositions"));
    m_table->setModel(m_model);
    // Whole rows are selected, and any key starts editing, so typing a digit over a selected row
    // edits its current cell.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(order::Description, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("lblTotals"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_totals);

    // Each button is recorded with its text id so that retranslate can rename it later; the slot
    // is any callable connected to clicked.
    auto button = [this](Text text, const char* name, auto slot) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        m_buttons.append({text, b});
        return b;
    };
    auto* edit = new QHBoxLayout;
    edit->addWidget(button(Text::Delete, "btnDelete", [this] { deleteSelected(); }));
    edit->addWidget(button(Text::Undo, "btnUndo", [this] { undoDelete(); }));
    edit->addWidget(button(Text::Up, "btnUp", [this] { moveSelected(-1); }));
    edit->addWidget(button(Text::Down, "btnDown", [this] { moveSelected(1); }));
    edit->addWidget(button(Text::SetPrice, "btnPrice", [this] { askPrice(); }));
    edit->addWidget(button(Text::Copy, "btnCopy", [this] { copySelected(); }));
    edit->addStretch(1);
    layout->addLayout(edit);
    auto* files = new QHBoxLayout;
    files->addWidget(button(Text::Open, "btnOpen", [this] { open(); }));
    files->addWidget(button(Text::Save, "btnSave", [this] { saveAs(); }));
    files->addStretch(1);
    files->addWidget(button(Text::Preview, "btnPreview", [this] { preview(); }));
    files->addWidget(button(Text::Print, "btnPrint", [this] { print(); }));
    files->addWidget(button(Text::Close, "btnClose", [this] { close(); }));
    layout->addLayout(files);

    // Copy works while the table or its cell editor has focus. Delete works only when the table
    // itself has focus, so Delete inside an editor removes characters rather than rows. Undo works
    // anywhere in the window.
    auto* copy = new QShortcut(QKeySequence::Copy, m_table);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &TfrmOrderList::copySelected);
    auto* remove = new QShortcut(QKeySequence::Delete, m_table);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TfrmOrderList::deleteSelected);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &TfrmOrderList::undoDelete);
    connect(m_model, &OrderTableModel::edited, this, &TfrmOrderList::changed);
    // The Undo button's state is also refreshed on every selection change, in addition to
    // showTotals.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        for (const auto& [text, b] : std::as_const(m_buttons))
            if (text == Text::Undo)
                b->setEnabled(m_list.canUndo());
    });
}

void TfrmOrderList::retranslate()
{
    // Also called before build and at each language change; showTotals returns early until the
    // label exists.
    const order::Wording words = wording();
    setWindowTitle(words(Text::Title));
    for (const auto& [text, b] : std::as_const(m_buttons)) {
        b->setText(words(text));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
    }
    m_model->setHeadings(order::headings(words));
    // The "В список" buttons of the other windows.
    static const QRegularExpression toList(QStringLiteral("^btnToList"));
    // Every window id is tried, and ids with no window are skipped. Only buttons whose object name
    // starts with btnToList are renamed, so newToListButton's callers must name them that way.
    for (int i = 0; i < WindowCount; ++i)
        if (QWidget* w = m_windows.window(WindowId(i)))
            for (QPushButton* b : w->findChildren<QPushButton*>(toList)) {
                b->setText(words(Text::AddButton));
                b->setToolTip(words(Text::AddHint));
            }
    showTotals();
}

QString TfrmOrderList::storePath() const
{
    // The file sits in the folder of the configuration file, beside it.
    const QString settings = QFileInfo(Configuration::program().path()).absolutePath();
    return QDir(settings).filePath(QStringLiteral("orderlist.csv"));
}

// A missing or unreadable file, or one that does not parse, leaves the list empty without a
// message. The list is not written back here, so the stored file is left as it was.
void TfrmOrderList::restore()
{
    QFile file(storePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const order::ReadResult read = order::fromCsv(file.read(largestFile));
    if (read.ok()) {
        m_list.replaceAll(read.positions);
        m_model->reload();
    }
}

void TfrmOrderList::showTotals()
{
    if (!m_totals)
        return; // shown once the window is built
    const order::Wording words = wording();
    const order::Totals t = m_list.totals();
    // The mass is given twice, as t.mass and t.mass / 1000: a mass of 2500 fills the two places
    // with 2500 and 2.5, each formatted by massText with the system decimal point.
    m_totals->setText(
        words(Text::Count).arg(t.count) + QStringLiteral("    ") +
        words(Text::TotalMass)
            .arg(order::massText(t.mass, point()), order::massText(t.mass / 1000, point())) +
        QStringLiteral("    ") + words(Text::TotalCost).arg(order::costText(t.cost, point())));
    for (const auto& [text, b] : std::as_const(m_buttons))
        if (text == Text::Undo)
            b->setEnabled(m_list.canUndo());
}

void TfrmOrderList::changed()
{
    showTotals();
    // The list kept for the next start; a settings folder that can't be written is
    // told when the settings are saved.
    writeFile(storePath(), order::toCsv(m_list.positions(), point()));
}

void TfrmOrderList::addPosition(const PositionFacts& facts)
{
    // The table must exist so the new row can be selected. first is taken before the append
    // because the size grows by one.
    ensureBuilt();
    const bool first = m_list.size() == 0;
    const int row = m_list.size();
    m_model->append({facts, std::nullopt});
    changed();
    selectRows({row});
    // The window is raised only for the first position or when it is hidden; otherwise it stays
    // where it is while positions accumulate.
    if (first || !isVisible()) {
        show();
        raise();
        activateWindow();
    }
}

// Rows are sorted ascending because the selection model lists them in the order they were clicked;
// moveSelected depends on this order.
QList<int> TfrmOrderList::selectedRows() const
{
    ensureBuilt();
    QList<int> rows;
    for (const QModelIndex& i : m_table->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TfrmOrderList::selectRows(const QList<int>& rows)
{
    ensureBuilt();
    m_table->clearSelection();
    QItemSelection selection;
    for (int row : rows)
        selection.select(m_model->index(row, 0), m_model->index(row, order::ColumnCount - 1));
    // ClearAndSelect replaces any earlier selection. The current cell becomes the first row's
    // Quantity, so typing there edits the quantity.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty())
        m_table->setCurrentIndex(m_model->index(rows.first(), order::Quantity));
}

void TfrmOrderList::setPriceForSelected(std::optional<long double> pricePerTonne)
{
    // The rows are captured before reload, which drops the selection, and are selected again
    // afterwards.
    const QList<int> rows = selectedRows();
    m_list.setPrice(rows, pricePerTonne);
    m_model->reload();
    changed();
    selectRows(rows);
}

// With nothing selected, no dialog opens. Cancel changes nothing, and an empty answer clears the
// price. Input that does not parse, is negative or is outside double range shows the conversion
// error with the text as typed. The dialog caption is the button text without its "…".
void TfrmOrderList::askPrice()
{
    if (selectedRows().isEmpty())
        return;
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, wording()(Text::SetPrice).remove(u'…'),
                              wording()(Text::PricePrompt), QLineEdit::Normal, {}, &ok)
            .trimmed();
    if (!ok)
        return;
    if (text.isEmpty()) {
        setPriceForSelected(std::nullopt);
        return;
    }
    const auto price = parseNumber(text, point());
    if (!price || *price < 0 || !fitsDouble(*price)) {
        showConversionError(this, text);
        return;
    }
    setPriceForSelected(*price);
}

void TfrmOrderList::deleteSelected()
{
    const QList<int> rows = selectedRows();
    // Nothing selected means nothing is removed, reloaded or saved.
    if (rows.isEmpty())
        return;
    m_list.remove(rows);
    m_model->reload();
    changed();
}

void TfrmOrderList::undoDelete()
{
    if (!m_list.canUndo())
        return;
    // undoRemove gives the rows it restored, so those rows come back selected.
    const QList<int> rows = m_list.undoRemove();
    m_model->reload();
    changed();
    selectRows(rows);
}

void TfrmOrderList::moveSelected(int step)
{
    QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Rows are taken from the edge they move towards. For example, rows 2 and 3 moving down are
    // reversed to 3, 2: row 3 goes to 4 first and then row 2 to 3, whereas ascending order would
    // first swap rows 2 and 3. The row nearest the edge is tried first, so a refusal there returns
    // before any row has moved.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    QList<int> moved;
    for (int row : rows) {
        if (!m_list.move(row, step))
            return; // a row at the edge: the block stays where it is
        moved << row + step;
    }
    m_model->reload();
    changed();
    selectRows(moved);
}

void TfrmOrderList::copySelected()
{
    QStringList lines;
    // Each line holds the same cell texts as the table, joined by tabs; with nothing selected the
    // clipboard is left untouched.
    for (int row : selectedRows())
        lines << order::cells(m_list.at(row), row, point()).join(u'\t');
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

bool TfrmOrderList::saveTo(const QString& path)
{
    // On failure the box shows the path with the platform's separators, and the caller gets false.
    if (writeFile(path, order::toCsv(m_list.positions(), point())))
        return true;
    showError(this, wording()(Text::WriteFailed).arg(QDir::toNativeSeparators(path)));
    return false;
}

bool TfrmOrderList::openFrom(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and a file that does not parse get different messages; in both
    // cases the current list is kept.
    if (!file.open(QIODevice::ReadOnly)) {
        showError(this, wording()(Text::ReadFailed).arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const order::ReadResult read = order::fromCsv(file.read(largestFile));
    if (!read.ok()) {
        showError(this, wording()(Text::NotAList).arg(QDir::toNativeSeparators(path)) + u'\n' +
                            order::readErrorText(read, wording()));
        return false;
    }
    // The opened list replaces the whole list, and changed() then writes it to the store, so it is
    // the list found at the next start.
    m_list.replaceAll(read.positions);
    m_model->reload();
    changed();
    return true;
}

void TfrmOrderList::saveAs()
{
    // The suggested name is the window title in the current language plus ".csv", in Documents or,
    // when that location is unknown, in the home folder. An empty path means the dialog was
    // cancelled.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(this, wording()(Text::SaveCaption),
                                     QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                         .filePath(wording()(Text::Title) + ".csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        saveTo(path);
}

void TfrmOrderList::open()
{
    // No start folder is given, so the dialog chooses it. The second filter lets files without the
    // .csv extension be opened.
    const QString path = QFileDialog::getOpenFileName(this, wording()(Text::OpenCaption), {},
                                                      QStringLiteral("CSV (*.csv);;* (*)"));
    if (!path.isEmpty())
        openFrom(path);
}

namespace
{

// The body rows are the same cells as the table. One more row holds the totals: the count under
// Product, the mass sentence under Description, and the bare mass and cost under their own
// columns.
PrintJob orderJob(const order::OrderList& list, const order::Wording& words)
{
    TableDocument d;
    d.title = words(Text::Title);
    d.heading =
        words(Text::SheetDate).arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    d.pictureSpace = false;
    // Legible at a workbench: the text near the result sheet's size, rows with room
    // around it, the product and its description wrapped inside their cells.
    d.cellPoints = 11;
    d.cellPadding = 1.8;
    d.landscape = true;
    d.wrapColumns = {order::Product, order::Description};
    d.totalsRow = true;
    d.headers = order::headings(words);
    for (int row = 0; row < list.size(); ++row)
        d.rows << order::cells(list.at(row), row, point());
    // The totals close the table.
    const order::Totals t = list.totals();
    // ColumnCount empty strings, so the totals row has as many cells as the headers, and the
    // unfilled columns print blank.
    QStringList totals(order::ColumnCount);
    totals[order::Product] = words(Text::Count).arg(t.count);
    totals[order::Description] =
        words(Text::TotalMass)
            .arg(order::massText(t.mass, point()), order::massText(t.mass / 1000, point()));
    totals[order::Mass] = order::massText(t.mass, point());
    totals[order::Cost] = order::costText(t.cost, point());
    d.rows << totals;
    d.notes << QString::fromUtf8(report::sheet().elements[report::Footer].text);
    PrintJob job = tableJob(d);
    job.what = words(Text::Title).toLower();
    job.saveCaption = words(Text::SaveCaption);
    job.previewName = QStringLiteral("orderListPreview");
    job.fallbackName = words(Text::Title);
    return job;
}

} // namespace

// The job is built afresh on each call, so it reflects the list and the language at that moment.
void TfrmOrderList::print()
{
    printDocument(orderJob(m_list, wording()), this);
}

void TfrmOrderList::preview()
{
    previewDocument(orderJob(m_list, wording()), this);
}

QWidget* createFrmOrderList(const WindowContext& context)
{
    return new TfrmOrderList(context.windows, context.language);
}

QString orderText(const LanguageState* language, order::Text id)
{
    const QString builtIn = order::builtInText(id);
    // Without a language the built-in text is used.
    return language ? language->message(order::textNumber(id), builtIn) : builtIn;
}

QPushButton* newToListButton(const QString& objectName,
                             const std::function<QString(order::Text)>& words, QWidget* owner,
                             std::function<void()> offer)
{
    auto* button = new QPushButton(words(Text::AddButton), owner);
    button->setObjectName(objectName);
    button->setToolTip(words(Text::AddHint));
    // autoDefault is off, so Enter in the owner's fields never clicks this button. owner is the
    // connection context, so the offer stops running once owner is destroyed.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, owner, std::move(offer));
    return button;
}

void offerPosition(WindowDirectory& windows, const PositionFacts& facts, QWidget* owner)
{
    // When the directory gives no order-list window, nothing happens and no message is shown.
    auto* list = qobject_cast<TfrmOrderList*>(windows.window(WindowId::frmOrderList));
    if (!list)
        return;
    // The message comes in the order list's language, and the list is left unchanged.
    if (!facts.valid()) {
        showInformation(owner, list->wording()(Text::NothingToAdd));
        return;
    }
    list->addPosition(facts);
}

} // namespace tolvex
