#include "ui/reference/TForm31.h"

#include "core/app/LanguageKeys.h"
#include "core/app/LanguageState.h"
#include "core/reference/Plastics.h"
#include "ui/common/KeyedTexts.h"
#include "ui/reference/ConverterColumns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tolvex
{

namespace
{

// The window's outer size is 761 × 576; this is what it leaves inside.
constexpr QSize clientSize(745, 537);

QPlainTextEdit* memo(const QString& name, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    return m;
}

QGroupBox* framed(const QString& name, const QString& caption, QWidget* content, QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 4);
    content->setParent(g);
    l->addWidget(content);
    return g;
}

// A property heading drawn as its symbol with the lowered index and the unit beneath,
// in the words of the applied language.
QString headingHtml(const plastics::Heading& h, const KeyedTexts& words, bool international)
{
    QString html = QStringLiteral("<span style=\"font-size:12pt; font-family:'Times New Roman',"
                                  "'Liberation Serif',serif;\"><i>%1</i>")
                       .arg(h.symbol.toHtmlEscaped());
    if (!h.subscript.isEmpty())
        html += QStringLiteral("<sub>%1</sub>").arg(words.text(h.subscript).toHtmlEscaped());
    html += QStringLiteral("</span>");
    if (!h.unit.isEmpty())
        html += QStringLiteral("<br>%1").arg(
            (international ? h.internationalUnit : h.unit).toHtmlEscaped());
    return html;
}

QLabel* heading(int index, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Image%1").arg(index + 1));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The page "Общие понятия": the heading centred, each paragraph's term in bold.
QString notionsHtml(const KeyedTexts& words, bool international)
{
    QString html = QStringLiteral("<p align=\"center\"><b>%1</b></p>")
                       .arg(words.text(plastics::notionsHeading()).toHtmlEscaped());
    for (const plastics::Notion& n : plastics::generalNotions()) {
        html += QStringLiteral("<p>");
        if (!n.term.isEmpty())
            html += QStringLiteral("<b>%1</b> ").arg(words.text(n.term).toHtmlEscaped());
        QString text = words.text(n.text);
        for (const QString& value : international ? n.internationalValues : n.values)
            text = text.arg(value);
        html += text.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

// A property value laid out as its cell lays it out: its stored lines, wrapped at
// `width`. Whole when every line stays within the width and every wrapped line ends
// after a blank (Qt would also break inside a number such as "2,2-5,5•10(-4)").
bool wrapsAtBlanksOnly(QTextDocument& layout, const QString& value, qreal width)
{
    layout.setTextWidth(width + 2 * layout.documentMargin());
    layout.setPlainText(value);
    for (QTextBlock block = layout.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int end = line.textStart() + line.textLength();
            if (line.naturalTextWidth() > width + 0.01)
                return false;
            if (i + 1 < lines->lineCount() && (end <= 0 || text[end - 1] != u' '))
                return false;
        }
    }
    return true;
}

// The text width of each property column at which every value of the column shows
// whole, and the text height the tallest value then takes.
struct CellSizes {
    std::array<int, plastics::propertyCount> widths{};
    int height = 0;
};

CellSizes cellSizes(const QFont& font, qreal documentMargin)
{
    QTextDocument layout;
    layout.setDefaultFont(font);
    layout.setDocumentMargin(documentMargin);
    QTextOption wrap = layout.defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setDefaultTextOption(wrap);
    const QFontMetricsF metrics(font);
    CellSizes sizes;
    for (int k = 0; k < plastics::propertyCount; ++k) {
        // From the widest word up to the widest line, where nothing wraps any more.
        qreal word = 1, line = 1;
        for (int i = 0; i < plastics::itemCount; ++i)
            for (const QString& stored :
                 plastics::plastic(i).properties[std::size_t(k)].split(u'\n')) {
                line = std::max(line, metrics.horizontalAdvance(stored));
                for (const QString& w : stored.split(u' ', Qt::SkipEmptyParts))
                    word = std::max(word, metrics.horizontalAdvance(w));
            }
        int width = int(std::ceil(word));
        const auto whole = [&](int w) {
            for (int i = 0; i < plastics::itemCount; ++i)
                if (!wrapsAtBlanksOnly(layout, plastics::plastic(i).properties[std::size_t(k)], w))
                    return false;
            return true;
        };
        while (width < std::ceil(line) && !whole(width))
            ++width;
        sizes.widths[std::size_t(k)] = width;
        for (int i = 0; i < plastics::itemCount; ++i) {
            wrapsAtBlanksOnly(layout, plastics::plastic(i).properties[std::size_t(k)], width);
            sizes.height = std::max(sizes.height, int(std::ceil(layout.size().height())));
        }
    }
    return sizes;
}

} // namespace

TForm31::TForm31(LanguageState* language, QWidget* parent)
    : ToolWindow(QStringLiteral("Form31"), QStringLiteral("Пластические массы (пластмассы)"),
                 parent, false),
      m_language(language), m_words(new KeyedTexts(plastics::texts(), language, this))
{
    connect(m_words, &KeyedTexts::changed, this, [this] {
        if (isBuilt())
            retranslate();
    });
    // Two pages of texts and tables: made when the window is first shown.
    buildWhenShown([this] { build(); });
}

void TForm31::build()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("RzPageControl1"));

    // Page "Общие понятия".
    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("TabSheet1"));
    auto* notions = new QTextEdit(general);
    notions->setObjectName(QStringLiteral("RzRichEdit1"));
    notions->setReadOnly(true);
    notions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notions->setStyleSheet(QStringLiteral("QTextEdit { background: #ffffe1; }"));
    m_notions = notions;
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->setContentsMargins(4, 4, 4, 4);
    generalLayout->addWidget(notions);
    m_pages->addTab(general, QStringLiteral("Общие понятия"));

    // Page of the properties.
    auto* properties = new QWidget;
    properties->setObjectName(QStringLiteral("TabSheet2"));
    m_splitter = new QSplitter(Qt::Horizontal, properties);
    m_splitter->setObjectName(QStringLiteral("RzSplitter1"));
    m_splitter->setChildrenCollapsible(false);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("RzListBox1"));
    m_list->addItems(plastics::items()); // the applied language's words come in below
    // Long names wrap within the list's width, whatever the position of the bar.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_splitter->addWidget(framed(QStringLiteral("RzGroupBox1"),
                                 QStringLiteral("Наименование пластмассы"), m_list, m_splitter));
    auto* right = new QWidget(m_splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_processing = memo(QStringLiteral("RzMemo2"), right);
    m_uses = memo(QStringLiteral("RzMemo3"), right);
    m_uses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rightLayout->addWidget(framed(QStringLiteral("RzGroupBox2"),
                                  QStringLiteral("Методы переработки"), m_processing, right),
                           1);
    rightLayout->addWidget(framed(QStringLiteral("RzGroupBox3"),
                                  QStringLiteral("Особенность применения"), m_uses, right),
                           2);
    m_splitter->addWidget(right);
    // The left side keeps its width when the window is resized.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    auto* cells = new QGridLayout;
    cells->setHorizontalSpacing(2);
    cells->setVerticalSpacing(2);
    // Each cell as wide and all as high as their values need: a value shows whole, and
    // wraps only after a blank between its variants or words.
    constexpr int documentMargin = 2;
    const CellSizes sizes =
        cellSizes(font(), documentMargin); // the window's font reaches the cells
    for (int k = 0; k < plastics::propertyCount; ++k) {
        m_headings << heading(k, properties);
        cells->addWidget(m_headings.last(), 0, k);
        auto* cell = new QTextEdit(properties);
        cell->setObjectName(QStringLiteral("RzRichEdit%1").arg(k + 2));
        cell->setReadOnly(true);
        cell->setAcceptRichText(false);
        // Variants break after their "; " (or a dash), never inside a number.
        cell->setWordWrapMode(QTextOption::WordWrap);
        cell->document()->setDocumentMargin(documentMargin);
        cell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        cell->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int frame = 2 * cell->frameWidth();
        cell->setFixedHeight(std::max(86, sizes.height + frame));
        cell->setMinimumWidth(sizes.widths[std::size_t(k)] + 2 * documentMargin + frame);
        m_cells << cell;
        cells->addWidget(cell, 1, k);
        cells->setColumnStretch(k, 1);
    }
    auto* propertiesLayout = new QVBoxLayout(properties);
    propertiesLayout->setContentsMargins(4, 4, 4, 4);
    propertiesLayout->addWidget(m_splitter, 1);
    propertiesLayout->addLayout(cells);
    m_pages->addTab(properties,
                    QStringLiteral("Основные механические, физические свойства и назначение"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    resize(clientSize);

    m_splitter->installEventFilter(this);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_barMoved = true; });
    connect(m_list, &QListWidget::currentRowChanged, this, &TForm31::RzListBox1Click);
    retranslate();
}

