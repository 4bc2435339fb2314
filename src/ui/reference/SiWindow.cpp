#include "core/app/LanguageState.h"
#include "core/reference/SiUnits.h"
#include "ui/common/ContainedBrowser.h"
#include "ui/common/KeyedTexts.h"
#include "ui/reference/PictureWindows.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// A cell's text as it is held: exponents and indices stay characters (L⁻¹MT⁻², м/с²),
// so text selected and copied from the table keeps them.
QString richText(const QString& text)
{
    return text.toHtmlEscaped();
}

QString siTableHtml(const KeyedTexts& words, bool internationalSymbols)
{
    const auto word = [&words](const char* utf8) {
        return richText(words.text(QString::fromUtf8(utf8)));
    };
    const SiHeadings& h = siHeadings();
    QString html =
        QStringLiteral("<h3 align=\"center\">%1</h3>"
                       "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\""
                       " style=\"border-collapse: collapse; border-color: #808080;\">"
                       "<tr><th colspan=\"3\" bgcolor=\"#e8e8e8\">%2</th>"
                       "<th colspan=\"2\" bgcolor=\"#e8e8e8\">%3</th></tr>"
                       "<tr><th width=\"30%\" bgcolor=\"#e8e8e8\">%4</th>"
                       "<th width=\"12%\" bgcolor=\"#e8e8e8\">%5</th>"
                       "<th width=\"17%\" bgcolor=\"#e8e8e8\">%6</th>"
                       "<th width=\"25%\" bgcolor=\"#e8e8e8\">%7</th>"
                       "<th width=\"16%\" bgcolor=\"#e8e8e8\">%8</th></tr>")
            .arg(word(h.title), word(h.quantityGroup), word(h.unitGroup), word(h.quantityName),
                 word(h.quantitySymbol), word(h.quantityDimension), word(h.unitName),
                 word(h.unitSymbol));
    for (const SiSection& section : siSections()) {
        html += QStringLiteral("<tr><td colspan=\"5\" align=\"center\" bgcolor=\"#f4f4f4\">"
                               "<b>%1</b></td></tr>")
                    .arg(word(section.title));
        for (const SiRow& row : section.rows) {
            const char* symbol = internationalSymbols ? row.internationalSymbol : row.unitSymbol;
            html += QStringLiteral("<tr><td>%1</td><td align=\"center\"><i>%2</i></td>"
                                   "<td align=\"center\">%3</td><td>%4</td>"
                                   "<td align=\"center\">%5</td></tr>")
                        .arg(word(row.quantity), richText(QString::fromUtf8(row.symbol)),
                             richText(QString::fromUtf8(row.dimension)), word(row.unitName),
                             richText(QString::fromUtf8(symbol)));
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace

TSI::TSI(LanguageState* language, QWidget* parent)
    : ToolWindow(QStringLiteral("SI"), QStringLiteral("Еденицы международной системы СИ"), parent),
      m_language(language), m_words(new KeyedTexts(siTexts(), language, this))
{
    setFont(QFont()); // the table keeps the desktop's font
    // The long table is made and laid out when the window is first shown, and laid out
    // again when the language changes its words.
    buildWhenShown([this] { build(); });
    connect(m_words, &KeyedTexts::changed, this, [this] {
        if (isBuilt())
            fill();
    });
    resize(696, 547);
}

void TSI::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new ContainedBrowser(this); // the table loads nothing from outside
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(ScrollBox1);
    fill();
}

void TSI::fill()
{
    // Where the reader was stays where it was.
    const int scrolled = ScrollBox1->verticalScrollBar()->value();
    ScrollBox1->setHtml(siTableHtml(*m_words, m_language && m_language->english()));
    ScrollBox1->verticalScrollBar()->setValue(scrolled);
}

} // namespace tolvex
