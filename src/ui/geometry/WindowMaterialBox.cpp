/*
 * Puts together the material row of a geometry window: an editable material list that also takes a
 * typed density, and an alloy list behind a cover in the row below. User picks and typing go to
 * m_density, which works out the density and tells whether the alloy list is needed; each of these
 * user actions ends in densityChanged, which the window uses to recompute. setTexts relabels both
 * lists for another language and keeps whatever the material line shows: an item, the prompt or a
 * typed density.
 */
#include "ui/geometry/WindowMaterialBox.h"

#include "core/materials/MaterialCatalogue.h"
#include "ui/common/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace tolvex
{

WindowMaterialBox::WindowMaterialBox(QWidget* window)
    : QWidget(window), m_window(window), m_label(new QLabel(QStringLiteral("Материал"), this)),
      m_material(new QComboBox(this)), m_alloy(new QComboBox), m_cover(new QWidget),
      m_alloyPlace(new QStackedWidget(this))
{
    m_label->setObjectName(QStringLiteral("RzLabel1"));
    m_label->setBuddy(m_material);
    m_material->setObjectName(QStringLiteral("RzComboBox1"));
    m_alloy->setObjectName(QStringLiteral("RzComboBox2"));
    m_cover->setObjectName(QStringLiteral("RzPanel1"));

    m_material->setEditable(true);
    m_material->setMaxVisibleItems(20);
    m_material->setInsertPolicy(QComboBox::NoInsert);
    // No completer, so typing a density is not turned into a material name.
    m_material->setCompleter(nullptr);
    const auto& materials = materials::materials();
    // Each item keeps its catalogue index as data, which setTexts and the density use instead of
    // the row.
    for (std::size_t i = 0; i < materials.size(); ++i)
        m_material->addItem(materials[i].text, int(i));
    // No current item, and the prompt stands in the edit line.
    m_material->setCurrentIndex(-1);
    m_materialPrompt = QStringLiteral("Укажите материал или его плотность");
    m_material->setEditText(m_materialPrompt);

    m_alloy->setMaxVisibleItems(20);
    const auto& alloys = materials::alloys();
    for (std::size_t i = 0; i < alloys.size(); ++i)
        m_alloy->addItem(alloys[i].text, int(i));
    m_alloy->setCurrentIndex(-1);
    m_alloy->setPlaceholderText(QStringLiteral("Укажите необходимый вам сплав из списка"));

    // The alloy box and its cover share one place; the cover is on top at start.
    m_alloyPlace->addWidget(m_cover);
    m_alloyPlace->addWidget(m_alloy);
    m_alloyPlace->setCurrentWidget(m_cover);
    // The fixed height equals the alloy box's, so swapping the cover for the box does not move the
    // layout.
    m_alloyPlace->setFixedHeight(m_alloy->sizeHint().height());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_material, 0, 1);
    grid->addWidget(m_alloyPlace, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Long entries must not widen the fixed-size window.
    m_material->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_material->setMinimumContentsLength(10);
    m_alloy->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_alloy->setMinimumContentsLength(10);

    // activated fires only on a user pick, not when the code sets an index, so setting items never
    // emits densityChanged by itself.
    connect(m_material, &QComboBox::activated, this, &WindowMaterialBox::chooseMaterialAt);
    connect(m_alloy, &QComboBox::activated, this, &WindowMaterialBox::chooseAlloyAt);
    // textEdited fires only on typing, so the setEditText calls in setTexts do not reach typed().
    connect(m_material->lineEdit(), &QLineEdit::textEdited, this, &WindowMaterialBox::typed);
}

void WindowMaterialBox::chooseMaterialAt(int row)
{
    if (row < 0 || row >= m_material->count())
        return;
    m_material->setCurrentIndex(row);
    // The density state takes the catalogue index and returns the alloy to position the alloy box
    // on, or a negative value for none.
    const int alloyPosition = m_density.chooseMaterial(m_material->itemData(row).toInt());
    if (m_density.alloyBoxVisible())
        m_alloyPlace->setCurrentWidget(m_alloy);
    // Positioning the alloy box is not a choice: the density waits for a pick.
    if (alloyPosition >= 0)
        m_alloy->setCurrentIndex(m_alloy->findData(alloyPosition));
    emit densityChanged();
}

void WindowMaterialBox::chooseAlloyAt(int row)
{
    if (row < 0 || row >= m_alloy->count())
        return;
    m_alloy->setCurrentIndex(row);
    m_density.chooseAlloy(m_alloy->itemData(row).toInt());
    emit densityChanged();
}

void WindowMaterialBox::setTexts(const QStringList& materialTexts, const QStringList& alloyTexts,
                                 const QString& materialPrompt, const QString& alloyPrompt)
{
    // The shown text is captured before any relabelling, since renaming the current item can
    // change the edit line.
    const QString shown = m_material->currentText();
    const int current = m_material->currentIndex();
    const bool showsItem = current >= 0 && shown == m_material->itemText(current);
    // A list is relabelled only when the new texts match its item count; each row takes the text
    // at its own catalogue index.
    if (materialTexts.size() == m_material->count())
        for (int row = 0; row < m_material->count(); ++row)
            m_material->setItemText(row, materialTexts[m_material->itemData(row).toInt()]);
    if (alloyTexts.size() == m_alloy->count())
        for (int row = 0; row < m_alloy->count(); ++row)
            m_alloy->setItemText(row, alloyTexts[m_alloy->itemData(row).toInt()]);
    if (showsItem)
        m_material->setEditText(m_material->itemText(current));
    else if (shown == m_materialPrompt)
        m_material->setEditText(materialPrompt);
    else
        m_material->setEditText(shown); // a density typed by the user
    // The new prompt is kept so a later switch can recognise it in the edit line.
    m_materialPrompt = materialPrompt;
    m_alloy->setPlaceholderText(alloyPrompt);
}

void WindowMaterialBox::typed(const QString& text)
{
    // Text that cannot be read gets an error box, yet densityChanged is still emitted, so the
    // window recomputes with what the density state now holds.
    if (!m_density.typeText(text))
        showConversionError(m_window, text);
    emit densityChanged();
}

} // namespace tolvex
