/*
 * Asks for two whole-number sides in a fixed-size dialog, and provides factories for its two
 * concrete forms. The constructor only sets the name, title and font and hands build to
 * BuiltWhenShown, so the fields are made when the dialog first shows. sideAField and sideBField
 * call ensureBuilt first, so a caller can read or preset the sides before the dialog has ever
 * appeared. The confirm button accepts and cancel rejects, so the dialog's result tells whether
 * the sides were confirmed.
 */
#include "ui/geometry/BaseSidesDialog.h"

#include "ui/geometry/TfrmPerimetrCalc.h"
#include "ui/geometry/TfrmSquareCalc.h"
#include "ui/geometry/WholeNumberEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tolvex
{

BaseSidesDialog::BaseSidesDialog(const QString& objectName, const QString& caption, QWidget* parent)
    : BuiltWhenShown<QDialog>(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Closing this dialog never counts as closing the application's last window, so it cannot end
    // the program on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Until build runs, m_a and m_b stay null, which is why every access to them goes through
    // ensureBuilt.
    buildWhenShown([this] { build(); });
}

void BaseSidesDialog::build()
{
    m_a = new WholeNumberEdit(QStringLiteral("RzNumericEdit1"), this);
    m_b = new WholeNumberEdit(QStringLiteral("RzNumericEdit2"), this);

    auto* labelA = new QLabel(QStringLiteral("Сторона а, мм."), this);
    labelA->setObjectName(QStringLiteral("RzLabel1"));
    labelA->setBuddy(m_a);
    auto* labelB = new QLabel(QStringLiteral("Сторона b, мм."), this);
    labelB->setObjectName(QStringLiteral("RzLabel2"));
    labelB->setBuddy(m_b);
    m_a->setFixedWidth(90);
    m_b->setFixedWidth(90);

    auto* confirm = new QPushButton(QStringLiteral("&Вычислить"), this);
    confirm->setObjectName(QStringLiteral("RzBitBtn1"));
    // Enter in either field presses this button and accepts the dialog.
    confirm->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Отмена"), this);
    cancel->setObjectName(QStringLiteral("RzBitBtn2"));
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(labelA, 0, 0);
    grid->addWidget(m_a, 0, 1);
    grid->addWidget(labelB, 1, 0);
    grid->addWidget(m_b, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addLayout(buttons);
    // The width is at least 240 and the height follows the layout, for example a size hint of
    // 200×90 gives 240×90; the fixed size stops the user from resizing.
    setFixedSize(sizeHint().expandedTo(QSize(240, 0)));
}

qint64 BaseSidesDialog::sideA() const
{
    // Goes through sideAField, so reading a side also builds the controls when needed.
    return sideAField()->value();
}

qint64 BaseSidesDialog::sideB() const
{
    return sideBField()->value();
}

WholeNumberEdit* BaseSidesDialog::sideAField() const
{
    // Builds the controls if the dialog has not shown yet, which sets m_a before it is returned.
    ensureBuilt();
    return m_a;
}

WholeNumberEdit* BaseSidesDialog::sideBField() const
{
    ensureBuilt();
    return m_b;
}

BaseSidesDialog* createSquareCalc(QWidget* parent)
{
    // With a null parent the caller owns the returned dialog.
    return new TfrmSquareCalc(parent);
}

BaseSidesDialog* createPerimetrCalc(QWidget* parent)
{
    return new TfrmPerimetrCalc(parent);
}

} // namespace tolvex
