#include "core/common/ErrorTexts.h"

namespace tolvex::errors
{

QString arithmeticError(Arithmetic where)
{
    switch (where) {
    case Arithmetic::Dimensions:
        break;
    case Arithmetic::Conversion:
        return QStringLiteral("Ошибка вычисления: переполнение. Число слишком велико для "
                              "перевода в другие единицы; введите меньшее значение.");
    case Arithmetic::RopeMass:
        return QStringLiteral("Ошибка вычисления: переполнение. Масса каната слишком велика; "
                              "проверьте длину каната.");
    case Arithmetic::HookThread:
        return QStringLiteral("Ошибка вычисления: переполнение. Проверьте нагрузку, предел "
                              "текучести, коэффициент запаса прочности и шаг резьбы.");
    }
    return QStringLiteral("Ошибка вычисления: деление на ноль или переполнение. "
                          "Проверьте, что все размеры и плотность больше нуля.");
}

QString notANumber(const QString& badText, QChar decimalPoint)
{
    return QStringLiteral("«") + badText.left(200) +
           QStringLiteral("» — это не число. Введите число, например 7") + decimalPoint +
           QStringLiteral("85.");
}

} // namespace tolvex::errors
