// The network plugin (libtolvex_network): the program's use of Qt Network, loaded on
// the first network question instead of at start (see ui/common/NetworkAccess.h).
#include "ui/common/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace tolvex
{

class NetworkPlugin : public QObject, public NetworkAccess
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TolvexNetworkAccess_iid)
    Q_INTERFACES(tolvex::NetworkAccess)

public:
    bool isOnline() override;
    QObject* download(const QUrl& url, const DownloadLimits& limits, QObject* context,
                      std::function<void(std::optional<QByteArray>)> done) override;
    void abort(QObject* transfer) override;

private:
    QNetworkAccessManager* m_network = nullptr;
};

// Asks the reachability backend first. When no backend loads, it falls back to any interface that
// is up, running, not loopback and has an address.
bool NetworkPlugin::isOnline()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation* info = QNetworkInformation::instance())
            return info->reachability() == QNetworkInformation::Reachability::Online;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

QObject* NetworkPlugin::download(const QUrl& url, const DownloadLimits& limits, QObject* context,
                                 std::function<void(std::optional<QByteArray>)> done)
{
    // The manager is created on the first download and is parented to the plugin, so it lives as
    // long as the plugin.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // The transfer timeout ends a transfer that has stalled. The single-shot clock below limits
    // the whole transfer to totalMs.
    request.setTransferTimeout(limits.stalledMs);
    // This policy refuses a redirect from https to http. At most five redirects are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = m_network->get(request);
    // The network thread reads no further ahead than this; the rest waits on the wire.
    reply->setReadBufferSize(64 * 1024);

    auto body = std::make_shared<QByteArray>();
    // The body never holds more than limit + 1 bytes, and one byte over the limit is enough to
    // abort. With a limit of 1000 and 990 bytes held, it reads at most 11 more. The body is shared
    // with the finished handler.
    auto take = [reply, body, limit = limits.bytes] {
        *body += reply->read(limit + 1 - body->size());
        if (body->size() > limit)
            reply->abort();
    };
    // Both this handler and the finished one are tied to context, so neither runs once context is
    // destroyed.
    QObject::connect(reply, &QIODevice::readyRead, context, take);
    // The clock is a child of the reply and is deleted with it.
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, reply, &QNetworkReply::abort);
    clock->start(limits.totalMs);
    // Each redirect target must pass isWebAddress, otherwise the reply is aborted and ends with an
    // error.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        if (!isWebAddress(to))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, body, take, limit = limits.bytes, done = std::move(done)] {
                         // deleteLater keeps the reply valid for the rest of this handler. take
                         // then collects data that was still unread when the transfer finished.
                         reply->deleteLater();
                         if (reply->error() == QNetworkReply::NoError)
                             take();
                         // Every abort, whether from the size limit, the clock or a redirect,
                         // leaves an error, so done gets no value. A body over the limit gives no
                         // value too.
                         if (reply->error() != QNetworkReply::NoError || body->size() > limit)
                             done(std::nullopt);
                         else
                             done(*body);
                     });
    // The returned reply is the handle that abort() accepts.
    return reply;
}

void NetworkPlugin::abort(QObject* transfer)
{
    // qobject_cast makes abort ignore any object that is not a reply, and null.
    if (auto* reply = qobject_cast<QNetworkReply*>(transfer))
        reply->abort();
}

} // namespace tolvex

#include "NetworkPlugin.moc"
