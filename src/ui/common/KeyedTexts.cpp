#include "ui/common/KeyedTexts.h"

#include "core/app/LanguageState.h"
#include "ui/common/WindowText.h"

#include <QStringList>
#include <QTimer>

namespace tolvex
{

KeyedTexts::KeyedTexts(const std::vector<KeyedText>& words, LanguageState* language,
                       QObject* parent)
    : QObject(parent), m_batched(language != nullptr)
{
    m_words.reserve(qsizetype(words.size()));
    for (const KeyedText& w : words) {
        // Children of the window itself, where the language apply looks for them by name.
        auto* text = new WindowText(keyedTextName(w.number), w.builtIn, parent);
        m_words.insert(w.builtIn, text);
        connect(text, &WindowText::changed, this, &KeyedTexts::wordChanged);
    }
    if (language)
        connect(language, &LanguageState::changed, this, &KeyedTexts::emitPending);
}

QString KeyedTexts::text(const QString& builtIn) const
{
    const WindowText* word = m_words.value(builtIn);
    return word ? word->text() : builtIn;
}

QString KeyedTexts::lines(const QString& builtIn) const
{
    if (!builtIn.contains(u'\n'))
        return text(builtIn);
    QStringList out;
    for (const QString& line : builtIn.split(u'\n'))
        out << text(line);
    return out.join(u'\n');
}

void KeyedTexts::wordChanged()
{
    if (!m_batched) {
        emit changed();
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &KeyedTexts::emitPending);
}

void KeyedTexts::emitPending()
{
    if (!m_pending)
        return;
    m_pending = false;
    emit changed();
}

} // namespace tolvex
