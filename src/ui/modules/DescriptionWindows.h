#pragma once

#include "core/modules/ModuleDescriptions.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;

// The windows that describe an add-on module when it could not be opened: one memo
// filling the window with the topics the module covers, in the applied language.
namespace tolvex
{

class LanguageState;

class ModuleDescription : public QDialog
{
    Q_OBJECT
protected:
    ModuleDescription(const QString& objectName, const QString& caption, QSize client,
                      const std::vector<modules::DescriptionRow>& paragraphs,
                      const LanguageState* language, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    std::function<QString()> m_text; // the paragraphs in the applied language
    QPlainTextEdit* m_memo;
};

// "Электротехника" (Voltmod).
class TForm21 : public ModuleDescription
{
    Q_OBJECT
public:
    explicit TForm21(const LanguageState* language = nullptr, QWidget* parent = nullptr);
};

// "Алюминий и медь" (Nonfer).
class TForm23 : public ModuleDescription
{
    Q_OBJECT
public:
    explicit TForm23(const LanguageState* language = nullptr, QWidget* parent = nullptr);
};

} // namespace tolvex
