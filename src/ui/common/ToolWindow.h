#pragma once

#include "ui/common/BuiltLater.h"

#include <QWidget>

namespace tolvex
{

// A top-level window of the program beside the main window: a title bar with
// minimise and close buttons, the forms' Arial 8, centred on the screen the first
// time it is shown; closing it only hides it and never ends the program.
// It may leave its contents to be built when it is first shown (BuiltLater).
class ToolWindow : public QWidget, public BuiltLater
{
    Q_OBJECT
public:
    // A window shown modally leaves out the minimise button.
    ToolWindow(const QString& objectName, const QString& caption, QWidget* parent = nullptr,
               bool minimiseButton = true);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};

} // namespace tolvex
