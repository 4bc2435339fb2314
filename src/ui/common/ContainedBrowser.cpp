#include "ui/common/ContainedBrowser.h"

#include <QImage>
#include <QTextDocument>

namespace tolvex
{

ContainedBrowser::ContainedBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant ContainedBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QStringLiteral("qrc"))
        return QTextBrowser::loadResource(type, name);
    if (m_provider) {
        const QVariant given = m_provider(type, name);
        if (given.isValid())
            return given;
    }
    // Something, never nothing: given nothing, the document and its picture handler
    // would read the name as a local file themselves.
    if (type == QTextDocument::ImageResource) {
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    return QString();
}

} // namespace tolvex
