#pragma once

#include "core/reference/ProfileTables.h"
#include "ui/common/Drawings.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace tolvex
{

class ProfileTableModel;
struct ProfileTableTexts;
struct TableDocument;

// One page of the profile tables: the drawing, the standard's name, the search
// field, the table and the line naming the standards under it. Its controls are
// named after the page (`suffix`): lblHeadingDvutavr, edSearchDvutavr, tblDvutavr …
class ProfileTablePage : public QWidget
{
    Q_OBJECT
public:
    struct Texts {
        QString heading;   // the standard's name
        QString standards; // the line under the table
    };
    ProfileTablePage(profiles::Profile profile, const QString& suffix, Drawing drawing,
                     const Texts& texts, const ProfileTableTexts& tableTexts,
                     QWidget* parent = nullptr);

    profiles::Profile profile() const { return m_profile; }
    QTableView* view() const { return m_view; }
    ProfileTableModel* model() const { return m_model; }

    // Selects the row of a size (and thickness) and scrolls to it; false if none.
    bool selectSize(const QString& size, const QString& thickness = {});
    // Selects the row a typed text names (the search field's rule).
    bool find(const QString& text);
    // The selected rows with their header, tab-separated, to the clipboard.
    void copySelection();
    // What printing this page shows.
    TableDocument document(const QString& title) const;
    // The header words and the empty cells have changed language.
    void retranslate();

private:
    void selectRow(int row);
    void fitColumns();

    profiles::Profile m_profile;
    Drawing m_drawing;
    QLabel* m_heading;
    QLineEdit* m_search;
    QTableView* m_view;
    ProfileTableModel* m_model;
    QLabel* m_standards;
    QLabel* m_note;
};

} // namespace tolvex
