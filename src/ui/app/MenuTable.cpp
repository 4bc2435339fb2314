/*
 * Builds the main menu and the tray menu from one flat table of rows, made once by makeRows and
 * kept by menuRows for the life of the program. buildMainMenu keeps the rows marked for the main
 * menu with their own depths. buildTrayMenu takes the top rows named in TrayOrder, shifts each
 * one's subtree so it starts at depth zero, and keeps only the rows under it marked for the tray.
 * place turns either list of depths into nested QMenus and QActions. Each action's handler gets a
 * reference into the static table, so those rows must outlive every menu built from them.
 */
#include "ui/app/MenuTable.h"

#include "core/reference/ProfileTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tolvex
{

namespace
{

// Bit flags for MenuRow::places; Both is Main | Tray, so a test such as `places & Main` passes for
// Both rows too.
constexpr unsigned Main = 1, Tray = 2, Both = 3;
using C = MenuCommand;
using W = WindowId;
using profiles::Profile;

// A heading row with no command. Whether it becomes a submenu is decided later by place, from the
// depth of the row after it, not by this helper.
MenuRow menu(int depth, const char* name, const char* caption, unsigned places = Both,
             const char* trayCaption = nullptr)
{
    return {depth, name,   caption,    C::None, W::frmGeneral, Modality::Modeless,
            {},    places, trayCaption};
}

// A row that runs a command other than showing a window; runMenu reads `window` only for
// ShowWindow, so the default here is never used.
MenuRow item(int depth, const char* name, const char* caption, MenuCommand command,
             unsigned places = Both)
{
    return {depth, name, caption, command, W::frmGeneral, Modality::Modeless, {}, places};
}

// A row that shows `window` through ProgramWindows::showWindow, with the given modality and page.
MenuRow show(int depth, const char* name, const char* caption, WindowId window,
             Modality modality = Modality::Modeless, Page page = {}, unsigned places = Both)
{
    return {depth, name, caption, C::ShowWindow, window, modality, page, places};
}

// A page of the flat-blank (Form6) or solids (frmVolume) window.
MenuRow figure(int depth, const char* name, const char* caption, WindowId window, int outer,
               int inner)
{
    // `outer` and `inner` reach PagedWindow::selectPage unchanged when the row is run.
    return show(depth, name, caption, window, Modality::Modeless, {outer, inner});
}

// A page of the profile tables (frmProfileTables), in the order of its pages.
MenuRow profileTable(int depth, const char* name, const char* caption, profiles::Profile page)
{
    // The profile travels as an int in page.outer; runMenu casts it back to profiles::Profile.
    return {depth,      name, caption, C::ProfileTable, W::frmProfileTables, Modality::Modeless,
            {int(page)}};
}

MenuRow separator(int depth, unsigned places = Main)
{
    // A null name marks a separator. Its places default to Main only, so the tray gets separators
    // only from buildTrayMenu's own row.
    return {depth, nullptr, nullptr, C::None, W::frmGeneral, Modality::Modeless, {}, places};
}

// Rows stand in main-menu order, and nesting is implied only by each row's depth compared with the
// rows next to it. For example, N39 at depth 2 followed by N43 and N44 at depth 3 makes N39 a
// submenu holding those two.
std::vector<MenuRow> makeRows()
{
    const Modality modal = Modality::Modal;
    // Rows marked Main are left out of the tray's subtrees, yet a top row named in TrayOrder is
    // placed whatever its flag: N6 sits under the Main-only N3 here but still heads the tray menu.
    std::vector<MenuRow> rows = {
        menu(0, "N73", "&Меню", Main),
        menu(1, "N76", "&Язык", Main),
        item(2, "miRUS", "&Русский", C::ChooseRussian, Main),
        item(2, "miENG", "&English", C::ChooseEnglish, Main),
        separator(1),
        item(1, "N75", "В&ыход", C::Exit),

        menu(0, "N28", "&Информация"),
        show(1, "N37", "&Еденицы международной системы СИ", W::SI),
        show(1, "N72", "Соотношения едениц &давления", W::Form26),
        show(1, "N23", "Cоотношения едениц д&лины", W::Form27),
        show(1, "N24", "Соотношения едениц &массы", W::frmMassUnits),
        show(1, "N25", "Соотношения едениц пл&ощади", W::frmAreaUnits),
        separator(1),
        show(1, "N27", "&Пластические массы (пластмассы)", W::Form31, modal),

        menu(0, "N1", "&Расчёты", Both, "&Расчеты"),
        menu(1, "N8", "Расчёты различных данных различного &раскроя"),
        figure(2, "N52", "&Общее меню", W::Form6, -1, -1),
        menu(2, "N39", "&Треугольник"),
        figure(3, "N43", "&Произвольный", W::Form6, 0, 0),
        figure(3, "N44", "Пр&ямоугольный", W::Form6, 0, 1),
        menu(2, "N40", "&Четырёхугольник", Both, "&Четырехугольник"),
        figure(3, "N45", "&Произвольный", W::Form6, 1, 0),
        figure(3, "N46", "П&араллелограмм", W::Form6, 1, 1),
        figure(3, "N47", "&Ромб", W::Form6, 1, 2),
        figure(2, "N41", "Тр&апеция", W::Form6, 2, -1),
        menu(2, "N42", "&Сектор"),
        figure(3, "N48", "&Сектор", W::Form6, 3, 0),
        figure(3, "N49", "&Кольцо", W::Form6, 3, 1),
        figure(3, "N50", "Се&гмент", W::Form6, 3, 2),
        figure(3, "N51", "Сектор ко&льцевой", W::Form6, 3, 3),
        menu(1, "N9", "Расчёты различных данных &объёмных фигур"),
        figure(2, "N54", "&Общее меню", W::frmVolume, 0, -1),
        figure(2, "N56", "&Призма", W::frmVolume, 0, -1),
        menu(2, "N57", "Пи&рамида"),
        figure(3, "N62", "&Правильная", W::frmVolume, 1, 0),
        figure(3, "N63", "&Усеченная", W::frmVolume, 1, 1),
        menu(2, "N58", "&Цилиндр"),
        figure(3, "N64", "&Правильный", W::frmVolume, 2, 0),
        figure(3, "N65", "&Усеченный", W::frmVolume, 2, 1),
        menu(2, "N59", "&Конус"),
        figure(3, "N66", "&Правильный", W::frmVolume, 3, 0),
        figure(3, "N67", "&Усеченный", W::frmVolume, 3, 1),
        menu(2, "N60", "&Шар"),
        figure(3, "N68", "&Шар", W::frmVolume, 4, 0),
        figure(3, "N69", "&Сектор", W::frmVolume, 4, 1),
        figure(3, "N70", "Се&гмент", W::frmVolume, 4, 2),
        figure(3, "N71", "&Пояс", W::frmVolume, 4, 3),
        figure(2, "N61", "&Тор", W::frmVolume, 5, -1),
        show(1, "N7", "Расчёт номинального диаметра резьбы &хвостовика крюка", W::Form5),
        show(1, "N32", "Расчеты &валов", W::Form32),
        separator(1),
        show(1, "miOrderList", "&Список позиций", W::frmOrderList),

        menu(0, "N11", "&Характеристики"),
        profileTable(1, "N16", "&Двутавр", Profile::IBeam),
        profileTable(1, "N17", "&Швеллер", Profile::Channel),
        profileTable(1, "N18", "&Рельс", Profile::Rail),
        menu(1, "N19", "&Уголок"),
        profileTable(2, "N20", "&Равнополочный", Profile::EqualAngle),
        profileTable(2, "N21", "&Неравнополочный", Profile::UnequalAngle),
        menu(1, "N10", "&Канаты стальные"),
        show(2, "N12", "&Расчёты", W::Form8),
        show(2, "N13", "&Сортамент", W::Form9),

        menu(0, "N29", "&Дополнительные модули"),
        item(1, "N30", "&Электротехника", C::ElectricalModule),
        show(1, "N31", "&Сталь и её сплавы", W::Form11, modal),
        item(1, "N4", "&Алюминий и Медь", C::NonferrousModule),
        item(1, "N26", "&Rotavik - Электродвигатели", C::MotorsProgram),
        separator(1),
        item(1, "N34", "...", C::ModulesNote, Main),
        item(1, "N22", "С&качать модули с HomePage", C::DownloadPage, Main),

        menu(0, "N3", "&Справка", Main),
        show(1, "N6", "&Об авторе", W::AboutBox, modal),
        item(1, "N14", "&История", C::History, Main),
        show(1, "N15", "&Подписка на новости", W::frmSubscrible, modal, {}, Main),
        separator(1),
        item(1, "N33", "&В разработку", C::Suggestion, Main),
        item(1, "N38", "Посетить &Home Page", C::HomePage, Main),
    };
    // Sets the fields the helpers take no parameter for, matched by name. A row renamed in the
    // table above loses its setting here without any error.
    for (MenuRow& r : rows) {
        // A QByteArray compares contents rather than pointers. A separator's null name makes an
        // empty array that matches none of the names.
        const QByteArray name = r.name;
        if (name == "N23")
            r.trayCaption = "Cоотношения едениц д&лины, площади";
        else if (name == "N32")
            r.trayCaption = "Расчет &валов";
        else if (name == "N22")
            r.visible = false;
        else if (name == "miRUS")
            r.checkable = r.checked = true;
        else if (name == "miENG")
            r.checkable = true;
        else if (name == "N75")
            r.shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    // Returned by value; menuRows keeps the only lasting copy.
    return rows;
}

// The tray menu's top items, in its order; nullptr is a separator.
const char* const TrayOrder[] = {"N6", "N28", "N1", "N11", "N29", nullptr, "N75"};

// A row paired with the depth it is placed at. In the tray this differs from row->depth after the
// subtree is shifted.
struct Placed {
    const MenuRow* row;
    int depth;
};

// Walks the rows in order and decides each row's kind by looking one row ahead. With `bar` set,
// `root` may be null as long as every depth-0 row heads a submenu, as in the main menu. `items`,
// when given, receives every action by objectName, but not the submenus.
void place(const QList<Placed>& rows, QMenuBar* bar, QMenu* root, bool tray,
           const MenuHandler& handler, QHash<QString, QAction*>* items)
{
    QList<QMenu*> menus{root}; // menus[d]: the menu that takes the rows of depth d
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MenuRow& r = *rows[i].row;
        const int depth = rows[i].depth;
        // Cutting the stack back to depth + 1 drops the submenus of deeper branches when the list
        // climbs back. Each row may be at most one level deeper than the row before it, or its
        // parent slot is null.
        menus.resize(depth + 1);
        QMenu* parent = menus[depth];
        if (!r.name) {
            parent->addSeparator();
            continue;
        }
        // The "tray" prefix keeps the two menus' objectNames apart, e.g. "N75" in the main menu
        // and "trayN75" in the tray.
        const QString name =
            (tray ? QStringLiteral("tray") : QString()) + QString::fromLatin1(r.name);
        // trayCaption is used only in the tray: N1 reads "&Расчёты" in the main menu and
        // "&Расчеты" in the tray.
        const QString caption =
            QString::fromUtf8(tray && r.trayCaption ? r.trayCaption : r.caption);
        // A row becomes a submenu only when the next row is deeper. A heading whose children were
        // all filtered out becomes a plain action, and it stays unconnected because its command is
        // None.
        if (i + 1 < rows.size() && rows[i + 1].depth > depth) {
            // Depth-0 headings go onto the menu bar when one is given; in the tray they go into
            // the root menu.
            QMenu* m = depth == 0 && bar ? bar->addMenu(caption) : parent->addMenu(caption);
            m->setObjectName(name);
            // The submenu's own QAction is named name + "_item" so that it is distinct from the
            // QMenu.
            m->menuAction()->setObjectName(name + QStringLiteral("_item"));
            menus.append(m);
            continue;
        }
        QAction* a = parent->addAction(caption);
        a->setObjectName(name);
        // Checkable, checked, enabled, visible and shortcut apply to the main menu only. Tray
        // actions keep Qt's defaults, so the tray's Russian item, for one, is never checkable.
        if (!tray) {
            a->setCheckable(r.checkable);
            a->setChecked(r.checked);
            a->setEnabled(r.enabled);
            a->setVisible(r.visible);
            a->setShortcut(r.shortcut);
        }
        // The lambda keeps a reference to the table row and a copy of the handler, so the caller's
        // handler object may go away. Using the action as context ends the connection when the
        // action is deleted.
        if (r.command != MenuCommand::None)
            QObject::connect(a, &QAction::triggered, a, [&r, handler] { handler(r); });
        if (items)
            items->insert(name, a);
    }
}

} // namespace

// Built on the first call and kept as a function-local static, so every reference into it stays
// valid until the program ends.
const std::vector<MenuRow>& menuRows()
{
    static const std::vector<MenuRow> rows = makeRows();
    return rows;
}

// Keeps each Main row at its own depth; depth 0 then lands on the bar.
QHash<QString, QAction*> buildMainMenu(QMenuBar* bar, const MenuHandler& handler)
{
    QList<Placed> placed;
    for (const MenuRow& r : menuRows())
        if (r.places & Main)
            placed.append({&r, r.depth});
    QHash<QString, QAction*> items;
    place(placed, bar, nullptr, false, handler, &items);
    return items;
}

// Each TrayOrder entry adds its row at depth 0, then the deeper rows right after it in the table
// that are marked for the tray.
void buildTrayMenu(QMenu* tray, const MenuHandler& handler)
{
    // One depth-0 separator row shared by each tray separator, built once.
    static const MenuRow traySeparator = separator(0, Tray);
    const std::vector<MenuRow>& rows = menuRows();
    QList<Placed> placed;
    for (const char* top : TrayOrder) {
        if (!top) {
            placed.append({&traySeparator, 0});
            continue;
        }
        // Every name in TrayOrder must exist in the table, because the result is used without a
        // check against rows.end().
        auto it = std::find_if(rows.begin(), rows.end(), [top](const MenuRow& r) {
            return r.name && qstrcmp(r.name, top) == 0;
        });
        // Example: N29 sits at depth 0, so its children keep depth 1. N34 and N22 are Main-only
        // and are skipped, and so is the Main-only separator between them. N6 at depth 1 is
        // followed by N14 at the same depth, so it has no children and becomes a plain tray
        // action.
        const int base = it->depth;
        placed.append({&*it, 0});
        // Stops at the first row not deeper than the top row, which is its next sibling or an
        // ancestor's sibling.
        for (++it; it != rows.end() && it->depth > base; ++it)
            if (it->places & Tray)
                placed.append({&*it, it->depth - base});
    }
    // No menu bar and no item map: the tray's actions are not handed back to the caller.
    place(placed, nullptr, tray, true, handler, nullptr);
}

} // namespace tolvex
