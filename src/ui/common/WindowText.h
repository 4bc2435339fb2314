#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tolvex
{

// A text of a window that belongs to no control of its own (a column header's words,
// the text of an empty cell, a note's pattern): named like a control, so the
// language key table can give it the applied language's text, which the window
// then puts where it is shown.
class WindowText : public QObject
{
    Q_OBJECT
public:
    WindowText(const QString& objectName, const QString& text, QObject* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void changed();

private:
    QString m_text;
};

// A window text that `show` puts where it is seen: now, and whenever a language gives it
// another text.
WindowText* shownWindowText(const QString& objectName, const QString& text, QObject* parent,
                            const std::function<void(const QString&)>& show);

} // namespace tolvex
