#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tolvex
{

// "Что нового в новых версиях?": the built-in version history and an OK button.
class TfrmHistory : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHistory(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* m_memo;
};

} // namespace tolvex
