#pragma once

#include <QDialog>
#include <QString>
#include <vector>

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
    std::vector<QString> m_headings; // as the language applied last gives them
    std::vector<QString> m_bodies;
};

} // namespace tolvex
