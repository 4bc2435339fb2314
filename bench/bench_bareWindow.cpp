// The plainest Qt window that starts, saves a picture of itself and quits: a main
// window of the program's size with one label, linking Qt Widgets and nothing else.
// It is the yardstick for the program's own start (tools/bench-startup.py).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <ctime>
#include <utility>

namespace
{

// The same marks of the start as the program's (tools/bench-startup.py --phases).
Q_LOGGING_CATEGORY(startupPhases, "tolvex.startup", QtWarningMsg)

void startupMark(const char* phase)
{
    if (startupPhases().isDebugEnabled())
        qCDebug(startupPhases, "%s %.2f", phase, double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
}

// As the program does: the picture as soon as the window has been painted.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* window, QString file) : m_window(window), m_file(std::move(file))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_seen) {
            m_seen = true;
            startupMark("laid out");
            QTimer::singleShot(0, this, [this] {
                startupMark("painted");
                const QPixmap picture = m_window->grab();
                startupMark("picture taken");
                const bool saved = picture.save(m_file);
                startupMark("picture saved");
                QApplication::exit(saved ? 0 : 1);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QString m_file;
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    startupMark("main");
    QApplication app(argc, argv);
    startupMark("application");
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Qt")));
    window.setFixedSize(578, 476);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare.png");
    FirstPaint watch(&window, file);
    window.show();
    startupMark("shown");
    const int code = QApplication::exec();
    startupMark("event loop ended");
    return code;
}
