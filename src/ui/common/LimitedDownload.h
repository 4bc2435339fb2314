#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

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
// `context` once, with the body or, on any failure, nothing. The transfer is returned
// for abortDownload() (it deletes itself); without the network plugin there is none
// and `done` runs with nothing once control returns to the event loop.
QObject* downloadLimited(const QUrl& url, const DownloadLimits& limits, QObject* context,
                         std::function<void(std::optional<QByteArray>)> done);
void abortDownload(QObject* transfer);

// Whether the address is one the program fetches or hands to the desktop: http, https.
inline bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace tolvex
