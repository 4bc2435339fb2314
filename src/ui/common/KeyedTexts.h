#pragma once

#include "core/common/KeyedText.h"

#include <QHash>
#include <QObject>
#include <vector>

namespace tolvex
{

class LanguageState;
class WindowText;

// The words of a window's contents (table cells, list items, headings), one text
// object (WindowText) per key, so that the language key table gives each the applied
// language's text. The window asks for a word by its built-in Russian text and
// redraws on `changed`.
//
// With the language state given, the words of one language apply come as one
// `changed` when the apply ends (a long table is laid out once); words that arrive
// on their own (a window built after the apply takes its texts then) come as one
// `changed` in the next turn of the event loop. Without it, every word comes at once.
class KeyedTexts : public QObject
{
    Q_OBJECT
public:
    KeyedTexts(const std::vector<KeyedText>& words, LanguageState* language, QObject* parent);

    // The applied language's word for a built-in text; a text without a key as it is.
    QString text(const QString& builtIn) const;
    // The same, line by line.
    QString lines(const QString& builtIn) const;

signals:
    void changed();

private:
    void wordChanged();
    void emitPending();

    QHash<QString, WindowText*> m_words;
    bool m_batched;
    bool m_pending = false;
};

} // namespace tolvex
