#pragma once

#include <QTextBrowser>
#include <functional>

// A text browser that reads nothing from outside the program. A picture or style sheet
// named in its text comes from the program's resources (qrc:) or from the provider its
// owner sets; anything else (a local file, a device, a pipe, a name relative to the
// current folder) is never read and shows as nothing. (A plain QTextBrowser, and the
// document behind it when the browser gives nothing, read such names as local files.)
// Links are never followed by the browser: a click comes out as anchorClicked, for the
// owner to decide.
namespace tolvex
{

class ContainedBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ContainedBrowser(QWidget* parent = nullptr);

    // Gives the resources the owner has (pictures it fetched); an invalid QVariant for
    // one it has not. Called with the name resolved against the document's base URL.
    using Provider = std::function<QVariant(int type, const QUrl& name)>;
    void setProvider(Provider provider) { m_provider = std::move(provider); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    Provider m_provider;
};

} // namespace tolvex
