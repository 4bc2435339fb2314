/*
 * Hook-thread window: four numeric fields feed hook::hookOutcome, whose first three lines fill the
 * strength, design-diameter and nominal-diameter labels. The controls are built on first show, and
 * calculate and clear call ensureBuilt so they also work when called before that. The other
 * methods decide when the disclaimer appears. showEvent marks a show requested by the program.
 * focusWindowChanged remembers the last other window that took the focus, and when the focus comes
 * back here it shows the disclaimer, deferred, only after such a show or when the focus comes from
 * a window not owned by this one.
 */
#include "ui/engineering/TForm5.h"

#include "core/app/LanguageState.h"
#include "core/common/NumberText.h"
#include "core/engineering/BoxText.h"
#include "core/engineering/HookThread.h"
#include "ui/common/KeyboardOrder.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/OutcomeBox.h"
#include "ui/engineering/HookPicture.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace tolvex
{

namespace
{
// Like a read-only field: framed, selectable and at least 75 px wide, so empty results keep their
// width.
QLabel* resultLine(const QString& name, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::StyledPanel);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumWidth(75);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}
} // namespace

// The focus connection is made here rather than in build, so the first show of the window is
// already followed.
TForm5::TForm5(const WindowContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("Form5"),
                 QStringLiteral("Расчет номинального диаметра резьбы хвостовика крюка"), parent),
      m_context(context)
{
    setFixedSize(484, 262);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm5::focusWindowChanged);
    // The fields, lines and drawing are made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TForm5::build()
{
    auto* params = new QGroupBox(QStringLiteral("Параметры"), this);
    params->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* paramGrid = new QGridLayout(params);
    paramGrid->setVerticalSpacing(4);
    // Each entry holds a pointer to the member that receives its field, so the loop creates and
    // stores all four edits; the order here is also their grid order.
    const struct {
        const char* label;
        const char* field;
        QString caption;
        NumericEdit** edit;
    } inputs[] = {
        {"RzLabel1", "RzNumericEdit1", QStringLiteral("Нагрузка, Q кН"), &m_load},
        {"RzLabel2", "RzNumericEdit2", QStringLiteral("Предел текучести стали крюка, МПа"),
         &m_yield},
        // The "c" of "запаcа" is a Latin letter, as the caption has always been written.
        {"RzLabel3", "RzNumericEdit3", QStringLiteral("Коэффициент запаcа прочности, s"),
         &m_safety},
        {"RzLabel4", "RzNumericEdit4", QStringLiteral("Выбранный шаг резьбы, p мм."), &m_pitch},
    };
    int row = 0;
    for (const auto& in : inputs) {
        *in.edit = new NumericEdit(QString::fromLatin1(in.field), params);
        (*in.edit)->setFixedWidth(80);
        auto* label = new QLabel(in.caption, params);
        label->setObjectName(QString::fromLatin1(in.label));
        label->setBuddy(*in.edit);
        paramGrid->addWidget(label, row, 0);
        // Label and field share a row, and row advances only after both are placed.
        paramGrid->addWidget(*in.edit, row++, 1);
    }

    auto* results = new QGroupBox(QStringLiteral("Результаты"), this);
    results->setObjectName(QStringLiteral("RzGroupBox2"));
    auto* resultGrid = new QGridLayout(results);
    resultGrid->setVerticalSpacing(4);
    m_strength = resultLine(QStringLiteral("lblStrength"), results);
    m_design = resultLine(QStringLiteral("lblDesignDiameter"), results);
    m_nominal = resultLine(QStringLiteral("lblNominalDiameter"), results);
    const struct {
        const char* name;
        QString caption;
        QLabel* line;
    } lines[] = {
        {"RzLabel5", QStringLiteral("Расчетный предел прочности стали"), m_strength},
        {"RzLabel6", QStringLiteral("Расчетный диаметр резьбы"), m_design},
        {"RzLabel7", QStringLiteral("Номинальный диаметр резьбы"), m_nominal},
    };
    row = 0;
    for (const auto& line : lines) {
        auto* label = new QLabel(line.caption, results);
        label->setObjectName(QString::fromLatin1(line.name));
        label->setBuddy(line.line);
        resultGrid->addWidget(label, row, 0);
        resultGrid->addWidget(line.line, row++, 1);
    }

    auto* calc = new QPushButton(QStringLiteral("&Вычислить"), this);
    calc->setObjectName(QStringLiteral("RzBitBtn1"));
    auto* clearButton = new QPushButton(QStringLiteral("&Очистить"), this);
    clearButton->setObjectName(QStringLiteral("RzBitBtn2"));
    auto* picture = new HookPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));

    auto* left = new QVBoxLayout;
    left->addWidget(params);
    left->addWidget(results);
    auto* right = new QVBoxLayout;
    right->addWidget(picture, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calc);
    buttons->addWidget(clearButton);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(calc, &QPushButton::clicked, this, &TForm5::calculate);
    enterMovesOn({m_load, m_yield, m_safety, m_pitch}, calc);
    connect(clearButton, &QPushButton::clicked, this, &TForm5::clear);
}

