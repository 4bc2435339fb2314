/*
 * Builds the calculator panels that pair one size list with a quantity field and a weight field,
 * plus a middle field for the hexagon, and runs a calculation chosen per panel. Each create
 * function describes its widgets by object name and passes SizeListPanel a Behaviour made of three
 * parts: a weight calculation, a quantity calculation, and an optional function giving text for
 * the middle field. Either compute button reads the list's chosen row and both field texts, runs
 * the matching calculation and shows the outcome in the result field. Only after a successful
 * outcome is the middle field filled. resetOnOpen clears the list and every field.
 */
#include "ui/calculators/SizeListPanel.h"

#include "core/calculators/Beams.h"
#include "core/calculators/Hexagon.h"
#include "core/calculators/PlateAndSheet.h"
#include "core/calculators/Rebar.h"
#include "ui/calculators/Panels.h"
#include "ui/common/NumericEdit.h"

#include <QComboBox>
#include <QPushButton>

namespace tolvex
{

using panel::quantityField;
using panel::weightField;

SizeListPanel::SizeListPanel(CalculatorHost& host, const panel::Description& d,
                             const Behaviour& behaviour, QWidget* parent)
    : CalculatorPanel(host, d, parent), m_behaviour(behaviour)
{
    // Fields are laid out quantity first and weight last, so `last` finds the weight field
    // whatever the count. For example, the hexagon's three fields give last = 2, so field(1)
    // becomes the extra field. Two-field panels give last = 1 and do not set m_extra here, which
    // is why compute and resetOnOpen test it for null.
    const int last = int(d.fields.size()) - 1;
    m_quantity = field(0);
    m_weight = field(last);
    if (last == 2)
        m_extra = field(1);

    // activated fires only on a user choice, so the focus moves only when the user picks a size,
    // not when the list is set from code.
    if (behaviour.focusAfterChoice)
        connect(list(0), &QComboBox::activated, this, [this] { m_quantity->setFocus(); });
    // The weight row's button computes weight and the first row's button computes quantity; both
    // read the same two field texts.
    connect(row(last).button, &QPushButton::clicked, this, &SizeListPanel::computeWeight);
    connect(row(0).button, &QPushButton::clicked, this, &SizeListPanel::computeQuantity);
}

void SizeListPanel::resetOnOpen()
{
    emptyText(list(0));
    resetField(m_quantity);
    resetField(m_weight);
    // Only the hexagon panel has a middle field to clear.
    if (m_extra)
        resetField(m_extra);
}

void SizeListPanel::computeWeight()
{
    compute(m_behaviour.toWeight, m_weight);
}

void SizeListPanel::computeQuantity()
{
    compute(m_behaviour.toQuantity, m_quantity);
}

// Both field texts are always passed in quantity-then-weight order, whichever direction is
// computed; the Calculation decides which text it reads.
void SizeListPanel::compute(Calculation calculation, QLineEdit* resultField)
{
    const calc::ListChoice choice = choiceOf(list(0));
    // When show reports failure, the middle field keeps its earlier text rather than showing a
    // value for a failed input.
    if (!show(calculation(choice, {m_quantity->text(), m_weight->text()}), resultField))
        return;
    // A null QString from extraText means "no value for this row", and the middle field is then
    // left as it was. An empty but non-null string does replace the text.
    if (m_extra && m_behaviour.extraText) {
        const QString extra = m_behaviour.extraText(choice.position);
        if (!extra.isNull())
            m_extra->setText(extra);
    }
}

namespace
{

// Unit caption shown beside the rebar and checker plate lists.
const QString Mm = QStringLiteral("мм.");

// The beam, channel and rail calculations name the chosen size in their reports.
template <calc::Outcome (*F)(int, const QString&, const calc::PerMetreFields&)>
calc::Outcome byName(const calc::ListChoice& c, const calc::PerMetreFields& f)
{
    // Adapts a calculation that takes (position, text, fields) to the two-argument Calculation
    // form, passing the chosen row's index and shown name. Because the target is a template
    // argument, each instantiation is a plain function with no captured state.
    return F(c.position, c.text, f);
}

} // namespace

CalculatorPanel* createDvutavrPanel(CalculatorHost& host, QWidget* parent)
{
    // Choosing a beam leaves the focus in the list; its preview button has a caption.
    const panel::Description d{
        .objectName = "pnlDvutavr",
        .titleName = "RzLabel81",
        .title = "Двутавровая балка",
        .lists = {{"RzLabel57", "Номер профиля:", "ComboBox10", "Выберите номер профиля балки",
                   calc::sizeNames(calc::iBeamTable())}},
        .fields = {quantityField("RzLabel58", "Длина двутавра, м", "RzNumericEdit28", "RzBitBtn16"),
                   weightField("RzLabel59", "RzNumericEdit29", "RzBitBtn17")},
        .bottom = {"RzMemo14", "RzBitBtn61", "RzBitBtn62", "RzBitBtn63", true, "Предпросмотр",
                   "btnProfDvutavr"},
        .sketch = Drawing::IBeam,
        .sketchCaption = "Двутавр",
        .profile = profiles::Profile::IBeam,
    };
    // Only two calculations are given here: no extra-text function and no trailing flag, unlike
    // the channel and rail panels.
    return new SizeListPanel(host, d, {byName<calc::balka>, byName<calc::balkaLength>}, parent);
}

CalculatorPanel* createShvelerPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlShveler",
        .titleName = "RzLabel6",
        .title = "Швеллер",
        .lists = {{"RzLabel7", "Номер профиля:", "ComboBox17", "Выберите необходимый вам профиль",
                   calc::sizeNames(calc::channelTable())}},
        .fields = {quantityField("RzLabel8", "Длина швеллера, м", "RzNumericEdit3", "RzBitBtn35"),
                   weightField("RzLabel9", "RzNumericEdit4", "RzBitBtn36")},
        .bottom = {"RzMemo4", "RzBitBtn60", "RzBitBtn8", "RzBitBtn7", true, {}, "btnProfShveler"},
        .sketch = Drawing::Channel,
        .sketchCaption = "Швеллер",
        .picture = Drawing::Channel,
        .profile = profiles::Profile::Channel,
    };
    // A null third entry means there is no extra-text function; the trailing true is the flag the
    // beam panel leaves out.
    return new SizeListPanel(
        host, d, {byName<calc::shveler>, byName<calc::shvelerLength>, nullptr, true}, parent);
}

