#pragma once

#include "ui/common/BuiltLater.h"

#include <QDialog>
#include <QString>
#include <vector>

class QPlainTextEdit;

namespace tolvex
{

// "Что нового в новых версиях?": the built-in version history and an OK button, made
// when the window first shows.
class TfrmHistory : public BuiltWhenShown<QDialog>
{
    Q_OBJECT
public:
    explicit TfrmHistory(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    QPlainTextEdit* m_memo = nullptr;
    std::vector<QString> m_headings; // as the language applied last gives them
    std::vector<QString> m_bodies;
};

} // namespace tolvex