// The words of the contents in the applied language: the notions page, the list, the
// headings, and the chosen item's cells and texts.
void TForm31::retranslate()
{
    // Unit symbols are the international ones while English is chosen.
    const bool international = m_language && m_language->english();
    m_notions->setHtml(notionsHtml(*m_words, international));
    for (int i = 0; i < plastics::itemCount && i < m_list->count(); ++i)
        m_list->item(i)->setText(m_words->text(plastics::plastic(i).item));
    const auto& headings = plastics::headings();
    for (int k = 0; k < plastics::propertyCount; ++k) {
        const plastics::Heading& h = headings[std::size_t(k)];
        m_headings[k]->setText(headingHtml(h, *m_words, international));
        const QString meaning = m_words->text(h.meaning);
        m_headings[k]->setToolTip(meaning);
        m_cells[k]->setToolTip(meaning);
    }
    RzListBox1Click(m_list->currentRow());
}

bool TForm31::eventFilter(QObject* watched, QEvent* event)
{
    // The bar stands at 354 pixels (48 % of the width) until the user moves it.
    if (watched == m_splitter && event->type() == QEvent::Resize && !m_barMoved) {
        const int rest = m_splitter->width() - m_splitter->handleWidth() - 354;
        m_splitter->setSizes({354, qMax(rest, 100)});
    }
    return ToolWindow::eventFilter(watched, event);
}

QTabWidget* TForm31::pages() const
{
    ensureBuilt();
    return m_pages;
}

QListWidget* TForm31::list() const
{
    ensureBuilt();
    return m_list;
}

QSplitter* TForm31::splitter() const
{
    ensureBuilt();
    return m_splitter;
}

QTextEdit* TForm31::cell(int property) const
{
    ensureBuilt();
    return m_cells[property];
}

void TForm31::RzListBox1Click(int row)
{
    ensureBuilt();
    m_processing->clear();
    m_uses->clear();
    for (QTextEdit* c : m_cells)
        c->clear();
    if (row < 0 || row >= plastics::itemCount)
        return;
    const plastics::Plastic& p = plastics::plastic(row);
    m_processing->setPlainText(m_words->text(p.processing));
    m_uses->setPlainText(language::shownText(p.description));
    for (int k = 0; k < plastics::propertyCount; ++k) {
        m_cells[k]->setPlainText(m_words->lines(p.properties[std::size_t(k)]));
        QTextCursor all(m_cells[k]->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        all.mergeBlockFormat(centred);
    }
}

} // namespace tolvex
