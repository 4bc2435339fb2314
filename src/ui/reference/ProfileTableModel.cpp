/*
 * Presents one profile standard's table through Qt's model interface and draws its headers as rich
 * text. The model holds a reference to the table from profiles::table and language-dependent text
 * callbacks; the key columns (size, then thickness) come first and the value columns after them,
 * so every section number falls in one of those two ranges. Each role yields its own part: display
 * text, a mass note as tool tip, alignment, or a greyed colour for empty values, and retranslate
 * tells views to read everything again. RichHeader asks the model for HtmlRole headers and lays
 * each one out in a QTextDocument, both to size the section and to paint it.
 */
#include "ui/reference/ProfileTableModel.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextDocument>

namespace tolvex
{

using namespace profiles;

ProfileTableModel::ProfileTableModel(Profile profile, ProfileTableTexts texts, QObject* parent)
    : QAbstractTableModel(parent), m_table(profiles::table(profile)), m_texts(std::move(texts))
{
}

QChar ProfileTableModel::decimalPoint() const
{
    // front() takes the first character of the locale's separator, which Qt 6 returns as a string.
    return QLocale::system().decimalPoint().front();
}

const Column& ProfileTableModel::column(int section) const
{
    const qsizetype keys = m_table.keys.size();
    // Sections below the key count index the keys and the rest are shifted down: with 2 keys,
    // section 1 is keys[1] and section 5 is columns[3]. The section must lie in 0 to columnCount()
    // - 1, since nothing is checked here.
    return section < keys ? m_table.keys[section] : m_table.columns[section - keys];
}

Column ProfileTableModel::shownColumn(int section) const
{
    Column shown = column(section);
    // The unit is translated only when a translator is given and the column has a unit; the copy
    // leaves the table's own column unchanged.
    if (m_texts.unit && !shown.unit.isEmpty())
        shown.unit = m_texts.unit(shown.unit);
    return shown;
}

QStringList ProfileTableModel::headers() const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << headerText(shownColumn(c), m_texts.words(column(c).words));
    return out;
}

QStringList ProfileTableModel::htmlHeaders() const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << headerHtml(shownColumn(c), m_texts.words(column(c).words));
    return out;
}

QStringList ProfileTableModel::rowTexts(int row) const
{
    QStringList texts = profiles::rowTexts(m_table, row, m_texts.noData(), decimalPoint());
    // Only the first text, the size, gets the applied language's sign; thickness and values are
    // left as they are.
    texts.front() = shownSize(texts.front());
    return texts;
}

QString ProfileTableModel::shownSize(const QString& text) const
{
    // With no callback or an empty result, the text is returned as stored, with its " х ".
    const QString by = m_texts.by ? m_texts.by() : QString();
    if (by.isEmpty())
        return text;
    return QString(text).replace(QStringLiteral(" х "), by);
}

void ProfileTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The data signal is skipped with no rows, since index(-1, …) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ProfileTableModel::rowCount(const QModelIndex& parent) const
{
    // A table model has no children, so a valid parent gets zero rows and columns.
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ProfileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.keys.size() + m_table.columns.size());
}

QVariant ProfileTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int keys = int(m_table.keys.size());
    // value is negative for key columns: with 2 keys, column 0 gives -2 (size), column 1 gives -1
    // (thickness), and column 3 gives values[1].
    const int value = index.column() - keys;
    const Row& row = m_table.rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (value < 0)
            return value + keys == 0 ? shownSize(row.size) : row.thickness;
        return row.values[value].isEmpty() ? m_texts.noData()
                                           : displayValue(row.values[value], decimalPoint());
    case Qt::ToolTipRole:
        // massColumn is compared with the value index, so it counts from the first value column;
        // the note is shown only when massNote gives non-empty text.
        if (value == m_table.massColumn) {
            const QString note = massNote(m_table, index.row(), m_texts.massNote(), decimalPoint());
            if (!note.isEmpty())
                return note;
        }
        return {};
    case Qt::TextAlignmentRole:
        return value < 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (value >= 0 && row.values[value].isEmpty())
            return QPalette().color(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

QVariant ProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return headerText(shownColumn(section), m_texts.words(column(section).words));
    if (role == HtmlRole)
        return headerHtml(shownColumn(section), m_texts.words(column(section).words));
    return {};
}

namespace
{

void prepare(QTextDocument& doc, const QFont& font, const QString& html)
{
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    // The centred div centres each wrapped line in its section, and the zero margin makes the
    // measured size the text's own.
    doc.setHtml(QStringLiteral("<div align=\"center\">%1</div>").arg(html));
}

} // namespace

RichHeader::RichHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void RichHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The section's frame as the style draws it, then the rich text inside.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // With the text cleared, the style draws only the frame and background, so no plain label
    // appears under the rich one.
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);

    QTextDocument doc;
    prepare(
        doc, font(),
        model()->headerData(logicalIndex, orientation(), ProfileTableModel::HtmlRole).toString());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    doc.setTextWidth(rect.width() - 2 * margin);
    painter->save();
    // The laid-out document is centred vertically and starts after the style's header margin.
    painter->translate(rect.left() + margin,
                       rect.top() + (rect.height() - doc.size().height()) / 2);
    // Clipping to the text width keeps a document wider than the section from spilling into its
    // neighbour.
    painter->setClipRect(QRectF(0, 0, doc.textWidth(), rect.height()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Without a model the size is empty.
    if (!model())
        return {};
    QTextDocument doc;
    prepare(
        doc, font(),
        model()->headerData(logicalIndex, orientation(), ProfileTableModel::HtmlRole).toString());
    // A short header on one line; a longer one wrapped at its spaces into about two
    // lines, never narrower than its longest word.
    const QString plain = doc.toPlainText();
    const QFontMetrics metrics(font());
    const int oneLine = int(doc.idealWidth()) + 1;
    int width = oneLine;
    // Example: with an average character width of 7 px, a header up to 70 px stays on one line; a
    // 160 px header gets the wider of its longest word and 80 + 14 = 94 px.
    if (oneLine > metrics.averageCharWidth() * 10) {
        width = 0;
        for (const QString& word : plain.split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word));
        width = std::max(width, oneLine / 2 + metrics.averageCharWidth() * 2);
    }
    doc.setTextWidth(width);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The margin is added on both sides, so paintSection's inset of the same margin still leaves
    // the text its measured width plus 2 px.
    return {int(doc.idealWidth()) + 2 * margin + 2, int(doc.size().height()) + 2 * margin};
}

} // namespace tolvex
