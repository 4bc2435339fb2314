// Preloaded into the unpacked program (LD_PRELOAD): once the main window is up it
// chooses a material, switches to English, computes a round bar's weight and closes
// the program. Every message box is answered with its default refusal and named on
// standard error; one before the close counts as a failure. The exit code is 0 when
// every step did what a user would have seen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace
{

bool failed = false;
bool closing = false;

void fail(const QString& why)
{
    std::fprintf(stderr, "driver: %s\n", qPrintable(why));
    failed = true;
}

QWidget* mainWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->objectName() == QStringLiteral("frmGeneral") && w->isVisible())
            return w;
    return nullptr;
}

void answerBoxes()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    const QString text = box ? box->text() : modal->objectName();
    if (closing)
        std::fprintf(stderr, "driver: at the close: %s\n", qPrintable(text));
    else
        fail(QStringLiteral("unexpected box: ") + text);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

template <typename T> T* control(QWidget* main, const char* name)
{
    T* w = main->findChild<T*>(QLatin1String(name));
    if (!w)
        fail(QStringLiteral("no control ") + QLatin1String(name));
    return w;
}

void drive()
{
    QWidget* main = mainWindow();
    if (!main) {
        QTimer::singleShot(20, drive);
        return;
    }
    if (auto* materials = control<QComboBox>(main, "RzComboBox1")) {
        const int row = materials->findText(QStringLiteral("Сталь конструкционная - 7,85"));
        if (row < 0)
            fail(QStringLiteral("no structural steel in the material list"));
        materials->setCurrentIndex(row);
        emit materials->activated(row);
    }
    if (auto* english = control<QAction>(main, "miENG")) {
        english->trigger();
        // The item stays unchecked when the language file is not found.
        if (!english->isChecked())
            fail(QStringLiteral("English was not chosen"));
    }
    if (auto* group = control<QToolButton>(main, "gbProkat"))
        group->click();
    auto* diameter = control<QLineEdit>(main, "RzNumericEdit25");
    auto* length = control<QLineEdit>(main, "RzNumericEdit26");
    auto* compute = control<QPushButton>(main, "RzBitBtn19");
    auto* weight = control<QLineEdit>(main, "RzNumericEdit27");
    if (diameter && length && compute && weight) {
        diameter->setText(QStringLiteral("20"));
        length->setText(QStringLiteral("1"));
        compute->click();
        // A 20 mm steel bar one metre long: π/4 · 0.02² m² · 1 m · 7850 kg/m³.
        QString text = weight->text();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        if (text != QStringLiteral("2.46615023306799"))
            fail(QStringLiteral("weight shown: ") + weight->text());
    }
    closing = true;
    main->close();
    QCoreApplication::exit(failed ? 1 : 0);
}

void start()
{
    auto* boxes = new QTimer(qApp);
    QObject::connect(boxes, &QTimer::timeout, answerBoxes);
    boxes->start(50);
    QTimer::singleShot(0, drive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