QString TForm5::disclaimerText()
{
    return hook::disclaimerText();
}

// Each field is read in the order load, yield, safety, pitch. An empty field stays 0: for "100",
// "", "2", "" the values are {100, 0, 2, 0}. Text that does not parse stops the calculation with
// one box, an arithmetic error when numberTooLarge says it overflows and a not-a-number error
// otherwise.
void TForm5::calculate()
{
    ensureBuilt();
    long double values[4] = {};
    const NumericEdit* fields[4] = {m_load, m_yield, m_safety, m_pitch};
    for (int i = 0; i < 4; ++i) {
        const QString text = fields[i]->text();
        if (text.trimmed().isEmpty())
            continue; // an empty field reads as 0
        const auto value = parseNumber(text);
        if (!value) {
            showFailure(this, numberTooLarge(text)
                                  ? Outcome::floatError(errors::Arithmetic::HookThread)
                                  : Outcome::notANumber(text));
            return;
        }
        values[i] = *value;
    }
    // The input takes its values positionally, in the same order as the fields.
    const hook::HookInput input{values[0], values[1], values[2], values[3]};
    const Outcome out = hook::hookOutcome(input, m_context.language.english());
    // Stops when showFailure reports a failure; the previous results then stay shown.
    if (!showFailure(this, out, m_context.language))
        return;
    m_strength->setText(out.lines.value(0));
    m_design->setText(out.lines.value(1));
    m_nominal->setText(out.lines.value(2));
}

// Every field is reset to "0", not emptied, and the focus goes back to the first field, ready for
// new input.
void TForm5::clear()
{
    ensureBuilt();
    for (NumericEdit* field : {m_load, m_yield, m_safety, m_pitch})
        field->setText(QStringLiteral("0"));
    m_strength->clear();
    m_design->clear();
    m_nominal->clear();
    m_load->setFocus();
}

// Spontaneous show events come from the window system, such as a restore; only a show requested by
// the program arms the disclaimer.
void TForm5::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        m_justShown = true;
    ToolWindow::showEvent(event);
}

// True when a top-level widget with that window handle has this form among its parents, as a
// message box created with this form as parent does.
bool TForm5::ownedByThis(QWindow* window) const
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window)
            continue;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p == this)
                return true;
    }
    return false;
}

// A null focus, when the application loses the focus, is ignored so that m_cameFrom keeps the last
// window of the program. Because m_cameFrom is a QPointer, a window destroyed since then reads as
// null and does not count as another window.
void TForm5::focusWindowChanged(QWindow* focus)
{
    if (!focus)
        return;
    if (focus != windowHandle()) {
        m_cameFrom = focus;
        return;
    }
    // A box of this window has gone (or is going): coming back from it shows nothing.
    const bool fromOtherWindow = m_cameFrom && !ownedByThis(m_cameFrom);
    // Both flags are cleared on every return of the focus, so each show or visit from another
    // window yields at most one disclaimer.
    const bool show = m_justShown || fromOtherWindow;
    m_justShown = false;
    m_cameFrom = nullptr;
    if (show)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                showInformation(this, boxText(disclaimerText()), QMessageBox::Warning);
        });
}

} // namespace tolvex
