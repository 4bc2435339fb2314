/*
 * Draws and runs the stack of group captions. addGroup adds a checkable GroupCaption above a
 * stretching GroupSpace; open and setOpen check one caption and move the space right under it, so
 * the open group holds the free height. Only the open caption is a Tab stop; an event filter on
 * every caption moves focus with arrows, Home and End, and opens with Enter.
 */
#include "ui/app/GroupBar.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// A group's caption bar, drawn by itself: a style sheet would put the whole bar
// through the style-sheet style, whose polish and painting cost the start more than
// the rest of the bar.
class GroupCaption : public QToolButton
{
public:
    explicit GroupCaption(QWidget* parent) : QToolButton(parent)
    {
        setAttribute(Qt::WA_Hover); // the caption turns red under the mouse
        QFont bold;
        bold.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        bold.setPointSize(10);
        bold.setBold(true);
        bold.setItalic(true);
        setFont(bold);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        // Padding 2 and 6 pixels inside a 1-pixel border, and the 3 pixels a tool button
        // of the style adds: 24 pixels high at 10 points, as the captions always were.
        return {metrics.horizontalAdvance(text()) + 2 * (6 + 1),
                metrics.height() + 2 * (2 + 1) + 3};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(isChecked() ? 0xffffff : 0xf4f7fc));
        fill.setColorAt(1, QColor(isChecked() ? 0xbfd0ea : 0xd5deec));
        p.setBrush(fill);
        p.setPen(QColor(hasFocus() ? 0x2050a0 : 0x8aa0c0));
        // The half-pixel inset keeps the 1-pixel border on whole pixels under antialiasing.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(underMouse() ? QColor(0xc00000) : palette().color(QPalette::ButtonText));
        // The 7 and 3 pixel insets are the padding plus border counted in sizeHint.
        p.drawText(rect().adjusted(7, 3, -7, -3), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

// The open group's free height.
class GroupSpace : public QWidget
{
public:
    explicit GroupSpace(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xeef2f8));
        p.setPen(QColor(0xc4cfdf));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

GroupBar::GroupBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RzGroupBar1"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    m_space = new GroupSpace(this);
    m_space->setObjectName(QStringLiteral("groupSpace"));
    m_space->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The space is the only stretching item in the layout.
    m_layout->addWidget(m_space, 1);
}

QToolButton* GroupBar::addGroup(const QString& objectName, const QString& caption)
{
    auto* button = new GroupCaption(this);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setLayoutDirection(Qt::RightToLeft);
    button->setFocusPolicy(Qt::ClickFocus);
    button->installEventFilter(this);
    // The caption's position in m_groups, the same number open, setOpen and opened use.
    const int index = int(m_groups.size());
    m_groups.append(button);
    // Inserts before the last layout item, which is the space until a group has been opened.
    m_layout->insertWidget(m_layout->count() - 1, button);
    connect(button, &QToolButton::clicked, this, [this, index] { open(index); });
    return button;
}

void GroupBar::setOpen(int index)
{
    m_open = index;
    for (int i = 0; i < m_groups.size(); ++i) {
        m_groups[i]->setChecked(i == index);
        // Only the open caption takes Tab focus; the others take focus by click or by the arrow
        // keys.
        m_groups[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // The open group's free height sits right under its caption bar.
    m_layout->removeWidget(m_space);
    // With the space removed, items 0 to n-1 are the captions, so opening group 2 puts the space
    // at 3 and pushes captions 3 onward to the bottom.
    m_layout->insertWidget(index + 1, m_space, 1);
}

bool GroupBar::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that are not captions give -1 and, like every event that is not a key press, pass on
    // untouched.
    const int at = int(m_groups.indexOf(qobject_cast<QToolButton*>(watched)));
    if (at < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier but the keypad flag, such as Shift or Ctrl, leaves the key to default handling.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    int to = -1;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        to = at - 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = at + 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = int(m_groups.size()) - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() emits clicked, so Enter opens through the same handler as the mouse.
        m_groups[at]->click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // Past the first or last caption nothing moves, yet the key is consumed; moving focus never
    // opens a group.
    if (to >= 0 && to < m_groups.size())
        m_groups[to]->setFocus(Qt::OtherFocusReason);
    return true;
}

void GroupBar::open(int index)
{
    if (index < 0 || index >= m_groups.size())
        return;
    setOpen(index);
    emit opened(index);
}

} // namespace tolvex
