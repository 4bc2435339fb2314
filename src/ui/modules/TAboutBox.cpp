/*
 * Implements the about dialog, built on its first show: a raised panel with the emblem on the left
 * and a column of labels on the right. The e-mail, web and thanks labels and the emblem act as
 * links through one event filter. That filter turns mouse button events into clicks and
 * double-clicks, keeping in m_doubleClicked the widget whose double-click has not ended yet, so
 * the release that ends a double-click is not taken as a second click. The actions write a mail,
 * open the web or download page, or show an information box.
 */
#include "ui/modules/TAboutBox.h"

#include "core/modules/ProductAddresses.h"
#include "ui/common/MessageBoxes.h"
#include "ui/modules/ModuleWindows.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// The program's emblem, centred and proportional in the photograph's place.
QPixmap emblem(QSize size)
{
    // A new pixmap's contents are undefined, so it is cleared first; the area around a
    // proportional emblem stays transparent.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/tolvex.svg"));
    // A default size of 100x50 scaled into 177x177 gives 177x88.5, drawn at y = (177 - 88.5) / 2 =
    // 44.25, centred vertically.
    QSizeF drawn = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF((size.width() - drawn.width()) / 2,
                                             (size.height() - drawn.height()) / 2),
                                     drawn));
    return pixmap;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : BuiltWhenShown<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Об авторе."));
    setFixedSize(394, 198);
    // Until build() runs, the member widget pointers stay null; the event filter is installed only
    // in build(), so no events reach it earlier.
    buildWhenShown([this] { build(); });
}

void TAboutBox::build()
{

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);

    m_image = new QLabel(panel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setFixedSize(194, 177);
    m_image->setAlignment(Qt::AlignCenter);
    // A 177-pixel square emblem inside the 194x177 label, centred by the label's alignment.
    m_image->setPixmap(emblem(QSize(177, 177)));
    m_image->setCursor(Qt::PointingHandCursor);
    m_image->installEventFilter(this);

    m_texts = new QWidget(panel);
    auto* texts = new QVBoxLayout(m_texts);
    texts->setContentsMargins(0, 0, 0, 0);
    addLabel(QStringLiteral("ProductName"), QStringLiteral("Product Name: Tolvex"));
    addLabel(QStringLiteral("Copyright"), QStringLiteral("Команда Tolvex"));
    addLabel(QStringLiteral("Version"), QStringLiteral("Version: 6.50"));
    addLabel(QStringLiteral("Label2"), QStringLiteral("Вопросы и предложения:"));
    // addLabel adds to m_texts' layout, so m_texts and its layout must exist before the first
    // call.
    m_mail = addLabel(QStringLiteral("Label1"), QString::fromUtf8(addresses::AuthorEmail));
    // The web address as people write it: without scheme and final slash.
    QString web = QUrl(QString::fromUtf8(addresses::WebPage)).toString(QUrl::RemoveScheme);
    while (web.startsWith(u'/'))
        web.remove(0, 1);
    while (web.endsWith(u'/'))
        web.chop(1);
    m_web = addLabel(QStringLiteral("Label5"), web);
    m_thanks = addLabel(QStringLiteral("Label3"), QStringLiteral("Благодарность:"));
    // These three labels get the link look and the filter; the emblem got its cursor and filter
    // above.
    for (QLabel* link : {m_mail, m_web, m_thanks}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
        link->installEventFilter(this);
    }
    texts->addStretch();

    auto* inner = new QHBoxLayout(panel);
    inner->setContentsMargins(4, 4, 4, 4);
    inner->addWidget(m_image);
    inner->addWidget(m_texts, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(panel);
}

QLabel* TAboutBox::addLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, m_texts);
    label->setObjectName(name);
    m_texts->layout()->addWidget(label);
    return label;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only mouse button events on the four link widgets are handled here; anything else goes to
    // the dialog's own filter.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (watched != m_mail && watched != m_web && watched != m_thanks && watched != m_image)
        return QDialog::eventFilter(watched, event);
    // Only the left button counts; the others are swallowed without an action.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return true;
    // A double-click arrives as press, release, double-click, release: the first
    // release is the click, the double-click its own action, and the release that
    // ends it no second click.
    if (type == QEvent::MouseButtonPress) {
        // A press does nothing by itself; the release that follows is the click.
        m_doubleClicked = nullptr; // a new click begins
        return true;
    }
    // Trace of a double-click on the web label: press clears, release runs Label5Click,
    // double-click sets m_doubleClicked and runs Label5DblClick, the final release matches
    // m_doubleClicked, clears it and is swallowed.
    if (type == QEvent::MouseButtonDblClick) {
        m_doubleClicked = watched;
    } else if (m_doubleClicked == watched) {
        m_doubleClicked = nullptr;
        return true;
    }
    const bool doubleClick = type == QEvent::MouseButtonDblClick;
    // The mail label acts on the click and again on the double-click; the thanks label only on
    // clicks, the emblem only on double-clicks.
    if (watched == m_mail)
        Label1Click(); // click and double-click alike
    else if (watched == m_web)
        doubleClick ? Label5DblClick() : Label5Click();
    else if (watched == m_thanks && !doubleClick)
        Label3Click();
    else if (watched == m_image && doubleClick)
        Image1DblClick();
    // Every handled mouse event is consumed, so the labels never see these presses or releases.
    return true;
}

void TAboutBox::Label1Click()
{
    // A mailto: address with no subject or body; the user's mail program fills in the rest.
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(addresses::AuthorEmail)));
}

void TAboutBox::Label5Click()
{
    visitHomePage();
}

void TAboutBox::Label5DblClick()
{
    openDownloadPage();
}

void TAboutBox::Label3Click()
{
    showInformation(this,
                    QStringLiteral("Всем пользователям программы, которые присылали сообщения об "
                                   "ошибках, замечания и предложения. Благодаря вам справочник "
                                   "становится точнее и удобнее."),
                    QMessageBox::Information, QStringLiteral("Благодарность выражается:"));
}

void TAboutBox::Image1DblClick()
{
    showInformation(
        this,
        QStringLiteral("Tolvex — настольный справочник инженера-механика: масса металлопроката, "
                       "заготовок из листа и тел, стальные канаты, марки сталей и сплавов, "
                       "единицы измерения.\n\nПрограмма сделана для механиков, слесарей, "
                       "снабженцев и работников металлобаз, которым нужен быстрый и точный "
                       "ответ прямо на рабочем месте, без интернета.\n\nЕё развивает команда "
                       "Tolvex вместе с пользователями: пишите, чего в ней не хватает."),
        QMessageBox::Information, QStringLiteral("Немного обо мне!"));
}

// The context is unused; the factory keeps the signature the other window factories share.
QWidget* createAboutBox(const WindowContext&)
{
    return new TAboutBox;
}

} // namespace tolvex
