/*
 * Rope window: walks the rope constructions and nests tab widgets as each construction's tabPath
 * says, with a RopeTab on the page of its last title. Each RopeTab's signals come back here:
 * calculate parses that tab's length, remembers the tab and hands the number over, while clear
 * empties every tab. The "В список" button offers the position recorded by the tab calculated
 * last. All of this is built on the window's first show.
 */
#include "ui/engineering/TForm8.h"

#include "core/app/LanguageState.h"
#include "core/common/NumberText.h"
#include "core/engineering/RopeTables.h"
#include "core/order/OrderTexts.h"
#include "ui/common/OutcomeBox.h"
#include "ui/engineering/RopeTab.h"
#include "ui/order/TfrmOrderList.h"

#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// The tab widget under `parent` for the titles so far, created on first use.
QTabWidget* tabsUnder(QWidget* page, QTabWidget* root, const QString& path)
{
    // A null page means the top level, so the root is used. Otherwise each page gets at most one
    // tab widget, named by the path so far and found again by that name, with its layout made only
    // when it is created.
    if (!page)
        return root;
    auto* tabs = page->findChild<QTabWidget*>(path, Qt::FindDirectChildrenOnly);
    if (!tabs) {
        tabs = new QTabWidget(page);
        tabs->setObjectName(path);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(tabs);
    }
    return tabs;
}

} // namespace

TForm8::TForm8(const WindowContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("Form8"), QStringLiteral("Канаты"), parent), m_context(context)
{
    setFixedSize(661, 362);
    // Thirteen tabs of tables: made when the window is first shown, not at start.
    buildWhenShown([this] { build(); });
}

void TForm8::build()
{
    auto* root = new QTabWidget(this);
    root->setObjectName(QStringLiteral("ropeTabs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(root);
    // "В список": the rope of the last calculation, by the metre.
    // Made late: in the language applied last.
    auto* toList = newToListButton(
        QStringLiteral("btnToListForm8"),
        [this](order::Text text) { return orderText(&m_context.language, text); }, this,
        [this] {
            // Before any calculation m_lastTab is null, and an empty position is offered.
            offerPosition(m_context.windows,
                          m_lastTab ? m_lastTab->lastPosition() : PositionFacts{}, this);
        });
    layout->addWidget(toList, 0, Qt::AlignRight);

    int number = 0;
    int groupPages = 0;
    for (const ropes::RopeConstruction& construction : ropes::ropeConstructions()) {
        QTabWidget* tabs = root;
        QWidget* page = nullptr;
        QString path;
        // For tabPath {"A", "B"}: level 0 uses the root and finds or makes page A, with path "/A";
        // level 1 uses the tab widget "ropeTabs/A" under A and makes page B, the leaf RopeTab,
        // with path "/A/B". Paths that share a prefix share those pages.
        for (int level = 0; level < construction.tabPath.size(); ++level) {
            const QString& title = construction.tabPath[level];
            tabs = tabsUnder(page, root, QStringLiteral("ropeTabs") + path);
            path += QLatin1Char('/') + title;
            page = nullptr;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == title)
                    page = tabs->widget(i);
            if (!page) {
                const bool leaf = level + 1 == construction.tabPath.size();
                // Only leaves advance number, so tabs are numbered 1, 2, … in construction order;
                // addTab then places the page inside its tab widget.
                page = leaf ? new RopeTab(construction, ++number, this) : new QWidget(this);
                // A page of further tabs is named too: the language file gives its title.
                if (!leaf)
                    page->setObjectName(QStringLiteral("ropeGroup%1").arg(++groupPages));
                tabs->addTab(page, title);
            }
        }
        // page is the page of the full path, so every construction needs a non-empty path whose
        // last page was made here as a RopeTab.
        auto* tab = static_cast<RopeTab*>(page);
        m_tabs.push_back(tab);
        connect(tab, &RopeTab::calculateRequested, this, [this, tab] { calculate(tab); });
        connect(tab, &RopeTab::clearRequested, this, &TForm8::clearAll);
    }
}

// An empty length counts as 0. Text that does not parse shows an overflow or a not-a-number error,
// and no tab is remembered.
void TForm8::calculate(RopeTab* tab)
{
    const QString text = tab->lengthText();
    const auto length =
        text.trimmed().isEmpty() ? std::optional<long double>(0) : parseNumber(text);
    if (!length) {
        showFailure(this, numberTooLarge(text) ? Outcome::floatError(errors::Arithmetic::RopeMass)
                                               : Outcome::notANumber(text));
        return;
    }
    // Remembered before the calculation, so a refused calculation leaves this tab with an empty
    // position and "В список" offers nothing stale.
    m_lastTab = tab;
    showFailure(this, tab->calculate(*length, m_context.language.english()));
}

// Any tab's "Очистить" empties every tab, not only the one whose button was pressed.
void TForm8::clearAll()
{
    for (RopeTab* tab : m_tabs)
        tab->clear();
}

} // namespace tolvex
