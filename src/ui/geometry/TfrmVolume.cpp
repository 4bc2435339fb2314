/*
 * Builds the solids window on first show: outer pages, one SolidPageWidget per solid, a shared
 * results panel and the compute, clear and "В список" buttons. compute() runs the calculation for
 * whichever page the outer and inner tabs show, fills the four value lines and keeps a position
 * named after those tabs. The first page is the prism: its two picture buttons open a base dialog,
 * shared from the directory or owned by this window, whose sides fill the prism's perimeter and
 * base area fields. m_lastPosition is cleared before each calculation, so a refused one leaves
 * nothing for "В список".
 */
#include "ui/geometry/TfrmVolume.h"

#include "core/app/LanguageKeys.h"
#include "core/common/NumberText.h"
#include "core/geometry/Solids.h"
#include "core/order/OrderTexts.h"
#include "ui/common/KeyboardOrder.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/OutcomeBox.h"
#include "ui/geometry/BaseSidesDialog.h"
#include "ui/geometry/SolidPageWidget.h"
#include "ui/geometry/WindowMaterialBox.h"
#include "ui/order/TfrmOrderList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex
{

using namespace geometry;

TfrmVolume::TfrmVolume(WindowDirectory* windows, QWidget* parent)
    : GeometryWindow(QStringLiteral("frmVolume"), QStringLiteral("Объёмные фигуры"),
                     QSize(475, 514), parent),
      m_windows(windows)
{
    // Twelve solids with their sketches: made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TfrmVolume::build()
{
    for (const SolidOuterTab& outer : solidOuterTabs())
        addOuterPage(outer.sheetName, outer.innerControl, outer.caption);
    // Each page goes into the outer or inner tab its catalogue entry names; m_pages keeps
    // catalogue order, and the prism code below relies on the prism being first.
    for (const SolidPage& page : solidPages()) {
        auto* widget = new SolidPageWidget(page);
        placePage(page.outerPage, widget, page.caption);
        m_pages << widget;
    }

    // The prism's picture buttons beside its perimeter and base area fields.
    const QIcon icon(QStringLiteral(":/drawings/button_base_calc.svg"));
    // Row 0 is the perimeter field and row 1 the base area field; the buttons sit beside those
    // rows on the first page.
    auto pictureButton = [&](const char* name, const char* hint, WindowId dialog, int row) {
        auto* b = new QToolButton(m_pages.front());
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setIcon(icon);
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, dialog] { openBaseDialog(dialog); });
        m_pages.front()->addBeside(row, b);
    };
    pictureButton("RzBitBtn4", "Вычислить периметр призмы", WindowId::frmPerimetrCalc, 0);
    pictureButton("RzBitBtn5", "Вычислить площадь призмы", WindowId::frmSquareCalc, 1);

    auto* note1 = new QLabel(QStringLiteral("* Все размеры указываются в миллиметрах"), this);
    note1->setObjectName(QStringLiteral("RzLabel2"));
    auto* note2 =
        new QLabel(QStringLiteral("** Для подсчёта веса необходимо указать материал"), this);
    note2->setObjectName(QStringLiteral("RzLabel3"));

    auto* computeButton = new QPushButton(QStringLiteral("&Вычислить"), this);
    computeButton->setObjectName(QStringLiteral("RzBitBtn1"));
    auto* clearButton = new QPushButton(QStringLiteral("&Очистить всё"), this);
    clearButton->setObjectName(QStringLiteral("RzBitBtn2"));
    auto* exitButton = new QPushButton(QStringLiteral("В&ыход"), this);
    exitButton->setObjectName(QStringLiteral("RzBitBtn3"));
    for (QPushButton* b : {computeButton, clearButton, exitButton})
        b->setAutoDefault(false);
    connect(computeButton, &QPushButton::clicked, this, &TfrmVolume::compute);
    // Within each page, Enter moves on through the fields and then to the compute button.
    for (SolidPageWidget* page : m_pages)
        enterMovesOn({page->fields().begin(), page->fields().end()}, computeButton);
    connect(clearButton, &QPushButton::clicked, this, &TfrmVolume::Clear);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

    // "В список": the solid of the last calculation as one piece of the order list.
    // Its texts in the language applied last: the window may be made after the switch.
    auto* toList = newToListButton(
        QStringLiteral("btnToListfrmVolume"),
        [](order::Text text) { return language::currentMessage(order::textNumber(text)); }, this,
        [this] {
            if (m_windows)
                offerPosition(*m_windows, m_lastPosition, this);
        });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(toList);
    buttons->addStretch(1);
    buttons->addWidget(computeButton);
    buttons->addWidget(clearButton);
    buttons->addWidget(exitButton);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(4);
    box->addWidget(materialBox());
    box->addWidget(outerTabs(), 1);
    box->addWidget(buildResults());
    box->addWidget(note1);
    box->addWidget(note2);
    box->addLayout(buttons);

    // At creation: "Шар", inner tab "Пояс".
    selectPage(4, 3);
    Clear();
}

