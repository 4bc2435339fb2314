#include "core/reference/ProfileTables.h"

#include "core/calculators/Angles.h"
#include "core/calculators/Beams.h"
#include "core/common/NumberText.h"

#include <cmath>

namespace tolvex::profiles
{

QString builtInWords(Words words)
{
    switch (words) {
    case Words::None:
        return {};
    case Words::Number:
        return QStringLiteral("Номер профиля");
    case Words::RailType:
        return QStringLiteral("Тип рельса");
    case Words::AngleSize:
        return QStringLiteral("Размер");
    case Words::Thickness:
        return QStringLiteral("Толщина");
    case Words::Mass:
        return QStringLiteral("Масса 1 м");
    case Words::Head:
        return QStringLiteral("по головке");
    case Words::Base:
        return QStringLiteral("по подошве");
    case Words::ToBase:
        return QStringLiteral("до низа подошвы");
    case Words::ToHead:
        return QStringLiteral("до верха головки");
    case Words::Max:
        return QStringLiteral("max");
    case Words::Min:
        return QStringLiteral("min");
    }
    return {};
}

namespace
{

// The subscript character of a letter or digit; a null char where Unicode has none.
QChar subscript(QChar c)
{
    switch (c.unicode()) {
    case u'x':
        return QChar(0x2093);
    case u'u':
        return QChar(0x1D64);
    case u'0':
        return QChar(0x2080);
    default:
        return {};
    }
}

QString withWordsAndUnit(QString letter, const QString& words, const QString& unit)
{
    if (!words.isEmpty())
        letter += (letter.isEmpty() ? QString() : QStringLiteral(" ")) + words;
    if (!unit.isEmpty())
        letter += QStringLiteral(", ") + unit;
    return letter;
}

// A text without spaces, hyphens and case, with the look-alike letters, the two
// multiplication letters and the decimal separators made one.
QString searchForm(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text.toLower()) {
        if (c.isSpace() || c == u'-')
            continue;
        switch (c.unicode()) {
        case u'х': // Cyrillic
        case u'×':
        case u'*':
            c = u'x';
            break;
        case u'а':
            c = u'a';
            break;
        case u'р':
            c = u'p';
            break;
        case u'к':
            c = u'k';
            break;
        case u',':
            c = u'.';
            break;
        default:
            break;
        }
        out += c;
    }
    return out;
}

QString rowKey(const Row& row)
{
    return row.thickness.isEmpty() ? row.size : row.size + QStringLiteral(" х ") + row.thickness;
}

} // namespace

QString headerText(const Column& column, const QString& words)
{
    const qsizetype mark = column.letter.indexOf(u'_');
    QString letter = column.letter;
    if (mark >= 0) {
        const QString base = column.letter.left(mark);
        const QString sub = column.letter.mid(mark + 1);
        QString lowered;
        for (QChar c : sub)
            lowered += subscript(c);
        // All of the subscript lowered, or none of it.
        letter =
            base + (lowered.size() == sub.size() && !lowered.contains(QChar()) ? lowered : sub);
    }
    return withWordsAndUnit(letter, words, column.unit);
}

QString headerHtml(const Column& column, const QString& words)
{
    const qsizetype mark = column.letter.indexOf(u'_');
    QString letter = column.letter.toHtmlEscaped();
    if (mark >= 0)
        letter = column.letter.left(mark).toHtmlEscaped() + QStringLiteral("<sub>") +
                 column.letter.mid(mark + 1).toHtmlEscaped() + QStringLiteral("</sub>");
    return withWordsAndUnit(letter, words.toHtmlEscaped(), column.unit.toHtmlEscaped());
}

QString displayValue(const QString& value, QChar decimalPoint)
{
    return QString(value).replace(u'.', decimalPoint);
}

QStringList rowTexts(const Table& table, int row, const QString& noData, QChar decimalPoint)
{
    const Row& r = table.rows[std::size_t(row)];
    QStringList out{r.size};
    if (table.keys.size() > 1)
        out << r.thickness;
    for (const QString& value : r.values)
        out << (value.isEmpty() ? noData : displayValue(value, decimalPoint));
    return out;
}

QString copyText(const Table& table, const QList<int>& rows, const QStringList& headers,
                 const QString& noData, QChar decimalPoint)
{
    QStringList lines{headers.join(u'\t')};
    for (int row : rows)
        lines << rowTexts(table, row, noData, decimalPoint).join(u'\t');
    return lines.join(u'\n');
}

int findRow(const Table& table, const QString& text)
{
    const QString wanted = searchForm(text);
    if (wanted.isEmpty())
        return -1;
    const int count = int(table.rows.size());
    for (int i = 0; i < count; ++i)
        if (searchForm(rowKey(table.rows[std::size_t(i)])) == wanted)
            return i;
    for (int i = 0; i < count; ++i)
        if (searchForm(table.rows[std::size_t(i)].size) == wanted)
            return i;
    for (int i = 0; i < count; ++i)
        if (searchForm(rowKey(table.rows[std::size_t(i)])).startsWith(wanted))
            return i;
    return -1;
}

int rowOf(const Table& table, const QString& size, const QString& thickness)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Row& r = table.rows[i];
        if (r.size == size && (thickness.isEmpty() || r.thickness == thickness))
            return int(i);
    }
    return -1;
}

std::optional<long double> calculatorKgPerMetre(const Table& table, int row)
{
    const Row& r = table.rows[std::size_t(row)];
    auto perMetre = [&r](const calc::PerMetreTable& list) -> std::optional<long double> {
        for (const calc::PerMetreSize& size : list)
            if (size.name == r.size)
                return size.kgPerMetre;
        return std::nullopt;
    };
    auto angle = [&r](const calc::AngleTable& list) -> std::optional<long double> {
        for (const calc::AngleSize& size : list)
            if (size.text == r.size)
                for (const calc::AngleThickness& t : size.thicknesses)
                    if (t.text == r.thickness)
                        return t.kgPerMetre;
        return std::nullopt;
    };
    switch (table.profile) {
    case Profile::IBeam:
        return perMetre(calc::iBeamTable());
    case Profile::Channel:
        return perMetre(calc::channelTable());
    case Profile::Rail:
        return perMetre(calc::railTable());
    case Profile::EqualAngle:
        return angle(calc::equalLegAngles());
    case Profile::UnequalAngle:
        return angle(calc::unequalLegAngles());
    }
    return std::nullopt;
}

QString massNote(const Table& table, int row, const QString& pattern, QChar decimalPoint)
{
    const QString mass = table.rows[std::size_t(row)].values.value(table.massColumn);
    const std::optional<long double> calculator = calculatorKgPerMetre(table, row);
    bool ok = false;
    const double printed = mass.toDouble(&ok);
    if (mass.isEmpty() || !ok || !calculator || std::fabs(printed - double(*calculator)) < 1e-9)
        return {};
    return pattern.arg(formatGeneral(*calculator, decimalPoint),
                       table.rows[std::size_t(row)].massEdition);
}

} // namespace tolvex::profiles
