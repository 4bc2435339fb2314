/*
 * Owns every window of the program. createAll builds them in the order of the Windows table, the
 * main window first. It uses each row's factory, or a generic SecondaryWindow named and titled
 * from the row when there is no factory, and stores each window under its WindowId. window and
 * showWindow look windows up by that id, showWindow picks a paged window's page and shows it
 * modally or not, and windowNamed finds one by objectName. The destructor deletes the windows in
 * the reverse of creation order.
 */
#include "ui/app/ProgramWindows.h"

#include "ui/app/SecondaryWindow.h"
#include "ui/app/TfrmGeneral.h"
#include "ui/common/BuiltLater.h"
#include "ui/common/KeyboardOrder.h"
#include "ui/common/PagedWindow.h"
#include "ui/common/StartupTrace.h"
#include "ui/common/WindowContext.h"
#include "ui/engineering/EngineeringWindows.h"
#include "ui/geometry/GeometryWindows.h"
#include "ui/modules/ModuleWindows.h"
#include "ui/order/TfrmOrderList.h"
#include "ui/reference/PictureWindows.h"
#include "ui/reference/SteelWindows.h"
#include "ui/reference/TfrmProfileTables.h"
#include "ui/reference/UnitWindows.h"
#include "ui/report/ReportWindows.h"

#include <QDialog>
#include <QShortcut>

