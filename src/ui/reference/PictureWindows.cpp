/*
 * Builds the reference windows that each show one drawing: a holder of three profile drawings, a
 * sketch window whose picture and caption are replaced in place, and picture windows of a set size
 * for single sections. The sketch window stores its built-in caption and, when given a language
 * state, retitles itself with the shown text on each language change. showSketch looks the sketch
 * window up in the window directory, fills it, then asks the directory to show it modelessly. The
 * create functions are factories taking a window context; only the sketch and SI windows read its
 * language.
 */
#include "ui/reference/PictureWindows.h"

#include "core/app/LanguageKeys.h"
#include "core/app/LanguageState.h"
#include "ui/common/WindowContext.h"
#include "ui/common/WindowDirectory.h"
#include "ui/reference/SvgPicture.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace tolvex
{

namespace
{

// A window with a sizeable border and only a close button.
constexpr Qt::WindowFlags kPictureFlags = Qt::Window | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowCloseButtonHint;

// The sketch window before its first drawing.
constexpr QSize emptySketchSize(240, 180);

void centreOnScreen(QWidget* window)
{
    // If the window reports no screen, nothing is moved.
    if (const QScreen* screen = window->screen()) {
        // frameGeometry includes the title bar and border, so the whole outer window is centred in
        // the screen's available area, which leaves out taskbars.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Линейные размеры стандартных профилей"));
    auto* layout = new QHBoxLayout(this);
    Image2 = new SvgPicture(QStringLiteral("Image2"), this);
    Image3 = new SvgPicture(QStringLiteral("Image3"), this);
    Image4 = new SvgPicture(QStringLiteral("Image4"), this);
    Image2->setDrawing(Drawing::Channel);
    Image3->setDrawing(Drawing::Rail);
    Image4->setDrawing(Drawing::EqualAngle);
    for (SvgPicture* image : {Image2, Image3, Image4})
        layout->addWidget(image);
}

TForm30::TForm30(const LanguageState* language, QWidget* parent)
    : QWidget(parent, kPictureFlags), m_caption(QStringLiteral("Швеллер"))
{
    setObjectName(QStringLiteral("Form30"));
    // The first title is the built-in caption as it stands; it is translated only on a later
    // language change or in setSketch.
    setWindowTitle(m_caption);
    // The caption is one of the program's own texts: it follows the applied language.
    if (language)
        connect(language, &LanguageState::changed, this,
                [this] { setWindowTitle(language::shownText(m_caption)); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize keeps the window at its layout's size hint, so the user cannot resize it and
    // adjustSize in setSketch grows or shrinks it to each new drawing.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Image1 = new SvgPicture(QStringLiteral("Image1"), this);
    // Before the first sketch the window is an empty area of its own size, not nothing.
    Image1->setMinimumSize(emptySketchSize);
    layout->addWidget(Image1);
}

void TForm30::setSketch(Drawing drawing, const QString& caption)
{
    // Drops the empty-window minimum so the window can fit the drawing's own size; without this a
    // smaller sketch would stay padded to 240 × 180.
    Image1->setMinimumSize(0, 0);
    Image1->setDrawing(drawing);
    // The built-in caption is stored, not the translated one, so the language handler can
    // translate it again later.
    m_caption = caption;
    setWindowTitle(language::shownText(caption));
    // The size is settled before centring, so the centred frame is the final one.
    adjustSize();
    // A hidden window opens centred on the screen; a visible one stays where the user put it.
    if (!isVisible())
        centreOnScreen(this);
}

PictureWindow::PictureWindow(const char* objectName, const QString& caption, Drawing drawing,
                             QSize size, QWidget* parent)
    : QWidget(parent, kPictureFlags)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = new SvgPicture(QStringLiteral("Image1"), this);
    Image1->setDrawing(drawing);
    layout->addWidget(Image1);
    // Resized before centring, so centreOnScreen works with the window's final size.
    resize(size);
    centreOnScreen(this);
}

TForm13::TForm13(QWidget* parent)
    : PictureWindow("Form13", QStringLiteral("Лист рифленный"), Drawing::CheckerPlate,
                    QSize(557, 304), parent)
{
}

TForm14::TForm14(QWidget* parent)
    : PictureWindow("Form14", QStringLiteral("Арматура"), Drawing::Rebar, QSize(252, 211), parent)
{
}

TProf_trub::TProf_trub(QWidget* parent)
    : PictureWindow("Prof_trub", QStringLiteral("Квадратная труба"), Drawing::SquareTube,
                    QSize(247, 233), parent)
{
}

TForm25::TForm25(QWidget* parent)
    : PictureWindow("Form25", QStringLiteral("Прямоугольная трубы"), Drawing::RectangularTube,
                    QSize(300, 195), parent)
{
}

void showSketch(WindowDirectory& windows, Drawing drawing, const QString& caption)
{
    // If the directory returns no TForm30, the drawing is not set and only the show request is
    // made.
    if (auto* sketch = qobject_cast<TForm30*>(windows.window(WindowId::Form30)))
        sketch->setSketch(drawing, caption);
    windows.showWindow(WindowId::Form30, Modality::Modeless);
}

QWidget* createForm3(const WindowContext&)
{
    return new TForm3;
}

QWidget* createForm30(const WindowContext& context)
{
    return new TForm30(&context.language);
}

QWidget* createForm13(const WindowContext&)
{
    return new TForm13;
}

QWidget* createForm14(const WindowContext&)
{
    return new TForm14;
}

QWidget* createProf_trub(const WindowContext&)
{
    return new TProf_trub;
}

QWidget* createForm25(const WindowContext&)
{
    return new TForm25;
}

QWidget* createSI(const WindowContext& context)
{
    // TSI keeps this pointer and reads it on every refill, so the context's language must outlive
    // the window.
    return new TSI(&context.language);
}

} // namespace tolvex
