#include "ui/common/MessageBoxes.h"

#include "core/app/LanguageKeys.h"
#include "core/common/ErrorTexts.h"
#include "core/common/NumberText.h"

namespace tolvex
{

namespace
{

MessageBoxHook& hook()
{
    static MessageBoxHook installed;
    return installed;
}

int run(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons)
{
    // The program's own built-in texts are shown in the language applied last.
    const QString shown = language::shownText(text);
    if (hook())
        return hook()(caption, shown, icon);
    QMessageBox box(icon, caption, shown, buttons, owner);
    // A box's text may come from a language file or from typing: shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("messageBox"));
    return box.exec();
}

} // namespace

void setMessageBoxHook(MessageBoxHook h)
{
    hook() = std::move(h);
}

void showInformation(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                     const QString& caption)
{
    run(owner, icon, caption, text, QMessageBox::Ok);
}

bool askOkCancel(QWidget* owner, const QString& text, const QString& caption)
{
    return run(owner, QMessageBox::Information, caption, text,
               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void showError(QWidget* owner, const QString& text)
{
    run(owner, QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
}

void showConversionError(QWidget* owner, const QString& badText)
{
    showError(owner, errors::notANumber(badText, systemDecimalPoint()));
}

void showFloatingPointError(QWidget* owner, errors::Arithmetic where)
{
    showError(owner, errors::arithmeticError(where));
}

} // namespace tolvex
