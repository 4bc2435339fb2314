/*
 * Builds the calculator column: a GroupBar filled from the Groups table and, beside it, one grid
 * cell where every panel is stacked. Row i of Groups, group i of the bar and slot i of m_panels
 * are the same calculator. panelAt makes panels lazily, hides and wires each one and emits
 * panelBuilt, while showPanels alone decides visibility. Most queries look only at panels already
 * made; panel() makes them all first.
 */
#include "ui/app/CalculatorArea.h"

#include "ui/app/GroupBar.h"
#include "ui/calculators/CalculatorPanel.h"
#include "ui/calculators/Panels.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ReportBox.h"
#include "ui/order/TfrmOrderList.h"
#include "ui/reference/PictureWindows.h"
#include "ui/reference/TfrmProfileTables.h"
#include "ui/report/ResultSheet.h"
#include "ui/report/TForm29.h"

#include <QLabel>

#include <QGridLayout>
#include <QHBoxLayout>

namespace tolvex
{

namespace
{

// One group bar row: the caption button's objectName, its displayed text and the factory that
// makes its panel on first use.
struct Group {
    const char* group;
    const char* caption;
    CalculatorPanel* (*panel)(CalculatorHost&, QWidget*);
};

// The group bar, top to bottom; the same order as SelectPanel's flags.
const Group Groups[] = {
    {"gbDvutavr", "Двутавр", createDvutavrPanel},
    {"gbShveler", "Швеллер", createShvelerPanel},
    {"gbUgolok", "Уголок", createUgolokPanel},
    {"gbRels", "Рельс", createRelsPanel},
    {"gbShestigran", "Шестигранник", createShestigranPanel},
    {"gbProkat", "Прокат круглый", createProkatPanel},
    {"gbAtrmatura", "Арматура", createAtrmaturaPanel},
    {"gbList", "Квадрат и лист", createListPanel},
    {"gbListRiflen", "Лист рифленный", createListRiflenPanel},
    {"gbProfnastil", "Профнастил", createProfnastilPanel},
    {"gbMetizi", "Метизы", createMetiziPanel},
    {"gbTruba", "Труба", createTrubaPanel},
    {"gbTrubaKvadrat", "Труба квадратная", createTrubaKvadratPanel},
    {"gbTrubaPryamugol", "Труба прямоугольная", createTrubaPryamugolPanel},
};

} // namespace

CalculatorArea::CalculatorArea(CalculatorHost& host, WindowDirectory& windows, QWidget* parent)
    : QWidget(parent), m_host(host), m_windows(windows), m_groups(new GroupBar(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    m_groups->setFixedWidth(161);
    row->addWidget(m_groups);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("calculatorArea"));
    m_area->setFixedWidth(273);
    m_stack = new QGridLayout(m_area);
    m_stack->setContentsMargins(0, 1, 0, 1);
    // One caption and one empty slot per row, so m_panels.size() always equals the number of
    // groups.
    for (const Group& g : Groups) {
        m_groups->addGroup(QLatin1String(g.group), QString::fromUtf8(g.caption));
        m_panels.append(nullptr);
    }
    row->addWidget(m_area);

    connect(m_groups, &GroupBar::opened, this, [this](int index) {
        if (index < 0 || index >= m_panels.size())
            return;
        // Opening a group builds its panel if needed and resets it, but leaves it hidden until
        // showPanels sets its flag.
        panelAt(index)->resetOnOpen();
        emit groupOpened(index);
    });
}

CalculatorPanel* CalculatorArea::panelAt(int index)
{
    if (index < 0 || index >= m_panels.size())
        return nullptr;
    if (!m_panels[index]) {
        // Every panel gets m_area as parent and grid cell 0,0, so panels overlap and only
        // visibility decides which one is seen.
        CalculatorPanel* p = Groups[index].panel(m_host, m_area);
        p->hide(); // shown by showPanels, as every panel of a group not open
        m_stack->addWidget(p, 0, 0);
        m_panels[index] = p;
        // A slot is filled once, so each panel is wired once, and panelBuilt listeners get a panel
        // already connected.
        wire(p, m_windows);
        emit panelBuilt(p);
    }
    return m_panels[index];
}

void CalculatorArea::buildAllPanels()
{
    for (int i = 0; i < int(m_panels.size()); ++i)
        panelAt(i);
}

QList<CalculatorPanel*> CalculatorArea::builtPanels() const
{
    QList<CalculatorPanel*> out;
    for (CalculatorPanel* p : m_panels)
        if (p)
            out << p;
    return out;
}

CalculatorPanel* CalculatorArea::openPanel() const
{
    // If several flags were set, only the earliest visible panel in group order is returned.
    for (CalculatorPanel* p : m_panels)
        if (p && !p->isHidden())
            return p;
    return nullptr;
}

void CalculatorArea::wire(CalculatorPanel* p, WindowDirectory& windows)
{
    // A window named in the description wins; otherwise a drawing is shown only when the panel
    // reports one, so a panel with neither does nothing.
    connect(p, &CalculatorPanel::sketchRequested, this, [p, &windows] {
        const panel::Description& d = p->description();
        if (d.sketchWindow)
            windows.showWindow(*d.sketchWindow, d.sketchModality);
        else if (p->sketch() != Drawing::None)
            showSketch(windows, p->sketch(), d.sketchCaption);
    });
    connect(p, &CalculatorPanel::positionOffered, this,
            [p, &windows] { offerPosition(windows, p->lastPosition(), p); });
    connect(p, &CalculatorPanel::profileTableRequested, this, [p, &windows] {
        if (const auto choice = p->profileChoice())
            showProfileTable(windows, choice->profile, choice);
    });
    // Both fill the one result sheet from the panel's title, report box and picture.
    auto sheet = [&windows] { return qobject_cast<TForm29*>(windows.window(WindowId::Form29)); };
    connect(p, &CalculatorPanel::printRequested, this, [p, sheet] {
        if (TForm29* form = sheet())
            printSheet(*form, p->titleLabel()->text(), p->report()->toPlainText(),
                       p->description().picture, p);
    });
    connect(p, &CalculatorPanel::previewRequested, this, [p, sheet] {
        if (TForm29* form = sheet())
            previewSheet(*form, p->titleLabel()->text(), p->report()->toPlainText(),
                         p->description().picture, p);
    });
}

CalculatorPanel* CalculatorArea::panel(const QString& objectName)
{
    // With every slot filled, the loop needs no null check; the first panel with the name wins.
    buildAllPanels();
    for (CalculatorPanel* p : m_panels)
        if (p->objectName() == objectName)
            return p;
    return nullptr;
}

void CalculatorArea::showPanels(const QList<bool>& flags)
{
    for (int i = 0; i < int(m_panels.size()); ++i) {
        // QList::value gives false past the end, so a short list hides every later panel; an unset
        // flag only hides a made panel and never builds one.
        if (flags.value(i))
            panelAt(i)->setVisible(true);
        else if (m_panels[i])
            m_panels[i]->setVisible(false);
    }
}

std::optional<profiles::SizeChoice> CalculatorArea::profileChoice(profiles::Profile profile) const
{
    // Unbuilt panels are skipped; the first built panel whose choice is for this profile wins.
    for (CalculatorPanel* p : builtPanels())
        if (const auto choice = p->profileChoice(); choice && choice->profile == profile)
            return choice;
    return std::nullopt;
}

void CalculatorArea::clearAllFields()
{
    // A panel not made yet still shows its fields as made: "0".
    for (CalculatorPanel* p : builtPanels())
        for (NumericEdit* field : p->findChildren<NumericEdit*>())
            field->setText(QStringLiteral("0"));
}

} // namespace tolvex
