#include "ui/common/ReportBox.h"

#include "core/app/LanguageKeys.h"

namespace tolvex
{

ReportBox::ReportBox(const QString& objectName, QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(objectName);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    followLanguage();
}

void ReportBox::followLanguage()
{
    if (!m_first)
        return;
    setReport(language::shownText(QStringLiteral("Итог вычислений")));
    m_first = true;
}

void ReportBox::setReport(const QString& report)
{
    m_first = false;
    m_report = report;
    setPlainText(QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace tolvex
