/*
 * Implements the news subscription dialog: a small contained browser showing a subscription page
 * fetched over the network, and two buttons that both record the answer in the configuration. A
 * show that is not spontaneous queues FormActivate, which aborts earlier transfers, checks the
 * online test and the address, then downloads the page within PageLimits. pageArrived decodes and
 * measures it, and showPage lays it out. The browser asks picture() for each image, which fetches
 * each address once, up to webpage::MaximumImages, and lays the page out again when pictures come.
 * A hide that is not spontaneous aborts every transfer kept in m_transfers.
 */
#include "ui/modules/TfrmSubscrible.h"

#include "core/app/Configuration.h"
#include "core/app/LanguageKeys.h"
#include "core/modules/PageShape.h"
#include "core/modules/ProductAddresses.h"
#include "ui/common/ContainedBrowser.h"
#include "ui/common/LimitedDownload.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/SettingsNotice.h"
#include "ui/modules/ModuleWindows.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFrame>
#include <QImageReader>
#include <QPushButton>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// The page (and each of its pictures) as it may come from the network.
constexpr DownloadLimits PageLimits{.bytes = webpage::MaximumBytes, .totalMs = 20000};
// A picture has half the page's time but the same byte limit.
constexpr DownloadLimits PictureLimits{.bytes = webpage::MaximumBytes, .totalMs = 10000};
// A picture larger than this is not decoded (a small file can unpack to gigabytes).
constexpr int MaximumPictureSide = 2000;

// Function-local static: setSubscriptionPage replaces it, and FormActivate reads it again on each
// activation.
QUrl& subscriptionAddress()
{
    static QUrl address(QString::fromUtf8(addresses::SubscriptionPage));
    return address;
}

QImage decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // size() reads only the header, so an oversized picture is refused before any decoding; an
    // unknown format gives an invalid size and a null image too. A 3000x10 picture is refused.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaximumPictureSide || size.height() > MaximumPictureSide)
        return {};
    // read() returns a null image when decoding fails; picture() stores that null as well.
    return reader.read();
}

// The sentence that ends both the offline box and the note of a page not shown.
QString alsoOnTheSite()
{
    return QStringLiteral("Подписаться Вы так же можете на сайте программы.");
}

} // namespace

void setSubscriptionPage(const QUrl& address)
{
    subscriptionAddress() = address;
}

TfrmSubscrible::TfrmSubscrible(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSubscrible"));
    setWindowTitle(QStringLiteral("Подписка на новости"));
    setFixedSize(183, 204);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("RzGroupBox1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_browser = new ContainedBrowser(frame);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setFixedSize(153, 121);
    m_browser->setProvider([this](int type, const QUrl& url) { return picture(type, url); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TfrmSubscrible::linkClicked);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    frameLayout->addWidget(m_browser, 0, Qt::AlignCenter);

    auto* confirm = new QPushButton(QStringLiteral("&Подтвердить подписку"), this);
    confirm->setObjectName(QStringLiteral("RzBitBtn1"));
    confirm->setDefault(true);
    auto* decline = new QPushButton(QStringLiteral("&Не хочу подписываться"), this);
    decline->setObjectName(QStringLiteral("RzBitBtn2"));
    for (QPushButton* button : {confirm, decline})
        button->setFixedWidth(169);
    connect(confirm, &QPushButton::clicked, this, &TfrmSubscrible::RzBitBtn1Click);
    connect(decline, &QPushButton::clicked, this, &TfrmSubscrible::RzBitBtn2Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 5, 7, 5);
    layout->setSpacing(4);
    layout->addWidget(frame, 1);
    layout->addWidget(confirm, 0, Qt::AlignHCenter);
    layout->addWidget(decline, 0, Qt::AlignHCenter);
}

void TfrmSubscrible::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore; show() or exec() give a
    // non-spontaneous one, which starts a new load.
    if (event->spontaneous()) // restored from minimised: the page is there already
        return;
    // The offline box belongs to the shown dialog: ask once the window is up.
    QTimer::singleShot(0, this, &TfrmSubscrible::FormActivate);
}

void TfrmSubscrible::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Minimising is spontaneous and leaves the transfers running; closing or hiding from code
    // stops them.
    if (!event->spontaneous())
        stopLoading();
}

void TfrmSubscrible::stopLoading()
{
    // The list holds QPointers, which turn null once a transfer object is destroyed, so no stale
    // pointers remain in it.
    for (const QPointer<QObject>& transfer : std::as_const(m_transfers))
        abortDownload(transfer);
    m_transfers.clear();
}

