#pragma once

#include "CoreSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

class QComboBox;
class QLineEdit;

// Support for window tests: a temporary program folder, a started program, and a
// watcher that answers message boxes and records what they said.
namespace tolvex::test
{

// Sets an environment variable while it lives and then restores what was there
// before (or removes it), also when a test fails half-way.
class EnvironmentGuard
{
public:
    EnvironmentGuard(const char* name, const QByteArray& value);
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    QByteArray m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

// A fresh program folder; TOLVEX_HOME points at it while this object lives.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    // Copies the shipped language files into the folder.
    void addLanguageFiles() const;

private:
    QTemporaryDir m_dir;
    EnvironmentGuard m_home;
};

// Starts the program as a user would (startApplication) and stops it at the end.
class RunningProgram
{
public:
    explicit RunningProgram(const QStringList& args = {});
    ~RunningProgram();
    QWidget* window(const QString& objectName) const; // any top-level window by name
    QWidget* main() const { return window(QStringLiteral("frmGeneral")); }
    template <typename T> T* find(const QString& windowName, const QString& name) const
    {
        QWidget* w = window(windowName);
        return w ? w->findChild<T*>(name) : nullptr;
    }
    void stop();

private:
    bool m_running = false;
};

// A program started afresh for every test function, in a program folder of its own:
// start() in init(), stop() in cleanup(), so that every function stands on its own.
class FreshProgram
{
public:
    // Starts the program in a new folder and gives its window `window`, controls made
    // (null when there is none).
    QWidget* start(const QString& window = QStringLiteral("frmGeneral"));
    // Starts the program again in the same folder.
    QWidget* restart(const QString& window = QStringLiteral("frmGeneral"));
    void stop();
    RunningProgram* operator->() const { return m_program.get(); }
    const ProgramFolder& folder() const { return *m_folder; }

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<RunningProgram> m_program;
};

// A message box seen by the watcher.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers every modal box while it lives (with `answer`) and records message boxes.
class ModalWatcher
{
public:
    explicit ModalWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~ModalWatcher();
    const QList<SeenBox>& seen() const { return m_seen; }
    QStringList texts() const;
    QStringList closedDialogs() const { return m_dialogs; }

private:
    void poll();
    static int s_alive; // watchers alive now: the modal guard leaves boxes to them
    friend bool modalWatcherAlive();
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QList<SeenBox> m_seen;
    QStringList m_dialogs;
};

// Receives every web and mail address handed to the desktop shell while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Notes every file opened in a folder while it lives, by this process or another
// (Linux inotify): a test proves that nothing local was read.
class FolderOpenWatch
{
public:
    explicit FolderOpenWatch(const QString& folder);
    ~FolderOpenWatch();
    FolderOpenWatch(const FolderOpenWatch&) = delete;
    FolderOpenWatch& operator=(const FolderOpenWatch&) = delete;
    bool isValid() const { return m_watch >= 0; }
    // The names of the files opened since the last call (or since the start).
    QStringList opened();

private:
    int m_fd = -1;
    int m_watch = -1;
};

// The visible labels, buttons and fields of a window that stand outside it or are
// narrower than their text needs (empty when nothing is clipped).
QStringList clippedWidgets(QWidget* window);
// Saves a picture of the window into $TOLVEX_SHOTS (when set) as NAME.png, for a look by eye.
void saveShot(QWidget* window, const QString& name);

// Whether a ModalWatcher answers boxes now.
bool modalWatcherAlive();
// Watches for a modal window that nothing answers: after two seconds it is closed and
// the running test fails, naming it, instead of waiting for a click that never comes.
void installModalGuard();
// The program's plugins (network …) as the build made them: a test program does not
// sit beside them as the program does.
void usePluginsOfTheBuild();

// A page of a PDF file (the first unless `page` says, counted from 1) as a picture at
// `dpi` (pdftoppm; null when it fails).
QImage pdfPage(const QString& pdf, int dpi, bool gray = false, int page = 1);

// A named control of a window; a warning names it when it is missing.
template <typename T> T* child(const QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        qWarning("no %s", qPrintable(name));
    return w;
}

// Sets a combo box's current index as a user's pick (runs the activation handlers).
void pick(QComboBox* box, int index);
// Chooses an entry of a window's material list (RzComboBox1) by its text, as a user
// would; false, with a warning naming it, when the list or the entry is missing.
bool chooseMaterial(const QWidget* window, const QString& entry);
// Types a text into a line edit as a user (clears it first), Cyrillic included.
void typeInto(QLineEdit* edit, const QString& text);

// Controls and what they are set to or must show, by name, in order.
using ControlTexts = QList<std::pair<QString, QString>>;

// Works a window's controls by their names as a user would. A control that is not there
// stops the test program at once, naming it.
class PanelDriver
{
public:
    explicit PanelDriver(const QWidget* window = nullptr) : m_window(window) {}
    template <typename T = QWidget> T* get(const QString& name) const
    {
        T* w = m_window ? m_window->findChild<T*>(name) : nullptr;
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* field(const QString& name) const;
    QComboBox* list(const QString& name) const;
    QStringList items(const QString& list) const;
    // The text a field or a label shows.
    QString text(const QString& name) const;
    // The report a calculator's report box holds.
    QString report(const QString& memo) const;
    void click(const QString& button) const;
    // Opens a group of the main window's group bar (its panel starts afresh).
    void open(const QString& group) const { click(group); }
    // Presses a button and gives the texts of the message boxes it showed.
    QStringList boxesOf(const QString& button) const;
    // Sets controls in order: a list to the item of that text, a field by typing the
    // text, a check or radio button on ("1") or off ("0").
    void set(const ControlTexts& settings) const;

private:
    const QWidget* m_window;
};

// A calculator core's answer for the texts a panel's fields hold: whether it computed,
// what the controls must then show, and the report.
struct CoreAnswer {
    bool ok = false;
    ControlTexts shown;
    QString report;
};
template <typename Outcome> CoreAnswer answer(const Outcome& out, const QString& resultControl)
{
    return {out.ok(), {{resultControl, out.result}}, out.report};
}
// Asks the core for its answer, given the panel as it stands before the calculation.
using CoreCall = std::function<CoreAnswer(const PanelDriver&)>;

// The wiring of a calculator panel: opens its group, sets its controls, then presses the
// button. The controls and the report box must show what the core answers for the
// texts the fields held, and no box may appear.
void checkWiring(const PanelDriver& panel, const QString& group, const ControlTexts& settings,
                 const QString& button, const QString& memo, const CoreCall& core);

} // namespace tolvex::test

// A window test's main function `name`: the test environment, a QApplication, the modal
// guard and the build's plugins. TOLVEX_TEST_MAIN makes it main().
#define TOLVEX_TEST_MAIN_AS(name, TestObject)                                                      \
    TOLVEX_TEST_MAIN_FUNCTION(                                                                     \
        name, QApplication,                                                                        \
        (tolvex::test::installModalGuard(), tolvex::test::usePluginsOfTheBuild()), TestObject)
#define TOLVEX_TEST_MAIN(TestObject) TOLVEX_TEST_MAIN_AS(main, TestObject)
