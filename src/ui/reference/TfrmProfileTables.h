#pragma once

#include "core/reference/ProfileTables.h"
#include "ui/common/PagedWindow.h"
#include "ui/common/ToolWindow.h"

#include <QList>
#include <array>
#include <optional>

class QPushButton;
class QTabWidget;

namespace tolvex
{

class ProfileTablePage;
class WindowDirectory;
class WindowText;
struct WindowContext;

// "Характеристики профилей проката": the section properties of the I-beams, channels,
// rails and angles of the weight calculators, one page per standard, with search,
// copying and printing. Modeless and resizable; its pages are in the order of
// profiles::Profile.
class TfrmProfileTables : public ToolWindow, public PagedWindow
{
    Q_OBJECT
public:
    explicit TfrmProfileTables(QWidget* parent = nullptr);

    void selectPage(int outer, int inner) override; // outer: the page; inner is not used
    // Shows the page of a profile with the row of a size selected (when there is one).
    void selectProfile(profiles::Profile profile, const QString& size = {},
                       const QString& thickness = {});

    QTabWidget* pages() const;
    ProfileTablePage* page(profiles::Profile profile) const;
    ProfileTablePage* currentPage() const;

    void print();   // "Печать": the current page's table
    void preview(); // "Предпросмотр"

private:
    void build();
    void retranslate();
    QString documentTitle() const;

    QTabWidget* m_pages = nullptr;
    std::array<ProfileTablePage*, profiles::ProfileCount> m_page{};
    WindowText* m_noData = nullptr;
    WindowText* m_massNote = nullptr;
    WindowText* m_by = nullptr; // the sign between an unequal angle's legs
    std::array<WindowText*, profiles::WordsCount> m_words{};
};

// The "Характеристики" items of the menus and the buttons of the calculators: the
// window on the profile's page, with the row of the calculator's size selected when
// the calculator has one of that profile.
void showProfileTable(WindowDirectory& windows, profiles::Profile profile,
                      const std::optional<profiles::SizeChoice>& choice);

QWidget* createFrmProfileTables(const WindowContext& context);

} // namespace tolvex
