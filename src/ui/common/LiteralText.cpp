#include "ui/common/LiteralText.h"

#include <QTextDocument>

namespace tolvex
{

QString literalToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace tolvex
