/*
 * Keeps the order's positions in a list and edits them by row: adding, replacing, setting quantity
 * or price, removing with a one-step undo, and moving. toCsv writes the positions as a
 * semicolon-separated UTF-8 file with a byte-order mark and a fixed Russian heading line, with
 * quantity, unit mass and price in exact form. fromCsv parses that file back, quoted fields
 * included. It returns either every position or, at the first bad record, none, together with the
 * error, its line and details. Mass and cost are never taken from the file but computed again from
 * quantity, unit mass and price.
 */
#include "core/order/OrderList.h"

#include "core/common/NumberText.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvex::order
{

std::optional<long double> Position::cost() const
{
    if (!pricePerTonne)
        return std::nullopt;
    // mass() is in kg and the price is per tonne, so 2500 kg at 40 000 costs 100 000 roubles.
    return mass() / 1000 * *pricePerTonne;
}

bool Position::operator==(const Position& o) const
{
    // Compares the stored numbers exactly and both texts; mass and cost follow from these, so they
    // are not compared.
    return facts.product == o.facts.product && facts.description == o.facts.description &&
           facts.quantity == o.facts.quantity && facts.unit == o.facts.unit &&
           facts.massPerUnit == o.facts.massPerUnit && pricePerTonne == o.pricePerTonne;
}

QString massText(long double kg, QChar decimalPoint)
{
    return formatGeneral(kg, decimalPoint);
}

QString costText(long double roubles, QChar decimalPoint)
{
    // Money always shows two decimals.
    return formatFixed(roubles, 2, decimalPoint);
}

QString exactText(long double value, QChar decimalPoint)
{
    char buffer[64];
    // to_chars without a format writes the shortest text that reads back to the same long double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(u'.', decimalPoint);
    // 1.5e+20 becomes 1,5E20 when the point is a comma.
    text.replace(u'e', u'E');
    text.remove(u'+');
    return text;
}

void OrderList::add(const Position& position)
{
    m_positions << position;
}

void OrderList::replaceAll(const QList<Position>& positions)
{
    m_positions = positions;
    // The old rows no longer match the new list, so the undo record is dropped.
    m_removed.clear();
}

bool OrderList::setQuantity(int row, long double quantity)
{
    // !(quantity > 0) also refuses NaN.
    if (row < 0 || row >= size() || !(quantity > 0) || !fitsDouble(quantity))
        return false;
    m_positions[row].facts.quantity = quantity;
    return true;
}

void OrderList::setPrice(const QList<int>& rows, std::optional<long double> pricePerTonne)
{
    // Out-of-range rows are skipped; nullopt clears the price.
    for (int row : rows)
        if (row >= 0 && row < size())
            m_positions[row].pricePerTonne = pricePerTonne;
}

void OrderList::remove(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= size(); });
    // An empty selection keeps the previous undo record.
    if (rows.isEmpty())
        return;
    m_removed.clear();
    // m_removed gets the rows in ascending order, the order undoRemove relies on.
    for (int row : rows)
        m_removed.append({row, m_positions[row]});
    // Removing from the highest row down keeps the lower row numbers valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_positions.removeAt(*it);
}

QList<int> OrderList::undoRemove()
{
    QList<int> rows;
    for (const auto& [row, position] : std::as_const(m_removed)) {
        // Reinserting in ascending order puts each position back at its old row: removing 1 and 3
        // from A B C D E leaves A C E, then B goes back at 1 and D at 3. A row beyond the list's
        // current end is clamped to the end.
        const int at = std::min(row, size());
        m_positions.insert(at, position);
        rows << at;
    }
    // A second undo restores nothing.
    m_removed.clear();
    return rows;
}

bool OrderList::move(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= size() || to < 0 || to >= size())
        return false;
    // Swaps the two rows; with a step beyond ±1 the rows between them stay where they are.
    m_positions.swapItemsAt(row, to);
    return true;
}

Totals OrderList::totals() const
{
    Totals t;
    t.count = size();
    for (const Position& p : m_positions) {
        t.mass += p.mass();
        // Unpriced positions add their mass but no cost.
        if (const auto cost = p.cost())
            t.cost += *cost;
    }
    return t;
}

QStringList fileHeadings()
{
    // These headings are written, and required word for word by fromCsv, whatever language the
    // window uses.
    return {QStringLiteral("№"),
            QStringLiteral("Наименование"),
            QStringLiteral("Описание"),
            QStringLiteral("Количество"),
            QStringLiteral("Ед."),
            QStringLiteral("Масса ед., кг"),
            QStringLiteral("Масса, кг"),
            QStringLiteral("Цена, руб./т"),
            QStringLiteral("Стоимость, руб.")};
}

QStringList cells(const Position& p, int row, QChar point)
{
    const auto cost = p.cost();
    // The number column counts from 1; price and cost are empty for an unpriced position.
    return {QString::number(row + 1),
            p.facts.product,
            p.facts.description,
            formatGeneral(p.facts.quantity, point),
            unitText(p.facts.unit),
            massText(p.facts.massPerUnit, point),
            massText(p.mass(), point),
            p.pricePerTonne ? formatGeneral(*p.pricePerTonne, point) : QString(),
            cost ? costText(*cost, point) : QString()};
}