void TfrmSubscrible::FormActivate()
{
    // The queued call may run after the dialog was closed again; then nothing is loaded.
    if (!isVisible())
        return;
    // Each activation starts from nothing: earlier transfers and the shown page go.
    stopLoading();
    m_browser->clear();
    if (!modulesOnline()) {
        // The two sentences are joined with "\n\r", each passed through language::shownText on its
        // own.
        showInformation(this, language::shownText(QStringLiteral(
                                  "Для подписки необходимо подключение к Internet. ")) +
                                  QStringLiteral("\n\r") + language::shownText(alsoOnTheSite()));
        return;
    }
    m_page = subscriptionAddress();
    // An address that isWebAddress rejects, such as one a test sets, is never fetched; the note is
    // shown instead.
    if (!isWebAddress(m_page)) {
        showUnavailable();
        return;
    }
    // The previous page's pictures and asked addresses are dropped, so the picture count limit
    // starts from zero again.
    m_html.clear();
    m_pictures.clear();
    m_asked.clear();
    m_browser->setPlainText(language::shownText(QStringLiteral("Загрузка страницы подписки…")));
    // The transfer is kept so stopLoading can abort it; an empty optional, for any failed
    // download, leads to the unavailable note.
    m_transfers << downloadLimited(m_page, PageLimits, this,
                                   [this](std::optional<QByteArray> page) {
                                       if (page)
                                           pageArrived(*page);
                                       else
                                           showUnavailable();
                                   });
}

void TfrmSubscrible::pageArrived(const QByteArray& bytes)
{
    // decoderForHtml looks for a byte order mark or a meta charset; when it gives no valid
    // decoder, the bytes are read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    const QString html =
        decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes);
    // A page that webpage::canBeShown refuses by its measurements is not laid out; the note
    // replaces it.
    if (!webpage::canBeShown(webpage::measurePage(html))) {
        showUnavailable();
        return;
    }
    // A non-empty m_html marks a page on show; picture() and the queued relayout check it before
    // doing anything.
    m_html = html;
    showPage();
}

void TfrmSubscrible::showPage()
{
    // The base URL lets relative picture addresses and links resolve against the page's own
    // address.
    m_browser->document()->setBaseUrl(m_page);
    m_browser->setHtml(m_html);
}

void TfrmSubscrible::showUnavailable()
{
    // Clearing m_html makes picture() stop fetching and makes pending picture arrivals skip their
    // relayout.
    m_html.clear();
    m_browser->setPlainText(
        language::shownText(QStringLiteral("Страницу подписки не удалось показать. ")) +
        language::shownText(alsoOnTheSite()));
}

// A picture of the page: fetched from its web address the first time the page asks
// for it, shown once it has come.
QVariant TfrmSubscrible::picture(int type, const QUrl& url)
{
    // Only images are provided; style sheets and other resources the page names get nothing.
    if (type != QTextDocument::ImageResource)
        return {};
    // A failed picture is stored as a null image, so it is answered with nothing and never asked
    // for again.
    if (const auto found = m_pictures.constFind(url); found != m_pictures.constEnd())
        return found->isNull() ? QVariant() : QVariant(*found);
    // Nothing is fetched for an address still on its way, once the picture count reaches the
    // limit, or while no page is shown.
    if (!isWebAddress(url) || m_asked.contains(url) || m_asked.size() >= webpage::MaximumImages ||
        m_html.isEmpty())
        return {};
    m_asked.insert(url);
    m_transfers << downloadLimited(
        url, PictureLimits, this, [this, url](std::optional<QByteArray> bytes) {
            // Each result is stored, failed ones as a null image, so the relayout finds every
            // picture that has come.
            m_pictures.insert(url, bytes ? decodePicture(*bytes) : QImage());
            // Three pictures arriving in one pass of the event loop: the first queues the
            // relayout, the other two return here, and showPage runs once.
            if (m_relayoutPending || m_html.isEmpty())
                return;
            // Pictures that come together are laid out once.
            m_relayoutPending = true;
            QTimer::singleShot(0, this, [this] {
                m_relayoutPending = false;
                if (!m_html.isEmpty())
                    showPage();
            });
        });
    // Nothing is shown for now; the picture appears when the page is laid out again after it has
    // come.
    return {};
}

void TfrmSubscrible::linkClicked(const QUrl& link)
{
    // A place on the page itself.
    if (link.scheme().isEmpty() && link.host().isEmpty() && link.path().isEmpty()) {
        // A link such as "#top" scrolls to that anchor without leaving the page.
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    // Relative links resolve against the page's address; targets isWebAddress rejects are dropped
    // without a word.
    const QUrl target = m_page.resolved(link);
    if (isWebAddress(target))
        QDesktopServices::openUrl(target);
}

void TfrmSubscrible::RzBitBtn1Click()
{
    // When the answer could not be written, the user is told the settings were not saved, and the
    // dialog still closes.
    if (!Configuration::program().writeEmailAnswered())
        noticeUnsavedSettings(this);
    accept();
}

void TfrmSubscrible::RzBitBtn2Click()
{
    if (!Configuration::program().writeEmailAnswered())
        noticeUnsavedSettings(this);
    // The same recording as the confirm button; only the dialog's result differs, reject instead
    // of accept.
    reject();
}

QWidget* createFrmSubscrible(const WindowContext&)
{
    // The context is unused; the factory keeps the signature the other window factories share.
    return new TfrmSubscrible;
}

} // namespace tolvex
