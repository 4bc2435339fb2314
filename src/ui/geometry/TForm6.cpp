/*
 * Builds the flat-blank window on first show: outer pages, then one figure tab per blank tab
 * holding that tab's calculation variants, each wired back to compute() and Clear(). compute()
 * runs the blank calculation for one variant panel with the window density and result language,
 * writes its two result lines into the panel, and keeps the position "В список" later offers.
 * m_lastPosition is cleared before every calculation, so a refused one leaves nothing to add.
 */
#include "ui/geometry/TForm6.h"

#include "core/order/OrderTexts.h"
#include "ui/common/OutcomeBox.h"
#include "ui/geometry/BlankFigureTab.h"
#include "ui/geometry/BlankVariantPanel.h"
#include "ui/geometry/ResultLanguage.h"
#include "ui/geometry/WindowMaterialBox.h"
#include "ui/order/TfrmOrderList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvex
{

using namespace geometry;

TForm6::TForm6(const LanguageState* language, QWidget* parent)
    : GeometryWindow(QStringLiteral("Form6"), QStringLiteral("Подсчёт площади и массы раскроя"),
                     QSize(369, 479), parent),
      m_language(language)
{
    // Ten figure tabs with their sketches: made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TForm6::build()
{
    m_exit = new QPushButton(QStringLiteral("В&ыход"), this);
    // The outer pages must exist before the loop below, because placePage puts each figure tab
    // into one of them.
    for (const BlankOuterTab& outer : blankOuterTabs())
        addOuterPage(outer.sheetName, outer.innerControl, outer.caption);

    const auto& tabs = blankTabs();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        std::vector<const BlankVariant*> variants;
        // A figure tab gets every variant whose tab index equals its own, in catalogue order.
        for (const BlankVariant& v : blankVariants())
            if (v.tab == int(t))
                variants.push_back(&v);
        auto* figure = new BlankFigureTab(tabs[t], variants);
        const int outerPage = tabs[t].outerPage;
        // An outer page with inner tabs shows the figure under its own caption; a page without
        // them holds the figure directly and keeps the outer tab's caption.
        placePage(outerPage, figure,
                  innerTabs(outerPage) ? tabs[t].caption
                                       : blankOuterTabs()[std::size_t(outerPage)].caption);
        connect(figure, &BlankFigureTab::computeRequested, this, &TForm6::compute);
        connect(figure, &BlankFigureTab::clearRequested, this, &TForm6::Clear);
        m_tabs << figure;
    }
    // Each outer page starts on its first inner page; the loop runs from the last page down, so
    // page 0 is handled last.
    for (int page = outerTabs()->count() - 1; page >= 0; --page)
        selectPage(page, 0);

    auto* note1 = new QLabel(QStringLiteral("* Размеры указывать в миллиметрах"), this);
    note1->setObjectName(QStringLiteral("RzLabel2"));
    auto* note2 = new QLabel(QStringLiteral("** Для подсчёта веса указывать материал"), this);
    note2->setObjectName(QStringLiteral("RzLabel3"));
    m_exit->setObjectName(QStringLiteral("RzBitBtn3"));
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    auto* notes = new QVBoxLayout;
    notes->setSpacing(1);
    notes->addWidget(note1);
    notes->addWidget(note2);
    // "В список": the last calculation as one blank of the order list.
    auto* toList = newToListButton(
        QStringLiteral("btnToListForm6"),
        [this](order::Text text) { return orderText(m_language, text); }, this,
        [this] {
            if (m_windows)
                offerPosition(*m_windows, m_lastPosition, this);
        });
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(notes, 1);
    bottom->addWidget(m_exit, 0, Qt::AlignBottom);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(4);
    box->addWidget(materialBox());
    box->addWidget(outerTabs(), 1);
    box->addWidget(toList, 0, Qt::AlignRight);
    box->addLayout(bottom);

    // Clearing at the end of the build starts every field at "0" with empty result lines.
    Clear();
}

void TForm6::Clear()
{
    for (BlankFigureTab* tab : m_tabs)
        for (BlankVariantPanel* panel : tab->panels())
            panel->clear();
}

void TForm6::compute(BlankVariantPanel* panel)
{
    const Outcome out = computeBlank(panel->variant().kind, panel->fieldTexts(), density(),
                                     resultLineLanguage(m_language));
    // Reset before the check, so after a refused calculation "В список" offers empty facts rather
    // than the previous blank.
    m_lastPosition = {};
    if (!showFailure(this, out))
        return;
    panel->setLines({out.lines.value(0), out.lines.value(1)});
    m_lastPosition = out.position;
    // The figure's tab names it; its sizes and the material describe it.
    m_lastPosition.product = outerTabs()->tabText(outerTabs()->currentIndex()).remove(u'&');
    m_lastPosition.description = sizesDescription(panel->variant().inputs, panel->fieldTexts());
}

} // namespace tolvex
