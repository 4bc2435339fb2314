/*
 * Runs an action once, after a window's first paint or after a timeout, whichever comes first.
 * FirstPaintWatch is a child of the window and filters its events. A paint schedules run() on a
 * zero timer, so the action follows the finished paint. run() marks startup, removes the filter,
 * calls the action and deletes the watch.
 */
#include "ui/common/FirstPaint.h"

#include "ui/common/StartupTrace.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tolvex
{

namespace
{

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* window, std::function<void()> action, int timeoutMs)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
        QTimer::singleShot(timeoutMs, this, &FirstPaintWatch::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            // "laid out" is marked only at the first paint seen, even if more paints arrive before
            // run() executes.
            if (!std::exchange(m_painting, true))
                startupMark("laid out");
            QTimer::singleShot(0, this, &FirstPaintWatch::run);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        // The timeout and each paint can all reach run(); m_done lets only the first one act.
        if (m_done)
            return;
        m_done = true;
        startupMark("painted");
        parent()->removeEventFilter(this);
        m_action();
        deleteLater();
    }

    std::function<void()> m_action;
    bool m_done = false;
    bool m_painting = false;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> action, int timeoutMs)
{
    new FirstPaintWatch(window, std::move(action), timeoutMs);
}

} // namespace tolvex
