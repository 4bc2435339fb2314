#pragma once

#include "core/app/LanguageKeys.h"

#include <QString>
#include <vector>

// The keyed texts of the rope, steel, history, subscription and result-sheet windows
// (keys LNG_1400 and on and LNG_2000 and on in section "Form", LNG_1200 and on in
// section "Message").
//
// Texts that belong to no control of their own (a tree node's name, a paragraph of a
// text box, a line of a rope's description, a field's grey hint) are window texts
// named as below; the window puts them where they are shown.
namespace tolvex::language
{

// The "Form" targets of these windows, window by window:
// Form29, Form12, frmSubscrible, frmHistory, Form11, Form9, Form8.
std::vector<Target> referenceWindowTargets();

// Their "Message" texts: the boxes, the subscription page's notes, "нет данных".
std::vector<Message> referenceWindowMessages();

// The history window's text: a heading and a paragraph per version, newest first.
struct HistoryBlock {
    QString headingName; // "txtHistoryHeading1" …
    QString heading;
    QString bodyName; // "txtHistoryBody1" …
    QString body;
};
const std::vector<HistoryBlock>& historyBlocks();
// The blocks as the text box shows them: heading and paragraph on lines of their own,
// a blank line between the blocks.
QString historyText(const std::vector<QString>& headings, const std::vector<QString>& bodies);

// The names of the window texts of the steel tree and of a rope's description
// (construction and group numbers from 1).
QString steelGroupName(int group);                // "txtGroup1"
QString steelSubgroupName(int subgroup);          // "txtSubgroup1", numbered through all groups
QString ropeLineName(int construction, int line); // "txtRopeLine1_1"
QString ropeUsesName(int construction);           // "txtRopeUses1"
// The rope window's tab path of a construction, level by level from 1, as the order list
// names the rope.
QString ropePathName(int construction, int level); // "txtRopePath1_1"

// The rope range window's texts. A text box's text is keyed line by line: its lines are
// separated by "\n", and each non-empty line (page 1 the classification, 2 the
// recommendations) is a text of its own, counted from 1. A picture's note: its lines and
// its paragraph on uses (pictures numbered from 1 in grid order).
// "txtClassification1", "txtRecommendation1"
QString ropeRangeParagraphName(int page, int paragraph);
QString ropeRangeLineName(int entry, int line); // "txtRangeLine1_1"
QString ropeRangeUsesName(int entry);           // "txtRangeUses1"

// The message that describes a rope in the order list: %1 the diameter, %2 the standard.
constexpr int RopePositionDescription = 1209;

} // namespace tolvex::language
