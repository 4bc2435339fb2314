/*
 * Builds one rope-construction tab with three groups: a description group holding the
 * cross-section picture and a read-only text, a mass group where a diameter from the
 * construction's rows and a length are entered, and a reference-data group showing the section
 * area and four marking-group forces. Language texts reach the tab through shownWindowText
 * callbacks that edit m_description, a copy of the construction, and redraw the text from it; the
 * referenced construction stays untouched and supplies the rows and the standard. The buttons only
 * emit calculateRequested and clearRequested, so the owning window reads lengthText, parses it and
 * calls calculate, which fills the result labels and records m_lastPosition.
 */
#include "ui/engineering/RopeTab.h"

#include "core/app/LanguageKeys.h"
#include "core/app/ReferenceWindowTexts.h"
#include "core/engineering/RopeCalculation.h"
#include "ui/common/KeyboardOrder.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/WindowText.h"
#include "ui/engineering/RopeSectionView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// A sunken, framed label for one result: the user can select and copy the value but not edit it,
// and the minimum height keeps an empty line from collapsing before the first calculation.
QLabel* resultLine(const QString& name, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::StyledPanel);
    line->setFrameShadow(QFrame::Sunken);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->setMinimumHeight(18);
    return line;
}

// The buddy lets the caption's mnemonic, if it has one, move the focus to the field; the Minimum
// horizontal policy lets the layout widen the caption but never shrink it below its size hint.
QLabel* caption(const QString& name, const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // never cut
    return label;
}

} // namespace

