/*
 * Shows a steel-grade reference dialog: a search row, a tree of groups, subgroups and grades, an
 * exit button, and a hidden edit and label. The constructor only sets the frame, size and palette,
 * and defers build() until the first show. showEvent then fills the tree, and only once. Clicking
 * or moving to a node copies its text into m_edit1. A double-click or Enter on a leaf opens the
 * picture window for each page steel::pagesOf gives for that text. Typing in the search field
 * stores the matching grade positions, and showMatch steps through them, expanding the path and
 * selecting the grade.
 */
#include "ui/reference/TForm11.h"

#include "core/app/ReferenceWindowTexts.h"
#include "core/modules/ModuleContracts.h"
#include "core/reference/SteelGrades.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowDirectory.h"
#include "ui/common/WindowText.h"
#include "ui/modules/ModuleLibrary.h"
#include "ui/modules/ModuleWindows.h"
#include "ui/reference/SteelWindows.h"
#include "ui/reference/TForm12.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// The window's background colour and the tree's base colour.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

// A non-empty library file path counts as the picture library being present; it is checked again
// on every double-click.
bool pictureLibraryPresent()
{
    return !modules::libraryFile(modules::PictureLibrary).isEmpty();
}

} // namespace

TForm11::TForm11(const WindowContext& context, QWidget* parent)
    : BuiltWhenShown<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                          Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(
        QStringLiteral("Физико-химические свойства и характеристики сталей и её сплавов."));
    setFixedSize(537, 425);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, SkyBlue);
    setPalette(windowPalette);
    // Without auto-fill the SkyBlue Window colour set above would not be painted behind the
    // children.
    setAutoFillBackground(true);
    // The search row, the tree and the rest are made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TForm11::build()
{
    // The search row above the tree (first in the Tab order).
    auto* searchLabel = new QLabel(this);
    searchLabel->setObjectName(QStringLiteral("LabelSearch"));
    searchLabel->setTextFormat(Qt::PlainText); // a language file's text as it is, never markup
    // The caption keeps its mnemonic mark in every language.
    shownWindowText(QStringLiteral("txtSearchCaption"), QStringLiteral("&Найти марку:"), this,
                    [searchLabel](const QString& text) { searchLabel->setText(text); });
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("EditSearch"));
    shownWindowText(QStringLiteral("txtSearchPlaceholder"),
                    QStringLiteral("часть названия, например 12Х18Н10Т"), this,
                    [this](const QString& text) { m_search->setPlaceholderText(text); });
    m_search->setClearButtonEnabled(true);
    m_search->setToolTip(QStringLiteral("Enter или F3 — следующая найденная марка"));
    searchLabel->setBuddy(m_search);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setCursor(Qt::PointingHandCursor);
    // The cursor is set on the viewport too, because the viewport is the child that lies under the
    // mouse over the items.
    m_tree->viewport()->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    m_tree->setFont(font);
    QPalette treePalette = m_tree->palette();
    treePalette.setColor(QPalette::Base, MoneyGreen);
    m_tree->setPalette(treePalette);
    // Makes the tree emit customContextMenuRequested, which is routed to TreeView1ContextPopup
    // below, instead of showing a default menu.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* expand = m_popup->addAction(QStringLiteral("Развернуть список"));
    expand->setObjectName(QStringLiteral("N1"));
    QAction* collapse = m_popup->addAction(QStringLiteral("Свернуть список"));
    collapse->setObjectName(QStringLiteral("N2"));
    connect(expand, &QAction::triggered, this, &TForm11::N1Click);
    connect(collapse, &QAction::triggered, this, &TForm11::N2Click);

    auto* exit = new QPushButton(QStringLiteral("&Выход"), this);
    exit->setObjectName(QStringLiteral("BitBtn1"));
    // Enter belongs to the tree and the search field, never to the exit button.
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);

    // Hidden: the last clicked node's text and the page handed to the picture window.
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->hide();
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->hide();

    connect(m_tree, &QTreeWidget::itemClicked, this, &TForm11::TreeView1Click);
    // A node reached by the arrow keys (or by the search) is the selected node too.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TForm11::TreeView1Click);
    // Key presses in the tree and the search field go through eventFilter first.
    m_tree->installEventFilter(this);
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &TForm11::search);
    // After typing, search() has already shown match 0, so the first Enter moves on to match 1.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { showMatch(1); });
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { showMatch(1); });
    auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previous, &QShortcut::activated, this, [this] { showMatch(-1); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &TForm11::TreeView1DblClick);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &TForm11::TreeView1ContextPopup);

    // The names of the groups and subgroups are texts of the window before the tree is
    // filled, so that the language applied before then reaches them.
    int group = 0;
    int subgroup = 0;
    for (const steel::Group& g : steel::groups()) {
        m_groupNames.push_back(
            new WindowText(language::steelGroupName(++group), QString::fromUtf8(g.name), this));
        for (const steel::Subgroup& s : g.subgroups)
            m_subgroupNames.push_back(new WindowText(language::steelSubgroupName(++subgroup),
                                                     QString::fromUtf8(s.name), this));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    layout->addWidget(m_tree, 1);
    layout->addWidget(exit);
}

void TForm11::showEvent(QShowEvent* event)
{
    // Called on every show; fillTree returns at once after the first fill.
    fillTree();
    QDialog::showEvent(event);
}

