/*
 * Holds the shaft window's texts in one static table, each row an id, a number and the built-in
 * wording, and answers lookups of a text or its number by id. builtInShaftWording wraps the text
 * lookup as a ShaftWording, so callers that take a wording can use the built-in texts.
 */
#include "core/geometry/ShaftTexts.h"

namespace tolvex::geometry
{

const std::vector<ShaftTextRow>& shaftTexts()
{
    using T = ShaftText;
    // Built once, on the first call, and kept for the program's life; C++ makes this
    // function-local static initialization thread-safe.
    static const std::vector<ShaftTextRow> rows = {
        {T::Cylinder, 660, u"Цилиндр"},
        {T::Cone, 661, u"Конус"},
        {T::ColumnKind, 662, u"Вид"},
        {T::ColumnD1, 663, u"D (D1), мм"},
        {T::ColumnD2, 664, u"D2, мм"},
        {T::ColumnLength, 665, u"L, мм"},
        {T::ColumnBore, 666, u"d, мм"},
        {T::StepCylinder, 667, u"Ступень %1: цилиндр %2 мм, длина %3 мм"},
        {T::StepCone, 668, u"Ступень %1: конус от %2 до %3 мм, длина %4 мм"},
        {T::BoreLine, 669, u"Ступень %1: сквозное отверстие %2 мм"},
        {T::TotalLength, 670, u"Общая длина вала: %1 мм"},
        {T::Volume, 671, u"Объём вала: %1 куб.см"},
        {T::Surface, 672, u"Площадь наружной поверхности: %1 кв.см"},
        {T::Density, 673, u"Плотность материала: %1 г/куб.см"},
        {T::Mass, 674, u"Масса вала: %1 кг"},
        {T::SheetTitle, 675, u"Вал ступенчатый"},
        {T::Missing, 676, u"Ступень %1: не указано значение в графе «%2»."},
        {T::NotANumber, 677, u"Ступень %1: «%3» в графе «%2» не является числом."},
        {T::DiameterNotPositive, 678, u"Ступень %1: диаметр должен быть больше нуля."},
        {T::LengthNotPositive, 679, u"Ступень %1: длина должна быть больше нуля."},
        {T::BoreNegative, 680, u"Ступень %1: диаметр отверстия не может быть отрицательным."},
        {T::BoreTooLarge, 681,
         u"Ступень %1: отверстие %2 мм должно быть меньше наименьшего диаметра ступени "
         u"(%3 мм)."},
        {T::TooLarge, 682, u"Размеры слишком велики: результат не помещается в число."},
        {T::SaveCaption, 683, u"Сохранить эскиз вала"},
        {T::SaveFailed, 684, u"Не удалось записать файл «%1»."},
    };
    return rows;
}

namespace
{

const ShaftTextRow& row(ShaftText id)
{
    const auto& rows = shaftTexts();
    // The id's enum value is used directly as the position, with no search, so each id needs its
    // row at that index: rows must stay in the enum's order.
    return rows[std::size_t(id)];
}

} // namespace

QString builtInShaftText(ShaftText id)
{
    return QString::fromUtf16(row(id).builtIn);
}

int shaftTextNumber(ShaftText id)
{
    return row(id).number;
}

ShaftWording builtInShaftWording()
{
    // The lambda captures nothing, so the wording stays valid after this returns.
    return [](ShaftText id) { return builtInShaftText(id); };
}

} // namespace tolvex::geometry
