#pragma once

#include "core/reference/GradeSearch.h"
#include "ui/common/BuiltLater.h"
#include "ui/common/WindowContext.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace tolvex
{

class WindowText;

// "Физико-химические свойства и характеристики сталей и её сплавов.": the tree of
// 820 grades. Double-clicking a grade, or Enter on it, opens the picture window on
// each of its pages in turn; without the picture library it says the module is
// ordered separately. The search field above the tree finds grades by a part of
// their name (Latin look-alike letters count as Cyrillic); Enter in it, or F3, goes
// on to the next grade found.
class TForm11 : public BuiltWhenShown<QDialog>
{
    Q_OBJECT
public:
    explicit TForm11(const WindowContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fillTree();
    void TreeView1Click();
    void TreeView1DblClick();
    void TreeView1ContextPopup(const QPoint& pos);
    void N1Click();
    void N2Click();
    void search(const QString& text);
    void showMatch(int step); // the next (1) or previous (-1) grade found

    WindowContext m_context;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::vector<WindowText*> m_groupNames;
    std::vector<WindowText*> m_subgroupNames;
    QList<steel::GradePosition> m_matches;
    int m_match = -1;
    QMenu* m_popup = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_label2 = nullptr;
};

} // namespace tolvex
