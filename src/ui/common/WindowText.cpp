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

WindowText* shownWindowText(const QString& objectName, const QString& text, QObject* parent,
                            const std::function<void(const QString&)>& show)
{
    auto* t = new WindowText(objectName, text, parent);
    QObject::connect(t, &WindowText::changed, t, [t, show] { show(t->text()); });
    show(text);
    return t;
}

} // namespace tolvex
