#include "ui/common/WindowText.h"

namespace tolvex
{

WindowText::WindowText(const QString& objectName, const QString& text, QObject* parent)
    : QObject(parent), m_text(text)
{
    setObjectName(objectName);
}

void WindowText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

} // namespace tolvex
