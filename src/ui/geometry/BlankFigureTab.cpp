/*
 * Builds one tab of the flat-blank window: an optional radio group choosing among variant panels,
 * the panels stacked in one grid cell, and compute and clear buttons. Compute emits
 * computeRequested with the active panel. Clear, and every change of variant, emits
 * clearRequested, so the tab itself calculates nothing. Without a radio group name, all panels
 * stay visible and the first one is the one computed.
 */
#include "ui/geometry/BlankFigureTab.h"

#include "ui/common/KeyboardOrder.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/RadioGroup.h"
#include "ui/geometry/BlankVariantPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex
{

BlankFigureTab::BlankFigureTab(const geometry::BlankTab& tab,
                               const std::vector<const geometry::BlankVariant*>& variants,
                               QWidget* parent)
    : QWidget(parent), m_compute(new QPushButton(QStringLiteral("&Вычислить"), this)),
      m_clear(new QPushButton(QStringLiteral("&Очистить всё"), this))
{
    setObjectName(tab.sheetName);
    m_compute->setObjectName(tab.computeButton);
    m_clear->setObjectName(tab.clearButton);
    // Neither button becomes the default when it gets focus, so Enter in a field is left to the
    // order set up by enterMovesOn below.
    m_compute->setAutoDefault(false);
    m_clear->setAutoDefault(false);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(6);

    if (!tab.radioGroup.isEmpty()) {
        QStringList items;
        for (const geometry::BlankVariant* v : variants)
            items << v->radioItem;
        // Item i of the group stands for variants[i], and activePanel and choose rely on that
        // index match.
        m_radio =
            new RadioGroup(tab.radioGroup, QStringLiteral("Выбор параметров"), items, 1, this);
        box->addWidget(m_radio);
        connect(m_radio, &RadioGroup::clicked, this, &BlankFigureTab::choose);
    }

    // The panels of a radio group share one place; none is shown before a choice.
    auto* place = new QGridLayout;
    place->setContentsMargins(0, 0, 0, 0);
    for (const geometry::BlankVariant* v : variants) {
        auto* panel = new BlankVariantPanel(*v, this);
        // With a radio group, every panel starts hidden until choose runs; without one, each stays
        // visible.
        panel->setVisible(!m_radio);
        // Every panel goes into cell 0,0, so whichever one is shown takes the same place.
        place->addWidget(panel, 0, 0);
        m_panels << panel;
        enterMovesOn({panel->fields().begin(), panel->fields().end()}, m_compute);
    }
    box->addLayout(place);
    box->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_compute);
    buttons->addWidget(m_clear);
    box->addLayout(buttons);

    connect(m_compute, &QPushButton::clicked, this, [this] {
        // Nothing is emitted when no panel matches, for example while the radio group has no item
        // chosen.
        if (BlankVariantPanel* panel = activePanel())
            emit computeRequested(panel);
    });
    connect(m_clear, &QPushButton::clicked, this, &BlankFigureTab::clearRequested);
}

BlankVariantPanel* BlankFigureTab::activePanel() const
{
    if (!m_radio)
        return m_panels.value(0);
    // QList::value returns nullptr for an index outside the list, such as -1 before any choice.
    return m_panels.value(m_radio->itemIndex());
}

void BlankFigureTab::choose(int item)
{
    // Only the chosen panel is shown; an index outside the list hides them all.
    for (int i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setVisible(i == item);
    // Results shown for the previous variant no longer apply, so a change of variant also asks for
    // a clear.
    emit clearRequested();
}

} // namespace tolvex