// m_construction keeps only a reference, so the construction must outlive this tab; the rope
// tables it comes from serve that purpose.
RopeTab::RopeTab(const ropes::RopeConstruction& construction, int number, QWidget* parent)
    : QWidget(parent), m_construction(construction)
{
    const QString n = QString::number(number);
    setObjectName(QStringLiteral("ropeTab") + n);

    // Description and cross-section.
    auto* about = new QGroupBox(QStringLiteral("Краткие технические характеристики"), this);
    about->setObjectName(QStringLiteral("aboutGroup") + n);
    auto* picture = new RopeSectionView(construction.section, QSize(92, 92), about);
    picture->setObjectName(QStringLiteral("ropeSection") + n);
    auto* description = new QPlainTextEdit(about);
    description->setObjectName(QStringLiteral("ropeDescription") + n);
    // Each line and the paragraph on uses is a text of its own that the language file may
    // give; the box shows them put together.
    m_description = construction;
    // Rebuilds the whole text from m_description on every call, so a change to one line or to the
    // uses keeps every other part as it was last given.
    const auto showDescription = [this, description] {
        description->setPlainText(ropes::ropeDescription(m_description));
    };
    for (qsizetype i = 0; i < construction.descriptionLines.size(); ++i)
        shownWindowText(language::ropeLineName(number, int(i) + 1),
                        construction.descriptionLines[i], this,
                        [this, i, showDescription](const QString& text) {
                            m_description.descriptionLines[i] = text;
                            showDescription();
                        });
    // Path titles are stored without their mnemonic marks, because calculate joins them into the
    // product name of the order position; they do not appear in the description, so nothing is
    // redrawn.
    for (qsizetype level = 0; level < construction.tabPath.size(); ++level)
        shownWindowText(language::ropePathName(number, int(level) + 1), construction.tabPath[level],
                        this, [this, level](const QString& title) {
                            m_description.tabPath[level] = language::withoutMnemonic(title);
                        });
    // The uses paragraph goes through the same copy and redraw as the lines, so the text box
    // always shows the latest lines and uses together.
    shownWindowText(language::ropeUsesName(number), construction.uses, this,
                    [this, showDescription](const QString& text) {
                        m_description.uses = text;
                        showDescription();
                    });
    // The scroll bar stays visible even for short texts, so the text width does not change when a
    // longer text arrives.
    description->setReadOnly(true);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* aboutLayout = new QHBoxLayout(about);
    aboutLayout->setContentsMargins(6, 2, 6, 4);
    // The picture keeps its fixed size at the top, and the description, with stretch 1, takes all
    // the remaining width.
    aboutLayout->addWidget(picture, 0, Qt::AlignTop);
    aboutLayout->addWidget(description, 1);

    // The mass of a length.
    auto* mass = new QGroupBox(QStringLiteral("Вычисление массы"), this);
    mass->setObjectName(QStringLiteral("massGroup") + n);
    m_diameter = new QComboBox(mass);
    m_diameter->setObjectName(QStringLiteral("diameterBox") + n);
    // Typed text is never added to the list, so the list keeps exactly the rows of the
    // construction in their order, and an item index is always a row index.
    m_diameter->setEditable(true);
    m_diameter->setInsertPolicy(QComboBox::NoInsert);
    for (const ropes::RopeRow& row : construction.rows)
        m_diameter->addItem(QString::fromUtf8(row.diameter));
    // No diameter is chosen at the start, so a calculation reports a missing choice until the user
    // picks one.
    m_diameter->setCurrentIndex(-1);
    m_length = new NumericEdit(QStringLiteral("lengthEdit") + n, mass);
    auto* calc = new QPushButton(QStringLiteral("&Вычислить"), mass);
    calc->setObjectName(QStringLiteral("calculateButton") + n);
    auto* clearButton = new QPushButton(QStringLiteral("&Очистить"), mass);
    clearButton->setObjectName(QStringLiteral("clearButton") + n);
    m_mass = resultLine(QStringLiteral("massLine") + n, mass);
    auto* massGrid = new QGridLayout(mass);
    massGrid->setContentsMargins(6, 2, 6, 4);
    massGrid->setVerticalSpacing(3);
    massGrid->addWidget(caption(QStringLiteral("diameterLabel") + n,
                                QStringLiteral("Выберите диаметр каната:"), m_diameter, mass),
                        0, 0);
    massGrid->addWidget(m_diameter, 0, 1);
    auto* diameterUnit = new QLabel(QStringLiteral("мм."), mass);
    diameterUnit->setObjectName(QStringLiteral("diameterUnit") + n);
    massGrid->addWidget(diameterUnit, 0, 2);
    massGrid->addWidget(caption(QStringLiteral("lengthLabel") + n,
                                QStringLiteral("Укажите длину каната:"), m_length, mass),
                        1, 0);
    massGrid->addWidget(m_length, 1, 1);
    auto* lengthUnit = new QLabel(QStringLiteral("м."), mass);
    lengthUnit->setObjectName(QStringLiteral("lengthUnit") + n);
    massGrid->addWidget(lengthUnit, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6); // the grid's own spacing differs by direction: none to inherit
    buttons->addWidget(calc);
    buttons->addWidget(clearButton);
    // The two buttons share row 2 across all three columns, under both the captions and the
    // fields.
    massGrid->addLayout(buttons, 2, 0, 1, 3);
    massGrid->addWidget(caption(QStringLiteral("massLabel") + n,
                                QStringLiteral("Масса смазанного каната:"), m_mass, mass),
                        3, 0);
    // The mass has no unit label, so its line spans the field and unit columns.
    massGrid->addWidget(m_mass, 3, 1, 1, 2);

    // Reference data of the chosen diameter.
    auto* data = new QGroupBox(QStringLiteral("Справочные данные"), this);
    data->setObjectName(QStringLiteral("dataGroup") + n);
    m_area = resultLine(QStringLiteral("areaLine") + n, data);
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(6, 2, 6, 4);
    dataLayout->setSpacing(3);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(caption(QStringLiteral("areaLabel") + n,
                               QStringLiteral("Площадь сечения всех проволок, в кв.мм:"), m_area,
                               data));
    // The area line keeps at least 80 px and takes every extra width of its row, beside the
    // caption, which is never shrunk.
    m_area->setMinimumWidth(80);
    areaRow->addWidget(m_area, 1);
    dataLayout->addLayout(areaRow);
    // A 2 px frame whose only visible part is its dashed top border, used as a separator line.
    auto* rule = new QFrame(data);
    rule->setFixedHeight(2);
    rule->setStyleSheet(QStringLiteral("border-top: 1px dashed #606060;"));
    dataLayout->addWidget(rule);
    auto* grades = new QLabel(QStringLiteral("Маркировочная группа Н/мм2 (кгс/мм2)"), data);
    grades->setObjectName(QStringLiteral("gradesLabel") + n);
    dataLayout->addWidget(grades, 0, Qt::AlignHCenter);
    // The four groups left to right, ascending strength, in columns of equal width.
    auto* forceGrid = new QGridLayout;
    forceGrid->setVerticalSpacing(2);
    // groups[g] is read for g from 0 to 3, so the captions list must hold at least four entries.
    const QStringList groups = ropes::markingGroupCaptions(construction.groups);
    for (int g = 0; g < 4; ++g) {
        QLabel*& force = m_forces[std::size_t(g)];
        force = resultLine(QStringLiteral("forceLine%1_%2").arg(n).arg(g + 1), data);
        // With an Ignored horizontal policy and equal column stretch, the four columns share the
        // width equally whatever their texts; the minimum width still fits the no-data text plus 8
        // px.
        force->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        force->setMinimumWidth(force->fontMetrics().horizontalAdvance(ropes::noDataText()) + 8);
        auto* groupCaption =
            caption(QStringLiteral("gradeLabel%1_%2").arg(n).arg(g + 1), groups[g], force, data);
        groupCaption->setAlignment(Qt::AlignCenter);
        forceGrid->addWidget(groupCaption, 0, g);
        forceGrid->addWidget(force, 1, g);
        forceGrid->setColumnStretch(g, 1);
    }
    dataLayout->addLayout(forceGrid);
    auto* note = new QLabel(ropes::ropeDataNote(), data);
    note->setObjectName(QStringLiteral("dataNote") + n);
    note->setStyleSheet(QStringLiteral("color: #606060; font-size: 7pt;"));
    dataLayout->addWidget(note);

    // The mass group keeps its natural width and the data group takes the rest; in the outer
    // layout the about group has stretch 1, so extra height goes to the description.
    auto* lower = new QHBoxLayout;
    lower->setSpacing(4);
    lower->addWidget(mass, 0);
    lower->addWidget(data, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(about, 1);
    layout->addLayout(lower);

    // The buttons only forward signals: the window that owns the tab parses the length and calls
    // calculate.
    connect(calc, &QPushButton::clicked, this, &RopeTab::calculateRequested);
    enterMovesOn({m_length}, calc);
    connect(clearButton, &QPushButton::clicked, this, &RopeTab::clearRequested);
}

// Raw text of the length field; turning it into a number is left to the caller.
QString RopeTab::lengthText() const
{
    return m_length->text();
}

// Resetting the position first means a failed or refused calculation leaves no stale rope to add
// to the order list.
Outcome RopeTab::calculate(long double length, bool english)
{
    // Only an entry of the list counts: chosen, or typed exactly as the list writes it.
    const int index = m_diameter->findText(m_diameter->currentText(), Qt::MatchExactly);
    m_lastPosition = {};
    if (index < 0)
        return Outcome::missingChoice(QStringLiteral("Выберите диаметр каната из списка"));
    // The index is also a row index, because the items were added in row order and the combo never
    // inserts typed text.
    const ropes::RopeRow& row = m_construction.rows[std::size_t(index)];
    const Outcome result = ropes::ropeResult(row, length, english);
    // On failure the labels keep their previous results and the position stays empty.
    if (!result.ok())
        return result;
    // "нет данных" in the language applied last; numbers as they are.
    m_mass->setText(language::shownText(result.lines.value(0)));
    m_area->setText(language::shownText(result.lines.value(1)));
    for (std::size_t g = 0; g < m_forces.size(); ++g)
        m_forces[g]->setText(language::shownText(result.lines.value(2 + qsizetype(g))));
    // The result's position is taken whole, then its product and description are replaced: for a
    // tab path {"A", "B"} the product becomes "A, B".
    m_lastPosition = result.position;
    // The rope as its tabs and the pattern of the language applied last name it; the
    // standard's designation as it is.
    m_lastPosition.product = m_description.tabPath.join(QStringLiteral(", "));
    // The current-language pattern gets the row's diameter as its first argument and the
    // construction's standard as its second.
    m_lastPosition.description = language::currentMessage(language::RopePositionDescription)
                                     .arg(QString::fromUtf8(row.diameter), m_construction.standard);
    return result;
}

// Setting the index to -1 does not empty an editable combo's typed text, hence the explicit
// setEditText. The length becomes "0", not empty. m_lastPosition is left as it was.
void RopeTab::clear()
{
    m_diameter->setCurrentIndex(-1);
    m_diameter->setEditText(QString());
    m_length->setText(QStringLiteral("0"));
    m_mass->clear();
    m_area->clear();
    for (QLabel* force : m_forces)
        force->clear();
}

} // namespace tolvex
