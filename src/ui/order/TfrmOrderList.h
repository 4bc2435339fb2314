#pragma once

#include "core/order/OrderList.h"
#include "core/order/OrderTexts.h"
#include "ui/common/ToolWindow.h"

#include <QAbstractTableModel>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace tolvex
{

class LanguageState;
class WindowDirectory;
struct WindowContext;

// The positions of the order list as a table: quantity and price are edited in place,
// mass and cost follow.
class OrderTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    OrderTableModel(order::OrderList& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setHeadings(const QStringList& headings);
    void reload(); // the list changed as a whole
    void append(const order::Position& position);

signals:
    void edited(); // a quantity or price was changed in place

private:
    order::OrderList& m_list;
    QStringList m_headings;
};

// "Список позиций" (`frmOrderList`): the positions gathered with the "В список" buttons,
// their totals, printing, the CSV file and the copy. The list is kept in the settings
// folder, written at every change, and read back when the program starts.
class TfrmOrderList : public ToolWindow
{
    Q_OBJECT
public:
    TfrmOrderList(WindowDirectory& windows, LanguageState& language, QWidget* parent = nullptr);

    // Adds a position; the window is shown when it is the first of the list.
    void addPosition(const PositionFacts& facts);

    const order::OrderList& list() const { return m_list; }
    QTableView* table() const
    {
        ensureBuilt();
        return m_table;
    }
    QLabel* totalsLabel() const
    {
        ensureBuilt();
        return m_totals;
    }
    QString storePath() const; // the list kept in the settings folder

    // Writes or reads a CSV file; a failure is told in a box (false).
    bool saveTo(const QString& path);
    bool openFrom(const QString& path);

    void setPriceForSelected(std::optional<long double> pricePerTonne);
    void deleteSelected();
    void undoDelete();
    void moveSelected(int step);
    void copySelected();
    void print();
    void preview();

    order::Wording wording() const;
    QList<int> selectedRows() const;

private:
    void build();
    void retranslate();
    void showTotals();
    void changed(); // after every change: totals, and the list written to the store
    void restore();
    void askPrice();
    void saveAs();
    void open();
    void selectRows(const QList<int>& rows);

    WindowDirectory& m_windows;
    LanguageState& m_language;
    order::OrderList m_list;
    OrderTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QList<QPair<order::Text, QPushButton*>> m_buttons;
};

QWidget* createFrmOrderList(const WindowContext& context);

// The "В список" of a window: the position of its last calculation into the list;
// without one (none made yet, or the last was refused) an information box says there
// is nothing to add.
void offerPosition(WindowDirectory& windows, const PositionFacts& facts, QWidget* owner);

// An order-list text ("В список" and its hint) in the applied language, for a window
// that makes its button after the language was applied.
QString orderText(const LanguageState* language, order::Text id);

// The "В список" button of a window: its text and hint as `words` gives them, never the
// default button (Enter stays with the fields); `offer` runs at each click.
QPushButton* newToListButton(const QString& objectName,
                             const std::function<QString(order::Text)>& words, QWidget* owner,
                             std::function<void()> offer);

} // namespace tolvex
