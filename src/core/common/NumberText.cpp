/*
 * Writes and reads numbers with a chosen decimal separator, by default the system locale's.
 * `formatGeneral` writes 15 significant digits, in plain form or with "E"; `formatFixed` writes a
 * fixed count of decimals. `cutNumber` shortens number text without cutting its whole part. On the
 * reading side, `plainNumber` turns field text into the "C" form, and `parseAs` converts it with
 * `from_chars`, with a stream fallback for tiny long doubles. `numberTooLarge` tells an overflow
 * from an underflow, and `parseFieldValue` reads in double range before widening.
 */
#include "core/common/NumberText.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace tolvex
{

QChar systemDecimalPoint()
{
    const QString point = QLocale::system().decimalPoint();
    // A locale with an empty decimal point falls back to '.'.
    return point.isEmpty() ? QChar('.') : point.front();
}

QString formatGeneral(long double value)
{
    return formatGeneral(value, systemDecimalPoint());
}

QString formatGeneral(long double value, QChar decimalPoint)
{
    // By default an exponent below -4 switches to the E form: 0.0001 is written plainly, 0.00001
    // as "1E-5".
    return formatGeneral(value, decimalPoint, -4);
}

QString formatGeneral(long double value, QChar decimalPoint, int smallestPlainExponent)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, rounded once, as d.dddddddddddddde±x.
    char buffer[64];
    // Fourteen digits after the point in scientific form make 15 significant digits, so 1234.5
    // becomes "1.23450000000000e+03".
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, res.ptr);
    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    std::string digits;
    // Collects the significant digits without the sign or the point, giving "123450000000000" for
    // the case above.
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.')
            digits += text[i];
    // `stoi` accepts the sign, so "+03" reads as 3 and "-05" as -5.
    const int exponent = std::stoi(text.substr(ePos + 1));
    // Trailing zeros are dropped, keeping at least one digit: "123450000000000" becomes "12345".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (negative)
        out += QChar('-');
    // The E form has no plus sign or leading zeros in its exponent: 1.5e20 gives "1" + point +
    // "5E20".
    if (exponent < smallestPlainExponent || exponent >= 15) {
        out += QChar(digits[0]);
        if (digits.size() > 1) {
            out += decimalPoint;
            out += QString::fromLatin1(digits.data() + 1, int(digits.size() - 1));
        }
        out += QChar('E');
        out += QString::number(exponent);
        return out;
    }
    // A negative exponent writes -exponent − 1 zeros after "0" and the point: 0.0123 (exponent -2,
    // digits "123") becomes "0,0123".
    if (exponent < 0) {
        out += QChar('0');
        out += decimalPoint;
        out += QString(-exponent - 1, QChar('0'));
        out += QString::fromLatin1(digits.data(), int(digits.size()));
        return out;
    }
    // The digits before the point number exponent + 1. 1234.5 gives whole 4 and "1234,5"; 1200
    // gives digits "12", padded with two zeros to "1200".
    const int whole = exponent + 1;
    if (int(digits.size()) <= whole) {
        out += QString::fromLatin1(digits.data(), int(digits.size()));
        out += QString(whole - int(digits.size()), QChar('0'));
    } else {
        out += QString::fromLatin1(digits.data(), whole);
        out += decimalPoint;
        out += QString::fromLatin1(digits.data() + whole, int(digits.size()) - whole);
    }
    return out;
}

QString formatFixed(long double value, int decimals)
{
    return formatFixed(value, decimals, systemDecimalPoint());
}

QString formatFixed(long double value, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return formatGeneral(value, decimalPoint);
    // A buffer too small for the requested decimals makes `to_chars` report an error, and the
    // general form is used instead.
    char buffer[6000];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return formatGeneral(value, decimalPoint);
    QString out = QString::fromLatin1(buffer, int(res.ptr - buffer));
    // Only the digits 1–9 count, so rounding such as -0.0004 at three decimals leaves a sign with
    // nothing but zeros.
    const bool allZero = std::none_of(out.cbegin(), out.cend(),
                                      [](QChar c) { return c >= QChar('1') && c <= QChar('9'); });
    if (out.startsWith(QChar('-')) && allZero)
        out.remove(0, 1); // "-0,000" reads as "0,000"
    // `to_chars` always writes '.', which is swapped for the wanted separator.
    out.replace(QChar('.'), decimalPoint);
    return out;
}

bool fitsDouble(long double value)
{
    // A tiny value still fits; only a non-finite value or a magnitude above double's maximum
    // fails.
    return std::isfinite(value) &&
           std::fabs(value) <= static_cast<long double>(std::numeric_limits<double>::max());
}

QString cutText(const QString& text, int count)
{
    return text.left(count);
}

// The cut keeps at least the leading digits and minus signs, then the exponent is reattached.
// "0,333333333333" with count 9 gives "0,3333333"; "1234567890123,5" stays "1234567890123";
// "1,23456789012E20" with count 6 gives "1,2345E20".
QString cutNumber(const QString& text, int count)
{
    const qsizetype e = text.indexOf(QChar('E'));
    const QString mantissa = e < 0 ? text : text.left(e);
    qsizetype whole = 0;
    while (whole < mantissa.size() && (mantissa[whole].isDigit() || mantissa[whole] == QChar('-')))
        ++whole;
    const QString cut = mantissa.left(std::max<qsizetype>(count, whole));
    return e < 0 ? cut : cut + text.mid(e);
}

