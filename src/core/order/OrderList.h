#pragma once

#include "core/common/PositionFacts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The order list: positions gathered from calculations, each with a quantity, the mass
// of one unit and an optional price per tonne; the totals; and the list's file, a
// spreadsheet-friendly CSV (UTF-8 with a byte-order mark, ";" between the fields, the
// locale's decimal separator in the numbers).
namespace tolvex::order
{

struct Position {
    PositionFacts facts;
    std::optional<long double> pricePerTonne; // руб./т; none by default

    long double mass() const { return facts.quantity * facts.massPerUnit; } // kg
    std::optional<long double> cost() const; // руб.: mass in tonnes × price
    bool operator==(const Position& other) const;
};

struct Totals {
    int count = 0;
    long double mass = 0; // kg
    long double cost = 0; // руб., of the positions with a price
};

// The texts of a position's cells as the table, the printed sheet and the file show
// them: masses in the number output form, the cost with two decimals.
QString massText(long double kg, QChar decimalPoint);
QString costText(long double roubles, QChar decimalPoint);
// A number written so that reading it gives back the same value (every digit the
// extended precision holds, no more than needed).
QString exactText(long double value, QChar decimalPoint);

class OrderList
{
public:
    const QList<Position>& positions() const { return m_positions; }
    int size() const { return int(m_positions.size()); }
    const Position& at(int row) const { return m_positions[row]; }

    void add(const Position& position);
    void replaceAll(const QList<Position>& positions); // forgets the undo
    bool setQuantity(int row, long double quantity);   // false for a quantity ≤ 0
    void setPrice(const QList<int>& rows, std::optional<long double> pricePerTonne);
    // Removes the rows (any order); the removal can be undone until the next one.
    void remove(QList<int> rows);
    bool canUndo() const { return !m_removed.isEmpty(); }
    // Puts the last removed positions back where they were; the rows they take again.
    QList<int> undoRemove();
    // Moves a row one place up (-1) or down (+1); false at the edge.
    bool move(int row, int step);

    Totals totals() const;

private:
    QList<Position> m_positions;
    QList<std::pair<int, Position>> m_removed; // ascending rows as they stood
};

// The columns of the table and the file, in order.
enum Column {
    Number,
    Product,
    Description,
    Quantity,
    Unit,
    UnitMass,
    Mass,
    Price,
    Cost,
    ColumnCount
};
// The header of the file (the Russian column headings).
QStringList fileHeadings();

// The cells of a position in the table's and the file's form; `row` is 0-based.
QStringList cells(const Position& position, int row, QChar decimalPoint);

QByteArray toCsv(const QList<Position>& positions, QChar decimalPoint);

// Why a file is no order list.
enum class ReadError {
    None,
    NotText,     // line: the bytes are no UTF-8 text
    NoHeader,    // line 1 is not the list's header
    FieldCount,  // line, fields expected, fields found
    OpenQuote,   // line: a quoted field runs to the end of the file
    NotANumber,  // line, column heading, the text
    NotPositive, // line, column heading: a quantity or unit mass of zero or less
    BadUnit,     // line, the text
    TooMany,     // line, the largest number of positions
};

struct ReadResult {
    QList<Position> positions;
    ReadError error = ReadError::None;
    int line = 0;        // 1-based line of the file the error is on
    QStringList details; // the error's other facts, in the order listed above
    bool ok() const { return error == ReadError::None; }
};

constexpr int maximumPositions = 10000;

// Reads a file written by toCsv; numbers with either decimal separator. On an error
// no positions are returned.
ReadResult fromCsv(const QByteArray& bytes);

} // namespace tolvex::order
