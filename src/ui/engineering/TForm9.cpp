/*
 * Rope assortment window: two read-only text pages and a grid of clickable cross-sections, all
 * built on first show. Each text is split into lines, and each non-empty line can be replaced by a
 * language text, after which the box is redrawn from the shared list. For each assortment entry, a
 * shared copy receives language lines and uses: the lines feed the picture's tooltip, and a click
 * shows a box with the whole note as it stands at that moment.
 */
#include "ui/engineering/TForm9.h"

#include "core/app/ReferenceWindowTexts.h"
#include "core/engineering/BoxText.h"
#include "core/engineering/RopeAssortment.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowText.h"
#include "ui/engineering/RopeSectionView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace tolvex
{

namespace
{

// A text box of `text`, whose non-empty lines the language applied last may give.
QPlainTextEdit* textPage(const QString& name, int page, const QString& text, QWidget* window)
{
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list is shared with the callbacks, which outlive this function. Only non-empty lines are
    // numbered as paragraphs: "a\n\nb" gives a as paragraph 1 and b as paragraph 2, and the blank
    // line is kept so join restores it.
    auto lines = std::make_shared<QStringList>(text.split(QChar('\n')));
    int paragraph = 0;
    for (qsizetype i = 0; i < lines->size(); ++i)
        if (!lines->at(i).isEmpty())
            shownWindowText(language::ropeRangeParagraphName(page, ++paragraph), lines->at(i),
                            window, [box, lines, i](const QString& line) {
                                (*lines)[i] = line;
                                box->setPlainText(lines->join(QChar('\n')));
                            });
    return box;
}

} // namespace

TForm9::TForm9(QWidget* parent)
    : ToolWindow(QStringLiteral("Form9"), QStringLiteral("Сортамент канатов"), parent)
{
    setFixedSize(673, 513);
    // Two texts and 26 cross-sections: made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TForm9::build()
{
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("RzPageControl1"));
    pages->addTab(textPage(QStringLiteral("RzMemo1"), 1, ropes::classificationText(), this),
                  QStringLiteral("Подразделение"));
    pages->addTab(textPage(QStringLiteral("RzMemo2"), 2, ropes::recommendationsText(), this),
                  QStringLiteral("Рекомендации по применению"));

    auto* constructions = new QWidget;
    constructions->setObjectName(QStringLiteral("TabSheet3"));
    auto* label = new QLabel(
        QStringLiteral("Выберите нужную вам конструкцию и кликните по ней мышкой"), constructions);
    label->setObjectName(QStringLiteral("RzLabel1"));
    auto* scroll = new QScrollArea(constructions);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setBackgroundRole(QPalette::Base);
    scroll->setFocusPolicy(Qt::NoFocus); // the pictures in it take the focus
    auto* grid = new QWidget;
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setSpacing(12);
    const auto& entries = ropes::assortmentEntries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const ropes::AssortmentEntry& entry = entries[std::size_t(i)];
        // Each picture is drawn from the entry's section formula at 105 × 105 px.
        auto* picture = new RopeSectionView(entry.section, QSize(105, 105), grid);
        picture->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        picture->setCursor(Qt::PointingHandCursor);
        picture->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Enter or Space opens it
        // Entries fill the grid row by row: index i goes to row i / assortmentColumns and column i
        // % assortmentColumns.
        gridLayout->addWidget(picture, i / ropes::assortmentColumns, i % ropes::assortmentColumns);
        // The note's lines and its uses in the language applied last: the hint shows the
        // lines, a click the whole note.
        auto note = std::make_shared<ropes::AssortmentEntry>(entry);
        const auto showHint = [picture, note] {
            // The lines are joined with spaces and simplified, so line breaks and repeated spaces
            // become single spaces in the hint.
            picture->setToolTip(note->lines.join(QLatin1Char(' ')).simplified());
        };
        for (qsizetype l = 0; l < entry.lines.size(); ++l)
            shownWindowText(language::ropeRangeLineName(i + 1, int(l) + 1), entry.lines[l], this,
                            [note, l, showHint](const QString& line) {
                                note->lines[l] = line;
                                showHint();
                            });
        shownWindowText(language::ropeRangeUsesName(i + 1), entry.uses, this,
                        [note](const QString& uses) { note->uses = uses; });
        // The note is read when the click happens, so the box shows the latest lines and uses.
        connect(picture, &RopeSectionView::clicked, this,
                [this, note] { showInformation(this, boxText(ropes::assortmentText(*note))); });
    }
    scroll->setWidget(grid);
    // The pictures stand in the middle of the box, as wide as the window is.
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* constructionsLayout = new QVBoxLayout(constructions);
    constructionsLayout->addWidget(label);
    constructionsLayout->addWidget(scroll, 1);
    pages->addTab(constructions, QStringLiteral("Конструкции"));
    // Index 2 is the third tab, "Конструкции", so the window opens on the pictures.
    pages->setCurrentIndex(2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages);
}

} // namespace tolvex
