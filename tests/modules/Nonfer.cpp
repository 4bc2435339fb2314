// A stand-in aluminium-and-copper module whose first entry point opens a panel of its
// own in the main window (painted by the module's code) and which lacks its second
// entry point (CreateMyForm2): the program's run stops after the first call, and the
// panel must go on painting.
#include "ModuleLog.h"

#include <QPainter>
#include <QWidget>

namespace
{

class ModulePanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGreen); }
};

} // namespace

TOLVEX_TEST_EXPORT void CreateMyFormNonfer(std::uintptr_t mainWindowId)
{
    recordCall("CreateMyFormNonfer", mainWindowId);
    if (QWidget* main = QWidget::find(WId(mainWindowId))) {
        auto* panel = new ModulePanel(main);
        panel->setObjectName(QStringLiteral("NonferPanel"));
        panel->setGeometry(0, 0, 40, 40);
        panel->show();
    }
}