namespace tolvex
{

namespace
{

using Factory = QWidget* (*)(const WindowContext&);

// One window of the program. The three strings are read only when `factory` is null, to build a
// SecondaryWindow.
struct WindowRow {
    WindowId id;
    const char* className;
    const char* objectName;
    const char* caption;
    Factory factory; // nullptr: a window without content of its own yet
};

// creationStep runs right after construction, so the saved menu checks and material are restored
// before the other windows in the table are created.
QWidget* createMainWindow(const WindowContext& context)
{
    auto* main = new TfrmGeneral(context);
    main->creationStep();
    return main;
}

// Every window of the program, in the order it is created; the main window first.
const WindowRow Windows[] = {
    {WindowId::frmGeneral, "TfrmGeneral", "frmGeneral", "Tolvex версия 6.5", createMainWindow},
    {WindowId::AboutBox, "TAboutBox", "AboutBox", "Об авторе.", createAboutBox},
    {WindowId::Form3, "TForm3", "Form3", "Линейные размеры стандартных профилей", createForm3},
    {WindowId::Form5, "TForm5", "Form5", "Расчет номинального диаметра резьбы хвостовика крюка",
     createForm5},
    {WindowId::Form6, "TForm6", "Form6", "Подсчёт площади и массы раскроя", createForm6},
    {WindowId::frmVolume, "TfrmVolume", "frmVolume", "Объёмные фигуры", createFrmVolume},
    {WindowId::Form8, "TForm8", "Form8", "Канаты", createForm8},
    {WindowId::Form9, "TForm9", "Form9", "Сортамент канатов", createForm9},
    {WindowId::frmHistory, "TfrmHistory", "frmHistory", "Что нового в новых версиях?",
     createFrmHistory},
    {WindowId::Form11, "TForm11", "Form11",
     "Физико-химические свойства и характеристики сталей и её сплавов.", createForm11},
    {WindowId::Form12, "TForm12", "Form12", "Физико-химические свойства металлов и сплавов",
     createForm12},
    {WindowId::Form13, "TForm13", "Form13", "Лист рифленный", createForm13},
    {WindowId::Form14, "TForm14", "Form14", "Арматура", createForm14},
    {WindowId::Form15, "TForm15", "Form15", "Уголок стальной равнополочный", nullptr},
    {WindowId::Form16, "TForm16", "Form16", "Уголок стальной неравнополочный", nullptr},
    {WindowId::Form17, "TForm17", "Form17", "Form17", nullptr},
    {WindowId::Form18, "TForm18", "Form18", "", nullptr},
    {WindowId::Form19, "TForm19", "Form19", "Form19", nullptr},
    {WindowId::Form20, "TForm20", "Form20", "Труба профильная", nullptr},
    {WindowId::Form21, "TForm21", "Form21", "Модуль \"Электротехника\"", createForm21},
    {WindowId::Form22, "TForm22", "Form22", "Сталь и её сплавы", nullptr},
    {WindowId::Form23, "TForm23", "Form23", "Алюминий и медь", createForm23},
    {WindowId::SI, "TSI", "SI", "Еденицы международной системы СИ", createSI},
    {WindowId::Prof_trub, "TProf_trub", "Prof_trub", "Квадратная труба", createProf_trub},
    {WindowId::Form25, "TForm25", "Form25", "Прямоугольная трубы", createForm25},
    {WindowId::Form26, "TForm26", "Form26", "Соотношение единиц давления", createForm26},
    {WindowId::Form27, "TForm27", "Form27", "Соотношения едениц длины", createForm27},
    {WindowId::Form28, "TForm28", "Form28", "Поддержка проекта", nullptr},
    {WindowId::Form29, "TForm29", "Form29", "Итоги расчетов", createForm29},
    {WindowId::Form30, "TForm30", "Form30", "Швеллер", createForm30},
    {WindowId::Form31, "TForm31", "Form31", "Пластические массы (пластмассы)", createForm31},
    {WindowId::Form32, "TForm32", "Form32", "Создание эскиза вала и расчет его массы",
     createForm32},
    {WindowId::frmSquareCalc, "TfrmSquareCalc", "frmSquareCalc", "Площадь основания",
     createFrmSquareCalc},
    {WindowId::frmPerimetrCalc, "TfrmPerimetrCalc", "frmPerimetrCalc",
     "Вычисление периметра основания", createFrmPerimetrCalc},
    {WindowId::frmSubscrible, "TfrmSubscrible", "frmSubscrible", "Подписка на новости",
     createFrmSubscrible},
    {WindowId::frmMassUnits, "TfrmMassUnits", "frmMassUnits", "Соотношения едениц массы",
     createFrmMassUnits},
    {WindowId::frmAreaUnits, "TfrmAreaUnits", "frmAreaUnits", "Соотношения едениц площади",
     createFrmAreaUnits},
    {WindowId::frmProfileTables, "TfrmProfileTables", "frmProfileTables",
     "Характеристики профилей проката", createFrmProfileTables},
    {WindowId::frmOrderList, "TfrmOrderList", "frmOrderList", "Список позиций", createFrmOrderList},
};

// Tab walks a window in reading order, and Escape closes (hides) it, as it does a
// dialog, modal or not.
void prepareKeyboard(QWidget* window)
{
    // A window whose content is built later gets its tab order only once that content exists; set
    // now, the order would miss widgets not yet made.
    if (BuiltLater* later = BuiltLater::of(window))
        later->whenBuilt([window] { setReadingTabOrder(window); });
    else
        setReadingTabOrder(window);
    if (qobject_cast<QDialog*>(window))
        return; // a dialog closes on Escape by itself
    // The shortcut is parented to the window, so it is deleted with the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeCloses"));
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace

ProgramWindows::ProgramWindows() = default;

// Walks backwards, so the main window, created first, is deleted last.
ProgramWindows::~ProgramWindows()
{
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        delete it->data();
}

void ProgramWindows::createAll()
{
    // Each factory gets this directory and the shared language state.
    const WindowContext context{*this, m_language};
    for (const WindowRow& row : Windows) {
        // Rows without a factory get a plain SecondaryWindow, titled with the row's caption.
        QWidget* w = row.factory ? row.factory(context)
                                 : new SecondaryWindow(QLatin1String(row.className),
                                                       QLatin1String(row.objectName),
                                                       QString::fromUtf8(row.caption));
        // Closing a secondary window only hides it; only the main window ends the program.
        if (row.id != WindowId::frmGeneral) {
            // Without this, closing the last visible secondary window could end the application;
            // only the main window keeps this attribute.
            w->setAttribute(Qt::WA_QuitOnClose, false);
            prepareKeyboard(w);
        }
        // Stored by the id's numeric value, so the table's order need not match the enum's order.
        m_windows[std::size_t(row.id)] = w;
        if (row.id == WindowId::frmGeneral)
            startupMark("main window");
    }
}

QWidget* ProgramWindows::window(WindowId id) const
{
    return m_windows[std::size_t(id)];
}

TfrmGeneral* ProgramWindows::mainWindow() const
{
    // Relies on the frmGeneral slot holding the TfrmGeneral made by createMainWindow.
    return static_cast<TfrmGeneral*>(window(WindowId::frmGeneral));
}

void ProgramWindows::showWindow(WindowId id, Modality modality, Page page)
{
    QWidget* w = window(id);
    // An id with no window stored does nothing.
    if (!w)
        return;
    // The page is chosen before the window is shown, in either modality; rows with no page pass a
    // default Page.
    if (auto* paged = dynamic_cast<PagedWindow*>(w))
        paged->selectPage(page.outer, page.inner);
    if (modality == Modality::Modal) {
        // exec blocks until the dialog closes and returns early, skipping show, raise and
        // activate. Any other window is made application-modal and shown, and the call returns at
        // once.
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->exec();
            return;
        }
        w->setWindowModality(Qt::ApplicationModal);
    }
    // raise and activateWindow bring a window that is already open to the front.
    w->show();
    w->raise();
    w->activateWindow();
}

// A linear scan over every id that returns the first match; empty slots are skipped.
QWidget* windowNamed(const WindowDirectory& windows, const QString& objectName)
{
    for (int i = 0; i < WindowCount; ++i)
        if (QWidget* w = windows.window(WindowId(i)); w && w->objectName() == objectName)
            return w;
    return nullptr;
}

} // namespace tolvex
