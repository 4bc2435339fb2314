/*
 * Builds the language table of the reference windows: the result sheet, a grade's properties,
 * subscription, history, steel tree, rope range and rope windows. referenceWindowTargets pairs
 * fixed key numbers with fixed texts and also walks the steel groups, the rope assortment entries
 * and the rope constructions. It names each catalogue control with the name helpers defined here.
 * Rope texts find their keys by their Russian text in RopeTexts, so one key feeds every place that
 * text appears. referenceWindowMessages gives the built-in texts of the message keys 1200 to 1209.
 */
#include "core/app/ReferenceWindowTexts.h"

#include "core/engineering/RopeAssortment.h"
#include "core/engineering/RopeTables.h"
#include "core/reference/SteelGrades.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace tolvex::language
{

namespace
{

using K = TextKind;

// Turns a key number into the file's key name: 1475 gives "LNG_1475".
QString key(int number)
{
    return QStringLiteral("LNG_%1").arg(number);
}

// A text every construction tab of the rope window shows: one key, one target per tab.
struct TabText {
    // One key for all tabs: referenceWindowTargets adds it once per construction, so every tab's
    // copy of the control changes together.
    int number;
    const char16_t* control; // the tab's number follows
    TextKind kind;
    const char16_t* builtIn;
};

// Each entry becomes one target per rope construction, on control name plus 1-based tab number:
// for the third tab, 1477 targets "calculateButton3".
const TabText RopeTabTexts[] = {
    {1475, u"aboutGroup", K::Caption, u"Краткие технические характеристики"},
    {1476, u"massGroup", K::Caption, u"Вычисление массы"},
    {1477, u"calculateButton", K::Caption, u"Вычислить"},
    {1478, u"clearButton", K::Caption, u"Очистить"},
    {1479, u"diameterLabel", K::Caption, u"Выберите диаметр каната:"},
    {1480, u"diameterUnit", K::Caption, u"мм."},
    {1481, u"lengthLabel", K::Caption, u"Укажите длину каната:"},
    {1482, u"lengthUnit", K::Caption, u"м."},
    {1483, u"massLabel", K::Caption, u"Масса смазанного каната:"},
    {1484, u"dataGroup", K::Caption, u"Справочные данные"},
    {1485, u"areaLabel", K::Caption, u"Площадь сечения всех проволок, в кв.мм:"},
    {1486, u"gradesLabel", K::Caption, u"Маркировочная группа Н/мм2 (кгс/мм2)"},
    {1487, u"dataNote", K::Caption,
     u"Значения приведены там, где была доступна таблица стандарта."},
};

// The rope window's tab titles, the lines of the constructions' descriptions and their
// paragraphs on uses, by their Russian text. A text without Cyrillic letters ("(1+6+12+18)")
// reads the same in every language and has no key.
const std::pair<int, const char16_t*> RopeTexts[] = {
    {1488, u"Одинарной свивки"},
    {1489, u"Двойной свивки"},
    {1490, u"ЛК-Р"},
    {1491, u"ЛК-РО"},
    {1492, u"ГОСТ 7668-80. к. 6х36(1+7+7/7+14)+1о.с."},
    {1493, u"ГОСТ 7669-80. к. 6х36(1+7+7/7+14)+7х7(1+6)"},
    {1494, u"ЛК-О"},
    {1495, u"ГОСТ 3066-80. к. 6х7(1+6)+1х7(1+6)"},
    {1496, u"ГОСТ 3069-80. к. 6х7(1+6)+1"},
    {1497, u"ГОСТ 3077-80. к. 6х19(1+9+9)+1"},
    {1498, u"ЛК-З"},
    {1499, u"ГОСТ 7665-80. к. 6х25(1+6;6+12)+1о.с."},
    {1500, u"ГОСТ 7667-80. к. 6х25(1+6;6+12)+7х7(1+6)"},
    {1501, u"ТЛК-О"},
    {1502, u"Закрытый несущий"},
    {1503, u"ТК. ГОСТ 3090-73"},
    {1504, u"ТК. ГОСТ 7675-73"},
    {1505, u"ТК. ГОСТ 7676-73"},
    {1506, u"Канат одинарной свивки типа ТК конструкции 1х37"},
    {1507, u"ГОСТ 3064-80"},
    {1508, u"Канат двойной свивки типа ЛК-Р конструкции"},
    {1509, u"6х19(1+6+6/6)+1о.с"},
    {1510, u"ГОСТ 2688-80"},
    {1511, u"Канат двойной свивки типа ЛК-РО конструкции"},
    {1512, u"6х36(1+7+7/7+14)+1о.с"},
    {1513, u"ГОСТ 7668-80"},
    {1514, u"6х36(1+7+7/7+14)+7х7(1+6)"},
    {1515, u"ГОСТ 7669-80"},
    {1516, u"Канат двойной свивки типа ЛК-0 конструкции"},
    {1517, u"6х7(1+6)+1х7(1+6)"},
    {1518, u"ГОСТ 3066-80"},
    {1519, u"6х7(1+6)+1о.с"},
    {1520, u"ГОСТ 3069-80"},
    {1521, u"6х19(1+9+9)+1о.с"},
    {1522, u"ГОСТ 3077-80"},
    {1523, u"Канат двойной свивки типа ЛК-З конструкции"},
    {1524, u"6х25(1+6;6+12)+1о.с"},
    {1525, u"ГОСТ 7665-80"},
    {1526, u"6х25(1+6;6+12)+7х7(1+6)"},
    {1527, u"ГОСТ 7667-80"},
    {1528, u"Канат двойной свивки типа ТЛК-О конструкции"},
    {1529, u"6х37(1+6+15+15)+1о.с"},
    {1530, u"ГОСТ 3079-80"},
    {1531, u"Канат закрытый несущий с одним слоем зетообразной проволоки и "},
    {1532, u"сердечником типа ТК, ГОСТ 3090-73"},
    {1533, u"Канат закрытый несущий с одним слоем клиновидной и одним слоем "},
    {1534, u"зетообразной проволоки и сердечником типа ТК, ГОСТ 7675-73"},
    {1535, u"Канат закрытый несущий с двумя слоями клиновидной и одним слоем "},
    {1536, u"зетообразной проволоки и сердечником типа ТК, ГОСТ 7676-73"},
};

// The paragraphs on uses, by construction (1–10; the closed ropes have none).
constexpr int FirstUsesKey = 1537;

// The steel tree's names: the groups', then the subgroups' through all groups.
constexpr int FirstGroupKey = 1412;
// The group keys take 1412 to 1418, room for seven groups. The subgroup keys then run on through
// every group, so a subgroup's key depends on how many subgroups come before it in
// steel::groups().
constexpr int FirstSubgroupKey = 1419;

// The rope range window: the text boxes' lines, the pictures' note lines of their own and
// the pictures' paragraphs on uses.
constexpr int FirstClassificationKey = 2000;
// Each run leaves a fixed span before the next one starts: 30 classification keys, 30
// recommendation keys and 40 note keys.
constexpr int FirstRecommendationKey = 2030;
constexpr int FirstNoteKey = 2060;
constexpr int FirstNoteUsesKey = 2100;

} // namespace

// Group numbers count from 1, as referenceWindowTargets counts them: group 1 gives "txtGroup1".
QString steelGroupName(int group)
{
    return QStringLiteral("txtGroup%1").arg(group);
}

QString steelSubgroupName(int subgroup)
{
    return QStringLiteral("txtSubgroup%1").arg(subgroup);
}

// construction is the 1-based tab number and line the 1-based description line: (3, 2) gives
// "txtRopeLine3_2".
QString ropeLineName(int construction, int line)
{
    return QStringLiteral("txtRopeLine%1_%2").arg(construction).arg(line);
}

QString ropeUsesName(int construction)
{
    return QStringLiteral("txtRopeUses%1").arg(construction);
}

// level counts from 1 along the construction's tab path: the first step of tab 4's path is
// "txtRopePath4_1".
QString ropePathName(int construction, int level)
{
    return QStringLiteral("txtRopePath%1_%2").arg(construction).arg(level);
}

// Page 1 names classification paragraphs and any other page names recommendation paragraphs: (2,
// 4) gives "txtRecommendation4".
QString ropeRangeParagraphName(int page, int paragraph)
{
    return (page == 1 ? QStringLiteral("txtClassification%1")
                      : QStringLiteral("txtRecommendation%1"))
        .arg(paragraph);
}

// entry is the 1-based assortment entry and line the 1-based line inside it: (5, 3) gives
// "txtRangeLine5_3".
QString ropeRangeLineName(int entry, int line)
{
    return QStringLiteral("txtRangeLine%1_%2").arg(entry).arg(line);
}

QString ropeRangeUsesName(int entry)
{
    return QStringLiteral("txtRangeUses%1").arg(entry);
}

// Built on the first call and kept from then on. The blocks run newest first, and block n, counted
// from 1, names its controls txtHistoryHeading<n> and txtHistoryBody<n>.
const std::vector<HistoryBlock>& historyBlocks()
{
    static const std::vector<HistoryBlock> blocks = [] {
        const std::pair<const char16_t*, const char16_t*> texts[] = {
            {u"Новое и скоро.",
             u"Готовятся модули \"Алюминий и медь\" и \"Электротехника\", сортамент труб из "
             u"нержавеющей стали и расчёт массы поковок. Пишите, чего не хватает: пункт меню "
             u"\"В разработку\"."},
            {u"Версия 5.00",
             u"Окна заготовок из листа и геометрических тел со своим выбором материала. Расчёт "
             u"стальных канатов по стандартам и сортамент канатов. Диаметр резьбы хвостовика "
             u"крюка. Английский интерфейс из языкового файла."},
            {u"Версия 4.50",
             u"Справочник сталей и сплавов: 820 марок с физико-химическими свойствами. "
             u"Пластмассы, единицы давления с пересчётом, единицы длины и площади, таблица "
             u"единиц СИ."},
            {u"Версия 4.00",
             u"Печать и предварительный просмотр результатов расчёта на листе A4. Значок в "
             u"области уведомлений с меню основных окон."},
            {u"Версия 3.50",
             u"Трубы квадратные и прямоугольные, лист рифлёный и профилированный, болты с "
             u"гайками. Список сплавов для групп материалов \"(из списка)\"."},
            {u"Версия 3.00", u"Уголки равнополочные и неравнополочные, шестигранник, арматура, "
                             u"рельсы. Обратный расчёт: длина по массе."},
            {u"Версия 2.00", u"Двутавры и швеллеры по сортаменту, трубы круглые. Выбранный "
                             u"материал сохраняется между запусками."},
            {u"Версия 1.5", u"Список материалов с плотностями, ввод своей плотности."},
            {u"Версия 1.0", u"Первая версия: масса круга, квадрата и листа из стали."},
        };
        std::vector<HistoryBlock> out;
        int n = 0;
        for (const auto& [heading, body] : texts) {
            // Counted before use, so the first block is number 1.
            ++n;
            out.push_back({QStringLiteral("txtHistoryHeading%1").arg(n),
                           QString::fromUtf16(heading), QStringLiteral("txtHistoryBody%1").arg(n),
                           QString::fromUtf16(body)});
        }
        return out;
    }();
    return blocks;
}

// Joins headings and bodies pair by pair: each heading sits on the line above its body, and a
// blank line separates the blocks. Entries beyond the shorter list are dropped, and two empty
// lists give an empty string.
QString historyText(const std::vector<QString>& headings, const std::vector<QString>& bodies)
{
    QStringList blocks;
    for (std::size_t i = 0; i < headings.size() && i < bodies.size(); ++i)
        blocks << headings[i] + QChar('\n') + bodies[i];
    return blocks.join(QStringLiteral("\n\n"));
}

// Builds a new list on each call. The windows follow one another in the order below. Inside a
// window, fixed texts come first, then the catalogue loops in catalogue order. Several targets may
// share one key, and item stays -1 throughout.
std::vector<Target> referenceWindowTargets()
{
    std::vector<Target> out;
    const auto add = [&out](int number, const QString& window, const QString& control, K kind,
                            const QString& builtIn) {
        out.push_back({key(number), window, control, kind, -1, builtIn});
    };

    // Form29: the result sheet's report object.
    add(1400, QStringLiteral("Form29"), {}, K::Title, QStringLiteral("Итоги расчетов"));

    // Form12: a grade's page of properties.
    add(1401, QStringLiteral("Form12"), {}, K::Title,
        QStringLiteral("Физико-химические свойства металлов и сплавов"));

    // frmSubscrible: the subscription window.
    const QString subscribe = QStringLiteral("frmSubscrible");
    add(1402, subscribe, {}, K::Title, QStringLiteral("Подписка на новости"));
    add(1403, subscribe, QStringLiteral("RzBitBtn1"), K::Caption,
        QStringLiteral("Подтвердить подписку"));
    add(1404, subscribe, QStringLiteral("RzBitBtn2"), K::Caption,
        QStringLiteral("Не хочу подписываться"));

    // frmHistory: what is new, a heading and a paragraph per version.
    const QString history = QStringLiteral("frmHistory");
    add(1452, history, {}, K::Title, QStringLiteral("Что нового в новых версиях?"));
    // Keys follow the title in a row, a heading then its body: the nine blocks take 1453 to 1470.
    int number = 1453;
    for (const HistoryBlock& b : historyBlocks()) {
        add(number++, history, b.headingName, K::Caption, b.heading);
        add(number++, history, b.bodyName, K::Caption, b.body);
    }

    // Form11: the steel tree; the groups' and subgroups' names (the grades' stay).
    const QString steels = QStringLiteral("Form11");
    add(1405, steels, {}, K::Title,
        QStringLiteral("Физико-химические свойства и характеристики сталей и её сплавов."));
    add(1406, steels, QStringLiteral("txtSearchCaption"), K::Caption,
        QStringLiteral("Найти марку:"));
    add(1407, steels, QStringLiteral("txtSearchPlaceholder"), K::Caption,
        QStringLiteral("часть названия, например 12Х18Н10Т"));
    add(1408, steels, QStringLiteral("EditSearch"), K::Hint,
        QStringLiteral("Enter или F3 — следующая найденная марка"));
    add(1409, steels, QStringLiteral("N1"), K::Caption, QStringLiteral("Развернуть список"));
    add(1410, steels, QStringLiteral("N2"), K::Caption, QStringLiteral("Свернуть список"));
    add(1411, steels, QStringLiteral("BitBtn1"), K::Caption, QStringLiteral("Выход"));
    // Both counters are raised before use, so group 1 gets key 1412 and subgroup 1 gets key 1419.
    int group = 0;
    int subgroup = 0;
    for (const steel::Group& g : steel::groups()) {
        ++group;
        add(FirstGroupKey + group - 1, steels, steelGroupName(group), K::Caption,
            QString::fromUtf8(g.name));
    }
    // A second pass numbers the subgroups across all groups, so the first subgroup of group 2
    // follows the last subgroup of group 1.
    for (const steel::Group& g : steel::groups())
        for (const steel::Subgroup& s : g.subgroups) {
            ++subgroup;
            add(FirstSubgroupKey + subgroup - 1, steels, steelSubgroupName(subgroup), K::Caption,
                QString::fromUtf8(s.name));
        }

    // Form9: the rope range; its window texts, the text boxes' lines and the pictures' notes.
    const QString range = QStringLiteral("Form9");
    add(1547, range, {}, K::Title, QStringLiteral("Сортамент канатов"));
    add(1548, range, QStringLiteral("RzMemo1"), K::Caption, QStringLiteral("Подразделение"));
    add(1549, range, QStringLiteral("RzMemo2"), K::Caption,
        QStringLiteral("Рекомендации по применению"));
    add(1550, range, QStringLiteral("TabSheet3"), K::Caption, QStringLiteral("Конструкции"));
    add(1551, range, QStringLiteral("RzLabel1"), K::Caption,
        QStringLiteral("Выберите нужную вам конструкцию и кликните по ней мышкой"));
    // Splits a text at line breaks, skips empty lines and numbers the rest from 1. Paragraph p
    // gets key first + p - 1, so the third classification paragraph gets 2002. Blank lines between
    // paragraphs therefore shift no numbers.
    const auto addParagraphs = [&](int page, const QString& text, int first) {
        int paragraph = 0;
        for (const QString& line : text.split(QChar('\n')))
            if (!line.isEmpty()) {
                ++paragraph;
                add(first + paragraph - 1, range, ropeRangeParagraphName(page, paragraph),
                    K::Caption, line);
            }
    };
    addParagraphs(1, ropes::classificationText(), FirstClassificationKey);
    addParagraphs(2, ropes::recommendationsText(), FirstRecommendationKey);
    // A note's line shares the key of the same text in the rope window; the others and the
    // paragraphs on uses are numbered as they first appear, picture by picture.
    QHash<QString, int> noteKey;
    // The map starts with RopeTexts, so a line the rope window also shows reuses that key. A line
    // that is not there gets the next key from 2060 and keeps it, so a line repeated in later
    // entries shares one key.
    for (const auto& [n, text] : RopeTexts)
        noteKey.insert(QString::fromUtf16(text), n);
    QHash<QString, int> usesKey;
    int nextNote = FirstNoteKey;
    int nextUses = FirstNoteUsesKey;
    // Matches any letter of the Cyrillic block U+0400–U+04FF; a line without one gets no target.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    const auto& entries = ropes::assortmentEntries();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const int entry = int(e) + 1;
        const QStringList& lines = entries[e].lines;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].contains(cyrillic))
                continue; // "(1+6+12+18)" reads the same in every language
            if (!noteKey.contains(lines[i]))
                noteKey.insert(lines[i], nextNote++);
            add(noteKey.value(lines[i]), range, ropeRangeLineName(entry, int(i) + 1), K::Caption,
                lines[i]);
        }
        // Entries with equal uses texts share one key, numbered from 2100 in order of first
        // appearance; an empty uses text is keyed like any other.
        if (!usesKey.contains(entries[e].uses))
            usesKey.insert(entries[e].uses, nextUses++);
        add(usesKey.value(entries[e].uses), range, ropeRangeUsesName(entry), K::Caption,
            entries[e].uses);
    }

    // Form8: the rope window; its tabs, each tab's captions and its rope's description.
    const QString ropes = QStringLiteral("Form8");
    add(1474, ropes, {}, K::Title, QStringLiteral("Канаты"));
    // Maps each Russian text of RopeTexts to its key; a text missing from it gets no target in the
    // rope window.
    QHash<QString, int> keyOf;
    for (const auto& [n, text] : RopeTexts)
        keyOf.insert(QString::fromUtf16(text), n);
    const auto& constructions = ropes::ropeConstructions();
    // The tab pages, named as the window makes them: a construction's own page
    // "ropeTab<n>", a page holding further tabs "ropeGroup<k>" in the order made.
    QSet<QString> made;
    int groupPage = 0;
    for (std::size_t c = 0; c < constructions.size(); ++c) {
        const QStringList& path = constructions[c].tabPath;
        QString sofar;
        for (qsizetype level = 0; level < path.size(); ++level) {
            sofar += QChar('/') + path[level];
            if (made.contains(sofar))
                continue;
            made.insert(sofar);
            // A path's last level is the construction's own page, numbered by its 1-based index;
            // each earlier, new level is a group page numbered in the order met. Paths [A,B] and
            // [A,C] give ropeGroup1 for A, then ropeTab1 and ropeTab2. The counter advances even
            // when the level has no key.
            const QString page = level + 1 == path.size()
                                     ? QStringLiteral("ropeTab%1").arg(c + 1)
                                     : QStringLiteral("ropeGroup%1").arg(++groupPage);
            if (keyOf.contains(path[level]))
                add(keyOf.value(path[level]), ropes, page, K::Caption, path[level]);
        }
    }
    // Every tab gets one target for each RopeTabTexts entry, then its tab path, its description
    // lines and its paragraph on uses.
    for (std::size_t c = 0; c < constructions.size(); ++c) {
        const int tab = int(c) + 1;
        for (const TabText& t : RopeTabTexts)
            add(t.number, ropes, QString::fromUtf16(t.control) + QString::number(tab), t.kind,
                QString::fromUtf16(t.builtIn));
        // The tab path again, as the order list names the rope.
        const QStringList& path = constructions[c].tabPath;
        for (qsizetype level = 0; level < path.size(); ++level)
            if (keyOf.contains(path[level]))
                add(keyOf.value(path[level]), ropes, ropePathName(tab, int(level) + 1), K::Caption,
                    path[level]);
        const QStringList& lines = constructions[c].descriptionLines;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (keyOf.contains(lines[i]))
                add(keyOf.value(lines[i]), ropes, ropeLineName(tab, int(i) + 1), K::Caption,
                    lines[i]);
        // Constructions without a uses text get no target. The key follows the tab number (tab 1
        // gets 1537), not the text.
        if (!constructions[c].uses.isEmpty())
            add(FirstUsesKey + tab - 1, ropes, ropeUsesName(tab), K::Caption,
                constructions[c].uses);
    }
    return out;
}

// Returns the built-in texts of keys 1200 to 1209 in key order; the 1209 text holds the
// placeholders %1 and %2.
std::vector<Message> referenceWindowMessages()
{
    return {
        {1200, QStringLiteral("Для подписки необходимо подключение к Internet. ")},
        {1201, QStringLiteral("Подписаться Вы так же можете на сайте программы.")},
        {1202, QStringLiteral("Загрузка страницы подписки…")},
        {1203, QStringLiteral("Страницу подписки не удалось показать. ")},
        {1204, QStringLiteral("Модуль \"Сталь и её сплавы\" заказывается дополнительно у автора!")},
        {1205, QStringLiteral("Библиотеку \"Физико-химические свойства материалов\" не удалось "
                              "загрузить. Проверьте правильность размещения библиотеки. "
                              "Библиотеку необходимо разместить в папке вместе с программой")},
        {1206, QStringLiteral("Необъяснимая ошибка. Ничего не загрузилось.")},
        {1207, QStringLiteral("нет данных")},
        {1208, QStringLiteral("Выберите диаметр каната из списка")},
        {1209, QStringLiteral("d = %1 мм, %2")},
    };
}

} // namespace tolvex::language
