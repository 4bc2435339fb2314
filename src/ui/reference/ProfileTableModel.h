#pragma once

#include "core/reference/ProfileTables.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <functional>

namespace tolvex
{

// The texts of the profile tables that follow the language: the header words, the
// text of an empty cell, the pattern of the mass note and the sign between an unequal
// angle's legs (" х " in Russian; none given keeps it).
struct ProfileTableTexts {
    std::function<QString(profiles::Words)> words;
    std::function<QString()> noData;
    std::function<QString()> massNote;
    std::function<QString()> by = {};
    // A header's unit ("мм", "см⁴") in the applied language; none given keeps it.
    std::function<QString(const QString&)> unit = {};
};

// One profile table as a read-only model: the list's texts and the standard's values
// (decimal separator of the locale), "нет данных" where the standard's value is not
// known, and on a mass that differs from the calculator's the note saying so.
class ProfileTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int HtmlRole = Qt::UserRole; // a header as rich text

    ProfileTableModel(profiles::Profile profile, ProfileTableTexts texts,
                      QObject* parent = nullptr);

    const profiles::Table& table() const { return m_table; }
    QStringList headers() const;     // plain texts, keys first
    QStringList htmlHeaders() const; // rich texts
    QStringList rowTexts(int row) const;
    // A text of the standard's sizes as shown: its " х " in the applied language.
    QString shownSize(const QString& text) const;
    // The column of a header, its unit in the applied language.
    profiles::Column shownColumn(int section) const;
    QString noDataText() const { return m_texts.noData(); }
    QChar decimalPoint() const;

    // The texts have changed language: headers and cells are read again.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const profiles::Column& column(int section) const;
    const profiles::Table& m_table;
    ProfileTableTexts m_texts;
};

// A horizontal header that shows the model's rich-text headers (subscripts lowered),
// wrapped at their spaces.
class RichHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RichHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace tolvex
