/*
 * Drives the program in window tests. FreshProgram owns a ProgramFolder, whose EnvironmentGuard
 * points TOLVEX_HOME at a temporary folder, and a RunningProgram; the folder is made before the
 * program starts and outlives it. ModalWatcher answers boxes only while it lives and counts itself
 * in s_alive, which keeps installModalGuard's timer from failing a test on them. PanelDriver, pick
 * and typeInto work controls the way a user would, clippedWidgets and saveShot inspect windows,
 * and FolderOpenWatch reports files opened in a folder through inotify.
 */
#include "TestSupport.h"

#include "core/app/LanguageKeys.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/common/BuiltLater.h"
#include "ui/common/ReportBox.h"

#include "ui/app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace tolvex::test
{

// Whether the variable was set is kept apart from its value, so an empty but set variable is
// restored as set.
EnvironmentGuard::EnvironmentGuard(const char* name, const QByteArray& value)
    : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

EnvironmentGuard::~EnvironmentGuard()
{
    if (m_wasSet)
        qputenv(m_name.constData(), m_previous);
    else
        qunsetenv(m_name.constData());
}

// m_home reads m_dir's path, so m_dir must be constructed first.
ProgramFolder::ProgramFolder() : m_home("TOLVEX_HOME", m_dir.path().toLocal8Bit()) {}

ProgramFolder::~ProgramFolder() = default;

QString ProgramFolder::file(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray ProgramFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFile::copy does not overwrite, so a language file the test has already written is kept.
void ProgramFolder::addLanguageFiles() const
{
    for (const char* name : {"russian.lng", "english.lng"})
        QFile::copy(QStringLiteral(TOLVEX_LANG_DIR "/") + QLatin1String(name),
                    file(QLatin1String(name)));
}

RunningProgram::RunningProgram(const QStringList& args)
{
    tolvex::startApplication(args);
    m_running = true;
}

RunningProgram::~RunningProgram()
{
    stop();
}

// m_running is cleared first, so a second stop, or the destructor after stop, does nothing.
void RunningProgram::stop()
{
    if (!m_running)
        return;
    m_running = false;
    // While the program shuts down, every box it shows is answered with Cancel, and the live
    // watcher keeps the modal guard quiet.
    ModalWatcher watcher(QMessageBox::Cancel);
    tolvex::stopApplication();
}

QWidget* RunningProgram::window(const QString& objectName) const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName) {
            // A test looks into the window: controls waiting for its first show are made.
            if (BuiltLater* later = BuiltLater::of(w))
                later->ensureBuilt();
            // The main window's panels are built too, so findChild reaches the controls of every
            // group.
            if (auto* main = qobject_cast<TfrmGeneral*>(w))
                main->buildAllPanels();
            return w;
        }
    return nullptr;
}

QWidget* FreshProgram::start(const QString& window)
{
    // The old program stops before its folder is removed, and a new folder means a fresh
    // TOLVEX_HOME.
    stop();
    m_folder = std::make_unique<ProgramFolder>();
    return restart(window);
}

QWidget* FreshProgram::restart(const QString& window)
{
    // The old program ends before the new one starts; the folder, and so the settings already
    // written, stays.
    m_program.reset();
    m_program = std::make_unique<RunningProgram>();
    return m_program->window(window);
}

void FreshProgram::stop()
{
    m_program.reset();
    m_folder.reset();
}

int ModalWatcher::s_alive = 0;

bool modalWatcherAlive()
{
    return ModalWatcher::s_alive > 0;
}

void usePluginsOfTheBuild()
{
    QCoreApplication::addLibraryPath(QStringLiteral(TOLVEX_PLUGIN_DIR));
}

void installModalGuard()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    // since holds the modal seen on the last tick as a QPointer, so a deleted window reads as
    // null. ticks counts how many ticks in a row that modal has stayed.
    auto since = std::make_shared<QPointer<QWidget>>();
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [since, ticks] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modalWatcherAlive()) {
            *since = nullptr;
            return;
        }
        if (since->data() != modal) {
            *since = modal;
            *ticks = 0;
            return;
        }
        // 20 ticks of 100 ms: a modal left open for about two seconds with no watcher alive is
        // closed, and the test fails.
        if (++*ticks < 20)
            return;
        QString what = modal->metaObject()->className() + QStringLiteral(" ") +
                       modal->objectName() + QStringLiteral(" \"") + modal->windowTitle() +
                       QStringLiteral("\"");
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            what += QStringLiteral(": ") + box->text();
        *since = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTest::qFail(qPrintable(QStringLiteral("an unexpected modal window: ") + what), __FILE__,
                     __LINE__);
    });
    timer->start();
}

QImage pdfPage(const QString& pdf, int dpi, bool gray, int page)
{
    // For example, "a.pdf" page 2 becomes "a.pdf.page2"; with -singlefile, pdftoppm adds only the
    // extension.
    const QString prefix = pdf + QStringLiteral(".page%1").arg(page);
    QStringList args{QStringLiteral("-singlefile"), QStringLiteral("-f"),  QString::number(page),
                     QStringLiteral("-l"),          QString::number(page), QStringLiteral("-r"),
                     QString::number(dpi)};
    args << (gray ? QStringLiteral("-gray") : QStringLiteral("-png")) << pdf << prefix;
    run(QStringLiteral("pdftoppm"), args, 60000);
    const QImage image(prefix + (gray ? QStringLiteral(".pgm") : QStringLiteral(".png")));
    return gray ? image : image.convertToFormat(QImage::Format_RGB32);
}