CalculatorPanel* createRelsPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlRels",
        .titleName = "RzLabel67",
        .title = "Рельс",
        .lists = {{"RzLabel10", "Тип рельса:", "ComboBox16", "Выберите необходимый вам тип рельса",
                   calc::sizeNames(calc::railTable())}},
        .fields = {quantityField("RzLabel11", "Длина рельса, м", "RzNumericEdit5", "RzBitBtn33"),
                   weightField("RzLabel12", "RzNumericEdit6", "RzBitBtn34")},
        .bottom = {"RzMemo5", "RzBitBtn67", "RzBitBtn9", "RzBitBtn10", true, {}, "btnProfRels"},
        .sketch = Drawing::Rail,
        .sketchCaption = "Рельс",
        .picture = Drawing::Rail,
        .profile = profiles::Profile::Rail,
    };
    // Same layout of Behaviour as the channel panel: named-size calculations, no extra text,
    // trailing flag set.
    return new SizeListPanel(host, d, {byName<calc::rels>, byName<calc::relsLength>, nullptr, true},
                             parent);
}

CalculatorPanel* createShestigranPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlShestigran",
        .titleName = "RzLabel75",
        .title = "Шестигранник",
        .lists =
            {{"RzLabel21", "Диаметр вписаного круга: ", "ComboBox3", {}, calc::hexagonSizes()}},
        .fields = {quantityField("RzLabel22", "Длина шестиграника, м", "RzNumericEdit11",
                                 "RzBitBtn27"),
                   {"RzLabel23", "Метров в 1 тонне, м", "RzNumericEdit12"},
                   weightField("RzLabel24", "RzNumericEdit13", "RzBitBtn28")},
        .bottom = {"RzMemo8", "RzBitBtn70", "RzBitBtn44", "RzBitBtn45"},
    };
    // After each successful computation, the middle field "Метров в 1 тонне" is filled by
    // hexagonMetresPerTonneText from the chosen diameter's row position.
    return new SizeListPanel(
        host, d, {calc::hexagonWeight, calc::hexagonLength, calc::hexagonMetresPerTonneText},
        parent);
}

