#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace tolvex
{

struct DownloadLimits {
    qint64 bytes = 0;      // the most that is taken; one byte more ends the transfer
    int totalMs = 0;       // the whole transfer, however steadily data comes
    int stalledMs = 15000; // without any data
};

// Downloads an http or https address into memory within `limits`, whatever the server
// declares: the transfer is aborted as soon as more than `limits.bytes` have arrived
// or the time is up, so an endless or huge body costs neither memory nor a wait.
// Redirects are followed only to http(s), never from https to http. `done` runs in
// `context` once, with the body or, on any failure, nothing. The reply is returned for
// the caller to abort (it deletes itself).
QNetworkReply* downloadLimited(QNetworkAccessManager& network, const QUrl& url,
                               const DownloadLimits& limits, QObject* context,
                               std::function<void(std::optional<QByteArray>)> done);

// Whether the address is one the program fetches or hands to the desktop: http, https.
bool isWebAddress(const QUrl& url);

} // namespace tolvex
