#include "ui/common/LimitedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace tolvex
{

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

QNetworkReply* downloadLimited(QNetworkAccessManager& network, const QUrl& url,
                               const DownloadLimits& limits, QObject* context,
                               std::function<void(std::optional<QByteArray>)> done)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.stalledMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network.get(request);
    // The network thread reads no further ahead than this; the rest waits on the wire.
    reply->setReadBufferSize(64 * 1024);

    auto body = std::make_shared<QByteArray>();
    auto take = [reply, body, limit = limits.bytes] {
        *body += reply->read(limit + 1 - body->size());
        if (body->size() > limit)
            reply->abort();
    };
    QObject::connect(reply, &QIODevice::readyRead, context, take);
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, reply, &QNetworkReply::abort);
    clock->start(limits.totalMs);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        if (!isWebAddress(to))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, body, take, limit = limits.bytes, done = std::move(done)] {
                         reply->deleteLater();
                         if (reply->error() == QNetworkReply::NoError)
                             take();
                         if (reply->error() != QNetworkReply::NoError || body->size() > limit)
                             done(std::nullopt);
                         else
                             done(*body);
                     });
    return reply;
}

} // namespace tolvex
