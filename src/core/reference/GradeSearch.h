#pragma once

#include <QList>
#include <QString>

// Finding a steel grade by a part of its name. Grade names are written in Cyrillic,
// and the Latin letters that look the same (X, H, T, C, K, M, P, O, E, A, B) are
// taken for their Cyrillic twins, so "12X18H10T" typed on a Latin keyboard finds
// "12Х18Н10Т". Case does not matter.
namespace tolvex::steel
{

// Where a grade node stands in the tree: group, subgroup and grade positions.
struct GradePosition {
    int group = -1;
    int subgroup = -1;
    int grade = -1;
    bool operator==(const GradePosition&) const = default;
};

// The text as the search compares it: upper case, Latin look-alikes in Cyrillic.
QString searchForm(const QString& text);
// Whether `grade` holds `query` anywhere in its name; an empty query matches nothing.
bool gradeMatches(const QString& grade, const QString& query);
// Every grade node whose name holds `query`, in tree order.
QList<GradePosition> findGrades(const QString& query);

} // namespace tolvex::steel
