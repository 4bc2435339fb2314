// The plainest Qt window that starts, saves a picture of itself and quits: a main
// window of the program's size with one label, linking Qt Widgets and nothing else.
// It is the yardstick for the program's own start (tools/bench-startup.py).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <utility>

namespace
{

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
            QTimer::singleShot(
                0, this, [this] { QApplication::exit(m_window->grab().save(m_file) ? 0 : 1); });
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
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Qt")));
    window.setFixedSize(578, 476);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare.png");
    FirstPaint watch(&window, file);
    window.show();
    return QApplication::exec();
}
