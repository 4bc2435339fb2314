// Makes README's pictures from the running program: a real channel calculation printed
// through the ordinary print button into a PDF, the main window in both languages, and
// two of the drawings.
// Run by tools/readme-pictures.sh, which turns the PDF into a PNG.
//
//   readme_pictures OUTPUT_FOLDER
#include "ui/app/TfrmGeneral.h"
#include "ui/app/startup.h"
#include "ui/modules/ModuleWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace
{

template <typename T> T* control(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "readme_pictures: no control %s\n", name);
        std::exit(1);
    }
    return found;
}

void choose(QWidget* window, const char* box, const QString& text)
{
    auto* list = control<QComboBox>(window, box);
    const int row = list->findText(text);
    if (row < 0) {
        std::fprintf(stderr, "readme_pictures: %s has no \"%s\"\n", box, qPrintable(text));
        std::exit(1);
    }
    list->setCurrentIndex(row);
    emit list->activated(row);
}

bool grab(QWidget* window, const QString& file)
{
    QApplication::processEvents();
    return window->grab().save(file);
}

// A drawing as the program ships it, at twice its own size.
bool drawing(const QString& name, const QString& file)
{
    QSvgRenderer svg(QStringLiteral(":/drawings/") + name + QStringLiteral(".svg"));
    if (!svg.isValid())
        return false;
    QImage image(svg.defaultSize() * 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image.save(file);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: readme_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A fresh program folder with the shipped language files, so nothing of the user's
    // settings shows up in the pictures.
    QTemporaryDir home;
    for (const char* name : {"russian.lng", "english.lng"})
        QFile::copy(QStringLiteral(TOLVEX_LANG_DIR "/") + QLatin1String(name),
                    home.filePath(QLatin1String(name)));
    qputenv("TOLVEX_HOME", home.path().toLocal8Bit());

    const QString pdf = out.filePath(QStringLiteral("result-sheet.pdf"));
    QFile::remove(pdf);
    tolvex::startApplication({QStringLiteral("tolvex"), QStringLiteral("--print-to"), pdf});
    auto* main =
        qobject_cast<tolvex::TfrmGeneral*>(tolvex::findWindow(QStringLiteral("frmGeneral")));
    if (!main)
        return 1;
    // No network question at the end: the pictures never wait for an answer.
    main->setOnlineTest([] { return false; });
    tolvex::setModulesOnlineTest([] { return false; });

    int code = 0;
    QTimer::singleShot(0, [&] {
        choose(main, "RzComboBox1", QStringLiteral("Сталь конструкционная - 7,85"));
        control<QAbstractButton>(main, "gbShveler")->click();
        choose(main, "ComboBox17", QStringLiteral("20"));
        control<QLineEdit>(main, "RzNumericEdit3")->setText(QStringLiteral("12"));
        control<QAbstractButton>(main, "RzBitBtn36")->click(); // the weight
        control<QAbstractButton>(main, "RzBitBtn8")->click(); // "Печать результатов"
        if (!QFile::exists(pdf) || !grab(main, out.filePath(QStringLiteral("screenshot-ru.png"))))
            code = 1;
        main->chooseEnglish();
        if (!grab(main, out.filePath(QStringLiteral("screenshot-en.png"))))
            code = 1;
        main->chooseRussian();
        for (const char* name : {"channel", "checker_plate"}) {
            QString file = QStringLiteral("drawing-") + QLatin1String(name) + ".png";
            if (!drawing(QLatin1String(name), out.filePath(file.replace('_', '-'))))
                code = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    tolvex::stopApplication();
    return code;
}
