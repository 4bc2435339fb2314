// Measuring a web page by its tags over arbitrary text: never crashes, never reads
// past the text, and the measures hold together (no more open at once than there are
// elements, no word longer than the text).
#include "FuzzCheck.h"
#include "core/modules/PageShape.h"

#include <QString>
#include <cstddef>
#include <cstdint>

using namespace tolvex::webpage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const PageShape shape = measurePage(html);
    fuzzCheck(shape.depth >= 0 && shape.depth <= shape.elements, "depth");
    fuzzCheck(shape.tableDepth >= 0 && shape.tableDepth <= shape.depth, "table depth");
    fuzzCheck(shape.images >= 0 && shape.images <= shape.elements, "images");
    fuzzCheck(shape.longestWord >= 0 && shape.longestWord <= shape.text, "longest word");
    fuzzCheck(shape.text <= html.size(), "text");
    fuzzCheck(qsizetype(shape.elements) * 3 <= html.size(), "elements"); // "<a>" at the least
    return 0;
}
