#pragma once

#include <QStringView>
#include <QtGlobal>

// The subscription page before it is laid out. Qt's text layout takes time quadratic
// in the nesting of elements and in the length of one word, and exponential in tables
// nested in tables: a page of a few hundred kilobytes can take minutes (60 000 nested
// divs in 660 KB took over two). A subscription page is a short form, so a page far
// beyond one is refused as a page that cannot be shown instead of being laid out.
namespace tolvex::webpage
{

// The most of a page that is taken from the network; a longer one is not shown.
inline constexpr qint64 MaximumBytes = 1024 * 1024;

// What a page may hold to be shown. Each is far beyond a subscription form and lays
// out in well under a second.
inline constexpr int MaximumDepth = 100;      // elements open inside one another
inline constexpr int MaximumTableDepth = 8;   // tables inside tables
inline constexpr int MaximumElements = 2000;  // elements in all
inline constexpr int MaximumText = 64 * 1024; // characters of text
inline constexpr int MaximumWord = 2000;      // characters of one word
inline constexpr int MaximumImages = 16;      // pictures

struct PageShape {
    int depth = 0; // the most elements open at once
    int tableDepth = 0;
    int elements = 0;
    int images = 0;
    qsizetype text = 0;
    qsizetype longestWord = 0;
};

// Measures a page by its tags, as a browser would nest them: void elements
// (<br>, <img> …) and "<x/>" open nothing, an end tag closes up to its element,
// elements whose end tag may be left out (<p>, <li>, <td> …) end at the next of
// their kind, and comments, scripts and style sheets are no text.
PageShape measurePage(QStringView html);

// Whether a page of that shape is shown (every measure within its limit).
bool canBeShown(const PageShape& shape);

} // namespace tolvex::webpage
