#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Section properties of the rolled profiles the weight calculators list: one table
// per standard, one row per entry of the calculator's list (an angle's row is one
// size and thickness), in the list's order and spelling. Every value is the number
// as the standard's published table prints it; a value no source gave is empty and
// stays empty: nothing is computed, interpolated or taken from elsewhere.
namespace tolvex::profiles
{

// The five tables, in the order of the window's pages.
enum class Profile { IBeam, Channel, Rail, EqualAngle, UnequalAngle };
constexpr int ProfileCount = 5;

// Words of the column headers that a language file translates; the letters of the
// headers stay as they are (the window gives the units' letters in its language).
enum class Words {
    None = -1,
    Number,    // "Номер профиля"
    RailType,  // "Тип рельса"
    AngleSize, // "Размер"
    Thickness, // "Толщина"
    Mass,      // "Масса 1 м"
    Head,      // "по головке"
    Base,      // "по подошве"
    ToBase,    // "до низа подошвы"
    ToHead,    // "до верха головки"
    Max,       // "max"
    Min,       // "min"
};
constexpr int WordsCount = 11;
QString builtInWords(Words words);

// One column of a table. Its header is the letter, the words and the unit:
// "Iₓ, см⁴", "Масса 1 м, кг", "Wₓ по головке, см³".
struct Column {
    QString source; // the column's name in the gathered tables ("Ix_cm4")
    QString letter; // in header markup: "_" starts a subscript ("I_x", "I_y0"); may be empty
    Words words = Words::None;
    QString unit; // "мм", "см⁴"; empty for the list's own texts
};

// The header text of a column with the words given ("Iₓ, см⁴"); a subscript letter
// without a subscript character of its own (y) is written on the line.
QString headerText(const Column& column, const QString& words);
// The same as rich text with the subscripts lowered ("I<sub>y</sub>, см⁴").
QString headerHtml(const Column& column, const QString& words);

struct Row {
    QString size;        // the calculator list's text: "20а", "KP - 50", "63 х 40"
    QString thickness;   // angles: the thickness list's text ("4,5"); empty otherwise
    QString massEdition; // the standard's edition the mass comes from ("8509-93"); empty without
    QStringList values;  // one per value column: the number as printed, '.' as the decimal point
};

struct Table {
    Profile profile;
    QList<Column> keys;    // the list's texts: the size and, for angles, the thickness
    QList<Column> columns; // the standard's value columns, in its order
    std::vector<Row> rows;
    int massColumn; // index of the mass per metre among the value columns
};

const Table& table(Profile profile);

// A size chosen in a weight calculator: the table it belongs to and the list texts.
struct SizeChoice {
    Profile profile;
    QString size;
    QString thickness; // angles only
};

// A value as shown: the decimal point replaced by `decimalPoint`; empty stays empty.
QString displayValue(const QString& value, QChar decimalPoint);

// The texts of one row as shown: the key texts, then the values; an empty value
// shows `noData`.
QStringList rowTexts(const Table& table, int row, const QString& noData, QChar decimalPoint);

// The selected rows with the header line, as tab-separated lines (a spreadsheet
// takes them as cells); `headers` are the columns' header texts, keys first.
QString copyText(const Table& table, const QList<int>& rows, const QStringList& headers,
                 const QString& noData, QChar decimalPoint);

// The row a typed text names: the list's text of a size ("20а", "63 х 40", "P - 65")
// or of a size and thickness ("50 х 5", "63 х 40 х 5"), read without regard to
// spaces, case, hyphens, "x" or "х", Latin or Cyrillic look-alike letters and the
// decimal separator. An exact match first (a size alone gives its first row), else
// the first row that begins with the text; -1 when none does.
int findRow(const Table& table, const QString& text);

// The row of a size (and thickness) as the calculator lists them; -1 if none.
int rowOf(const Table& table, const QString& size, const QString& thickness = {});

// The weight per metre the weight calculator uses for a row.
std::optional<long double> calculatorKgPerMetre(const Table& table, int row);

// The note on a mass cell that differs from the calculator's weight per metre:
// `pattern` with %1 the calculator's value (with `decimalPoint`) and %2 the edition of
// the table's mass. Empty when the two agree or the cell is empty.
QString massNote(const Table& table, int row, const QString& pattern, QChar decimalPoint);

} // namespace tolvex::profiles
