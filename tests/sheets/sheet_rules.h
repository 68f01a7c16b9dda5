// What every problem sheet must show and accept, written down from the sheets' descriptions rather than
// read from their data, so that a slip in a sheet's table or draw shows up as a difference. Every sheet
// test reads this one table; a new sheet adds its record here. Windows, commands and labels are given by
// the object names the sheets' headers declare, the one spelling of those names; which label shows which
// number or verdict is written down here.
//
// A problem is described by what the pupil sees: the numbers in its slots, in reading order, with the
// range of each, the relations that always hold between them, and the answer as a formula over them.
// How the sheet draws those numbers, and in which order, is its own affair and is not written here.
#pragma once

#include "sheets/sheet_data.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace cifrolad::test {

// The numbers a problem shows, in the reading order of its slots; the unused places are 0.
using Shown = std::array<std::int32_t, kMaxSlots>;

// Worked out in 64 bits, so that a stray shown number cannot overflow the test's own arithmetic.
using Formula = std::int64_t (*)(const Shown& shown);

// What many draws of a number must reach: both ends of its range, or every value between them too.
// A number drawn on its own takes every value; a product of draws skips values, and its ends are what
// show that the draws behind it were neither too narrow nor too wide.
enum class Reach { Ends, Every };

// Both ends belong to the range.
struct Range {
  std::int64_t low = 0;
  std::int64_t high = 0;
  Reach reach = Reach::Ends;
};

struct SlotRule {
  const char* label = "";  // the blue label that shows the number
  const char* what = "";
  Range range;
};

// A relation between the shown numbers that every draw keeps, e.g. "A is a multiple of C".
struct Relation {
  const char* what = "";
  bool (*holds)(const Shown& shown) = nullptr;
};

// A number the pupil does not see but that the shown ones reveal, e.g. the price of one portion when the
// price of A portions and A are shown. Its range is that of the draw behind it.
struct Hidden {
  const char* what = "";
  Formula value = nullptr;
  Range range;
};

enum class Comparison {
  Integer,
  Real,  // the expected answer is a real quotient that the typed integer must equal exactly
};

struct ProblemRule {
  std::vector<SlotRule> slot_rules;
  std::vector<Relation> relations;
  std::vector<Hidden> hidden;
  Formula answer = nullptr;
  Range answer_range;
  Comparison comparison = Comparison::Integer;
  // The verdict labels "Ответ верный" and "Ответ неверный".
  const char* correct = "";
  const char* wrong = "";
  // A label right of the answer box that names the answer's unit; null: none.
  const char* unit = nullptr;
  const char* unit_text = "";
};

struct SheetRule {
  const char* window = "";
  const char* command = "";  // the main menu item that opens it
  const char* caption = "";
  const char* instruction = "";  // the label that tells the pupil to press Enter
  QSize box;                     // every answer box of the sheet
  bool bold_exit = false;        // "Выход" is bold (else both buttons are regular)
  std::array<ProblemRule, kProblemCount> problems;
  bool clears_wrong = false;           // a wrong answer empties the box (else the text and focus stay)
  const char* last_focus = "";         // where a right answer to problem 4 sends the focus
  std::vector<const char*> tab_order;  // from Edit1 on, Tab after Tab, until it is back at Edit1
};

std::span<const SheetRule> SheetRules();

// The rule of the sheet with this window name. The tests only name sheets of this table, so another
// name is a fault of the test and ends the run.
const SheetRule& RuleOf(const QString& window);

// The sheet the program builds for a rule; null when the program has no such sheet.
const SheetData* DataOf(const SheetRule& rule);

// For the layout: every slot holding the highest number of its range, the widest it ever shows.
SheetNumbers WidestNumbers(const SheetRule& rule);

// "Form10 problem 2", for failure messages.
QString ProblemName(const SheetRule& rule, int problem);

}  // namespace cifrolad::test