// The 820 grades go into the tree when the window is first shown, not at start.
void TForm11::fillTree()
{
    // Having any top-level item means the tree is already filled; showMatch, N1Click and N2Click
    // rely on this to call fillTree freely.
    if (m_tree->topLevelItemCount() > 0)
        return;
    // The groups' and subgroups' names follow the language; the grades' stay.
    const auto named = [this](QTreeWidgetItem* item, WindowText* name) {
        item->setText(0, name->text());
        connect(name, &WindowText::changed, this, [item, name] { item->setText(0, name->text()); });
    };
    std::size_t groupNumber = 0;
    std::size_t subgroupNumber = 0;
    for (const steel::Group& group : steel::groups()) {
        // The built-in name set here is replaced at once by the WindowText's text through named().
        auto* g = new QTreeWidgetItem(m_tree, {QString::fromUtf8(group.name)});
        named(g, m_groupNames[groupNumber++]);
        for (const steel::Subgroup& subgroup : group.subgroups) {
            auto* s = new QTreeWidgetItem(g, {QString::fromUtf8(subgroup.name)});
            named(s, m_subgroupNames[subgroupNumber++]);
            for (const char* grade : subgroup.grades)
                new QTreeWidgetItem(s, {QString::fromUtf8(grade)});
        }
    }
}

void TForm11::TreeView1Click()
{
    // currentItemChanged can pass a null current item, so m_edit1 keeps its last text then.
    if (QTreeWidgetItem* item = m_tree->currentItem())
        m_edit1->setText(item->text(0));
}

void TForm11::TreeView1DblClick()
{
    // For each page, sets m_label2 and, when the picture window exists, its page, then shows that
    // window with Modality::Modal.
    if (pictureLibraryPresent()) {
        auto* pictures = qobject_cast<TForm12*>(m_context.windows.window(WindowId::Form12));
        for (int page : steel::pagesOf(m_edit1->text())) {
            m_label2->setText(QString::number(page));
            if (pictures)
                pictures->setPage(page);
            m_context.windows.showWindow(WindowId::Form12, Modality::Modal);
        }
    }
    // Checked again rather than through else, so the message depends on the library's state after
    // the loop.
    if (!pictureLibraryPresent()) {
        showInformation(this, QStringLiteral("Модуль \"Сталь и её сплавы\" заказывается "
                                             "дополнительно у автора!"));
        if (modulesOnline())
            openDownloadPage();
    }
}

void TForm11::TreeView1ContextPopup(const QPoint& pos)
{
    // A right click selects the node under the mouse.
    if (QTreeWidgetItem* item = m_tree->itemAt(pos))
        m_tree->setCurrentItem(item);
    // The requested position is in viewport coordinates, so it is mapped from the viewport, not
    // the tree, to place the menu under the mouse.
    m_popup->popup(m_tree->viewport()->mapToGlobal(pos));
}

bool TForm11::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only a bare Enter is handled here; Enter with any modifier goes on to the dialog.
    if (watched == m_tree && enter && key->modifiers() == Qt::NoModifier) {
        // Enter on a grade opens its page, on a group or subgroup opens or closes it.
        if (QTreeWidgetItem* item = m_tree->currentItem()) {
            if (item->childCount() > 0)
                item->setExpanded(!item->isExpanded());
            else
                TreeView1DblClick();
        }
        // Consumed even when there is no current item, so Enter in the tree never reaches the
        // dialog.
        return true;
    }
    // Down in the search field moves focus to the tree and is consumed, so the field's cursor
    // stays put.
    if (watched == m_search && key->key() == Qt::Key_Down) {
        m_tree->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm11::search(const QString& text)
{
    // A new text replaces the previous matches; m_match -1 makes showMatch start at the first one
    // whatever the step.
    m_matches = steel::findGrades(text);
    m_match = -1;
    showMatch(1);
}

void TForm11::showMatch(int step)
{
    if (m_matches.isEmpty())
        return;
    const int count = int(m_matches.size());
    // With 5 matches: at 4 with step 1, (4+1+5)%5 = 0 wraps to the first. At 0 with step -1,
    // (0-1+5)%5 = 4 wraps to the last. Adding count keeps the left operand non-negative.
    m_match = m_match < 0 ? 0 : (m_match + step + count) % count;
    fillTree();
    const steel::GradePosition& p = m_matches[m_match];
    // A position beyond the tree's items yields null and the selection stays, though m_match has
    // already moved.
    QTreeWidgetItem* group = m_tree->topLevelItem(p.group);
    QTreeWidgetItem* subgroup = group ? group->child(p.subgroup) : nullptr;
    QTreeWidgetItem* grade = subgroup ? subgroup->child(p.grade) : nullptr;
    if (!grade)
        return;
    group->setExpanded(true);
    subgroup->setExpanded(true);
    // This emits currentItemChanged, so TreeView1Click copies the found grade into m_edit1.
    m_tree->setCurrentItem(grade);
    m_tree->scrollToItem(grade);
}

void TForm11::N1Click()
{
    // Fills first so there are items to expand or collapse.
    fillTree();
    m_tree->expandAll();
}

void TForm11::N2Click()
{
    fillTree();
    m_tree->collapseAll();
}

QWidget* createForm11(const WindowContext& context)
{
    return new TForm11(context);
}

} // namespace tolvex
