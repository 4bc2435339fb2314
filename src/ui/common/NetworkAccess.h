#pragma once

#include "ui/common/LimitedDownload.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <optional>

namespace tolvex
{

// What the program does on the network. It lives in a plugin of its own
// (tolvex_network, src/plugins/network), so Qt Network with its Kerberos, proxy and
// compression libraries is loaded when the network is first asked for (the check at
// shut-down, the subscription page, the download page), not at start.
class NetworkAccess
{
public:
    virtual ~NetworkAccess() = default;

    // An interface that is up, running, not loopback and has an address; Qt's
    // reachability backend first, where one loads.
    virtual bool isOnline() = 0;

    // Starts downloadLimited (see LimitedDownload.h); the transfer it returns is for
    // abort() only and deletes itself.
    virtual QObject* download(const QUrl& url, const DownloadLimits& limits, QObject* context,
                              std::function<void(std::optional<QByteArray>)> done) = 0;
    virtual void abort(QObject* transfer) = 0;
};

// The network plugin, loaded on the first call; nullptr when it cannot be found.
NetworkAccess* networkAccess();

} // namespace tolvex

#define TolvexNetworkAccess_iid "org.example.tolvex.NetworkAccess/1"
Q_DECLARE_INTERFACE(tolvex::NetworkAccess, TolvexNetworkAccess_iid)