ModalWatcher::ModalWatcher(QMessageBox::StandardButton answer) : m_answer(answer)
{
    ++s_alive;
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalWatcher::~ModalWatcher()
{
    --s_alive;
    m_timer.stop();
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // The box's title, text, icon and format are recorded. Then the chosen answer, or else its
    // first button, is clicked; a box with no buttons is rejected.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        m_seen.append({box->windowTitle(), box->text(), box->icon(), box->textFormat()});
        QAbstractButton* button = box->button(m_answer);
        if (!button)
            button = box->buttons().value(0);
        if (button)
            button->click();
        else
            box->reject();
        return;
    }
    // Other modals are recorded by object name and rejected or closed, with no answer.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        m_dialogs.append(dialog->objectName());
        dialog->reject();
    } else {
        m_dialogs.append(modal->objectName());
        modal->close();
    }
}

QStringList ModalWatcher::texts() const
{
    QStringList out;
    for (const SeenBox& b : m_seen)
        out << b.text;
    return out;
}

QStringList clippedWidgets(QWidget* window)
{
    QStringList out;
    const QRect inside = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) ||
            !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
              qobject_cast<QLineEdit*>(w)))
            continue;
        // The position is in window coordinates, so nested widgets compare against the window's
        // own rectangle.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        // Too narrow: a one-line label or a button whose text does not fit.
        bool narrow = false;
        // A word-wrapping label can grow in height, so only one-line labels count as narrow. A
        // button needs room for its text without the mnemonic, its icon and 6 px more.
        if (const auto* label = qobject_cast<QLabel*>(w))
            narrow = !label->wordWrap() && w->width() < label->sizeHint().width();
        else if (const auto* button = qobject_cast<QAbstractButton*>(w))
            narrow =
                w->width() <
                button->fontMetrics().horizontalAdvance(language::withoutMnemonic(button->text())) +
                    (button->icon().isNull() ? 0 : button->iconSize().width()) + 6;
        if (!inside.contains(r) || narrow)
            out << w->objectName();
    }
    return out;
}

void saveShot(QWidget* window, const QString& name)
{
    // Nothing is saved unless TOLVEX_SHOTS names a folder.
    const QString folder = qEnvironmentVariable("TOLVEX_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void pick(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, the user's signal, so it is emitted here for
    // the handlers connected to it.
    emit box->activated(index);
}

bool chooseMaterial(const QWidget* window, const QString& entry)
{
    auto* box = window ? window->findChild<QComboBox*>(QStringLiteral("RzComboBox1")) : nullptr;
    // A null window or a missing entry gives row -1: a warning and false.
    const int row = box ? box->findText(entry) : -1;
    if (row < 0) {
        qWarning("no material list entry %s", qPrintable(entry));
        return false;
    }
    pick(box, row);
    return true;
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Select all and Delete clear the field. Each character is then sent as its own key event, so
    // input handlers see typing rather than setText.
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QLineEdit* PanelDriver::field(const QString& name) const
{
    return get<QLineEdit>(name);
}

QComboBox* PanelDriver::list(const QString& name) const
{
    return get<QComboBox>(name);
}

QStringList PanelDriver::items(const QString& list) const
{
    QStringList out;
    const QComboBox* box = this->list(list);
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QString PanelDriver::text(const QString& name) const
{
    QWidget* w = get(name);
    if (const auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return get<QLineEdit>(name)->text();
}

QString PanelDriver::report(const QString& memo) const
{
    return get<ReportBox>(memo)->report();
}

void PanelDriver::click(const QString& button) const
{
    get<QAbstractButton>(button)->click();
}

QStringList PanelDriver::boxesOf(const QString& button) const
{
    // The watcher is made before the click, so boxes opened while the click runs are answered and
    // recorded.
    ModalWatcher watcher;
    click(button);
    return watcher.texts();
}

void PanelDriver::set(const ControlTexts& settings) const
{
    for (const auto& [name, value] : settings) {
        QWidget* w = get(name);
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            const int row = box->findText(value);
            if (row < 0)
                qFatal("no item %s in %s", qPrintable(value), qPrintable(name));
            pick(box, row);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            typeInto(edit, value);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // "1" means checked. The button is clicked only when its state differs, so setting the
            // same value twice changes nothing.
            if (button->isChecked() != (value == QLatin1String("1")))
                button->click();
        } else {
            qFatal("%s cannot be set", qPrintable(name));
        }
    }
}

void checkWiring(const PanelDriver& panel, const QString& group, const ControlTexts& settings,
                 const QString& button, const QString& memo, const CoreCall& core)
{
    panel.open(group);
    panel.set(settings);
    // The expected answer comes from the core with the same panel, after the settings and before
    // the click.
    const CoreAnswer expected = core(panel);
    QVERIFY2(expected.ok, "the core computes nothing for these texts");
    QCOMPARE(panel.boxesOf(button), QStringList());
    for (const auto& [name, text] : expected.shown)
        QCOMPARE(panel.text(name), text);
    QCOMPARE(panel.report(memo), expected.report);
}

} // namespace tolvex::test

namespace tolvex::test
{

FolderOpenWatch::FolderOpenWatch(const QString& folder)
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // When inotify cannot start, m_fd stays negative; opened() then finds read failing and returns
    // an empty list.
    if (m_fd >= 0)
        m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
}

FolderOpenWatch::~FolderOpenWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QStringList FolderOpenWatch::opened()
{
    QStringList names;
    // Aligned so that the buffer's start can be read as an inotify_event.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor is non-blocking: read gives -1 once no events wait, which ends the loop.
        if (size <= 0)
            return names;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event without a name concerns the watched folder itself and is listed as ".";
            // each event takes its header plus len name bytes.
            names << (event->len ? QFile::decodeName(event->name) : QStringLiteral("."));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace tolvex::test