CalculatorPanel* createAtrmaturaPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlAtrmatura",
        .titleName = "RzLabel61",
        .title = "Арматура",
        .lists = {{"RzLabel2",
                   "Диаметр стержня",
                   "ComboBox20",
                   {},
                   calc::rebarDiameters(),
                   "RzLabel5",
                   Mm}},
        .fields = {quantityField("RzLabel3", "Количество, м", "RzNumericEdit1", "RzBitBtn14"),
                   weightField("RzLabel4", "RzNumericEdit2", "RzBitBtn15")},
        .bottom = {"RzMemo3", "RzBitBtn66", "RzBitBtn5", "RzBitBtn6", true},
        .sketchWindow = WindowId::Form14,
        .sketchModality = Modality::Modeless,
        .picture = Drawing::Rebar,
    };
    // Rebar calculations take the ListChoice directly, so they need no byName adapter.
    return new SizeListPanel(host, d, {calc::rebarWeight, calc::rebarLength, nullptr, true},
                             parent);
}

CalculatorPanel* createListRiflenPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlListRiflen",
        .titleName = "RzLabel74",
        .title = "Лист рифленный",
        .lists = {{"RzLabel16",
                   "Толщина основания листа S:",
                   "ComboBox18",
                   {},
                   calc::checkerPlateItems(),
                   "RzLabel17",
                   Mm,
                   true}},
        .fields = {quantityField("RzLabel19", "Количество кв.м.", "RzNumericEdit9", "RzBitBtn29"),
                   weightField("RzLabel20", "RzNumericEdit10", "RzBitBtn30")},
        .bottom = {"RzMemo7", "RzBitBtn69", "RzBitBtn38", "RzBitBtn39", true},
        .sketchWindow = WindowId::Form13,
        .sketchModality = Modality::Modeless,
        .picture = Drawing::CheckerPlate,
    };
    // The quantity here is an area in square metres, so the quantity calculation is
    // checkerPlateArea.
    return new SizeListPanel(
        host, d, {calc::checkerPlateWeight, calc::checkerPlateArea, nullptr, true}, parent);
}

CalculatorPanel* createProfnastilPanel(CalculatorHost& host, QWidget* parent)
{
    const panel::Description d{
        .objectName = "pnlProfnastil",
        .titleName = "RzLabel73",
        .title = "Профнастил",
        .lists = {{"RzLabel13",
                   "Обозначение профилированного листа",
                   "ComboBox19",
                   {},
                   calc::profiledSheetItems(),
                   {},
                   {},
                   true}},
        .fields = {quantityField("RzLabel14", "Количество кв.м.", "RzNumericEdit7", "RzBitBtn31"),
                   weightField("RzLabel15", "RzNumericEdit8", "RzBitBtn32")},
        .bottom = {"RzMemo6", "RzBitBtn68", "RzBitBtn11", "RzBitBtn12"},
    };
    // Only two calculations are given, so the profiled-sheet panel leaves both the extra text and
    // the trailing flag at their defaults.
    return new SizeListPanel(host, d, {calc::profiledSheetWeight, calc::profiledSheetArea}, parent);
}

} // namespace tolvex
