#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QUrl>

namespace tolvex
{

class ContainedBrowser;

// "Подписка на новости": shows the subscription page when online (else says that a
// connection is needed); either button records the answer (Email = 1), so the
// shut-down offer is not made again. Closing by the title bar records nothing.
//
// The page is fetched within limits (1 MiB, a time limit) and shown only when it lays
// out in a moment (see core/modules/PageShape.h); otherwise the view says that the
// page cannot be shown. Its pictures and relative links resolve against the page's
// address; pictures come over the network only, never from a local file. A link
// leaves the dialog only when it is http or https, through the desktop.
class TfrmSubscrible : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSubscrible(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();
    void pageArrived(const QByteArray& bytes);
    void showPage();
    void showUnavailable();
    QVariant picture(int type, const QUrl& url);
    void linkClicked(const QUrl& link);
    void stopLoading();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    ContainedBrowser* m_browser;
    QList<QPointer<QObject>> m_transfers;
    QUrl m_page;
    QString m_html;
    QHash<QUrl, QImage> m_pictures;
    QSet<QUrl> m_asked;
    bool m_relayoutPending = false;
};

} // namespace tolvex
