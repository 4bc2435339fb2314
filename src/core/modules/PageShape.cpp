/*
 * Scans a page's markup once from left to right, without building a tree, and counts the measures
 * that make Qt's layout slow. Measure keeps a stack of open element names as views into the page.
 * tag opens, closes or skips markup, and text counts characters and word lengths between tags.
 * open and close move the stack and track the deepest nesting and the deepest nesting of tables.
 * canBeShown compares the result with the limits.
 */
#include "core/modules/PageShape.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace tolvex::webpage
{

namespace
{

bool isOneOf(QStringView name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char* n) {
        return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    });
}

bool isVoid(QStringView name)
{
    // These are counted as elements but never pushed, so they add no depth.
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
                          "meta", "param", "source", "track", "wbr", "basefont", "frame"});
}

// Elements whose content is no text of the page.
bool isRaw(QStringView name)
{
    return isOneOf(name, {"script", "style", "title", "textarea"});
}

// The open elements that an opening tag of `name` ends when they are innermost.
bool ends(QStringView name, QStringView open)
{
    // These are the rules by which a browser closes an element whose end tag was left out: a <tr>
    // ends an open cell or row, and a <tbody> ends cells, rows and other table sections.
    if (isOneOf(name, {"p"}))
        return isOneOf(open, {"p"});
    if (isOneOf(name, {"li"}))
        return isOneOf(open, {"li"});
    if (isOneOf(name, {"dt", "dd"}))
        return isOneOf(open, {"dt", "dd"});
    if (isOneOf(name, {"td", "th"}))
        return isOneOf(open, {"td", "th"});
    if (isOneOf(name, {"tr"}))
        return isOneOf(open, {"td", "th", "tr"});
    if (isOneOf(name, {"thead", "tbody", "tfoot"}))
        return isOneOf(open, {"td", "th", "tr", "thead", "tbody", "tfoot"});
    if (isOneOf(name, {"option"}))
        return isOneOf(open, {"option"});
    if (isOneOf(name, {"optgroup"}))
        return isOneOf(open, {"option", "optgroup"});
    return false;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

class Measure
{
public:
    explicit Measure(QStringView html) : m_html(html) {}

    PageShape run()
    {
        const qsizetype size = m_html.size();
        while (m_at < size) {
            const QChar c = m_html[m_at];
            // A '<' that does not start markup falls through and counts as one character of text.
            if (c == u'<' && tag())
                continue;
            text(c);
            ++m_at;
        }
        return m_shape;
    }

private:
    void text(QChar c)
    {
        if (c.isSpace()) {
            m_word = 0;
            return;
        }
        ++m_shape.text;
        // m_word counts from the last space or tag; a tag also resets it, so a word split by
        // markup counts as two.
        m_shape.longestWord = std::max(m_shape.longestWord, ++m_word);
    }

    // A tag, comment or declaration at m_at: read past it. False when the '<' is text.
    bool tag()
    {
        const QStringView rest = m_html.mid(m_at);
        if (rest.startsWith(u"<!--")) {
            skipPast(u"-->", 4);
            return true;
        }
        // Declarations and processing instructions end at the first '>', whether or not it is
        // inside quotes.
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            skipPast(u">", 2);
            return true;
        }
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const qsizetype nameStart = closing ? 2 : 1;
        // A '<' followed by a non-letter, as in "< 5" or "</ ", is text.
        if (rest.size() <= nameStart || !rest[nameStart].isLetter())
            return false;
        qsizetype nameEnd = nameStart;
        while (nameEnd < rest.size() && isNameChar(rest[nameEnd]))
            ++nameEnd;
        const QStringView name = rest.mid(nameStart, nameEnd - nameStart);
        // The attributes, up to the '>' that is outside quotes.
        qsizetype at = nameEnd;
        QChar quote;
        bool selfClosing = false;
        for (; at < rest.size(); ++at) {
            const QChar c = rest[at];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                // A '/' right before the closing '>' marks the tag self-closing, as in <div/>.
                selfClosing = at > nameEnd && rest[at - 1] == u'/';
                break;
            }
        }
        m_word = 0;
        if (at == rest.size()) { // a tag the page ends inside of is no element
            m_at = m_html.size();
            return true;
        }
        m_at += at + 1;
        if (closing)
            close(name);
        else
            open(name, selfClosing);
        return true;
    }

    void skipPast(QStringView end, qsizetype from)
    {
        // from starts the search past the opener, so "<!-->" does not end at its own dashes.
        const qsizetype found = m_html.mid(m_at + from).indexOf(end);
        m_at = found < 0 ? m_html.size() : m_at + from + found + end.size();
        m_word = 0;
    }

    void open(QStringView name, bool selfClosing)
    {
        ++m_shape.elements;
        if (isOneOf(name, {"img"}))
            ++m_shape.images;
        if (isVoid(name) || selfClosing)
            return;
        if (isRaw(name)) {
            // Everything up to its end tag is the element's own, not the page's text.
            const QString endTag = QStringLiteral("</").append(name);
            const qsizetype end = m_html.mid(m_at).indexOf(endTag, 0, Qt::CaseInsensitive);
            m_at = end < 0 ? m_html.size() : m_at + end;
            return;
        }
        // Implied ends run before the push: in <ul><li>a<li>b the second <li> pops the first, so a
        // list stays at depth 2 however many items it has.
        while (!m_open.empty() && ends(name, m_open.back()))
            pop();
        m_open.push_back(name);
        if (isOneOf(name, {"table"}))
            m_shape.tableDepth = std::max(m_shape.tableDepth, ++m_tables);
        m_shape.depth = std::max(m_shape.depth, int(m_open.size()));
    }

    void close(QStringView name)
    {
        // The innermost open element of that name is closed, together with everything opened
        // inside it.
        const auto open = std::find_if(m_open.rbegin(), m_open.rend(), [name](QStringView o) {
            return o.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (open == m_open.rend())
            return; // an end tag of nothing open is ignored
        // With html, body, div, p open and </div> read, the match is third from the bottom, so
        // keep is 2 and p and div are popped.
        const std::size_t keep = std::size_t(m_open.rend() - open) - 1;
        while (m_open.size() > keep)
            pop();
    }

    void pop()
    {
        // Keeps m_tables equal to the tables on the stack, so tableDepth counts nesting, not
        // tables one after another.
        if (isOneOf(m_open.back(), {"table"}))
            --m_tables;
        m_open.pop_back();
    }

    QStringView m_html;
    qsizetype m_at = 0;
    qsizetype m_word = 0;
    int m_tables = 0;
    // Views into m_html; they stay valid while the page passed to measurePage lives.
    std::vector<QStringView> m_open;
    PageShape m_shape;
};

} // namespace

PageShape measurePage(QStringView html)
{
    return Measure(html).run();
}

bool canBeShown(const PageShape& shape)
{
    // A page that exceeds any single limit is refused.
    return shape.depth <= MaximumDepth && shape.tableDepth <= MaximumTableDepth &&
           shape.elements <= MaximumElements && shape.images <= MaximumImages &&
           shape.text <= MaximumText && shape.longestWord <= MaximumWord;
}

} // namespace tolvex::webpage
