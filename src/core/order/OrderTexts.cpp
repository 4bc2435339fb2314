#include "core/order/OrderTexts.h"

namespace tolvex::order
{

const std::vector<TextRow>& texts()
{
    using T = Text;
    static const std::vector<TextRow> rows = {
        {T::AddButton, 801, u"В список"},
        {T::AddHint, 802, u"Добавить результат последнего расчёта в список позиций"},
        {T::NothingToAdd, 803, u"Пока нечего добавить в список: сначала выполните расчёт."},
        {T::HeadingNumber, 804, u"№"},
        {T::HeadingProduct, 805, u"Наименование"},
        {T::HeadingDescription, 806, u"Описание"},
        {T::HeadingQuantity, 807, u"Количество"},
        {T::HeadingUnit, 808, u"Ед."},
        {T::HeadingUnitMass, 809, u"Масса ед., кг"},
        {T::HeadingMass, 810, u"Масса, кг"},
        {T::HeadingPrice, 811, u"Цена, руб./т"},
        {T::HeadingCost, 812, u"Стоимость, руб."},
        {T::Delete, 813, u"Удалить"},
        {T::Up, 814, u"Вверх"},
        {T::Down, 815, u"Вниз"},
        {T::Undo, 816, u"Отменить удаление"},
        {T::SetPrice, 817, u"Цена для выделенных…"},
        {T::Print, 818, u"Печать"},
        {T::Preview, 819, u"Предпросмотр"},
        {T::Save, 820, u"Сохранить…"},
        {T::Open, 821, u"Открыть…"},
        {T::Copy, 822, u"Копировать"},
        {T::Count, 823, u"Позиций: %1"},
        {T::TotalMass, 824, u"Общая масса: %1 кг (%2 т)"},
        {T::TotalCost, 825, u"Общая стоимость: %1 руб."},
        {T::PricePrompt, 826, u"Цена, руб./т, для выделенных позиций (пусто — без цены):"},
        {T::SaveCaption, 827, u"Сохранить список позиций"},
        {T::OpenCaption, 828, u"Открыть список позиций"},
        {T::WriteFailed, 829, u"Не удалось записать файл «%1»."},
        {T::ReadFailed, 830, u"Не удалось прочитать файл «%1»."},
        {T::NotAList, 831, u"Файл «%1» не открыт, список позиций не изменён."},
        {T::NotText, 832, u"Строка %1: это не текст в кодировке UTF-8."},
        {T::NoHeader, 833, u"Строка %1: это не список позиций (нет строки заголовка списка)."},
        {T::FieldCount, 834, u"Строка %1: ожидалось полей: %2, найдено: %3."},
        {T::OpenQuote, 835, u"Строка %1: кавычка не закрыта до конца файла."},
        {T::NotANumber, 836, u"Строка %1, графа «%2»: «%3» — не число."},
        {T::NotPositive, 837, u"Строка %1, графа «%2»: значение должно быть больше нуля."},
        {T::BadUnit, 838, u"Строка %1: неизвестная единица «%2»."},
        {T::TooMany, 839, u"Строка %1: в списке больше %2 позиций."},
        {T::SheetDate, 840, u"Дата: %1"},
        {T::Close, 841, u"Выход"},
        {T::Title, 842, u"Список позиций"},
    };
    return rows;
}

namespace
{

const TextRow& row(Text id)
{
    return texts()[std::size_t(id)];
}

} // namespace

QString builtInText(Text id)
{
    return QString::fromUtf16(row(id).builtIn);
}

int textNumber(Text id)
{
    return row(id).number;
}

Wording builtInWording()
{
    return [](Text id) { return builtInText(id); };
}

QStringList headings(const Wording& words)
{
    QStringList out;
    for (int c = 0; c < ColumnCount; ++c)
        out << words(Text(int(Text::HeadingNumber) + c));
    return out;
}

QString readErrorText(const ReadResult& r, const Wording& words)
{
    const QString line = QString::number(r.line);
    switch (r.error) {
    case ReadError::None:
        break;
    case ReadError::NotText:
        return words(Text::NotText).arg(line);
    case ReadError::NoHeader:
        return words(Text::NoHeader).arg(line);
    case ReadError::FieldCount:
        return words(Text::FieldCount).arg(line, r.details.value(0), r.details.value(1));
    case ReadError::OpenQuote:
        return words(Text::OpenQuote).arg(line);
    case ReadError::NotANumber:
        return words(Text::NotANumber).arg(line, r.details.value(0), r.details.value(1));
    case ReadError::NotPositive:
        return words(Text::NotPositive).arg(line, r.details.value(0));
    case ReadError::BadUnit:
        return words(Text::BadUnit).arg(line, r.details.value(0));
    case ReadError::TooMany:
        return words(Text::TooMany).arg(line, r.details.value(0));
    }
    return {};
}

} // namespace tolvex::order
