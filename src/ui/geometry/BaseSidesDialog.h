#pragma once

#include "ui/common/BuiltLater.h"

#include <QDialog>

namespace tolvex
{

class WholeNumberEdit;

// A base dialog of the prism: the two sides of a rectangular base in whole
// millimetres, "Вычислить" confirms, "Отмена" cancels. It keeps its values
// between uses. Its controls are made when it first shows (or is asked for a side).
class BaseSidesDialog : public BuiltWhenShown<QDialog>
{
    Q_OBJECT
public:
    BaseSidesDialog(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    qint64 sideA() const;
    qint64 sideB() const;
    WholeNumberEdit* sideAField() const;
    WholeNumberEdit* sideBField() const;

private:
    void build();

    WholeNumberEdit* m_a = nullptr;
    WholeNumberEdit* m_b = nullptr;
};

// The prism's two base dialogs, "frmSquareCalc" and "frmPerimetrCalc".
BaseSidesDialog* createSquareCalc(QWidget* parent = nullptr);
BaseSidesDialog* createPerimetrCalc(QWidget* parent = nullptr);

} // namespace tolvex
