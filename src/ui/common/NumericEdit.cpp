#include "ui/common/NumericEdit.h"

#include "core/common/NumberText.h"

#include <QKeyEvent>
#include <QValidator>

namespace tolvex
{

namespace
{

// What can make a number as it is typed: a sign, digits, one decimal separator of
// the system's notation and an exponent as the program itself writes very small
// results ("2,69E-5"); every part may still be missing. A plain scan: a pattern
// compiled for each of the program's many fields would slow its start.
class NumberTextValidator : public QValidator
{
public:
    explicit NumberTextValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& text, int&) const override
    {
        const QChar point = systemDecimalPoint();
        // A point typed or pasted on a system whose separator is another character is
        // that separator ("4.8" is 4,8, never 48).
        if (point != QChar('.'))
            text.replace(QChar('.'), point);
        const qsizetype n = text.size();
        qsizetype i = 0;
        auto digits = [&] {
            while (i < n && text[i] >= QChar('0') && text[i] <= QChar('9'))
                ++i;
        };
        auto sign = [&] {
            if (i < n && (text[i] == QChar('-') || text[i] == QChar('+')))
                ++i;
        };
        sign();
        digits();
        if (i < n && text[i] == point)
            ++i;
        digits();
        if (i < n && (text[i] == QChar('E') || text[i] == QChar('e'))) {
            ++i;
            sign();
            digits();
        }
        return i == n ? Acceptable : Invalid;
    }
};

} // namespace

NumericEdit::NumericEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setValidator(new NumberTextValidator(this));
    setMaxLength(64);
    setText(QStringLiteral("0"));
}

void NumericEdit::keyPressEvent(QKeyEvent* event)
{
    // The numeric keypad's separator key writes the system's separator, whatever the
    // keyboard layout puts on it.
    const QString text = event->text();
    if (event->modifiers().testFlag(Qt::KeypadModifier) &&
        (text == QStringLiteral(".") || text == QStringLiteral(","))) {
        QKeyEvent separator(event->type(), event->key(), event->modifiers(),
                            QString(systemDecimalPoint()), event->isAutoRepeat());
        QLineEdit::keyPressEvent(&separator);
        event->setAccepted(separator.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tolvex
