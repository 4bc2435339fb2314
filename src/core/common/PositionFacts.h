#pragma once

#include <QString>

// What a calculation tells about the thing it weighed, so that it can become a
// position of the order list: the product, its description, the quantity with its
// unit and the mass of one unit. The mass is quantity × mass per unit.
namespace tolvex
{

enum class QuantityUnit {
    Metre,       // "м", mass per unit in kg/m
    SquareMetre, // "м²", kg/m²
    Piece        // "шт.", kg/шт.
};

struct PositionFacts {
    QString product;     // the calculator's title ("Прокат круглый")
    QString description; // the profile or sizes and the material, on one line
    long double quantity = 0;
    QuantityUnit unit = QuantityUnit::Piece;
    long double massPerUnit = 0; // kg per unit
    bool valid() const { return massPerUnit > 0 && quantity > 0; }
};

QString unitText(QuantityUnit unit);                        // "м", "м²", "шт."
QString massPerUnitText(QuantityUnit unit);                 // "кг/м", "кг/м²", "кг/шт."
bool unitFromText(const QString& text, QuantityUnit* unit); // the inverse of unitText

} // namespace tolvex
