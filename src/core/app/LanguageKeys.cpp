#include "core/app/LanguageKeys.h"

#include "core/app/ReferenceWindowTexts.h"
#include "core/engineering/BoxText.h"
#include "core/engineering/HookThread.h"
#include "core/geometry/ShaftTexts.h"
#include "core/modules/ModuleDescriptions.h"
#include "core/order/OrderTexts.h"
#include "core/reference/Plastics.h"
#include "core/reference/PressureUnits.h"
#include "core/reference/SiUnits.h"

#include <QHash>

namespace tolvex::language
{

namespace
{

struct Row {
    const char16_t* key;
    const char16_t* window;
    const char16_t* control;
    TextKind kind;
    int item;
    const char16_t* builtIn;
};

QString kindName(TextKind kind, int item)
{
    switch (kind) {
    case TextKind::Caption:
        return QStringLiteral("caption");
    case TextKind::Hint:
        return QStringLiteral("hint");
    case TextKind::Item:
        return QStringLiteral("item%1").arg(item);
    case TextKind::Title:
        return QStringLiteral("title");
    }
    return {};
}

// The reference windows after the others: the length units, then the SI units and the
// plastics, whose tables' words reach the window through text objects (KeyedText).
void appendReferenceTargets(std::vector<Target>& out)
{
    using K = TextKind;
    static const Row lengthRows[] = {
        {u"LNG_1612", u"Form27", u"", K::Title, -1, u"Соотношения едениц длины"},
        {u"LNG_500", u"Form27", u"RzRadioGroup2", K::Caption, -1, u"Калькулятор"},
        {u"LNG_1613", u"Form27", u"RzRadioGroup1", K::Item, 0, u" Ангстрем"},
        {u"LNG_1614", u"Form27", u"RzRadioGroup1", K::Item, 1, u" Аршин"},
        {u"LNG_1615", u"Form27", u"RzRadioGroup1", K::Item, 2, u" Астрономическая единица"},
        {u"LNG_1616", u"Form27", u"RzRadioGroup1", K::Item, 3, u" Верста"},
        {u"LNG_1617", u"Form27", u"RzRadioGroup1", K::Item, 4, u" Вершок"},
        {u"LNG_1618", u"Form27", u"RzRadioGroup1", K::Item, 5, u" Дециметр"},
        {u"LNG_1619", u"Form27", u"RzRadioGroup1", K::Item, 6, u" Дюйм"},
        {u"LNG_1620", u"Form27", u"RzRadioGroup1", K::Item, 7, u" Икс-единица"},
        {u"LNG_1621", u"Form27", u"RzRadioGroup1", K::Item, 8, u" Кабельтов (межд.)"},
        {u"LNG_1622", u"Form27", u"RzRadioGroup1", K::Item, 9, u" Калибр"},
        {u"LNG_1623", u"Form27", u"RzRadioGroup1", K::Item, 10, u" Километр"},
        {u"LNG_1624", u"Form27", u"RzRadioGroup1", K::Item, 11, u" Куйбит, локоть"},
        {u"LNG_1625", u"Form27", u"RzRadioGroup1", K::Item, 12, u" Лига законная (США)"},
        {u"LNG_1626", u"Form27", u"RzRadioGroup1", K::Item, 13, u" Лига лондонская"},
        {u"LNG_1627", u"Form27", u"RzRadioGroup1", K::Item, 14, u" Лига морская (межд.)"},
        {u"LNG_1628", u"Form27", u"RzRadioGroup1", K::Item, 15, u" Линия (1/12 дюйма)"},
        {u"LNG_1629", u"Form27", u"RzRadioGroup1", K::Item, 16, u" Линия большая (1/10 дюйма)"},
        {u"LNG_1630", u"Form27", u"RzRadioGroup1", K::Item, 17, u" Линк, звено"},
        {u"LNG_1631", u"Form27", u"RzRadioGroup1", K::Item, 18, u" Метр"},
        {u"LNG_1632", u"Form27", u"RzRadioGroup1", K::Item, 19, u" Микродюйм"},
        {u"LNG_1633", u"Form27", u"RzRadioGroup1", K::Item, 20, u" Микрометр"},
        {u"LNG_1634", u"Form27", u"RzRadioGroup1", K::Item, 21, u" Мил"},
        {u"LNG_1635", u"Form27", u"RzRadioGroup1", K::Item, 22, u" Миллиметр"},
        {u"LNG_1636", u"Form27", u"RzRadioGroup1", K::Item, 23, u" Миля"},
        {u"LNG_1637", u"Form27", u"RzRadioGroup1", K::Item, 24, u" Миля (междунар.)"},
        {u"LNG_1638", u"Form27", u"RzRadioGroup1", K::Item, 25, u" Миля морская (Великобр.)"},
        {u"LNG_1639", u"Form27", u"RzRadioGroup1", K::Item, 26, u" Миля морская (междунар.)"},
        {u"LNG_1640", u"Form27", u"RzRadioGroup1", K::Item, 27, u" Миля морская (США)"},
        {u"LNG_1641", u"Form27", u"RzRadioGroup1", K::Item, 28, u" Моток"},
        {u"LNG_1642", u"Form27", u"RzRadioGroup1", K::Item, 29, u" Нанометр"},
        {u"LNG_1643", u"Form27", u"RzRadioGroup1", K::Item, 30, u" Нейл"},
        {u"LNG_1644", u"Form27", u"RzRadioGroup1", K::Item, 31, u" Парсек"},
        {u"LNG_1645", u"Form27", u"RzRadioGroup1", K::Item, 32, u" Род, поль или перч"},
        {u"LNG_1646", u"Form27", u"RzRadioGroup1", K::Item, 33, u" Сажень"},
        {u"LNG_1647", u"Form27", u"RzRadioGroup1", K::Item, 34, u" Сантиметр"},
        {u"LNG_1648", u"Form27", u"RzRadioGroup1", K::Item, 35, u" Световой год"},
        {u"LNG_1649", u"Form27", u"RzRadioGroup1", K::Item, 36, u" Сотка (сотая часть саженя)"},
        {u"LNG_1650", u"Form27", u"RzRadioGroup1", K::Item, 37, u" Спэн"},
        {u"LNG_1651", u"Form27", u"RzRadioGroup1", K::Item, 38, u" Стопа"},
        {u"LNG_1652", u"Form27", u"RzRadioGroup1", K::Item, 39, u" Фарлонг"},
        {u"LNG_1653", u"Form27", u"RzRadioGroup1", K::Item, 40, u" Фатом, морская сажень"},
        {u"LNG_1654", u"Form27", u"RzRadioGroup1", K::Item, 41, u" Фемтометр"},
        {u"LNG_1655", u"Form27", u"RzRadioGroup1", K::Item, 42, u" Фут"},
        {u"LNG_1656", u"Form27", u"RzRadioGroup1", K::Item, 43, u" Фут"},
        {u"LNG_1657", u"Form27", u"RzRadioGroup1", K::Item, 44, u" Хенд, ладонь"},
        {u"LNG_1658", u"Form27", u"RzRadioGroup1", K::Item, 45, u" Чейн инженерный"},
        {u"LNG_1659", u"Form27", u"RzRadioGroup1", K::Item, 46, u" Чейн, мерная цепь"},
        {u"LNG_1660", u"Form27", u"RzRadioGroup1", K::Item, 47, u" Ярд"},
        {u"LNG_1661", u"Form27", u"RzRadioGroup1_item7", K::Hint, -1,
         u"Икс-единица по линии Cu K-альфа-1 (CODATA 2018)"},
        {u"LNG_1662", u"Form27", u"RzRadioGroup1_item9", K::Hint, -1, u"Калибр = 1/100 дюйма"},
        {u"LNG_1663", u"Form27", u"RzRadioGroup1_item12", K::Hint, -1, u"3 уставные мили США"},
        {u"LNG_1664", u"Form27", u"RzRadioGroup1_item13", K::Hint, -1, u"3 международные мили"},
        {u"LNG_1665", u"Form27", u"RzRadioGroup1_item21", K::Hint, -1, u"Мил = 1/1000 дюйма"},
        {u"LNG_1666", u"Form27", u"RzRadioGroup1_item23", K::Hint, -1,
         u"Уставная миля США (5280 геодезических футов)"},
        {u"LNG_1667", u"Form27", u"RzRadioGroup1_item27", K::Hint, -1,
         u"Морская миля США до 1954 года"},
        {u"LNG_1668", u"Form27", u"RzRadioGroup1_item28", K::Hint, -1,
         u"Моток пряжи (skein) = 120 ярдов"},
        {u"LNG_1669", u"Form27", u"RzRadioGroup1_item38", K::Hint, -1,
         u"Русская стопа (фут) = 1/7 сажени"},
        {u"LNG_1670", u"Form27", u"RzRadioGroup1_item42", K::Hint, -1,
         u"Международный фут = 0,3048 м"},
        {u"LNG_1671", u"Form27", u"RzRadioGroup1_item43", K::Hint, -1,
         u"Геодезический фут США = 1200/3937 м"},
    };
    const auto add = [&out](const Row& r) {
        out.push_back({QString::fromUtf16(r.key), QString::fromUtf16(r.window),
                       QString::fromUtf16(r.control), r.kind, r.item,
                       QString::fromUtf16(r.builtIn)});
    };
    const auto addWords = [&out](const QString& window, const std::vector<KeyedText>& words) {
        for (const KeyedText& w : words)
            out.push_back({QStringLiteral("LNG_%1").arg(w.number), window, keyedTextName(w.number),
                           K::Caption, -1, w.builtIn});
    };
    for (const Row& r : lengthRows)
        add(r);
    add({u"LNG_1672", u"SI", u"", K::Title, -1, u"Еденицы международной системы СИ"});
    addWords(QStringLiteral("SI"), siTexts());
    static const Row plasticsRows[] = {
        {u"LNG_1850", u"Form31", u"", K::Title, -1, u"Пластические массы (пластмассы)"},
        {u"LNG_1851", u"Form31", u"TabSheet1", K::Caption, -1, u"Общие понятия"},
        {u"LNG_1852", u"Form31", u"TabSheet2", K::Caption, -1,
         u"Основные механические, физические свойства и назначение"},
        {u"LNG_1853", u"Form31", u"RzGroupBox1", K::Caption, -1, u"Наименование пластмассы"},
        {u"LNG_1854", u"Form31", u"RzGroupBox2", K::Caption, -1, u"Методы переработки"},
        {u"LNG_1855", u"Form31", u"RzGroupBox3", K::Caption, -1, u"Особенность применения"},
    };
    for (const Row& r : plasticsRows)
        add(r);
    addWords(QStringLiteral("Form31"), plastics::texts());
}

} // namespace

QString Target::id() const
{
    return control.isEmpty() ? window + QChar('.') + kindName(kind, item)
                             : window + QChar('.') + control + QChar('.') + kindName(kind, item);
}

QString Target::overrideKey() const
{
    return key + QChar('@') + id();
}

QStringList targetWindows()
{
    return {QStringLiteral("frmGeneral"),
            QStringLiteral("Form26"),
            QStringLiteral("Form6"),
            QStringLiteral("frmVolume"),
            QStringLiteral("Form5"),
            QStringLiteral("AboutBox"),
            QStringLiteral("frmMassUnits"),
            QStringLiteral("frmAreaUnits"),
            QStringLiteral("frmProfileTables"),
            QStringLiteral("Form32"),
            QStringLiteral("frmSquareCalc"),
            QStringLiteral("frmPerimetrCalc"),
            QStringLiteral("Form3"),
            QStringLiteral("Form13"),
            QStringLiteral("Form14"),
            QStringLiteral("Form15"),
            QStringLiteral("Form16"),
            QStringLiteral("Form20"),
            QStringLiteral("Form21"),
            QStringLiteral("Form22"),
            QStringLiteral("Form23"),
            QStringLiteral("Form25"),
            QStringLiteral("Prof_trub"),
            QStringLiteral("Form28"),
            QStringLiteral("Form27"),
            QStringLiteral("SI"),
            QStringLiteral("Form31"),
            QStringLiteral("Form29"),
            QStringLiteral("Form12"),
            QStringLiteral("frmSubscrible"),
            QStringLiteral("frmHistory"),
            QStringLiteral("Form11"),
            QStringLiteral("Form9"),
            QStringLiteral("Form8")};
}

const std::vector<Target>& formTargets()
{
    using K = TextKind;
    static const Row rows[] = {
        // frmGeneral: main window, 199 targets
        {u"LNG_8", u"frmGeneral", u"N4", K::Caption, -1, u"Алюминий и Медь"},
        {u"LNG_9", u"frmGeneral", u"gbAtrmatura", K::Caption, -1, u"Арматура"},
        {u"LNG_11", u"frmGeneral", u"RzLabel68", K::Caption, -1, u"Большая сторона трубы, мм"},
        {u"LNG_12", u"frmGeneral", u"N33", K::Caption, -1, u"В разработку"},
        {u"LNG_13", u"frmGeneral", u"N28", K::Caption, -1, u"Информация"},
        {u"LNG_15", u"frmGeneral", u"RzLabel25", K::Caption, -1, u"Вес указывается болта с гайкой"},
        {u"LNG_17", u"frmGeneral", u"RzComboBox1", K::Hint, -1,
         u"Вы можете указать свое значение плотности материала"},
        {u"LNG_18", u"frmGeneral", u"RzLabel1", K::Caption, -1, u"Выберите материал"},
        {u"LNG_18", u"frmGeneral", u"RzLabel37", K::Caption, -1, u"Выберите материал."},
        {u"LNG_18", u"frmGeneral", u"RzLabel44", K::Caption, -1, u"Выберите материал."},
        {u"LNG_18", u"frmGeneral", u"RzLabel52", K::Caption, -1, u"Выберите материал."},
        {u"LNG_19", u"frmGeneral", u"ComboBox15", K::Hint, -1,
         u"Выберите необходимую вам длину болта"},
        {u"LNG_20", u"frmGeneral", u"ComboBox13", K::Hint, -1,
         u"Выберите необходимую толщину стенки"},
        {u"LNG_21", u"frmGeneral", u"ComboBox14", K::Hint, -1,
         u"Выберите необходимый вам диаметр болта"},
        {u"LNG_22", u"frmGeneral", u"ComboBox17", K::Hint, -1, u"Выберите необходимый вам профиль"},
        {u"LNG_22", u"frmGeneral", u"RadioGroup3", K::Hint, -1,
         u"Выберите необходимый вам профиль"},
        {u"LNG_23", u"frmGeneral", u"ComboBox16", K::Hint, -1,
         u"Выберите необходимый вам тип рельса"},
        {u"LNG_24", u"frmGeneral", u"ComboBox10", K::Hint, -1, u"Выберите номер профиля балки"},
        {u"LNG_25", u"frmGeneral", u"ComboBox12", K::Hint, -1,
         u"Выберите нужный вам типоразмер уголка"},
        {u"LNG_26", u"frmGeneral", u"RadioGroup4", K::Hint, -1, u"Выберите тип уголка"},
        {u"LNG_38", u"frmGeneral", u"RzBitBtn13", K::Hint, -1, u"Выход"},
        {u"LNG_38", u"frmGeneral", u"N75", K::Caption, -1, u"Выход"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn14", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn35", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn33", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn31", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn29", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn27", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn24", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn22", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn20", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn18", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn16", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_40", u"frmGeneral", u"RzBitBtn26", K::Hint, -1, u"Вычисление общего веса"},
        {u"LNG_42", u"frmGeneral", u"gbDvutavr", K::Caption, -1, u"Двутавр"},
        {u"LNG_42", u"frmGeneral", u"N16", K::Caption, -1, u"Двутавр"},
        {u"LNG_44", u"frmGeneral", u"RzLabel26", K::Caption, -1, u"Диаметр болта:"},
        {u"LNG_46", u"frmGeneral", u"RzLabel21", K::Caption, -1, u"Диаметр вписаного круга: "},
        {u"LNG_49", u"frmGeneral", u"RzLabel53", K::Caption, -1, u"Диаметр проката:"},
        {u"LNG_50", u"frmGeneral", u"RzLabel2", K::Caption, -1, u"Диаметр стержня"},
        {u"LNG_53", u"frmGeneral", u"RzLabel27", K::Caption, -1, u"Длина болта:"},
        {u"LNG_54", u"frmGeneral", u"RzLabel58", K::Caption, -1, u"Длина двутавра, м"},
        {u"LNG_55", u"frmGeneral", u"RzLabel49", K::Caption, -1, u"Длина или толщина,"},
        {u"LNG_57", u"frmGeneral", u"RzLabel54", K::Caption, -1, u"Длина проката, м"},
        {u"LNG_58", u"frmGeneral", u"RzLabel11", K::Caption, -1, u"Длина рельса, м"},
        {u"LNG_59", u"frmGeneral", u"RzLabel40", K::Caption, -1, u"Длина трубы, м"},
        {u"LNG_60", u"frmGeneral", u"RzLabel35", K::Caption, -1, u"Длина уголка, м"},
        {u"LNG_61", u"frmGeneral", u"RzLabel8", K::Caption, -1, u"Длина швеллера, м"},
        {u"LNG_62", u"frmGeneral", u"RzLabel22", K::Caption, -1, u"Длина шестиграника, м"},
        {u"LNG_64", u"frmGeneral", u"N29", K::Caption, -1, u"Дополнительные модули"},
        {u"LNG_65", u"frmGeneral", u"N37", K::Caption, -1, u"Еденицы международной системы СИ"},
        {u"LNG_66", u"frmGeneral", u"N22", K::Caption, -1, u"Скачать модули с HomePage"},
        {u"LNG_71", u"frmGeneral", u"N14", K::Caption, -1, u"История"},
        {u"LNG_73", u"frmGeneral", u"N10", K::Caption, -1, u"Канаты стальные"},
        {u"LNG_74)", u"frmGeneral", u"RadioGroup3", K::Item, 0, u"Квадрат"},
        {u"LNG_75", u"frmGeneral", u"RzLabel60", K::Caption, -1, u"Квадратная труба"},
        {u"LNG_76", u"frmGeneral", u"RzLabel71", K::Caption, -1, u"Количество, м"},
        {u"LNG_76", u"frmGeneral", u"RzLabel64", K::Caption, -1, u"Количество, м"},
        {u"LNG_76", u"frmGeneral", u"RzLabel3", K::Caption, -1, u"Количество, м"},
        {u"LNG_77", u"frmGeneral", u"N49", K::Caption, -1, u"Кольцо"},
        {u"LNG_78", u"frmGeneral", u"N59", K::Caption, -1, u"Конус"},
        {u"LNG_80", u"frmGeneral", u"gbProkat", K::Caption, -1, u"Прокат круглый"},
        {u"LNG_82", u"frmGeneral", u"gbList", K::Caption, -1, u"Квадрат и лист"},
        {u"LNG_82)", u"frmGeneral", u"RadioGroup3", K::Item, 1, u"Лист"},
        {u"LNG_83", u"frmGeneral", u"gbListRiflen", K::Caption, -1, u"Лист рифленный"},
        {u"LNG_85", u"frmGeneral", u"RzLabel69", K::Caption, -1, u"Меньшая сторона трубы, мм"},
        {u"LNG_86", u"frmGeneral", u"N73", K::Caption, -1, u"Меню"},
        {u"LNG_87", u"frmGeneral", u"gbMetizi", K::Caption, -1, u"Метизы"},
        {u"LNG_88", u"frmGeneral", u"RzLabel23", K::Caption, -1, u"Метров в 1 тонне, м"},
        {u"LNG_89", u"frmGeneral", u"RzLabel5", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel18", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel28", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel17", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel43", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel47", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel48", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel50", K::Caption, -1, u"мм."},
        {u"LNG_89", u"frmGeneral", u"RzLabel56", K::Caption, -1, u"мм."},
        {u"LNG_91", u"frmGeneral", u"RzLabel62", K::Caption, -1, u"Наружний размер, мм"},
        {u"LNG_92", u"frmGeneral", u"RadioGroup4", K::Item, 1, u"Неравнополочный"},
        {u"LNG_92", u"frmGeneral", u"N21", K::Caption, -1, u"Неравнополочный"},
        {u"LNG_93", u"frmGeneral", u"RzLabel7", K::Caption, -1, u"Номер профиля:"},
        {u"LNG_93", u"frmGeneral", u"RzLabel57", K::Caption, -1, u"Номер профиля:"},
        {u"LNG_94", u"frmGeneral", u"N6", K::Caption, -1, u"Об авторе"},
        {u"LNG_95", u"frmGeneral", u"RzLabel13", K::Caption, -1,
         u"Обозначение профилированного листа"},
        {u"LNG_96", u"frmGeneral", u"N52", K::Caption, -1, u"Общее меню"},
        {u"LNG_96", u"frmGeneral", u"N54", K::Caption, -1, u"Общее меню"},
        {u"LNG_97", u"frmGeneral", u"RzLabel31", K::Caption, -1, u"Общий вес:"},
        {u"LNG_98", u"frmGeneral", u"RzLabel72", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel65", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel4", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel9", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel12", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel15", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel20", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel24", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel36", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel41", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel51", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel55", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_98", u"frmGeneral", u"RzLabel59", K::Caption, -1, u"Общий вес, кг"},
        {u"LNG_104", u"frmGeneral", u"RzBitBtn37", K::Hint, -1,
         u"Очистить поля от данных в активном окне"},
        {u"LNG_105", u"frmGeneral", u"N46", K::Caption, -1, u"Параллелограмм"},
        {u"LNG_111", u"frmGeneral", u"N57", K::Caption, -1, u"Пирамида"},
        {u"LNG_133", u"frmGeneral", u"N15", K::Caption, -1, u"Подписка на новости"},
        {u"LNG_135", u"frmGeneral", u"N38", K::Caption, -1, u"Посетить Home Page"},
        {u"LNG_136", u"frmGeneral", u"N71", K::Caption, -1, u"Пояс"},
        {u"LNG_137", u"frmGeneral", u"N62", K::Caption, -1, u"Правильная"},
        {u"LNG_138", u"frmGeneral", u"N64", K::Caption, -1, u"Правильный"},
        {u"LNG_138", u"frmGeneral", u"N66", K::Caption, -1, u"Правильный"},
        {u"LNG_140", u"frmGeneral", u"RzLabel66", K::Hint, -1,
         u"При вычислениях взята плотность стали - 7,85"},
        {u"LNG_140", u"frmGeneral", u"RzLabel60", K::Hint, -1,
         u"При вычислениях взята плотность стали - 7,85"},
        {u"LNG_141", u"frmGeneral", u"N56", K::Caption, -1, u"Призма"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn15", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn36", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn34", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn32", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn30", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn28", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn25", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn23", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn21", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn19", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn17", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_143", u"frmGeneral", u"N43", K::Caption, -1, u"Произвольный"},
        {u"LNG_143", u"frmGeneral", u"N45", K::Caption, -1, u"Произвольный"},
        {u"LNG_144", u"frmGeneral", u"RadioGroup3", K::Caption, -1, u"Профиль"},
        {u"LNG_145", u"frmGeneral", u"gbProfnastil", K::Caption, -1, u"Профнастил"},
        {u"LNG_146", u"frmGeneral", u"RzLabel66", K::Caption, -1, u"Прямоугольная труба"},
        {u"LNG_147", u"frmGeneral", u"N44", K::Caption, -1, u"Прямоугольный"},
        {u"LNG_148", u"frmGeneral", u"RadioGroup4", K::Item, 0, u"Равнополочный"},
        {u"LNG_148", u"frmGeneral", u"N20", K::Caption, -1, u"Равнополочный"},
        {u"LNG_152", u"frmGeneral", u"N7", K::Caption, -1,
         u"Расчёт номинального диаметра резьбы хвостовика крюка"},
        {u"LNG_167", u"frmGeneral", u"N1", K::Caption, -1, u"Расчёты"},
        {u"LNG_850", u"frmGeneral", u"miOrderList", K::Caption, -1, u"Список позиций"},
        {u"LNG_167", u"frmGeneral", u"N12", K::Caption, -1, u"Расчёты"},
        {u"LNG_168", u"frmGeneral", u"N9", K::Caption, -1,
         u"Расчёты различных данных объёмных фигур"},
        {u"LNG_169", u"frmGeneral", u"N8", K::Caption, -1,
         u"Расчёты различных данных различного раскроя"},
        {u"LNG_171", u"frmGeneral", u"gbRels", K::Caption, -1, u"Рельс"},
        {u"LNG_171", u"frmGeneral", u"N18", K::Caption, -1, u"Рельс"},
        {u"LNG_172", u"frmGeneral", u"N47", K::Caption, -1, u"Ромб"},
        {u"LNG_173", u"frmGeneral", u"N50", K::Caption, -1, u"Сегмент"},
        {u"LNG_173", u"frmGeneral", u"N70", K::Caption, -1, u"Сегмент"},
        {u"LNG_174", u"frmGeneral", u"N42", K::Caption, -1, u"Сектор"},
        {u"LNG_174", u"frmGeneral", u"N48", K::Caption, -1, u"Сектор"},
        {u"LNG_174", u"frmGeneral", u"N69", K::Caption, -1, u"Сектор"},
        {u"LNG_175", u"frmGeneral", u"N51", K::Caption, -1, u"Сектор кольцевой"},
        {u"LNG_176", u"frmGeneral", u"N72", K::Caption, -1, u"Соотношения едениц давления"},
        {u"LNG_177", u"frmGeneral", u"N13", K::Caption, -1, u"Сортамент"},
        {u"LNG_179", u"frmGeneral", u"N3", K::Caption, -1, u"Справка"},
        {u"LNG_180", u"frmGeneral", u"", K::Title, -1, u"Tolvex версия 6.5"},
        {u"LNG_182", u"frmGeneral", u"N31", K::Caption, -1, u"Сталь и её сплавы"},
        {u"LNG_183", u"frmGeneral", u"RzLabel45", K::Caption, -1, u"Сторона а:"},
        {u"LNG_184", u"frmGeneral", u"RzLabel46", K::Caption, -1, u"Сторона b:"},
        {u"LNG_186", u"frmGeneral", u"RzLabel10", K::Caption, -1, u"Тип рельса:"},
        {u"LNG_187", u"frmGeneral", u"RadioGroup4", K::Caption, -1, u"Тип уголка"},
        {u"LNG_187", u"frmGeneral", u"RzLabel33", K::Caption, -1, u"Тип уголка:"},
        {u"LNG_189", u"frmGeneral", u"RzLabel16", K::Caption, -1, u"Толщина основания листа S:"},
        {u"LNG_190", u"frmGeneral", u"RzLabel70", K::Caption, -1, u"Толщина стенки трубы, мм"},
        {u"LNG_191", u"frmGeneral", u"RzLabel63", K::Caption, -1, u"Толщина стенки, мм"},
        {u"LNG_192", u"frmGeneral", u"RzLabel34", K::Caption, -1, u"Толщина стенки:"},
        {u"LNG_192", u"frmGeneral", u"RzLabel39", K::Caption, -1, u"Толщина стенки:"},
        {u"LNG_194", u"frmGeneral", u"N61", K::Caption, -1, u"Тор"},
        {u"LNG_195", u"frmGeneral", u"N41", K::Caption, -1, u"Трапеция"},
        {u"LNG_196", u"frmGeneral", u"N39", K::Caption, -1, u"Треугольник"},
        {u"LNG_197", u"frmGeneral", u"gbTruba", K::Caption, -1, u"Труба"},
        {u"LNG_198", u"frmGeneral", u"gbTrubaKvadrat", K::Caption, -1, u"Труба квадратная"},
        {u"LNG_199", u"frmGeneral", u"gbTrubaPryamugol", K::Caption, -1, u"Труба прямоугольная"},
        {u"LNG_203", u"frmGeneral", u"gbUgolok", K::Caption, -1, u"Уголок"},
        {u"LNG_203", u"frmGeneral", u"N19", K::Caption, -1, u"Уголок"},
        {u"LNG_204", u"frmGeneral", u"N63", K::Caption, -1, u"Усеченная"},
        {u"LNG_205", u"frmGeneral", u"N65", K::Caption, -1, u"Усеченный"},
        {u"LNG_205", u"frmGeneral", u"N67", K::Caption, -1, u"Усеченный"},
        {u"LNG_206", u"frmGeneral", u"N11", K::Caption, -1, u"Характеристики"},
        {u"LNG_731", u"frmGeneral", u"btnProfDvutavr", K::Caption, -1, u"Характеристики"},
        {u"LNG_731", u"frmGeneral", u"btnProfShveler", K::Caption, -1, u"Характеристики"},
        {u"LNG_731", u"frmGeneral", u"btnProfRels", K::Caption, -1, u"Характеристики"},
        {u"LNG_731", u"frmGeneral", u"btnProfUgolok", K::Caption, -1, u"Характеристики"},
        {u"LNG_701", u"frmGeneral", u"btnProfDvutavr", K::Hint, -1,
         u"Таблица характеристик сечения по стандарту"},
        {u"LNG_701", u"frmGeneral", u"btnProfShveler", K::Hint, -1,
         u"Таблица характеристик сечения по стандарту"},
        {u"LNG_701", u"frmGeneral", u"btnProfRels", K::Hint, -1,
         u"Таблица характеристик сечения по стандарту"},
        {u"LNG_701", u"frmGeneral", u"btnProfUgolok", K::Hint, -1,
         u"Таблица характеристик сечения по стандарту"},
        {u"LNG_207", u"frmGeneral", u"N58", K::Caption, -1, u"Цилиндр"},
        {u"LNG_208", u"frmGeneral", u"N40", K::Caption, -1, u"Четырёхугольник"},
        {u"LNG_210", u"frmGeneral", u"N60", K::Caption, -1, u"Шар"},
        {u"LNG_210", u"frmGeneral", u"N68", K::Caption, -1, u"Шар"},
        {u"LNG_211", u"frmGeneral", u"gbShveler", K::Caption, -1, u"Швеллер"},
        {u"LNG_211", u"frmGeneral", u"N17", K::Caption, -1, u"Швеллер"},
        {u"LNG_212", u"frmGeneral", u"gbShestigran", K::Caption, -1, u"Шестигранник"},
        {u"LNG_215", u"frmGeneral", u"RzLabel30", K::Caption, -1, u"шт."},
        {u"LNG_217", u"frmGeneral", u"N30", K::Caption, -1, u"Электротехника"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn2", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn4", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn6", K::Caption, -1, u"Эскиз"},
        {u"LNG_219", u"frmGeneral", u"N76", K::Caption, -1, u"Язык"},
        {u"LNG_220", u"frmGeneral", u"RzLabel29", K::Caption, -1, u"Количество:"},
        {u"LNG_221", u"frmGeneral", u"N26", K::Caption, -1, u"Rotavik - Электродвигатели"},
        {u"LNG_427", u"frmGeneral", u"RzLabel14", K::Caption, -1, u"Количество кв.м."},
        {u"LNG_427", u"frmGeneral", u"RzLabel19", K::Caption, -1, u"Количество кв.м."},
        // frmGeneral: the program's own texts, keyed beyond the original key list
        {u"LNG_80", u"frmGeneral", u"RzLabel80", K::Caption, -1, u"Прокат круглый"},
        {u"LNG_800", u"frmGeneral", u"RzLabel79", K::Caption, -1, u"Квдратный прокат или лист"},
        {u"LNG_87", u"frmGeneral", u"RzLabel76", K::Caption, -1, u"Метизы"},
        {u"LNG_801", u"frmGeneral", u"RzLabel81", K::Caption, -1, u"Двутавровая балка"},
        {u"LNG_211", u"frmGeneral", u"RzLabel6", K::Caption, -1, u"Швеллер"},
        {u"LNG_171", u"frmGeneral", u"RzLabel67", K::Caption, -1, u"Рельс"},
        {u"LNG_212", u"frmGeneral", u"RzLabel75", K::Caption, -1, u"Шестигранник"},
        {u"LNG_9", u"frmGeneral", u"RzLabel61", K::Caption, -1, u"Арматура"},
        {u"LNG_83", u"frmGeneral", u"RzLabel74", K::Caption, -1, u"Лист рифленный"},
        {u"LNG_145", u"frmGeneral", u"RzLabel73", K::Caption, -1, u"Профнастил"},
        {u"LNG_197", u"frmGeneral", u"RzLabel78", K::Caption, -1, u"Труба"},
        {u"LNG_203", u"frmGeneral", u"RzLabel77", K::Caption, -1, u"Уголок"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn58", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn55", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn46", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn62", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn8", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn9", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn44", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn5", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn38", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn11", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn52", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn48", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn3", K::Caption, -1, u"Печать результатов"},
        {u"LNG_802", u"frmGeneral", u"RzBitBtn1", K::Caption, -1, u"Печать результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn57", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn54", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn71", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn61", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn60", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn67", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn70", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn66", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn69", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn68", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn51", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn50", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn64", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_803", u"frmGeneral", u"RzBitBtn65", K::Hint, -1,
         u"Предварительный просмотр результатов"},
        {u"LNG_804", u"frmGeneral", u"RzBitBtn61", K::Caption, -1, u"Предпросмотр"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn63", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn7", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn10", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn49", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn39", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn59", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn56", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn47", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn45", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn12", K::Caption, -1, u"Эскиз"},
        {u"LNG_218", u"frmGeneral", u"RzBitBtn53", K::Caption, -1, u"Эскиз"},
        {u"LNG_805", u"frmGeneral", u"rgTrubaDiametr", K::Caption, -1,
         u"Укажите необходимый диаметр"},
        {u"LNG_806", u"frmGeneral", u"rgTrubaDiametr", K::Item, 0, u"Внешний"},
        {u"LNG_807", u"frmGeneral", u"rgTrubaDiametr", K::Item, 1, u"Внутренний"},
        {u"LNG_808", u"frmGeneral", u"cbTrubaSquare", K::Caption, -1,
         u"Добавить в отчет площадь трубы"},
        {u"LNG_809", u"frmGeneral", u"cbTrubaSquare", K::Hint, -1,
         u"Включает в себя площадь торцов, наружнюю и внутреннюю поверхность трубы"},
        {u"LNG_817", u"frmGeneral", u"lblAdvertising", K::Caption, -1,
         u"Здесь может быть Ваша реклама"},
        {u"LNG_818", u"frmGeneral", u"RzBitBtn73", K::Hint, -1, u"Закрыть рекламный блок"},
        {u"LNG_819", u"frmGeneral", u"RzLabel84", K::Caption, -1, u"Для служебных записей"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn40", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_39", u"frmGeneral", u"RzBitBtn42", K::Hint, -1,
         u"Вычисление количества по общему весу"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn41", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_142", u"frmGeneral", u"RzBitBtn43", K::Hint, -1, u"Произвести расчет общего веса"},
        {u"LNG_810", u"frmGeneral", u"N23", K::Caption, -1, u"Cоотношения едениц длины"},
        {u"LNG_811", u"frmGeneral", u"N24", K::Caption, -1, u"Соотношения едениц массы"},
        {u"LNG_812", u"frmGeneral", u"N25", K::Caption, -1, u"Соотношения едениц площади"},
        {u"LNG_813", u"frmGeneral", u"N27", K::Caption, -1, u"Пластические массы (пластмассы)"},
        {u"LNG_814", u"frmGeneral", u"N32", K::Caption, -1, u"Расчеты валов"},
        {u"LNG_94", u"frmGeneral", u"trayN6", K::Caption, -1, u"Об авторе"},
        {u"LNG_13", u"frmGeneral", u"trayN28", K::Caption, -1, u"Информация"},
        {u"LNG_65", u"frmGeneral", u"trayN37", K::Caption, -1, u"Еденицы международной системы СИ"},
        {u"LNG_176", u"frmGeneral", u"trayN72", K::Caption, -1, u"Соотношения едениц давления"},
        {u"LNG_815", u"frmGeneral", u"trayN23", K::Caption, -1,
         u"Cоотношения едениц длины, площади"},
        {u"LNG_811", u"frmGeneral", u"trayN24", K::Caption, -1, u"Соотношения едениц массы"},
        {u"LNG_812", u"frmGeneral", u"trayN25", K::Caption, -1, u"Соотношения едениц площади"},
        {u"LNG_813", u"frmGeneral", u"trayN27", K::Caption, -1, u"Пластические массы (пластмассы)"},
        {u"LNG_167", u"frmGeneral", u"trayN1", K::Caption, -1, u"Расчеты"},
        {u"LNG_169", u"frmGeneral", u"trayN8", K::Caption, -1,
         u"Расчёты различных данных различного раскроя"},
        {u"LNG_96", u"frmGeneral", u"trayN52", K::Caption, -1, u"Общее меню"},
        {u"LNG_196", u"frmGeneral", u"trayN39", K::Caption, -1, u"Треугольник"},
        {u"LNG_143", u"frmGeneral", u"trayN43", K::Caption, -1, u"Произвольный"},
        {u"LNG_147", u"frmGeneral", u"trayN44", K::Caption, -1, u"Прямоугольный"},
        {u"LNG_208", u"frmGeneral", u"trayN40", K::Caption, -1, u"Четырехугольник"},
        {u"LNG_143", u"frmGeneral", u"trayN45", K::Caption, -1, u"Произвольный"},
        {u"LNG_105", u"frmGeneral", u"trayN46", K::Caption, -1, u"Параллелограмм"},
        {u"LNG_172", u"frmGeneral", u"trayN47", K::Caption, -1, u"Ромб"},
        {u"LNG_195", u"frmGeneral", u"trayN41", K::Caption, -1, u"Трапеция"},
        {u"LNG_174", u"frmGeneral", u"trayN42", K::Caption, -1, u"Сектор"},
        {u"LNG_174", u"frmGeneral", u"trayN48", K::Caption, -1, u"Сектор"},
        {u"LNG_77", u"frmGeneral", u"trayN49", K::Caption, -1, u"Кольцо"},
        {u"LNG_173", u"frmGeneral", u"trayN50", K::Caption, -1, u"Сегмент"},
        {u"LNG_175", u"frmGeneral", u"trayN51", K::Caption, -1, u"Сектор кольцевой"},
        {u"LNG_168", u"frmGeneral", u"trayN9", K::Caption, -1,
         u"Расчёты различных данных объёмных фигур"},
        {u"LNG_96", u"frmGeneral", u"trayN54", K::Caption, -1, u"Общее меню"},
        {u"LNG_141", u"frmGeneral", u"trayN56", K::Caption, -1, u"Призма"},
        {u"LNG_111", u"frmGeneral", u"trayN57", K::Caption, -1, u"Пирамида"},
        {u"LNG_137", u"frmGeneral", u"trayN62", K::Caption, -1, u"Правильная"},
        {u"LNG_204", u"frmGeneral", u"trayN63", K::Caption, -1, u"Усеченная"},
        {u"LNG_207", u"frmGeneral", u"trayN58", K::Caption, -1, u"Цилиндр"},
        {u"LNG_138", u"frmGeneral", u"trayN64", K::Caption, -1, u"Правильный"},
        {u"LNG_205", u"frmGeneral", u"trayN65", K::Caption, -1, u"Усеченный"},
        {u"LNG_78", u"frmGeneral", u"trayN59", K::Caption, -1, u"Конус"},
        {u"LNG_138", u"frmGeneral", u"trayN66", K::Caption, -1, u"Правильный"},
        {u"LNG_205", u"frmGeneral", u"trayN67", K::Caption, -1, u"Усеченный"},
        {u"LNG_210", u"frmGeneral", u"trayN60", K::Caption, -1, u"Шар"},
        {u"LNG_210", u"frmGeneral", u"trayN68", K::Caption, -1, u"Шар"},
        {u"LNG_174", u"frmGeneral", u"trayN69", K::Caption, -1, u"Сектор"},
        {u"LNG_173", u"frmGeneral", u"trayN70", K::Caption, -1, u"Сегмент"},
        {u"LNG_136", u"frmGeneral", u"trayN71", K::Caption, -1, u"Пояс"},
        {u"LNG_194", u"frmGeneral", u"trayN61", K::Caption, -1, u"Тор"},
        {u"LNG_152", u"frmGeneral", u"trayN7", K::Caption, -1,
         u"Расчёт номинального диаметра резьбы хвостовика крюка"},
        {u"LNG_816", u"frmGeneral", u"trayN32", K::Caption, -1, u"Расчет валов"},
        {u"LNG_850", u"frmGeneral", u"traymiOrderList", K::Caption, -1, u"Список позиций"},
        {u"LNG_206", u"frmGeneral", u"trayN11", K::Caption, -1, u"Характеристики"},
        {u"LNG_42", u"frmGeneral", u"trayN16", K::Caption, -1, u"Двутавр"},
        {u"LNG_211", u"frmGeneral", u"trayN17", K::Caption, -1, u"Швеллер"},
        {u"LNG_171", u"frmGeneral", u"trayN18", K::Caption, -1, u"Рельс"},
        {u"LNG_203", u"frmGeneral", u"trayN19", K::Caption, -1, u"Уголок"},
        {u"LNG_148", u"frmGeneral", u"trayN20", K::Caption, -1, u"Равнополочный"},
        {u"LNG_92", u"frmGeneral", u"trayN21", K::Caption, -1, u"Неравнополочный"},
        {u"LNG_73", u"frmGeneral", u"trayN10", K::Caption, -1, u"Канаты стальные"},
        {u"LNG_167", u"frmGeneral", u"trayN12", K::Caption, -1, u"Расчёты"},
        {u"LNG_177", u"frmGeneral", u"trayN13", K::Caption, -1, u"Сортамент"},
        {u"LNG_64", u"frmGeneral", u"trayN29", K::Caption, -1, u"Дополнительные модули"},
        {u"LNG_217", u"frmGeneral", u"trayN30", K::Caption, -1, u"Электротехника"},
        {u"LNG_182", u"frmGeneral", u"trayN31", K::Caption, -1, u"Сталь и её сплавы"},
        {u"LNG_8", u"frmGeneral", u"trayN4", K::Caption, -1, u"Алюминий и Медь"},
        {u"LNG_221", u"frmGeneral", u"trayN26", K::Caption, -1, u"Rotavik - Электродвигатели"},
        {u"LNG_38", u"frmGeneral", u"trayN75", K::Caption, -1, u"Выход"},
        // frmGeneral: the texts the window had without a key
        {u"LNG_1200", u"frmGeneral", u"ComboBox18", K::Item, 0, u"Ромбическое рифление 2,5"},
        {u"LNG_1201", u"frmGeneral", u"ComboBox18", K::Item, 1, u"Ромбическое рифление 3,0"},
        {u"LNG_1202", u"frmGeneral", u"ComboBox18", K::Item, 2, u"Ромбическое рифление 4,0"},
        {u"LNG_1203", u"frmGeneral", u"ComboBox18", K::Item, 3, u"Ромбическое рифление 5,0"},
        {u"LNG_1204", u"frmGeneral", u"ComboBox18", K::Item, 4, u"Ромбическое рифление 6,0"},
        {u"LNG_1205", u"frmGeneral", u"ComboBox18", K::Item, 5, u"Ромбическое рифление 8,0"},
        {u"LNG_1206", u"frmGeneral", u"ComboBox18", K::Item, 6, u"Ромбическое рифление 10,0"},
        {u"LNG_1207", u"frmGeneral", u"ComboBox18", K::Item, 7, u"Ромбическое рифление 12,0"},
        {u"LNG_1208", u"frmGeneral", u"ComboBox18", K::Item, 8, u"Чечевичное рифление 2,5"},
        {u"LNG_1209", u"frmGeneral", u"ComboBox18", K::Item, 9, u"Чечевичное рифление 3,0"},
        {u"LNG_1210", u"frmGeneral", u"ComboBox18", K::Item, 10, u"Чечевичное рифление 4,0"},
        {u"LNG_1211", u"frmGeneral", u"ComboBox18", K::Item, 11, u"Чечевичное рифление 5,0"},
        {u"LNG_1212", u"frmGeneral", u"ComboBox18", K::Item, 12, u"Чечевичное рифление 6,0"},
        {u"LNG_1213", u"frmGeneral", u"ComboBox18", K::Item, 13, u"Чечевичное рифление 8,0"},
        {u"LNG_1214", u"frmGeneral", u"ComboBox18", K::Item, 14, u"Чечевичное рифление 10,0"},
        {u"LNG_1215", u"frmGeneral", u"ComboBox18", K::Item, 15, u"Чечевичное рифление 12,0"},
        {u"LNG_1216", u"frmGeneral", u"ComboBox11", K::Item, 0, u"25 х 16"},
        {u"LNG_1217", u"frmGeneral", u"ComboBox11", K::Item, 1, u"32 х 20"},
        {u"LNG_1218", u"frmGeneral", u"ComboBox11", K::Item, 2, u"40 х 25"},
        {u"LNG_1219", u"frmGeneral", u"ComboBox11", K::Item, 3, u"45 х 28"},
        {u"LNG_1220", u"frmGeneral", u"ComboBox11", K::Item, 4, u"50 х 32"},
        {u"LNG_1221", u"frmGeneral", u"ComboBox11", K::Item, 5, u"56 х 36"},
        {u"LNG_1222", u"frmGeneral", u"ComboBox11", K::Item, 6, u"63 х 40"},
        {u"LNG_1223", u"frmGeneral", u"ComboBox11", K::Item, 7, u"70 х 45"},
        {u"LNG_1224", u"frmGeneral", u"ComboBox11", K::Item, 8, u"75 х 50"},
        {u"LNG_1225", u"frmGeneral", u"ComboBox11", K::Item, 9, u"80 х 50"},
        {u"LNG_1226", u"frmGeneral", u"ComboBox11", K::Item, 10, u"90 х 56"},
        {u"LNG_1227", u"frmGeneral", u"ComboBox11", K::Item, 11, u"100 х 63"},
        {u"LNG_1228", u"frmGeneral", u"ComboBox11", K::Item, 12, u"110 х 70"},
        {u"LNG_1229", u"frmGeneral", u"ComboBox11", K::Item, 13, u"125 х 80"},
        {u"LNG_1230", u"frmGeneral", u"ComboBox11", K::Item, 14, u"140 х 90"},
        {u"LNG_1231", u"frmGeneral", u"ComboBox11", K::Item, 15, u"160 х 100"},
        {u"LNG_1232", u"frmGeneral", u"ComboBox11", K::Item, 16, u"180 х 110"},
        {u"LNG_1233", u"frmGeneral", u"ComboBox11", K::Item, 17, u"200 х 125"},
        {u"LNG_1234", u"frmGeneral", u"ComboBox11", K::Item, 18, u"250 х 160"},
        // Form26: pressure units, 15 targets
        {u"LNG_820", u"Form26", u"", K::Title, -1, u"Соотношение единиц давления"},
        {u"LNG_153", u"Form26", u"RzBitBtn1", K::Hint, -1, u"Расчет по bar"},
        {u"LNG_154", u"Form26", u"RzBitBtn12", K::Hint, -1, u"Расчет по psi"},
        {u"LNG_155", u"Form26", u"RzBitBtn6", K::Hint, -1, u"Расчет по кгс/мм2"},
        {u"LNG_156", u"Form26", u"RzBitBtn7", K::Hint, -1, u"Расчет по кгс/см2"},
        {u"LNG_157", u"Form26", u"RzBitBtn4", K::Hint, -1, u"Расчет по кПа"},
        {u"LNG_158", u"Form26", u"RzBitBtn10", K::Hint, -1, u"Расчет по м вод.ст."},
        {u"LNG_159", u"Form26", u"RzBitBtn2", K::Hint, -1, u"Расчет по mbar"},
        {u"LNG_160", u"Form26", u"RzBitBtn11", K::Hint, -1, u"Расчет по мм вод.ст."},
        {u"LNG_161", u"Form26", u"RzBitBtn9", K::Hint, -1, u"Расчет по мм рт.ст."},
        {u"LNG_162", u"Form26", u"RzBitBtn5", K::Hint, -1, u"Расчет по МПа"},
        {u"LNG_163", u"Form26", u"RzBitBtn3", K::Hint, -1, u"Расчет по Па"},
        {u"LNG_164", u"Form26", u"RzBitBtn8", K::Hint, -1, u"Расчет по физ.атм."},
        {u"LNG_172", u"Form26", u"RzRadioGroup2", K::Caption, -1, u"Калькулятор"},
        {u"LNG_178", u"Form26", u"RzRadioGroup1", K::Caption, -1, u"Соотношения величин"},
        // The pressure units in list order.
        {u"LNG_1600", u"Form26", u"RzRadioGroup1", K::Item, 0, u"bar"},
        {u"LNG_1601", u"Form26", u"RzRadioGroup1", K::Item, 1, u"mbar"},
        {u"LNG_1602", u"Form26", u"RzRadioGroup1", K::Item, 2, u"Па"},
        {u"LNG_1603", u"Form26", u"RzRadioGroup1", K::Item, 3, u"кПа"},
        {u"LNG_1604", u"Form26", u"RzRadioGroup1", K::Item, 4, u"МПа"},
        {u"LNG_1605", u"Form26", u"RzRadioGroup1", K::Item, 5, u"кгс/мм2"},
        {u"LNG_1606", u"Form26", u"RzRadioGroup1", K::Item, 6, u"кгс/см2"},
        {u"LNG_1607", u"Form26", u"RzRadioGroup1", K::Item, 7, u"физ. атм."},
        {u"LNG_1608", u"Form26", u"RzRadioGroup1", K::Item, 8, u"мм рт.ст."},
        {u"LNG_1609", u"Form26", u"RzRadioGroup1", K::Item, 9, u"м вод.ст."},
        {u"LNG_1610", u"Form26", u"RzRadioGroup1", K::Item, 10, u"мм вод.ст."},
        {u"LNG_1611", u"Form26", u"RzRadioGroup1", K::Item, 11, u"psi"},
        // Form6: flat blanks, 127 targets
        {u"LNG_3", u"Form6", u"RzLabel2", K::Caption, -1, u"* Размеры указывать в миллиметрах"},
        {u"LNG_5", u"Form6", u"RzLabel3", K::Caption, -1,
         u"** Для подсчёта веса указывать материал"},
        {u"LNG_26", u"Form6", u"Label101", K::Caption, -1, u"Диаметр, d:"},
        {u"LNG_27", u"Form6", u"RzRadioGroup1", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_27", u"Form6", u"RzRadioGroup2", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_27", u"Form6", u"RzRadioGroup3", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_27", u"Form6", u"RzRadioGroup4", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_27", u"Form6", u"RzRadioGroup5", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_27", u"Form6", u"RzRadioGroup6", K::Caption, -1, u"Выбор параметров"},
        {u"LNG_36", u"Form6", u"Label2", K::Caption, -1, u"Высота, h:"},
        {u"LNG_36", u"Form6", u"Label25", K::Caption, -1, u"Высота, h:"},
        {u"LNG_36", u"Form6", u"Label36", K::Caption, -1, u"Высота, h:"},
        {u"LNG_36", u"Form6", u"Label52", K::Caption, -1, u"Высота, h:"},
        {u"LNG_36", u"Form6", u"Label74", K::Caption, -1, u"Высота, h:"},
        {u"LNG_36", u"Form6", u"Label69", K::Caption, -1, u"Высота, h:"},
        {u"LNG_38", u"Form6", u"RzBitBtn3", K::Caption, -1, u"Выход"},
        {u"LNG_41", u"Form6", u"RzBitBtn1", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn4", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn6", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn8", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn10", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn12", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn14", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn16", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn18", K::Caption, -1, u"Вычислить"},
        {u"LNG_41", u"Form6", u"RzBitBtn20", K::Caption, -1, u"Вычислить"},
        {u"LNG_43", u"Form6", u"Label29", K::Caption, -1, u"Диагональ, d1:"},
        {u"LNG_43", u"Form6", u"Label46", K::Caption, -1, u"Диагональ, d1:"},
        {u"LNG_43", u"Form6", u"Label62", K::Caption, -1, u"Диагональ, d1:"},
        {u"LNG_52", u"Form6", u"Label106", K::Caption, -1, u"Диаметр, D:"},
        {u"LNG_52", u"Form6", u"Label102", K::Caption, -1, u"Диаметр, D:"},
        {u"LNG_77", u"Form6", u"TabSheet3", K::Caption, -1, u"Кольцо"},
        {u"LNG_84", u"Form6", u"RzLabel1", K::Caption, -1, u"Материал"},
        {u"LNG_101", u"Form6", u"Label3", K::Caption, -1, u"Основание, a:"},
        {u"LNG_101", u"Form6", u"Label67", K::Caption, -1, u"Основание, а:"},
        {u"LNG_103", u"Form6", u"RzBitBtn2", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn5", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn7", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn9", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn11", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn13", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn15", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn17", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn19", K::Caption, -1, u"Очистить всё"},
        {u"LNG_103", u"Form6", u"RzBitBtn21", K::Caption, -1, u"Очистить всё"},
        {u"LNG_105", u"Form6", u"TabSheet5", K::Caption, -1, u"Параллелограмм"},
        {u"LNG_117", u"Form6", u"RzRadioGroup2", K::Item, 1, u"По гипотенузе и высоте"},
        {u"LNG_118", u"Form6", u"RzRadioGroup6", K::Item, 1, u"По двум диаметрам"},
        {u"LNG_119", u"Form6", u"RzRadioGroup2", K::Item, 0, u"По двум катетам"},
        {u"LNG_120", u"Form6", u"RzRadioGroup5", K::Item, 0, u"По двум основаниям и высоте"},
        {u"LNG_121", u"Form6", u"RzRadioGroup6", K::Item, 0, u"По двум радиусам"},
        {u"LNG_122", u"Form6", u"RzRadioGroup1", K::Item, 1, u"По двум сторонам и углу между ними"},
        {u"LNG_123", u"Form6", u"RzRadioGroup4", K::Item, 2, u"По диагоналям"},
        {u"LNG_124", u"Form6", u"RzRadioGroup3", K::Item, 2, u"По диагоналям и углу"},
        {u"LNG_125", u"Form6", u"RzRadioGroup6", K::Item, 2, u"По диаметру и ширине кольца"},
        {u"LNG_126", u"Form6", u"RzRadioGroup3", K::Item, 0, u"По основанию и высоте"},
        {u"LNG_127", u"Form6", u"RzRadioGroup1", K::Item, 0, u"По основанию и высоте треугольника"},
        {u"LNG_128", u"Form6", u"RzRadioGroup5", K::Item, 1, u"По средней линии и высоте"},
        {u"LNG_129", u"Form6", u"RzRadioGroup4", K::Item, 1, u"По стороне и углу"},
        {u"LNG_130", u"Form6", u"RzRadioGroup3", K::Item, 1, u"По сторонам и углу"},
        {u"LNG_131", u"Form6", u"RzRadioGroup4", K::Item, 0, u"По стороне и высоте"},
        {u"LNG_132", u"Form6", u"RzRadioGroup1", K::Item, 2, u"По трем сторонам"},
        {u"LNG_134", u"Form6", u"", K::Title, -1, u"Подсчёт площади и массы раскроя"},
        {u"LNG_143", u"Form6", u"TabSheet18", K::Caption, -1, u"Произвольный"},
        {u"LNG_143", u"Form6", u"TabSheet1", K::Caption, -1, u"Произвольный"},
        {u"LNG_147", u"Form6", u"TabSheet19", K::Caption, -1, u"Прямоугольный"},
        {u"LNG_172", u"Form6", u"TabSheet6", K::Caption, -1, u"Ромб"},
        {u"LNG_173", u"Form6", u"TabSheet7", K::Caption, -1, u"Сегмент"},
        {u"LNG_174", u"Form6", u"TabSheet17", K::Caption, -1, u"Сектор "},
        {u"LNG_174", u"Form6", u"TabSheet2", K::Caption, -1, u"Сектор"},
        {u"LNG_175", u"Form6", u"TabSheet8", K::Caption, -1, u"Сектор кольцевой"},
        {u"LNG_181", u"Form6", u"Label73", K::Caption, -1, u"Ср.линия, l:"},
        {u"LNG_183", u"Form6", u"Label12", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label7", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label24", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label19", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label40", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label35", K::Caption, -1, u"Сторона, а:"},
        {u"LNG_183", u"Form6", u"Label58", K::Caption, -1, u"Сторона , а:"},
        {u"LNG_183", u"Form6", u"Label53", K::Caption, -1, u"Сторона , а:"},
        {u"LNG_184", u"Form6", u"Label13", K::Caption, -1, u"Сторона, b:"},
        {u"LNG_184", u"Form6", u"Label8", K::Caption, -1, u"Сторона, b:"},
        {u"LNG_184", u"Form6", u"Label20", K::Caption, -1, u"Сторона, b:"},
        {u"LNG_184", u"Form6", u"Label41", K::Caption, -1, u"Сторона, b:"},
        {u"LNG_188", u"Form6", u"Label17", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label18", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label4", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label26", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label21", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label32", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label49", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label43", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label38", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label64", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label57", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label54", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label75", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label70", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label82", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label108", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label103", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label98", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label87", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_188", u"Form6", u"Label93", K::Caption, -1, u"Толщина металла:"},
        {u"LNG_195", u"Form6", u"TabSheet16", K::Caption, -1, u"Трапеция"},
        {u"LNG_196", u"Form6", u"TabSheet14", K::Caption, -1, u"Треугольник"},
        {u"LNG_200", u"Form6", u"Label48", K::Caption, -1, u"Угол:"},
        {u"LNG_200", u"Form6", u"Label42", K::Caption, -1, u"Угол:"},
        {u"LNG_200", u"Form6", u"Label59", K::Caption, -1, u"Угол:"},
        {u"LNG_200", u"Form6", u"Label81", K::Caption, -1, u"Угол:"},
        {u"LNG_200", u"Form6", u"Label86", K::Caption, -1, u"Угол:"},
        {u"LNG_200", u"Form6", u"Label92", K::Caption, -1, u"Угол:"},
        {u"LNG_201", u"Form6", u"Label9", K::Caption, -1, u"Угол (град):"},
        {u"LNG_202", u"Form6", u"Label31", K::Caption, -1, u"Угол м/ду ними:"},
        {u"LNG_208", u"Form6", u"TabSheet15", K::Caption, -1, u"Четырёхугольник"},
        {u"LNG_213", u"Form6", u"Label107", K::Caption, -1, u"Ширина, S:"},
        {u"LNG_222", u"Form6", u"Label14", K::Caption, -1, u"Сторона, с:"},
        {u"LNG_223", u"Form6", u"Label30", K::Caption, -1, u"Диагональ, d2:"},
        {u"LNG_223", u"Form6", u"Label47", K::Caption, -1, u"Диагональ, d2:"},
        {u"LNG_223", u"Form6", u"Label63", K::Caption, -1, u"Диагональ, d2:"},
        {u"LNG_224", u"Form6", u"Label68", K::Caption, -1, u"Основание, b:"},
        {u"LNG_225", u"Form6", u"Label80", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_225", u"Form6", u"Label97", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_225", u"Form6", u"Label85", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_225", u"Form6", u"Label91", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_227", u"Form6", u"Label96", K::Caption, -1, u"Радиус, r:"},
        {u"LNG_227", u"Form6", u"Label90", K::Caption, -1, u"Радиус, r:"},
        // frmVolume: solids, 47 targets
        {u"LNG_2", u"frmVolume", u"RzLabel2", K::Caption, -1,
         u"* Все размеры указываются в миллиметрах"},
        {u"LNG_4", u"frmVolume", u"RzLabel3", K::Caption, -1,
         u"** Для подсчёта веса необходимо указать материал"},
        {u"LNG_14", u"frmVolume", u"Label5", K::Caption, -1, u"Вес тела составляет, кг:"},
        {u"LNG_29", u"frmVolume", u"Label14", K::Caption, -1, u"Высота боковой грани, а:"},
        {u"LNG_30", u"frmVolume", u"Label19", K::Caption, -1, u"Высота боковой грани:"},
        {u"LNG_31", u"frmVolume", u"Label29", K::Caption, -1, u"Высота конуса:"},
        {u"LNG_31", u"frmVolume", u"Label33", K::Caption, -1, u"Высота конуса:"},
        {u"LNG_32", u"frmVolume", u"Label16", K::Caption, -1, u"Высота пирамиды:"},
        {u"LNG_32", u"frmVolume", u"Label22", K::Caption, -1, u"Высота пирамиды:"},
        {u"LNG_33", u"frmVolume", u"Label44", K::Caption, -1, u"Высота пояса:"},
        {u"LNG_34", u"frmVolume", u"Label37", K::Caption, -1, u"Высота сектора:"},
        {u"LNG_34", u"frmVolume", u"Label40", K::Caption, -1, u"Высота сегмента:"},
        {u"LNG_35", u"frmVolume", u"Label24", K::Caption, -1, u"Высота цилиндра:"},
        {u"LNG_36", u"frmVolume", u"Label26", K::Caption, -1, u"Высота, h:"},
        {u"LNG_37", u"frmVolume", u"Label12", K::Caption, -1, u"Высота:"},
        {u"LNG_38", u"frmVolume", u"RzBitBtn3", K::Caption, -1, u"Выход"},
        {u"LNG_41", u"frmVolume", u"RzBitBtn1", K::Caption, -1, u"Вычислить"},
        {u"LNG_45", u"frmVolume", u"Label31", K::Caption, -1, u"Диаметр верхнего основания:"},
        {u"LNG_47", u"frmVolume", u"Label25", K::Caption, -1, u"Диаметр нижнего основания:"},
        {u"LNG_47", u"frmVolume", u"Label30", K::Caption, -1, u"Диаметр нижнего основания:"},
        {u"LNG_48", u"frmVolume", u"Label23", K::Caption, -1, u"Диаметр основания:"},
        {u"LNG_51", u"frmVolume", u"Label34", K::Caption, -1, u"Диаметр шара:"},
        {u"LNG_52", u"frmVolume", u"Label46", K::Caption, -1, u"Диаметр, D:"},
        {u"LNG_56", u"frmVolume", u"Label32", K::Caption, -1, u"Длина образующей конуса:"},
        {u"LNG_99", u"frmVolume", u"Label4", K::Caption, -1, u"Объём тела составляет, куб.м: "},
        {u"LNG_100", u"frmVolume", u"", K::Title, -1, u"Объёмные фигуры"},
        {u"LNG_103", u"frmVolume", u"RzBitBtn2", K::Caption, -1, u"Очистить всё"},
        {u"LNG_107", u"frmVolume", u"Label18", K::Caption, -1, u"Периметр верхнего основания:"},
        {u"LNG_108", u"frmVolume", u"Label17", K::Caption, -1, u"Периметр нижнего основания:"},
        {u"LNG_109", u"frmVolume", u"Label13", K::Caption, -1, u"Периметр основания:"},
        {u"LNG_110", u"frmVolume", u"Label10", K::Caption, -1, u"Периметр основания:"},
        {u"LNG_112", u"frmVolume", u"Label2", K::Caption, -1,
         u"Площадь боковой поверхности тела, кв.м: "},
        {u"LNG_113", u"frmVolume", u"Label21", K::Caption, -1, u"Площадь верхнего основания:"},
        {u"LNG_114", u"frmVolume", u"Label20", K::Caption, -1, u"Площадь нижнего основания:"},
        {u"LNG_115", u"frmVolume", u"Label11", K::Caption, -1, u"Площадь основания:"},
        {u"LNG_115", u"frmVolume", u"Label15", K::Caption, -1, u"Площадь основания:"},
        {u"LNG_116", u"frmVolume", u"Label3", K::Caption, -1,
         u"Площадь полной поверхности тела, кв.м: "},
        {u"LNG_150", u"frmVolume", u"Label28", K::Caption, -1, u"Радиус основания:"},
        {u"LNG_225", u"frmVolume", u"Label36", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_225", u"frmVolume", u"Label43", K::Caption, -1, u"Радиус, R:"},
        {u"LNG_225", u"frmVolume", u"Label39", K::Caption, -1, u"Радиус. R:"},
        {u"LNG_226", u"frmVolume", u"Label45", K::Caption, -1, u"Диаметр, d:"},
        {u"LNG_227", u"frmVolume", u"Label35", K::Caption, -1, u"Радиус, r:"},
        {u"LNG_227", u"frmVolume", u"Label38", K::Caption, -1, u"Радиус, r:"},
        {u"LNG_228", u"frmVolume", u"Label27", K::Caption, -1, u"Высота. H:"},
        {u"LNG_229", u"frmVolume", u"Label41", K::Caption, -1, u"Радиус, r1:"},
        {u"LNG_230", u"frmVolume", u"Label42", K::Caption, -1, u"Радиус, r2:"},
        // frmVolume: the texts the window had without a key
        {u"LNG_1270", u"frmVolume", u"RzBitBtn4", K::Hint, -1, u"Вычислить периметр призмы"},
        {u"LNG_1271", u"frmVolume", u"RzBitBtn5", K::Hint, -1, u"Вычислить площадь призмы"},
        {u"LNG_141", u"frmVolume", u"TabSheet1", K::Caption, -1, u"Призма"},
        {u"LNG_111", u"frmVolume", u"TabSheet2", K::Caption, -1, u"Пирамида"},
        {u"LNG_207", u"frmVolume", u"TabSheet3", K::Caption, -1, u"Цилиндр"},
        {u"LNG_78", u"frmVolume", u"TabSheet4", K::Caption, -1, u"Конус"},
        {u"LNG_210", u"frmVolume", u"TabSheet5", K::Caption, -1, u"Шар"},
        {u"LNG_194", u"frmVolume", u"TabSheet6", K::Caption, -1, u"Тор"},
        {u"LNG_137", u"frmVolume", u"TabSheet7", K::Caption, -1, u"Правильная"},
        {u"LNG_204", u"frmVolume", u"TabSheet8", K::Caption, -1, u"Усеченная"},
        {u"LNG_138", u"frmVolume", u"TabSheet9", K::Caption, -1, u"Правильный"},
        {u"LNG_205", u"frmVolume", u"TabSheet10", K::Caption, -1, u"Усеченный"},
        {u"LNG_138", u"frmVolume", u"TabSheet11", K::Caption, -1, u"Правильный"},
        {u"LNG_205", u"frmVolume", u"TabSheet12", K::Caption, -1, u"Усеченный"},
        {u"LNG_210", u"frmVolume", u"TabSheet13", K::Caption, -1, u"Шар"},
        {u"LNG_174", u"frmVolume", u"TabSheet14", K::Caption, -1, u"Сектор"},
        {u"LNG_173", u"frmVolume", u"TabSheet15", K::Caption, -1, u"Сегмент"},
        {u"LNG_136", u"frmVolume", u"TabSheet16", K::Caption, -1, u"Пояс"},
        {u"LNG_84", u"frmVolume", u"RzLabel1", K::Caption, -1, u"Материал"},
        // Form5: hook shank thread, 11 targets
        {u"LNG_28", u"Form5", u"RzLabel4", K::Caption, -1, u"Выбранный шаг резьбы, p мм."},
        {u"LNG_41", u"Form5", u"RzBitBtn1", K::Caption, -1, u"Вычислить"},
        {u"LNG_79", u"Form5", u"RzLabel3", K::Caption, -1, u"Коэффициент запаcа прочности, s"},
        {u"LNG_90", u"Form5", u"RzLabel1", K::Caption, -1, u"Нагрузка, Q кН"},
        {u"LNG_106", u"Form5", u"RzGroupBox1", K::Caption, -1, u"Параметры"},
        {u"LNG_139", u"Form5", u"RzLabel2", K::Caption, -1, u"Предел текучести стали крюка, МПа"},
        {u"LNG_165", u"Form5", u"RzLabel6", K::Caption, -1, u"Расчетный диаметр резьбы"},
        {u"LNG_166", u"Form5", u"RzLabel5", K::Caption, -1, u"Расчетный предел прочности стали"},
        {u"LNG_170", u"Form5", u"RzGroupBox2", K::Caption, -1, u"Результаты"},
        {u"LNG_231", u"Form5", u"RzBitBtn2", K::Caption, -1, u"Очистить"},
        {u"LNG_232", u"Form5", u"RzLabel7", K::Caption, -1, u"Номинальный диаметр резьбы"},
        // AboutBox: about box, 4 targets
        {u"LNG_821", u"AboutBox", u"Copyright", K::Caption, -1, u"Команда Tolvex"},
        {u"LNG_822", u"AboutBox", u"Label2", K::Caption, -1, u"Вопросы и предложения:"},
        {u"LNG_10", u"AboutBox", u"Label3", K::Caption, -1, u"Благодарность:"},
        {u"LNG_94", u"AboutBox", u"", K::Title, -1, u"Об авторе."},
        // frmMassUnits: mass units, 20 targets
        {u"LNG_500", u"frmMassUnits", u"RzRadioGroup2", K::Caption, -1, u"Калькулятор"},
        {u"LNG_501", u"frmMassUnits", u"", K::Title, -1, u"Соотношения едениц массы"},
        {u"LNG_503", u"frmMassUnits", u"RzRadioGroup1", K::Item, 0, u" Миллиграмм"},
        {u"LNG_504", u"frmMassUnits", u"RzRadioGroup1", K::Item, 1, u" Грамм"},
        {u"LNG_505", u"frmMassUnits", u"RzRadioGroup1", K::Item, 2, u" Килограмм"},
        {u"LNG_506", u"frmMassUnits", u"RzRadioGroup1", K::Item, 3, u" Центнер"},
        {u"LNG_507", u"frmMassUnits", u"RzRadioGroup1", K::Item, 4, u" Тонна"},
        {u"LNG_508", u"frmMassUnits", u"RzRadioGroup1", K::Item, 5, u" Карат"},
        {u"LNG_509", u"frmMassUnits", u"RzRadioGroup1", K::Item, 6, u" Гран"},
        {u"LNG_510", u"frmMassUnits", u"RzRadioGroup1", K::Item, 7, u" Пуд"},
        {u"LNG_511", u"frmMassUnits", u"RzRadioGroup1", K::Item, 8, u" Фунт русский"},
        {u"LNG_512", u"frmMassUnits", u"RzRadioGroup1", K::Item, 9, u" Лот"},
        {u"LNG_513", u"frmMassUnits", u"RzRadioGroup1", K::Item, 10, u" Золотник"},
        {u"LNG_514", u"frmMassUnits", u"RzRadioGroup1", K::Item, 11, u" Доля"},
        {u"LNG_515", u"frmMassUnits", u"RzRadioGroup1", K::Item, 12, u" Фунт (англ.)"},
        {u"LNG_516", u"frmMassUnits", u"RzRadioGroup1", K::Item, 13, u" Унция"},
        {u"LNG_517", u"frmMassUnits", u"RzRadioGroup1", K::Item, 14, u" Унция тройская"},
        {u"LNG_518", u"frmMassUnits", u"RzRadioGroup1", K::Item, 15, u" Тонна короткая (США)"},
        {u"LNG_519", u"frmMassUnits", u"RzRadioGroup1", K::Item, 16, u" Тонна длинная (Великобр.)"},
        {u"LNG_520", u"frmMassUnits", u"RzRadioGroup1", K::Item, 17, u" Стоун"},
        {u"LNG_823", u"frmMassUnits", u"RzRadioGroup1_item5", K::Hint, -1,
         u"Метрический карат = 0,2 г"},
        {u"LNG_824", u"frmMassUnits", u"RzRadioGroup1_item12", K::Hint, -1,
         u"Международный фунт = 0,45359237 кг"},
        // frmAreaUnits: area units, 16 targets
        {u"LNG_500", u"frmAreaUnits", u"RzRadioGroup2", K::Caption, -1, u"Калькулятор"},
        {u"LNG_502", u"frmAreaUnits", u"", K::Title, -1, u"Соотношения едениц площади"},
        {u"LNG_521", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 0, u" Квадратный миллиметр"},
        {u"LNG_522", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 1, u" Квадратный сантиметр"},
        {u"LNG_523", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 2, u" Квадратный метр"},
        {u"LNG_524", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 3, u" Ар (сотка)"},
        {u"LNG_525", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 4, u" Гектар"},
        {u"LNG_526", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 5, u" Квадратный километр"},
        {u"LNG_527", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 6, u" Десятина"},
        {u"LNG_528", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 7, u" Квадратная сажень"},
        {u"LNG_529", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 8, u" Квадратный вершок"},
        {u"LNG_530", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 9, u" Квадратный дюйм"},
        {u"LNG_531", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 10, u" Квадратный фут"},
        {u"LNG_532", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 11, u" Квадратный ярд"},
        {u"LNG_533", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 12, u" Акр"},
        {u"LNG_534", u"frmAreaUnits", u"RzRadioGroup1", K::Item, 13, u" Квадратная миля"},
        {u"LNG_825", u"frmAreaUnits", u"RzRadioGroup1_item6", K::Hint, -1,
         u"Казённая десятина = 2400 кв. саженей"},
        // frmProfileTables: section properties of the rolled profiles, 44 targets
        {u"LNG_702", u"frmProfileTables", u"", K::Title, -1, u"Характеристики профилей проката"},
        {u"LNG_42", u"frmProfileTables", u"tsDvutavr", K::Caption, -1, u"Двутавр"},
        {u"LNG_211", u"frmProfileTables", u"tsShveler", K::Caption, -1, u"Швеллер"},
        {u"LNG_171", u"frmProfileTables", u"tsRels", K::Caption, -1, u"Рельс"},
        {u"LNG_703", u"frmProfileTables", u"tsUgolokRavn", K::Caption, -1, u"Уголок равнополочный"},
        {u"LNG_704", u"frmProfileTables", u"tsUgolokNeravn", K::Caption, -1,
         u"Уголок неравнополочный"},
        {u"LNG_705", u"frmProfileTables", u"lblHeadingDvutavr", K::Caption, -1,
         u"Двутавры стальные горячекатаные с уклоном внутренних граней полок"},
        {u"LNG_706", u"frmProfileTables", u"lblHeadingShveler", K::Caption, -1,
         u"Швеллеры стальные горячекатаные с уклоном внутренних граней полок (серия У)"},
        {u"LNG_707", u"frmProfileTables", u"lblHeadingRels", K::Caption, -1,
         u"Рельсы крановые (КР) и железнодорожные (Р)"},
        {u"LNG_708", u"frmProfileTables", u"lblHeadingUgolokRavn", K::Caption, -1,
         u"Уголки стальные горячекатаные равнополочные"},
        {u"LNG_709", u"frmProfileTables", u"lblHeadingUgolokNeravn", K::Caption, -1,
         u"Уголки стальные горячекатаные неравнополочные"},
        {u"LNG_710", u"frmProfileTables", u"lblStandardsDvutavr", K::Caption, -1,
         u"ГОСТ 8239-89; профили с буквой «а» — ГОСТ 8239-72."},
        {u"LNG_711", u"frmProfileTables", u"lblStandardsShveler", K::Caption, -1,
         u"ГОСТ 8240-89 и ГОСТ 8240-97, серия У."},
        {u"LNG_712", u"frmProfileTables", u"lblStandardsRels", K::Caption, -1,
         u"ГОСТ 8161-75 (характеристики сечения Р65); ГОСТ Р 51685 (размеры Р50, Р65, Р75)."},
        {u"LNG_713", u"frmProfileTables", u"lblStandardsUgolokRavn", K::Caption, -1,
         u"ГОСТ 8509-93 (площадь и момент инерции относительно оси x–x всех профилей; профили 160 "
         u"и 180 целиком) и ГОСТ 8509-86 (остальные значения)."},
        {u"LNG_714", u"frmProfileTables", u"lblStandardsUgolokNeravn", K::Caption, -1,
         u"ГОСТ 8510-86."},
        {u"LNG_715", u"frmProfileTables", u"lblNoteDvutavr", K::Caption, -1,
         u"Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — значение в них "
         u"не найдено."},
        {u"LNG_715", u"frmProfileTables", u"lblNoteShveler", K::Caption, -1,
         u"Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — значение в них "
         u"не найдено."},
        {u"LNG_715", u"frmProfileTables", u"lblNoteRels", K::Caption, -1,
         u"Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — значение в них "
         u"не найдено."},
        {u"LNG_715", u"frmProfileTables", u"lblNoteUgolokRavn", K::Caption, -1,
         u"Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — значение в них "
         u"не найдено."},
        {u"LNG_715", u"frmProfileTables", u"lblNoteUgolokNeravn", K::Caption, -1,
         u"Значения взяты из опубликованных таблиц этих стандартов; «нет данных» — значение в них "
         u"не найдено."},
        {u"LNG_716", u"frmProfileTables", u"lblSearchDvutavr", K::Caption, -1, u"Найти:"},
        {u"LNG_716", u"frmProfileTables", u"lblSearchShveler", K::Caption, -1, u"Найти:"},
        {u"LNG_716", u"frmProfileTables", u"lblSearchRels", K::Caption, -1, u"Найти:"},
        {u"LNG_716", u"frmProfileTables", u"lblSearchUgolokRavn", K::Caption, -1, u"Найти:"},
        {u"LNG_716", u"frmProfileTables", u"lblSearchUgolokNeravn", K::Caption, -1, u"Найти:"},
        {u"LNG_717", u"frmProfileTables", u"acCopyDvutavr", K::Caption, -1, u"Копировать"},
        {u"LNG_717", u"frmProfileTables", u"acCopyShveler", K::Caption, -1, u"Копировать"},
        {u"LNG_717", u"frmProfileTables", u"acCopyRels", K::Caption, -1, u"Копировать"},
        {u"LNG_717", u"frmProfileTables", u"acCopyUgolokRavn", K::Caption, -1, u"Копировать"},
        {u"LNG_717", u"frmProfileTables", u"acCopyUgolokNeravn", K::Caption, -1, u"Копировать"},
        {u"LNG_718", u"frmProfileTables", u"btnPreview", K::Caption, -1, u"Предпросмотр"},
        {u"LNG_719", u"frmProfileTables", u"btnPrint", K::Caption, -1, u"Печать"},
        {u"LNG_720", u"frmProfileTables", u"txtNoData", K::Caption, -1, u"нет данных"},
        {u"LNG_721", u"frmProfileTables", u"txtMassNote", K::Caption, -1,
         u"Калькулятор веса считает %1 кг/м; в таблице — масса по ГОСТ %2."},
        {u"LNG_722", u"frmProfileTables", u"txtNumber", K::Caption, -1, u"Номер профиля"},
        {u"LNG_723", u"frmProfileTables", u"txtRailType", K::Caption, -1, u"Тип рельса"},
        {u"LNG_724", u"frmProfileTables", u"txtAngleSize", K::Caption, -1, u"Размер"},
        {u"LNG_725", u"frmProfileTables", u"txtThickness", K::Caption, -1, u"Толщина"},
        {u"LNG_726", u"frmProfileTables", u"txtMass", K::Caption, -1, u"Масса 1 м"},
        {u"LNG_727", u"frmProfileTables", u"txtHead", K::Caption, -1, u"по головке"},
        {u"LNG_728", u"frmProfileTables", u"txtBase", K::Caption, -1, u"по подошве"},
        {u"LNG_729", u"frmProfileTables", u"txtToBase", K::Caption, -1, u"до низа подошвы"},
        {u"LNG_730", u"frmProfileTables", u"txtToHead", K::Caption, -1, u"до верха головки"},
        // frmProfileTables: the texts the window had without a key
        {u"LNG_1240", u"frmProfileTables", u"txtBy", K::Caption, -1, u" х "},
        {u"LNG_1241", u"frmProfileTables", u"txtMm", K::Caption, -1, u"мм"},
        {u"LNG_1242", u"frmProfileTables", u"txtCm", K::Caption, -1, u"см"},
        {u"LNG_1243", u"frmProfileTables", u"txtKg", K::Caption, -1, u"кг"},
        // Form32: shaft sketch and mass, 23 targets
        {u"LNG_3", u"Form32", u"RzLabel12", K::Caption, -1, u"* Размеры указывать в миллиметрах"},
        {u"LNG_5", u"Form32", u"RzLabel13", K::Caption, -1,
         u"** Для подсчёта веса указывать материал"},
        {u"LNG_38", u"Form32", u"RzBitBtn8", K::Caption, -1, u"Выход"},
        {u"LNG_84", u"Form32", u"RzLabel1", K::Caption, -1, u"Материал"},
        {u"LNG_170", u"Form32", u"RzGroupBox1", K::Caption, -1, u"Результаты"},
        {u"LNG_640", u"Form32", u"", K::Title, -1, u"Создание эскиза вала и расчет его массы"},
        {u"LNG_641", u"Form32", u"RzLabel2", K::Caption, -1, u"Ступени вала (слева направо):"},
        {u"LNG_642", u"Form32", u"RzBitBtn1", K::Caption, -1, u"Добавить"},
        {u"LNG_643", u"Form32", u"RzBitBtn1", K::Hint, -1,
         u"Добавить ступень после выделенной (Insert)"},
        {u"LNG_644", u"Form32", u"RzBitBtn2", K::Caption, -1, u"Удалить"},
        {u"LNG_645", u"Form32", u"RzBitBtn2", K::Hint, -1,
         u"Удалить выделенную ступень (Ctrl+Delete)"},
        {u"LNG_646", u"Form32", u"RzBitBtn3", K::Caption, -1, u"Влево"},
        {u"LNG_647", u"Form32", u"RzBitBtn3", K::Hint, -1,
         u"Переместить выделенную ступень влево (Alt+Left)"},
        {u"LNG_648", u"Form32", u"RzBitBtn4", K::Caption, -1, u"Вправо"},
        {u"LNG_649", u"Form32", u"RzBitBtn4", K::Hint, -1,
         u"Переместить выделенную ступень вправо (Alt+Right)"},
        {u"LNG_650", u"Form32", u"RzLabel4", K::Caption, -1, u"Общая длина, мм:"},
        {u"LNG_651", u"Form32", u"RzLabel5", K::Caption, -1, u"Объём, куб.см:"},
        {u"LNG_652", u"Form32", u"RzLabel6", K::Caption, -1, u"Площадь поверхности, кв.см:"},
        {u"LNG_653", u"Form32", u"RzLabel7", K::Caption, -1, u"Масса, кг:"},
        {u"LNG_654", u"Form32", u"RzBitBtn5", K::Caption, -1, u"Предпросмотр"},
        {u"LNG_655", u"Form32", u"RzBitBtn6", K::Caption, -1, u"Печать результатов"},
        {u"LNG_656", u"Form32", u"RzBitBtn7", K::Caption, -1, u"Сохранить эскиз…"},
        {u"LNG_657", u"Form32", u"RzGroupBox2", K::Caption, -1, u"Эскиз вала"},
        // frmSquareCalc: area of a rectangular base, 5 targets
        {u"LNG_1260", u"frmSquareCalc", u"", K::Title, -1, u"Площадь основания"},
        {u"LNG_1261", u"frmSquareCalc", u"RzLabel1", K::Caption, -1, u"Сторона а, мм."},
        {u"LNG_1262", u"frmSquareCalc", u"RzLabel2", K::Caption, -1, u"Сторона b, мм."},
        {u"LNG_41", u"frmSquareCalc", u"RzBitBtn1", K::Caption, -1, u"Вычислить"},
        {u"LNG_1263", u"frmSquareCalc", u"RzBitBtn2", K::Caption, -1, u"Отмена"},
        // frmPerimetrCalc: perimeter of a rectangular base, 5 targets
        {u"LNG_1264", u"frmPerimetrCalc", u"", K::Title, -1, u"Вычисление периметра основания"},
        {u"LNG_1261", u"frmPerimetrCalc", u"RzLabel1", K::Caption, -1, u"Сторона а, мм."},
        {u"LNG_1262", u"frmPerimetrCalc", u"RzLabel2", K::Caption, -1, u"Сторона b, мм."},
        {u"LNG_41", u"frmPerimetrCalc", u"RzBitBtn1", K::Caption, -1, u"Вычислить"},
        {u"LNG_1263", u"frmPerimetrCalc", u"RzBitBtn2", K::Caption, -1, u"Отмена"},
        // Form3: drawings of the standard sections, 1 target
        {u"LNG_1250", u"Form3", u"", K::Title, -1, u"Линейные размеры стандартных профилей"},
        // Form13: checker plate picture, 1 target
        {u"LNG_83", u"Form13", u"", K::Title, -1, u"Лист рифленный"},
        // Form14: rebar picture, 1 target
        {u"LNG_9", u"Form14", u"", K::Title, -1, u"Арматура"},
        // Form15: equal-leg angle, 1 target
        {u"LNG_1251", u"Form15", u"", K::Title, -1, u"Уголок стальной равнополочный"},
        // Form16: unequal-leg angle, 1 target
        {u"LNG_1252", u"Form16", u"", K::Title, -1, u"Уголок стальной неравнополочный"},
        // Form20: hollow section, 1 target
        {u"LNG_1253", u"Form20", u"", K::Title, -1, u"Труба профильная"},
        // Form21: electrical engineering module, 1 target
        {u"LNG_1254", u"Form21", u"", K::Title, -1, u"Модуль \"Электротехника\""},
        // Form22: steel and its alloys, 1 target
        {u"LNG_1255", u"Form22", u"", K::Title, -1, u"Сталь и её сплавы"},
        // Form23: aluminium and copper module, 1 target
        {u"LNG_1256", u"Form23", u"", K::Title, -1, u"Алюминий и медь"},
        // Form25: rectangular hollow section picture, 1 target
        {u"LNG_1257", u"Form25", u"", K::Title, -1, u"Прямоугольная трубы"},
        // Prof_trub: square hollow section picture, 1 target
        {u"LNG_1258", u"Prof_trub", u"", K::Title, -1, u"Квадратная труба"},
        // Form28: project support, 1 target
        {u"LNG_1259", u"Form28", u"", K::Title, -1, u"Поддержка проекта"},
    };
    static const std::vector<Target> table = [] {
        std::vector<Target> out;
        out.reserve(std::size(rows));
        for (const Row& r : rows)
            out.push_back({QString::fromUtf16(r.key), QString::fromUtf16(r.window),
                           QString::fromUtf16(r.control), r.kind, r.item,
                           QString::fromUtf16(r.builtIn)});
        appendReferenceTargets(out);
        for (Target& t : referenceWindowTargets())
            out.push_back(std::move(t));
        return out;
    }();
    return table;
}

QString formSection()
{
    return QStringLiteral("Form");
}

QString materialSection()
{
    return QStringLiteral("Spisok_material");
}

QString alloySection()
{
    return QStringLiteral("Spisok_splavov");
}

QString messageSection()
{
    return QStringLiteral("Message");
}

QString materialKey(int index)
{
    return QStringLiteral("LNG_%1").arg(239 + index);
}

QString alloyKey(int index)
{
    return QStringLiteral("LNG_%1").arg(291 + index);
}

namespace
{

// The shaft window's composed texts follow the program's messages.
std::vector<Message> withShaftTexts(std::vector<Message> table)
{
    for (const geometry::ShaftTextRow& r : geometry::shaftTexts())
        table.push_back({r.number, QString::fromUtf16(r.builtIn)});
    return table;
}

// Then the program's own messages: error boxes and missing choices.
std::vector<Message> withOwnTexts(std::vector<Message> table)
{
    const Message own[] = {
        {says::DimensionsError,
         QStringLiteral("Ошибка вычисления: деление на ноль или переполнение. Проверьте, что "
                        "все размеры и плотность больше нуля.")},
        {says::ConversionError,
         QStringLiteral("Ошибка вычисления: переполнение. Число слишком велико для перевода в "
                        "другие единицы; введите меньшее значение.")},
        {says::RopeMassError, QStringLiteral("Ошибка вычисления: переполнение. Масса каната "
                                             "слишком велика; проверьте длину каната.")},
        {says::HookThreadError,
         QStringLiteral("Ошибка вычисления: переполнение. Проверьте нагрузку, предел текучести, "
                        "коэффициент запаса прочности и шаг резьбы.")},
        {says::NotANumber, QStringLiteral("«%1» — это не число. Введите число, например %2.")},
        {905, QStringLiteral("Выберите длину болта.")},
        {906, QStringLiteral("Выберите диаметр болта из списка.")},
        {907, QStringLiteral("Выберите толщину уголка из списка.")},
        {908, QStringLiteral("Выберите тип рельса из списка.")},
        {909, QStringLiteral("Выберите размер шестигранника из списка.")},
        {910, QStringLiteral("Выберите размер трубы из списка.")},
        {911, QStringLiteral("Выберите толщину стенки трубы.")},
        {912, QStringLiteral("Выберите профиль из списка.")},
        {913, QStringLiteral("Укажите, какой диаметр трубы введен: \"Внешний\" или "
                             "\"Внутренний\".")},
        {914, QStringLiteral("Выберите тип листа из списка.")},
        {915, QStringLiteral("Выберите тип профилированного листа из списка.")},
        {916, QStringLiteral("Выберите диаметр арматуры из списка.")},
        // Pieces of the calculators' reports.
        {920, QStringLiteral("Уголок: неравнополочный ")},
        {921, QStringLiteral("тип уголка: ")},
        {922, QStringLiteral("толщина уголка: ")},
        {923, QStringLiteral(" мм.")},
        {924, QStringLiteral("Уголок равнополочный ")},
        {925, QStringLiteral("ширина полки уголка: ")},
        {926, QStringLiteral("при длине уголка в {} м.,")},
        {927, QStringLiteral("общий вес уголка составит: {} кг.")},
        {928, QStringLiteral("при весе уголка в {} кг.,")},
        {929, QStringLiteral("длина уголка составит: {} м.")},
        {930, QStringLiteral("Номер профиля балки ")},
        {931, QStringLiteral("Номер профиля швеллера ")},
        {932, QStringLiteral("Тип рельса ")},
        {933, QStringLiteral("при длине балки в {} м.,")},
        {934, QStringLiteral("общий вес балки составляет: {} кг.")},
        {935, QStringLiteral("при общем весе балки {} кг.,")},
        {936, QStringLiteral("общая длина балки составляет: {} м.")},
        {937, QStringLiteral("при длине швеллера в {} м.,")},
        {938, QStringLiteral("общий вес швеллера составляет: {} кг.")},
        {939, QStringLiteral("при весе в {} кг.,")},
        {940, QStringLiteral("длина швеллера составляет: {} м.")},
        {941, QStringLiteral("при длине рельса в {} м.,")},
        {942, QStringLiteral("общий вес рельса составляет: {} кг.")},
        {943, QStringLiteral("длина рельса составляет: {} м.")},
        {944, QStringLiteral("Расчетные данные и результат расчета: ")},
        {945, QStringLiteral("Материал трубы: ")},
        {946, QStringLiteral("Диаметр болта ")},
        {947, QStringLiteral(" мм.,")},
        {948, QStringLiteral("длина болта ")},
        {949, QStringLiteral("при количестве в ")},
        {950, QStringLiteral(" шт.,")},
        {951, QStringLiteral("общий вес метиз составляет: ")},
        {952, QStringLiteral("Диаметр вписанного круга ")},
        {953, QStringLiteral("при длине шестигранника {} м.,")},
        {954, QStringLiteral("общий вес шестигранника составляет: {} кг.")},
        {955, QStringLiteral("при весе шестигранника в {} кг.,")},
        {956, QStringLiteral("общая длина шестигранника равна: {} м.")},
        {957, QStringLiteral("Наружний размер трубы ")},
        {958, QStringLiteral(" мм,")},
        {959, QStringLiteral("толщина стенки трубы ")},
        {960, QStringLiteral("Большая сторона трубы ")},
        {961, QStringLiteral("меньшая сторона трубы ")},
        {962, QStringLiteral("при {} м. трубы,")},
        {963, QStringLiteral("общий её вес, составляет: {} кг.")},
        {964, QStringLiteral("длина трубы составляет: {} м.")},
        {965, QStringLiteral("внутренний диаметр трубы ")},
        {966, QStringLiteral("внешний диаметр трубы ")},
        {967, QStringLiteral("при длине трубы в ")},
        {968, QStringLiteral(" м.,")},
        {969, QStringLiteral("общий вес трубы составит: ")},
        {970, QStringLiteral(" кг.")},
        {971, QStringLiteral("общая поверхность трубы составит: ")},
        {972, QStringLiteral(" кв.м.")},
        {973, QStringLiteral("при весе трубы в ")},
        {974, QStringLiteral(" кг.,")},
        {975, QStringLiteral("общая длина трубы составит: ")},
        {976, QStringLiteral(" м.")},
        {977, QStringLiteral("Тип листа и толщина основания, S: ")},
        {978, QStringLiteral("Тип профилированного листа ")},
        {979, QStringLiteral("при площади в {} кв.м.,")},
        {980, QStringLiteral("общий вес листа составляет: {} кг.")},
        {981, QStringLiteral("при весе листа в {} кг.,")},
        {982, QStringLiteral("общая площадь листа составляет: {} кв.м")},
        {983, QStringLiteral("при площади листа в {} кв.м.,")},
        {984, QStringLiteral("общий вес составляет: {} кг.")},
        {985, QStringLiteral("площадь листа составляет: {} кв.м.")},
        {986, QStringLiteral("Диаметр стержня арматуры ")},
        {987, QStringLiteral("при {} м. арматуры,")},
        {988, QStringLiteral("длина арматуры составляет: {} м.")},
        {989, QStringLiteral("Профиль: квадрат ")},
        {990, QStringLiteral("сторона а= ")},
        {991, QStringLiteral("Профиль: лист ")},
        {992, QStringLiteral("сторона b= ")},
        {993, QStringLiteral("Диаметр проката ")},
        {994, QStringLiteral("при длине проката в ")},
        {995, QStringLiteral("общий вес проката составит: ")},
        {996, QStringLiteral("при весе проката ")},
        {997, QStringLiteral("общая длина проката составит: ")},
        {998, QStringLiteral("при длине квадрата в ")},
        {999, QStringLiteral("общий вес квадрата составит: ")},
        {1000, QStringLiteral("при толщине листа в ")},
        {1001, QStringLiteral("общий вес листа составит: ")},
        {1002, QStringLiteral("при весе листа в ")},
        {1003, QStringLiteral("толщина листа составит: ")},
        // The result sheet's heading and footer, and a report box's first text.
        {1004, QStringLiteral("Результат расчета.")},
        {1005, QStringLiteral("Данный расчет произведен в справочнике Tolvex версии 6.00")},
        {1006, QStringLiteral("Итог вычислений")},
        // Printing.
        {1007, QStringLiteral("Не удалось записать файл «%1» (%2).")},
        {1008, QStringLiteral("Принтер не найден.")},
        {1009, QStringLiteral("Сохранить %1 в файл PDF?")},
        {1010, QStringLiteral("Принтер «%1» не принял %2.")},
        {1011, QStringLiteral("лист с итогами расчета")},
        {1012, QStringLiteral("Сохранить итоги расчетов")},
        // The hook-thread window's warning, as its box shows it.
        {1013, boxText(hook::disclaimerText())},
    };
    table.insert(table.end(), std::begin(own), std::end(own));
    return table;
}

// The pressure window's box and the plastics' uses.
std::vector<Message> withReferenceTexts(std::vector<Message> table)
{
    table.push_back({1300, pressure::chooseUnitFirstText()});
    for (const KeyedText& use : plastics::useTexts())
        table.push_back({use.number, use.builtIn});
    return table;
}

// The rope, steel, history and subscription windows' texts.
std::vector<Message> withReferenceWindowTexts(std::vector<Message> table)
{
    for (Message& m : referenceWindowMessages())
        table.push_back(std::move(m));
    return table;
}

// The order list's texts too.
std::vector<Message> withOrderTexts(std::vector<Message> table)
{
    for (const order::TextRow& r : order::texts())
        table.push_back({r.number, QString::fromUtf16(r.builtIn)});
    return table;
}

// Then the geometry and picture windows' texts and the module descriptions' paragraphs.
std::vector<Message> withGeometryAndPictureTexts(std::vector<Message> table)
{
    const Message own[] = {
        {says::MaterialPrompt, QStringLiteral("Укажите материал или его плотность")},
        {says::AlloyPrompt, QStringLiteral("Укажите необходимый вам сплав из списка")},
        {says::NoTriangle, QStringLiteral("Треугольник с такими сторонами не существует: "
                                          "каждая сторона должна быть меньше суммы двух других.")},
        {says::PrismBaseTooLarge, QStringLiteral("При данном периметре, площадь основания ")},
        {says::SketchIBeam, QStringLiteral("Двутавр")},
        {says::SketchChannel, QStringLiteral("Швеллер")},
        {says::SketchRail, QStringLiteral("Рельс")},
        {says::SketchAngle, QStringLiteral("Уголок")},
        {says::PrismBaseLimit, QStringLiteral(" должна быть не более %1 кв.мм.")},
    };
    table.insert(table.end(), std::begin(own), std::end(own));
    for (const auto* rows : {&modules::electricalDescription(), &modules::nonferrousDescription()})
        for (const modules::DescriptionRow& r : *rows)
            table.push_back({r.number, QString::fromUtf16(r.builtIn)});
    return table;
}

} // namespace

const std::vector<Message>& messages()
{
    static const std::vector<Message> table = withReferenceWindowTexts(
        withReferenceTexts(withGeometryAndPictureTexts(withOrderTexts(withOwnTexts(withShaftTexts({
            {419, QStringLiteral("Введите значение, отличное от нуля.")},
            {421, QStringLiteral("Не удалось открыть модуль «Электротехника».")},
            {422, QStringLiteral("Не удалось открыть модуль «Алюминий и медь».")},
            {423, QStringLiteral(
                      "Дополнительные модули можно загрузить с домашней страницы программы.")},
            {424, QStringLiteral("Укажите длину трубы.")},
            {425, QStringLiteral("Укажите вес трубы.")},
        }))))));
    return table;
}

QString messageKey(int number)
{
    return QStringLiteral("LNG_%1").arg(number);
}

QString builtInMessage(int number)
{
    for (const Message& m : messages())
        if (m.number == number)
            return m.builtIn;
    return {};
}

namespace
{

QHash<int, QString>& appliedMessages()
{
    static QHash<int, QString> texts;
    return texts;
}

} // namespace

QString currentMessage(int number)
{
    const auto it = appliedMessages().constFind(number);
    return it != appliedMessages().cend() ? *it : builtInMessage(number);
}

void setCurrentMessages(const QList<QPair<int, QString>>& texts)
{
    appliedMessages().clear();
    for (const auto& [number, text] : texts)
        appliedMessages().insert(number, text);
}

QString shownText(const QString& builtIn)
{
    static const QHash<QString, int> numbers = [] {
        QHash<QString, int> out;
        for (const Message& m : messages())
            if (m.number >= says::DimensionsError)
                out.insert(m.builtIn, m.number);
        return out;
    }();
    const auto it = numbers.constFind(builtIn);
    return it != numbers.cend() ? currentMessage(*it) : builtIn;
}

QString withoutMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QChar('&') && i + 1 < caption.size())
            ++i; // the mark goes, the letter (or a second '&') stays
        out += caption[i];
    }
    return out;
}

QString russianFileName()
{
    return QStringLiteral("russian.lng");
}

QString englishFileName()
{
    return QStringLiteral("english.lng");
}

QString hookCaption(bool english)
{
    return english ? QStringLiteral("Crane hook shank: nominal thread diameter")
                   : QStringLiteral("Расчет номинального диаметра резьбы хвостовика крюка");
}

} // namespace tolvex::language
