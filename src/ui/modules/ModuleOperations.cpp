/*
 * Carries out the actions of the modules and online menu: the add-on modules, the motors program,
 * the history window, the mail proposal and the web pages. openModule runs a module's entry
 * points; on failure it shows the failure message in the applied language, then the module's
 * description window modally, and only then releases the run. modulesOnline asks an online test
 * kept in one function-local static, which setModulesOnlineTest replaces.
 */
#include "core/app/LanguageState.h"
#include "core/modules/ModuleContracts.h"
#include "core/modules/ProductAddresses.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Online.h"
#include "ui/common/WindowDirectory.h"
#include "ui/modules/DescriptionWindows.h"
#include "ui/modules/ModuleLibrary.h"
#include "ui/modules/ModuleWindows.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace tolvex
{

namespace
{

std::function<bool()>& onlineTest()
{
    // Made on first use and shared by modulesOnline and setModulesOnlineTest, so a test set once
    // holds for every later question.
    static std::function<bool()> test = &isOnline;
    return test;
}

void openModule(QWidget* mainWindow, const WindowContext& context, const char* library,
                std::span<const char* const> entryPoints, int messageKey,
                const QString& builtInMessage, WindowId description)
{
    modules::ModuleRun run(library, entryPoints, quintptr(mainWindow->winId()));
    if (run.succeeded())
        return;
    showInformation(mainWindow, context.language.message(messageKey, builtInMessage),
                    QMessageBox::NoIcon, QStringLiteral("Tolvex"));
    // release() comes after the message and the description window, the order ModuleRun asks of
    // its caller after a failure.
    context.windows.showWindow(description, Modality::Modal);
    run.release();
}

} // namespace

QWidget* createForm21(const WindowContext& context)
{
    return new TForm21(&context.language);
}

QWidget* createForm23(const WindowContext& context)
{
    return new TForm23(&context.language);
}

void openElectricalModule(QWidget* mainWindow, const WindowContext& context)
{
    openModule(mainWindow, context, modules::VoltmodLibrary, modules::VoltmodEntryPoints,
               modules::VoltmodFailureMessage,
               QStringLiteral("Не удалось открыть модуль «Электротехника»."), WindowId::Form21);
}

void openNonferrousModule(QWidget* mainWindow, const WindowContext& context)
{
    openModule(mainWindow, context, modules::NonferLibrary, modules::NonferEntryPoints,
               modules::NonferFailureMessage,
               QStringLiteral("Не удалось открыть модуль «Алюминий и медь»."), WindowId::Form23);
}

void startMotorsProgram()
{
    // The result of startDetached is not looked at, so a missing program shows nothing.
    QProcess::startDetached(QString::fromUtf8(modules::MotorsProgram), {});
}

void showHistory(const WindowContext& context)
{
    context.windows.showWindow(WindowId::frmHistory, Modality::Modal);
    // The web page opens only after showWindow returns, and only when the online test says so.
    if (modulesOnline())
        visitHomePage();
}

void proposeAddition()
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(addresses::AuthorEmail));
    mail.setQuery(QStringLiteral("subject=Это%20надо%20добавить&body=Было бы неплохо если бы в "
                                 "программе появилась информация о"));
    QDesktopServices::openUrl(mail);
}

void visitHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(addresses::WebPage)));
}

void openDownloadPage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(addresses::DownloadPage)));
}

bool modulesOnline()
{
    // An empty test, as setModulesOnlineTest may store, counts as offline instead of calling an
    // empty std::function, which would throw bad_function_call.
    return onlineTest() && onlineTest()();
}

void setModulesOnlineTest(std::function<bool()> test)
{
    onlineTest() = std::move(test);
}

} // namespace tolvex