namespace
{

const QChar Separator = u';';

QString quoted(const QString& field)
{
    if (!field.contains(Separator) && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    // A field holding the separator, a quote or a line break is quoted with its quotes doubled, so
    // fromCsv reads it back whole.
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString fileLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << quoted(f);
    // Every line, the last one included, ends in CRLF.
    return out.join(Separator) + QStringLiteral("\r\n");
}

// One record of the file and the line it starts on.
struct Record {
    QStringList fields;
    int line = 0;
};

std::optional<long double> readNumber(const QString& text)
{
    // A number is tried first with a comma as the decimal point and then with a point, so files
    // written with either can be read.
    if (auto v = parseNumber(text, u','))
        return v;
    return parseNumber(text, u'.');
}

} // namespace

QByteArray toCsv(const QList<Position>& positions, QChar point)
{
    // The file starts with U+FEFF, which fromCsv drops before parsing.
    QString text = QChar(0xFEFF) + fileLine(fileHeadings());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        QStringList fields = cells(positions[i], int(i), point);
        // The quantity, the unit mass and the price exactly, so the list reads back
        // to the same masses and costs.
        const Position& p = positions[i];
        fields[Quantity] = exactText(p.facts.quantity, point);
        fields[UnitMass] = exactText(p.facts.massPerUnit, point);
        if (p.pricePerTonne)
            fields[Price] = exactText(*p.pricePerTonne, point);
        text += fileLine(fields);
    }
    return text.toUtf8();
}

ReadResult fromCsv(const QByteArray& bytes)
{
    ReadResult result;
    // Each error clears the positions gathered so far and returns a copy of result at once.
    auto fail = [&result](ReadError error, int line, QStringList details = {}) {
        result.positions.clear();
        result.error = error;
        result.line = line;
        result.details = details;
        return result;
    };

    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        // The line of the first byte that is no UTF-8.
        const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
        // With no replacement character found, bad is -1 and the line is 1.
        const int line = 1 + int(text.left(std::max<qsizetype>(bad, 0)).count(u'\n'));
        return fail(ReadError::NotText, line);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const QStringList headings = fileHeadings();
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The first record must be the heading line.
    bool header = true;
    while (i < n) {
        Record record;
        record.line = line;
        QString field;
        bool inQuotes = false;
        bool done = false;
        // Reads one record: fields split at ';' outside quotes, ended by CR, LF, CRLF or the end
        // of the text.
        while (!done) {
            if (i >= n) {
                if (inQuotes)
                    return fail(ReadError::OpenQuote, record.line);
                record.fields << field;
                // A last line without a line break still makes a record; after a final break there
                // is nothing left to read.
                break;
            }
            const QChar c = text[i++];
            if (inQuotes) {
                if (c == u'"') {
                    // Inside quotes a doubled quote stands for one quote; a single quote ends the
                    // quoting, and any text after it joins the same field.
                    if (i < n && text[i] == u'"') {
                        field += u'"';
                        ++i;
                    } else {
                        inQuotes = false;
                    }
                } else {
                    // Line breaks inside quotes belong to the field but still advance the line
                    // count, while the record keeps its starting line for messages.
                    if (c == u'\n')
                        ++line;
                    field += c;
                }
            } else if (c == u'"' && field.isEmpty()) {
                // A quote opens quoting only at the start of a field; anywhere else it is plain
                // text.
                inQuotes = true;
            } else if (c == Separator) {
                record.fields << field;
                field.clear();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i < n && text[i] == u'\n')
                    ++i;
                ++line;
                record.fields << field;
                done = true;
            } else {
                field += c;
            }
        }
        if (header) {
            if (record.fields != headings)
                return fail(ReadError::NoHeader, 1);
            header = false;
            continue;
        }
        // A line with nothing on it is skipped; a line holding only separators is not.
        if (record.fields.size() == 1 && record.fields[0].isEmpty())
            continue; // an empty line
        if (record.fields.size() != ColumnCount)
            return fail(ReadError::FieldCount, record.line,
                        {QString::number(ColumnCount), QString::number(record.fields.size())});
        // Checked before adding, so no more than maximumPositions positions are read.
        if (result.positions.size() >= maximumPositions)
            return fail(ReadError::TooMany, record.line, {QString::number(maximumPositions)});

        Position p;
        p.facts.product = record.fields[Product];
        p.facts.description = record.fields[Description];
        if (!unitFromText(record.fields[Unit], &p.facts.unit))
            return fail(ReadError::BadUnit, record.line, {record.fields[Unit]});
        // Number, Mass and Cost must also be numbers but are not stored; mass and cost are
        // computed again.
        for (Column c : {Number, Quantity, UnitMass, Mass, Price, Cost}) {
            const QString& t = record.fields[c];
            // Price and cost may be empty for an unpriced position; an empty price leaves
            // pricePerTonne unset.
            if ((c == Price || c == Cost) && t.isEmpty())
                continue;
            const auto value = readNumber(t);
            if (!value || !fitsDouble(*value))
                return fail(ReadError::NotANumber, record.line, {headings[c], t});
            if ((c == Quantity || c == UnitMass) && !(*value > 0))
                return fail(ReadError::NotPositive, record.line, {headings[c]});
            if (c == Quantity)
                p.facts.quantity = *value;
            else if (c == UnitMass)
                p.facts.massPerUnit = *value;
            else if (c == Price)
                p.pricePerTonne = *value;
        }
        result.positions << p;
    }
    // An empty file has no heading line.
    if (header)
        return fail(ReadError::NoHeader, 1);
    return result;
}

} // namespace tolvex::order
