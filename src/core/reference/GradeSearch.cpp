#include "core/reference/GradeSearch.h"

#include "core/reference/SteelGrades.h"

namespace tolvex::steel
{

QString searchForm(const QString& text)
{
    // Latin capitals and the Cyrillic capitals they look like.
    static const QString latin = QStringLiteral("XHTCKMPOEAB");
    static const QString cyrillic = QStringLiteral("ХНТСКМРОЕАВ");
    QString out = text.toUpper();
    for (QChar& c : out) {
        const qsizetype at = latin.indexOf(c);
        if (at >= 0)
            c = cyrillic[at];
    }
    return out;
}

bool gradeMatches(const QString& grade, const QString& query)
{
    const QString wanted = searchForm(query.trimmed());
    return !wanted.isEmpty() && searchForm(grade).contains(wanted);
}

QList<GradePosition> findGrades(const QString& query)
{
    QList<GradePosition> found;
    const std::span<const Group> tree = groups();
    for (int g = 0; g < int(tree.size()); ++g) {
        const std::span<const Subgroup> subgroups = tree[std::size_t(g)].subgroups;
        for (int s = 0; s < int(subgroups.size()); ++s) {
            const std::span<const char* const> grades = subgroups[std::size_t(s)].grades;
            for (int i = 0; i < int(grades.size()); ++i)
                if (gradeMatches(QString::fromUtf8(grades[std::size_t(i)]), query))
                    found.append({g, s, i});
        }
    }
    return found;
}

} // namespace tolvex::steel
