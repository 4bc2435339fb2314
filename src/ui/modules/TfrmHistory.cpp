#include "ui/modules/TfrmHistory.h"

#include "core/app/ReferenceWindowTexts.h"
#include "ui/common/WindowText.h"
#include "ui/modules/ModuleWindows.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tolvex
{

TfrmHistory::TfrmHistory(QWidget* parent)
    : BuiltWhenShown<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Что нового в новых версиях?"));
    setFixedSize(385, 503);

    // A heading and a paragraph per version, each a text of its own that the language
    // file may give.
    const auto& blocks = language::historyBlocks();
    m_headings.resize(blocks.size());
    m_bodies.resize(blocks.size());
    // A text that changes after the box is laid out is laid out again at once.
    const auto show = [this] {
        if (m_memo && !m_memo->document()->isEmpty())
            m_memo->setPlainText(language::historyText(m_headings, m_bodies));
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        shownWindowText(blocks[i].headingName, blocks[i].heading, this,
                        [this, i, show](const QString& text) {
                            m_headings[i] = text;
                            show();
                        });
        shownWindowText(blocks[i].bodyName, blocks[i].body, this,
                        [this, i, show](const QString& text) {
                            m_bodies[i] = text;
                            show();
                        });
    }
    buildWhenShown([this] { build(); });
}

void TfrmHistory::build()
{
    // The history is laid out into the box when the window is first shown, not at start.
    auto* memo = new QPlainTextEdit(this);
    m_memo = memo;
    memo->setObjectName(QStringLiteral("RzMemo1"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = memo->font();
    font.setPointSize(10);
    memo->setFont(font);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo->setPalette(palette);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setFixedHeight(25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(memo, 1);
    layout->addWidget(ok);
}

void TfrmHistory::showEvent(QShowEvent* event)
{
    ensureBuilt();
    if (m_memo->document()->isEmpty())
        m_memo->setPlainText(language::historyText(m_headings, m_bodies));
    QDialog::showEvent(event);
}

QWidget* createFrmHistory(const WindowContext&)
{
    return new TfrmHistory;
}

} // namespace tolvex
