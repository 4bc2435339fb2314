/*
 * Holds a bolt table indexed by diameter, where each row has its nut's weight and a list of
 * lengths with the bolt weight for each. It also supplies the texts of the diameter and length
 * lists and the weight of a count of bolts, each with its nut. Diameter positions index the table,
 * and length positions index the chosen diameter's own lengths, so the length list must be rebuilt
 * whenever the diameter changes. bolt() checks the count first, then the choices, and fills the
 * result, the report and an order position counted in pieces.
 */
#include "core/calculators/Fasteners.h"

#include "core/calculators/ListChoice.h"

#include "core/common/NumberText.h"

#include <vector>

namespace tolvex::calc
{

namespace
{

// One entry of a diameter's length list, giving the length text and the weight of a single bolt of
// that length.
struct BoltLength {
    const char* length; // mm
    long double bolt;   // one bolt, kg
};

struct BoltDiameter {
    const char* diameter; // mm
    // The nut weight is a double while bolt weights are long double; bolt() adds them in long
    // double.
    double nut;           // one nut, kg
    std::vector<BoltLength> lengths;
};

// clang-format off
// Per diameter (list position): the nut's weight, then each length's bolt weight.
const std::vector<BoltDiameter>& boltTable()
{
    // The row index equals the diameter list position shown in the trailing comments; e.g.
    // position 3 ("4" mm) has a nut of 0.000816 kg and at length position 2 ("20") a bolt of
    // 0.002598 kg.
    static const std::vector<BoltDiameter> table = {
        {"2", 0.000144, {{"14", 0.000446L}, {"16", 0.000492L}}}, // 0
        {"2,5", 0.00028, {{"14", 0.00072L}, {"16", 0.00079L}, {"20", 0.00093L}, {"25", 0.001105L}}}, // 1
        {"3", 0.000387, {{"14", 0.001069L}, {"16", 0.001175L}, {"20", 0.001387L}, {"25", 0.001652L}}}, // 2
        {"4", 0.000816, {{"14", 0.002028L}, {"16", 0.002218L}, {"20", 0.002598L}, {"25", 0.003073L}, {"30", 0.003548L}, {"35", 0.004023L}}}, // 3
        {"5", 0.001243, {{"14", 0.003217L}, {"16", 0.003515L}, {"20", 0.004111L}, {"25", 0.004856L}, {"30", 0.005401L}, {"35", 0.006346L}, {"40", 0.006991L}, {"45", 0.007836L}}}, // 4
        {"6", 0.002, {{"14", 0.005186L}, {"16", 0.005538L}, {"20", 0.006244L}, {"25", 0.007126L}, {"30", 0.008462L}, {"35", 0.009569L}, {"40", 0.01068L}, {"45", 0.01179L}, {"50", 0.0129L}, {"55", 0.014L}, {"60", 0.01511L}, {"65", 0.01623L}, {"70", 0.01733L}, {"75", 0.01844L}}}, // 5
        {"8", 0.005, {{"14", 0.01152L}, {"16", 0.01222L}, {"20", 0.01375L}, {"25", 0.01567L}, {"30", 0.01759L}, {"35", 0.01951L}, {"40", 0.02122L}, {"45", 0.02314L}, {"50", 0.02506L}, {"55", 0.02698L}, {"60", 0.0289L}, {"65", 0.03082L}, {"70", 0.03274L}, {"75", 0.03466L}, {"80", 0.03658L}}}, // 6
        {"10", 0.011, {{"20", 0.02356L}, {"25", 0.02658L}, {"30", 0.0296L}, {"35", 0.03262L}, {"40", 0.03542L}, {"45", 0.03844L}, {"50", 0.04146L}, {"55", 0.04448L}, {"60", 0.0475L}, {"65", 0.05052L}, {"70", 0.05354L}, {"75", 0.05656L}, {"80", 0.05958L}, {"90", 0.06562L}, {"100", 0.07166L}, {"110", 0.07716L}, {"120", 0.0832L}, {"130", 0.08924L}, {"140", 0.09528L}, {"150", 0.1013L}, {"160", 0.1074L}, {"170", 0.1134L}, {"180", 0.1194L}, {"190", 0.1255L}, {"200", 0.1315L}}}, // 7
        {"12", 0.015, {{"25", 0.03758L}, {"30", 0.04192L}, {"35", 0.04627L}, {"40", 0.05061L}, {"45", 0.05496L}, {"50", 0.0593L}, {"55", 0.06365L}, {"60", 0.06799L}, {"65", 0.07234L}, {"70", 0.07668L}, {"75", 0.08103L}, {"80", 0.08537L}, {"90", 0.09406L}, {"100", 0.1028L}, {"110", 0.1105L}, {"120", 0.1192L}, {"130", 0.1279L}, {"140", 0.1366L}, {"150", 0.1453L}, {"160", 0.154L}, {"170", 0.1627L}, {"180", 0.1714L}, {"190", 0.1801L}, {"200", 0.1888L}, {"220", 0.2062L}, {"230", 0.2149L}, {"240", 0.2236L}, {"260", 0.241L}}}, // 8
        {"16", 0.033, {{"30", 0.0784L}, {"35", 0.08617L}, {"40", 0.09394L}, {"45", 0.1017L}, {"50", 0.1095L}, {"55", 0.1173L}, {"60", 0.125L}, {"65", 0.1328L}, {"70", 0.1406L}, {"75", 0.1483L}, {"80", 0.1561L}, {"90", 0.1716L}, {"100", 0.1872L}, {"110", 0.2018L}, {"120", 0.2173L}, {"130", 0.2329L}, {"140", 0.2485L}, {"150", 0.2639L}, {"160", 0.2795L}, {"170", 0.295L}, {"180", 0.3106L}, {"190", 0.3261L}, {"200", 0.3416L}, {"220", 0.3726L}, {"230", 0.3881L}, {"240", 0.4036L}, {"260", 0.4346L}, {"280", 0.4656L}, {"300", 0.4966L}}}, // 9
        {"20", 0.063, {{"40", 0.1637L}, {"45", 0.1758L}, {"50", 0.188L}, {"55", 0.2001L}, {"60", 0.2123L}, {"65", 0.2244L}, {"70", 0.2366L}, {"75", 0.2487L}, {"80", 0.2609L}, {"90", 0.2852L}, {"100", 0.3095L}, {"110", 0.3315L}, {"120", 0.3559L}, {"130", 0.3802L}, {"140", 0.4045L}, {"150", 0.4288L}, {"160", 0.4531L}, {"170", 0.4774L}, {"180", 0.5017L}, {"190", 0.526L}, {"200", 0.5503L}, {"220", 0.5989L}, {"230", 0.6232L}, {"240", 0.6475L}, {"260", 0.6961L}, {"280", 0.7447L}, {"300", 0.7933L}}}, // 10
        {"24", 0.107, {{"50", 0.285L}, {"55", 0.3025L}, {"60", 0.32L}, {"65", 0.3376L}, {"70", 0.3551L}, {"75", 0.3727L}, {"80", 0.3902L}, {"90", 0.4253L}, {"100", 0.4604L}, {"110", 0.4917L}, {"120", 0.5268L}, {"130", 0.5619L}, {"140", 0.5969L}, {"150", 0.632L}, {"160", 0.6671L}, {"170", 0.7022L}, {"180", 0.7373L}, {"190", 0.7723L}, {"200", 0.8074L}, {"220", 0.8776L}, {"230", 0.9127L}, {"240", 0.9478L}, {"260", 1.018L}, {"280", 1.088L}, {"300", 1.158L}}}, // 11
        {"30", 0.225, {{"60", 0.559L}, {"65", 0.586L}, {"70", 0.6139L}, {"75", 0.6413L}, {"80", 0.6688L}, {"90", 0.7238L}, {"100", 0.7787L}, {"110", 0.8336L}, {"120", 0.8886L}, {"130", 0.9435L}, {"140", 0.9985L}, {"150", 1.053L}, {"160", 1.108L}, {"170", 1.163L}, {"180", 1.218L}, {"190", 1.273L}, {"200", 1.328L}, {"220", 1.438L}, {"230", 1.493L}, {"240", 1.548L}, {"260", 1.658L}, {"280", 1.768L}, {"300", 1.878L}}}, // 12
        {"36", 0.377, {{"75", 0.9941L}, {"80", 1.033L}, {"90", 1.112L}, {"100", 1.191L}, {"110", 1.271L}, {"120", 1.35L}, {"130", 1.429L}, {"140", 1.508L}, {"150", 1.587L}, {"160", 1.666L}, {"170", 1.745L}, {"180", 1.824L}, {"190", 1.904L}, {"200", 1.983L}, {"220", 2.13L}, {"230", 2.21L}, {"240", 2.289L}, {"260", 2.447L}, {"280", 2.605L}, {"300", 2.763L}}}, // 13
        {"42", 0.624, {{"80", 1.506L}, {"90", 1.614L}, {"100", 1.722L}, {"110", 1.83L}, {"120", 1.938L}, {"130", 2.046L}, {"140", 2.153L}, {"150", 2.261L}, {"160", 2.369L}, {"170", 2.477L}, {"180", 2.585L}, {"190", 2.693L}, {"200", 2.801L}, {"220", 3.003L}, {"230", 3.111L}, {"240", 3.219L}, {"260", 3.435L}, {"280", 3.651L}, {"300", 3.866L}}}, // 14
        {"48", 0.956, {{"90", 2.283L}, {"100", 2.424L}, {"110", 2.565L}, {"120", 2.706L}, {"130", 2.847L}, {"140", 2.988L}, {"150", 3.129L}, {"160", 3.27L}, {"170", 3.411L}, {"180", 3.552L}, {"190", 3.693L}, {"200", 3.834L}, {"220", 4.097L}, {"230", 4.238L}, {"240", 4.379L}, {"260", 4.66L}, {"280", 4.941L}, {"300", 5.225L}}}, // 15
    };
    return table;
}
// clang-format on

const BoltDiameter* diameterAt(int pos)
{
    // Gives null for a negative position (no choice) or one past the table, and every lookup below
    // relies on this check.
    if (pos < 0 || pos >= int(boltTable().size()))
        return nullptr;
    return &boltTable()[pos];
}

} // namespace

QStringList boltDiameters()
{
    // The diameter texts in table order, so a list position maps back to the same row.
    return itemTexts(boltTable(), &BoltDiameter::diameter);
}

QStringList boltLengths(int diameterPos)
{
    QStringList out;
    // No diameter chosen gives an empty length list.
    if (const BoltDiameter* d = diameterAt(diameterPos))
        for (const BoltLength& l : d->lengths)
            out << QString::fromLatin1(l.length);
    return out;
}

std::optional<double> nutWeight(int diameterPos)
{
    const BoltDiameter* d = diameterAt(diameterPos);
    // Gives nullopt for an invalid diameter position; bolt() dereferences it only after boltWeight
    // has confirmed that position.
    return d ? std::optional(d->nut) : std::nullopt;
}

std::optional<long double> boltWeight(int diameterPos, int lengthPos)
{
    const BoltDiameter* d = diameterAt(diameterPos);
    // Gives nullopt when either the diameter or the length position is invalid for that diameter.
    if (!d || lengthPos < 0 || lengthPos >= int(d->lengths.size()))
        return std::nullopt;
    return d->lengths[lengthPos].bolt;
}

Outcome bolt(const ListChoice& diameter, const ListChoice& length, const QString& count)
{
    // The count's text is converted, so an empty count is no number (only "0" refuses).
    if (count == QStringLiteral("0")) {
        // Built by hand with the default Refusal key, the same key refuse() uses; this check comes
        // before the choices are checked, so "0" refuses even with no diameter chosen.
        Outcome out;
        out.status = Status::Refused;
        out.messageKey = Refusal;
        return out;
    }
    const auto n = parseNumber(count);
    if (!n) {
        // A count that does not parse is reported with its own text as the bad text.
        Outcome out;
        out.status = Status::NotANumber;
        out.badText = count;
        return out;
    }
    const auto b = boltWeight(diameter.position, length.position);
    if (!b)
        return missingChoice(diameterAt(diameter.position)
                                 ? QStringLiteral("Выберите длину болта.")
                                 : QStringLiteral("Выберите диаметр болта из списка."));
    // The nut lookup cannot be empty here because boltWeight succeeded for the same diameter; e.g.
    // diameter "4", length "20", count 10 gives (0.002598 + 0.000816) × 10 = 0.03414 kg.
    const long double total = (*b + *nutWeight(diameter.position)) * *n;
    Outcome out = finish(total);
    // A value that does not fit a double is returned without the unit and without a report.
    if (!out.ok())
        return out;
    // The unit is appended to the result text, so the report's last number carries it too.
    out.result += FastenerWeightUnit;
    out.report = piece("Расчетные данные и результат расчета: \r\n\r\nДиаметр болта ") +
                 diameter.text + piece(" мм.,\r\nдлина болта ") + length.text +
                 piece(" мм.,\r\nпри количестве в ") + count +
                 piece(" шт.,\r\nобщий вес метиз составляет: ") + out.result;
    // A bolt with its nut is one piece.
    out.position = {{},
                    "болт с гайкой М" + diameter.text + " × " + length.text + " мм",
                    *n,
                    QuantityUnit::Piece,
                    *b + *nutWeight(diameter.position)};
    return out;
}

} // namespace tolvex::calc