namespace
{

// The plain "C" form of a number text ("-12.5e-3"), or nothing when the text is no
// number: optional sign, digits with at most one separator (digits may be missing on
// either side of it), then an optional exponent: "E" or "e", an optional sign and
// digits. Blanks around the number are ignored.
std::optional<std::string> plainNumber(const QString& text, QChar decimalPoint)
{
    // A plain scan rather than a pattern: this runs for every field of every calculation.
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    // Counts the run of ASCII digits starting at `from`.
    auto digits = [&](qsizetype from) {
        qsizetype k = from;
        while (k < n && t[k] >= QChar('0') && t[k] <= QChar('9'))
            ++k;
        return k - from;
    };
    std::string plain;
    // A '+' is dropped and a '-' kept.
    if (i < n && (t[i] == QChar('-') || t[i] == QChar('+')))
        plain = t[i++] == QChar('-') ? "-" : "";
    const qsizetype whole = digits(i);
    const QString wholeDigits = t.mid(i, whole);
    i += whole;
    QString fraction;
    // Only the given separator counts, so "1.5" is refused when the separator is a comma: the '.'
    // is left over.
    if (i < n && t[i] == decimalPoint) {
        const qsizetype count = digits(i + 1);
        fraction = t.mid(i + 1, count);
        i += 1 + count;
    }
    QString exponent;
    if (i < n && (t[i] == QChar('E') || t[i] == QChar('e'))) {
        qsizetype k = i + 1;
        if (k < n && (t[k] == QChar('-') || t[k] == QChar('+')))
            ++k;
        const qsizetype count = digits(k);
        if (count == 0)
            return std::nullopt; // an exponent needs its digits
        // The exponent keeps its own sign.
        exponent = t.mid(i + 1, k + count - i - 1);
        i = k + count;
    }
    // Leftover characters, or no digits on either side of the separator, refuse the text: "-" and
    // "," fail, while ",5" reads as 0.5 and "5," as 5.
    if (i != n || (wholeDigits.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // A missing whole part becomes "0", so the "C" form always starts with a digit.
    plain += wholeDigits.isEmpty() ? std::string("0") : wholeDigits.toStdString();
    if (!fraction.isEmpty())
        plain += '.' + fraction.toStdString();
    if (!exponent.isEmpty())
        plain += 'e' + exponent.toStdString();
    return plain;
}

template <typename Number> std::optional<Number> parseAs(const QString& text, QChar decimalPoint)
{
    const auto plain = plainNumber(text, decimalPoint);
    if (!plain)
        return std::nullopt;
    Number value = 0;
    const char* begin = plain->data();
    const char* end = begin + plain->size();
    const auto res = std::from_chars(begin, end, value);
    if constexpr (std::is_same_v<Number, long double>) {
        // The C++ library refuses a long double below the smallest normal one as out of
        // range, though the general form writes such values: read an out-of-range text
        // again through the stream's "C" conversion, which keeps them; an overflow
        // fails there too and an underflow gives 0.
        if (res.ec == std::errc::result_out_of_range) {
            std::istringstream in(*plain);
            in.imbue(std::locale::classic());
            // The stream's result is refused when it is zero or not finite.
            if (in >> value && value != 0 && std::isfinite(value))
                return value;
            return std::nullopt;
        }
    }
    // Success also requires that the whole plain text was consumed and the value is finite.
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<long double> parseNumber(const QString& text)
{
    return parseNumber(text, systemDecimalPoint());
}

std::optional<long double> parseNumber(const QString& text, QChar decimalPoint)
{
    return parseAs<long double>(text, decimalPoint);
}

bool numberTooLarge(const QString& text)
{
    return numberTooLarge(text, systemDecimalPoint());
}

bool numberTooLarge(const QString& text, QChar decimalPoint)
{
    const auto plain = plainNumber(text, decimalPoint);
    if (!plain)
        return false;
    double value = 0;
    const auto res = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    // Valid numbers within range, and text that is no number, both count as not too large.
    if (res.ec != std::errc::result_out_of_range)
        return false;
    // Out of range: too large or too small. The decimal exponent of the first
    // significant digit tells which ("0,00012E-400" is small, "120E400" large).
    const std::string& p = *plain;
    const std::size_t e = p.find('e');
    const std::string mantissa = p.substr(0, e);
    // The point's index, or the mantissa's end when it has no point.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return false; // zero
    // The decimal order of the first significant digit: "120" gives 2 and "0.00012" gives -4. The
    // exponent is then added, so "120e400" reaches 402 and "0.00012e-400" reaches -404.
    long long order = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    if (e != std::string::npos) {
        std::string exponent = p.substr(e + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
            exponent.erase(0, 1);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size()));
        // Beyond nine digits the exponent's sign alone decides.
        const long long size = exponent.size() > 9 ? 1'000'000'000LL : std::stoll("0" + exponent);
        order += negative ? -size : size;
    }
    // Only an out-of-range text with a positive order is too large; an underflow answers false.
    return order > 0;
}

std::optional<long double> parseFieldValue(const QString& text)
{
    return parseFieldValue(text, systemDecimalPoint());
}

std::optional<long double> parseFieldValue(const QString& text, QChar decimalPoint)
{
    // The text is read in double range and precision before widening, so a value beyond double's
    // range is refused here though `parseNumber` accepts it, and 0.1 widens from its double
    // rounding.
    const auto value = parseAs<double>(text, decimalPoint);
    if (!value)
        return std::nullopt;
    return static_cast<long double>(*value);
}

} // namespace tolvex
