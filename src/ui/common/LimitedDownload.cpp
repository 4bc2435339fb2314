#include "ui/common/LimitedDownload.h"

#include "ui/common/NetworkAccess.h"

#include <QTimer>

namespace tolvex
{

QObject* downloadLimited(const QUrl& url, const DownloadLimits& limits, QObject* context,
                         std::function<void(std::optional<QByteArray>)> done)
{
    if (NetworkAccess* network = networkAccess())
        return network->download(url, limits, context, std::move(done));
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
    return nullptr;
}

void abortDownload(QObject* transfer)
{
    if (NetworkAccess* network = networkAccess(); network && transfer)
        network->abort(transfer);
}

} // namespace tolvex
