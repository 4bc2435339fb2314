/*
 * Builds the dialogs that describe an add-on module: a read-only memo filling a fixed-size window,
 * its text made from the module's description rows in the applied language. The constructor stores
 * a function that produces that text. The memo is filled the first time the window shows, and
 * refilled on a language change only once it holds text. TForm21 and TForm23 only pass their
 * object name, caption, client size and rows to ModuleDescription.
 */
#include "ui/modules/DescriptionWindows.h"

#include "core/app/LanguageState.h"
#include "core/modules/ModuleDescriptions.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tolvex
{

ModuleDescription::ModuleDescription(const QString& objectName, const QString& caption,
                                     QSize client,
                                     const std::vector<modules::DescriptionRow>& paragraphs,
                                     const LanguageState* language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // The rows are captured by value and the language by pointer, so the text can be made again on
    // each show or language change; without a language the built-in texts are used.
    m_text = [paragraphs, language] {
        return modules::descriptionText(paragraphs, [language](int number, const QString& builtIn) {
            return language ? language->message(number, builtIn) : builtIn;
        });
    };
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(client);
    // The text is laid out into the memo when the window is first shown, not at start.
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memo);
    // The paragraphs follow the applied language once they are laid out.
    if (language)
        connect(language, &LanguageState::changed, this, [this] {
            // An empty document means the window has not shown yet; showEvent will lay the text
            // out then, so nothing is done here.
            if (!m_memo->document()->isEmpty())
                m_memo->setPlainText(m_text());
        });
}

void ModuleDescription::showEvent(QShowEvent* event)
{
    // Only a show that finds the memo empty fills it; later shows keep the text already laid out.
    if (m_memo->document()->isEmpty())
        m_memo->setPlainText(m_text());
    QDialog::showEvent(event);
}

TForm21::TForm21(const LanguageState* language, QWidget* parent)
    : ModuleDescription(QStringLiteral("Form21"), QStringLiteral("Модуль \"Электротехника\""),
                        QSize(688, 446), modules::electricalDescription(), language, parent)
{
}

TForm23::TForm23(const LanguageState* language, QWidget* parent)
    : ModuleDescription(QStringLiteral("Form23"), QStringLiteral("Алюминий и медь"),
                        QSize(691, 361), modules::nonferrousDescription(), language, parent)
{
}

} // namespace tolvex