QWidget* TfrmVolume::buildResults()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RzPanel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    int row = 0;
    // One caption and one value label per result line, in catalogue order; compute() fills the
    // first four by index.
    for (const SolidResultLine& line : solidResultLines()) {
        auto* caption = new QLabel(line.caption, panel);
        caption->setObjectName(line.captionName);
        auto* value = new QLabel(panel);
        value->setObjectName(line.valueName);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setMinimumWidth(60);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        m_values << value;
        ++row;
    }
    // The value column takes the spare width, so long numbers are not cut off.
    grid->setColumnStretch(1, 1);
    return panel;
}

SolidPageWidget* TfrmVolume::activePage() const
{
    const int outer = outerTabs()->currentIndex();
    // A page with inner tabs hands the choice to its inner tab widget; a page without them is the
    // solid page itself.
    QWidget* current =
        innerTabs(outer) ? innerTabs(outer)->currentWidget() : outerTabs()->currentWidget();
    // Anything other than a solid page gives null, and compute() then does nothing.
    return qobject_cast<SolidPageWidget*>(current);
}

void TfrmVolume::Clear()
{
    for (SolidPageWidget* page : m_pages)
        page->clear();
    // The value lines show "0" after a clear, not blank.
    for (QLabel* value : m_values)
        value->setText(QStringLiteral("0"));
}

void TfrmVolume::compute()
{
    SolidPageWidget* page = activePage();
    if (!page)
        return;
    const Outcome out = computeSolid(page->page().kind, page->fieldTexts(), density());
    // Reset before the check, so a refused calculation leaves no position for "В список".
    m_lastPosition = {};
    if (!showFailure(this, out))
        return;
    // Exactly four value lines are written; missing outcome lines still go to the label as the
    // value's default.
    for (int i = 0; i < 4; ++i)
        m_values[i]->setText(out.lines.value(i));
    // One piece of the solid: its tabs name it; its sizes and the material describe it.
    m_lastPosition = out.position;
    const int outer = outerTabs()->currentIndex();
    m_lastPosition.product = outerTabs()->tabText(outer).remove(u'&');
    // A solid with inner tabs is named by both tabs, as "outer, inner", each without its "&"
    // marker.
    if (QTabWidget* inner = innerTabs(outer))
        m_lastPosition.product +=
            QStringLiteral(", ") + inner->tabText(inner->currentIndex()).remove(u'&');
    m_lastPosition.description = sizesDescription(page->page().inputs, page->fieldTexts());
}

BaseSidesDialog* TfrmVolume::baseDialog(WindowId id)
{
    // The program's dialog is used when the directory has one of the right type.
    if (m_windows)
        if (auto* shared = qobject_cast<BaseSidesDialog*>(m_windows->window(id)))
            return shared;
    // Without the program's windows (a window on its own): a dialog of this window.
    BaseSidesDialog*& own = id == WindowId::frmSquareCalc ? m_ownSquare : m_ownPerimeter;
    if (!own)
        own = id == WindowId::frmSquareCalc ? createSquareCalc(this) : createPerimetrCalc(this);
    return own;
}

void TfrmVolume::openBaseDialog(WindowId id)
{
    BaseSidesDialog* dialog = baseDialog(id);
    // A cancelled dialog leaves the prism's fields as they were.
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // Example: sides 30 and 20 give perimeter (30 + 20) × 2 = 100 into field 0 and base area 30 ×
    // 20 = 600 into field 1.
    const RectangleBase base = rectangleBase(dialog->sideA(), dialog->sideB());
    const QList<NumericEdit*>& prism = m_pages.front()->fields();
    prism[0]->setText(formatGeneral(base.perimeter));
    prism[1]->setText(formatGeneral(base.area));
}

} // namespace tolvex
