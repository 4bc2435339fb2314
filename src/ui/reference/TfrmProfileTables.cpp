/*
 * Shows tables of rolled steel profiles with one tab per Pages row. build() creates WindowText
 * objects for the header words, units and notes, and hands them to every ProfileTablePage as a
 * bundle of closures. A change in any of these texts re-translates all pages. selectPage and
 * selectProfile switch tabs, and print and preview render the current page's document under a
 * title made of the window title and the tab caption.
 */
#include "ui/reference/TfrmProfileTables.h"

#include "ui/common/WindowDirectory.h"
#include "ui/common/WindowText.h"
#include "ui/reference/ProfileTableModel.h"
#include "ui/reference/ProfileTablePage.h"
#include "ui/report/TablePrint.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvex
{

using profiles::Profile;
using profiles::Words;

namespace
{

// One tab: its profile, the name suffix of its controls, its caption, drawing, heading and
// standards line.
struct PageRow {
    Profile profile;
    const char* suffix; // of the page's controls' names
    const char* caption;
    Drawing drawing;
    const char* heading;
    const char* standards;
};

// The order here is the tab order, which selectPage's index follows; m_page is indexed by profile
// instead.
const PageRow Pages[] = {
    {Profile::IBeam, "Dvutavr", "Двутавр", Drawing::IBeam,
     "Двутавры стальные горячекатаные с уклоном внутренних граней полок",
     "ГОСТ 8239-89; профили "
     "с буквой «а» — "
     "ГОСТ 8239-72."},
    {Profile::Channel, "Shveler", "Швеллер", Drawing::Channel,
     "Швеллеры стальные горячекатаные с уклоном внутренних граней полок (серия У)",
     "ГОСТ 8240-89 и ГОСТ 8240-97, серия У."},
    {Profile::Rail, "Rels", "Рельс", Drawing::Rail, "Рельсы крановые (КР) и железнодорожные (Р)",
     "ГОСТ 8161-75 (характеристики сечения Р65); ГОСТ Р 51685 (размеры Р50, Р65, Р75)."},
    {Profile::EqualAngle, "UgolokRavn", "Уголок равнополочный", Drawing::EqualAngle,
     "Уголки стальные горячекатаные равнополочные",
     "ГОСТ 8509-93 (площадь и момент инерции относительно оси x–x всех профилей; профили 160 "
     "и 180 целиком) и ГОСТ 8509-86 (остальные значения)."},
    {Profile::UnequalAngle, "UgolokNeravn", "Уголок неравнополочный", Drawing::UnequalAngle,
     "Уголки стальные горячекатаные неравнополочные", "ГОСТ 8510-86."},
};

// The names of the header words' texts, in the order of profiles::Words.
const char* const WordNames[profiles::WordsCount] = {
    "txtNumber", "txtRailType", "txtAngleSize", "txtThickness", "txtMass", "txtHead",
    "txtBase",   "txtToBase",   "txtToHead",    "txtMax",       "txtMin"};

} // namespace

TfrmProfileTables::TfrmProfileTables(QWidget* parent)
    : ToolWindow(QStringLiteral("frmProfileTables"),
                 QStringLiteral("Характеристики профилей проката"), parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(960, 640);
    buildWhenShown([this] { build(); });
}

void TfrmProfileTables::build()
{
    // A WindowText holds a key and its built-in text; the shown text follows the applied language.
    m_noData = new WindowText(QStringLiteral("txtNoData"), QStringLiteral("нет данных"), this);
    // The two placeholders are left for the pages to fill.
    m_massNote = new WindowText(
        QStringLiteral("txtMassNote"),
        QStringLiteral("Калькулятор веса считает %1 кг/м; в таблице — масса по ГОСТ %2."), this);
    m_by = new WindowText(QStringLiteral("txtBy"), QStringLiteral(" х "), this);
    // The headers' units: their letters follow the language, a power sign stays.
    std::array<std::pair<QString, const WindowText*>, 3> units;
    // Each pair is a text's key and its built-in letters.
    const char16_t* const unitNames[][2] = {
        {u"txtMm", u"мм"}, {u"txtCm", u"см"}, {u"txtKg", u"кг"}};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const QString builtIn = QString::fromUtf16(unitNames[i][1]);
        units[i] = {builtIn, new WindowText(QString::fromUtf16(unitNames[i][0]), builtIn, this)};
    }
    // m_words is indexed by the Words value, matching WordNames' order.
    for (int i = 0; i < profiles::WordsCount; ++i)
        m_words[std::size_t(i)] =
            new WindowText(QLatin1String(WordNames[i]), profiles::builtInWords(Words(i)), this);
    // The texts are read through their own objects, never through the window: the tables
    // may still ask while the window is being destroyed and hides its children.
    const ProfileTableTexts texts{
        [words = m_words](Words w) {
            // Words::None gives an empty header word without indexing the array.
            return w == Words::None ? QString() : words[std::size_t(w)]->text();
        },
        [noData = m_noData] { return noData->text(); },
        [massNote = m_massNote] { return massNote->text(); }, [by = m_by] { return by->text(); },
        [units](const QString& unit) {
            // The unit's letters; a power sign after them stays.
            for (const auto& [builtIn, shown] : units)
                if (unit.startsWith(builtIn))
                    return shown->text() + unit.mid(builtIn.size());
            // Prefixes are tried in the order мм, см, кг. A unit "см²" becomes txtCm's shown text
            // followed by "²"; a unit starting with none of them is returned as it is.
            return unit;
        }};

    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcProfiles"));
    for (const PageRow& row : Pages) {
        auto* page = new ProfileTablePage(
            row.profile, QLatin1String(row.suffix), row.drawing,
            {QString::fromUtf8(row.heading), QString::fromUtf8(row.standards)}, texts, m_pages);
        m_pages->addTab(page, QString::fromUtf8(row.caption));
        // Stores each page under its profile, so page() and retranslate() find it whatever its tab
        // position.
        m_page[std::size_t(row.profile)] = page;
    }
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* preview = new QPushButton(QStringLiteral("Предпросмотр"), this);
    preview->setObjectName(QStringLiteral("btnPreview"));
    auto* print = new QPushButton(QStringLiteral("Печать"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    buttons->addWidget(preview);
    buttons->addWidget(print);
    layout->addLayout(buttons);
    connect(preview, &QPushButton::clicked, this, &TfrmProfileTables::preview);
    connect(print, &QPushButton::clicked, this, &TfrmProfileTables::print);

    // Only direct WindowText children are connected; every text above is made with this window as
    // parent before this loop runs.
    for (WindowText* text : findChildren<WindowText*>(QString(), Qt::FindDirectChildrenOnly))
        connect(text, &WindowText::changed, this, &TfrmProfileTables::retranslate);
}

void TfrmProfileTables::retranslate()
{
    for (ProfileTablePage* page : m_page)
        page->retranslate();
}

QTabWidget* TfrmProfileTables::pages() const
{
    ensureBuilt();
    return m_pages;
}

ProfileTablePage* TfrmProfileTables::page(Profile profile) const
{
    ensureBuilt();
    return m_page[std::size_t(profile)];
}

ProfileTablePage* TfrmProfileTables::currentPage() const
{
    // Null when the current tab is not a ProfileTablePage; pages() builds the window first.
    return qobject_cast<ProfileTablePage*>(pages()->currentWidget());
}

void TfrmProfileTables::selectPage(int outer, int)
{
    // An index outside the profile range leaves the tab unchanged; the second argument is not
    // used.
    if (outer >= 0 && outer < profiles::ProfileCount)
        pages()->setCurrentIndex(outer);
}

void TfrmProfileTables::selectProfile(Profile profile, const QString& size,
                                      const QString& thickness)
{
    pages()->setCurrentWidget(page(profile));
    // An empty size keeps the page's current selection.
    if (!size.isEmpty())
        page(profile)->selectSize(size, thickness);
}

QString TfrmProfileTables::documentTitle() const
{
    // With the built-in title on the channel tab this gives "Характеристики профилей проката.
    // Швеллер".
    return windowTitle() + QStringLiteral(". ") + pages()->tabText(pages()->currentIndex());
}

void TfrmProfileTables::print()
{
    printDocument(tableJob(currentPage()->document(documentTitle())), this);
}

void TfrmProfileTables::preview()
{
    previewDocument(tableJob(currentPage()->document(documentTitle())), this);
}

void showProfileTable(WindowDirectory& windows, Profile profile,
                      const std::optional<profiles::SizeChoice>& choice)
{
    // When the directory's window is not a TfrmProfileTables, it is only shown, with no tab
    // switch.
    if (auto* tables =
            qobject_cast<TfrmProfileTables*>(windows.window(WindowId::frmProfileTables))) {
        // The size and thickness are passed on only when the choice belongs to the requested
        // profile; otherwise just the tab is switched.
        if (choice && choice->profile == profile)
            tables->selectProfile(profile, choice->size, choice->thickness);
        else
            tables->selectProfile(profile);
    }
    windows.showWindow(WindowId::frmProfileTables, Modality::Modeless);
}

QWidget* createFrmProfileTables(const WindowContext&)
{
    return new TfrmProfileTables;
}

} // namespace tolvex
