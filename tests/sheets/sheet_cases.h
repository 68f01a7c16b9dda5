// What every problem sheet must do, written down from the sheets' descriptions rather than read from
// their data: the tests run each check over every row. A new sheet adds its row here.
#pragma once

#include "sheets/sheet_data.h"

#include <span>
#include <vector>

namespace cifrolad::test {

// One row of expectations for one sheet. The rows name their fields, and C++ wants such names in
// the order of declaration, so moving a field here means reordering every row below.
struct SheetCase {
  // The window's name, such as "Form6"; command, last_focus and tab_order hold names of the same
  // kind for the menu item and the controls.
  const char* window = "";
  const char* command = "";            // the main menu item that opens it
  bool clears_wrong = false;           // a wrong answer empties the box (else the text stays)
  // On Form6 the focus stays in "Edit4"; on the other sheets it goes on to "BitBtn1".
  const char* last_focus = "";         // the focus after a right answer to problem 4
  // Names each stop once, and the return to Edit1 after the last one is implied. The order is not
  // the same on every sheet: on Form11 both buttons come straight after Edit1, before Edit2.
  std::vector<const char*> tab_order;  // from Edit1 on, Tab after Tab, back to Edit1
  // Four problems, each with the numbers shown in its slots and the answer expected. The lists
  // differ in length, from one number to three.
  SheetNumbers widest;                 // the widest number every slot can show
};

// The array is built at the first call and lives until the program ends, so the returned span
// stays valid. As the function is inline, all files that include this header share one array.
inline std::span<const SheetCase> SheetCases() {
  // Rows follow the window numbers, not the command numbers: Form12 is opened by N13, Form13 by
  // N12 and Form14 by N8. The answers belong to the numbers beside them, as in Form11's first
  // problem, where 441 / 9 = 49.
  static const SheetCase cases[] = {
      {.window = "Form6",
       .command = "N4",
       .clears_wrong = false,
       .last_focus = "Edit4",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {9, 9}, .expected = 18},
                   {.shown = {9, 9}, .expected = 18},
                   {.shown = {9, 9}, .expected = 18},
                   {.shown = {9, 9}, .expected = 18}}}},
      {.window = "Form7",
       .command = "N5",
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {18, 9}, .expected = 9},
                   {.shown = {18, 9}, .expected = 9},
                   {.shown = {18, 9}, .expected = 9},
                   {.shown = {18, 9}, .expected = 9}}}},
      {.window = "Form8",
       .command = "N6",
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {9, 9}, .expected = 36},
                   {.shown = {9}, .expected = 36},
                   {.shown = {9, 9}, .expected = 36},
                   {.shown = {9}, .expected = 36}}}},
      {.window = "Form9",
       .command = "N7",
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {9, 9}, .expected = 27},
                   {.shown = {18, 9}, .expected = 27},
                   {.shown = {9, 9}, .expected = 36},
                   {.shown = {9, 9}, .expected = 27}}}},
      {.window = "Form10",
       .command = "N9",
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {126, 126, 9}, .expected = 28.0},
                   {.shown = {126, 81, 9}, .expected = 23.0},
                   {.shown = {42, 14}, .expected = 14},
                   {.shown = {14, 14}, .expected = 56}}}},
      {.window = "Form11",
       .command = "N10",
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "BitBtn1", "BitBtn2", "Edit2", "Edit3", "Edit4"},
       .widest = {{{.shown = {441, 9}, .expected = 49},
                   {.shown = {406, 29}, .expected = 14},
                   {.shown = {140, 1260}, .expected = 9},
                   {.shown = {59, 14}, .expected = 826}}}},
      {.window = "Form12",
       .command = "N13",
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {14, 5, 119}, .expected = 49},
                   {.shown = {9, 14}, .expected = 135},
                   {.shown = {9, 14, 9}, .expected = 207},
                   {.shown = {56}, .expected = 42}}}},
      {.window = "Form13",
       .command = "N12",
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {171, 171, 9}, .expected = 9},
                   {.shown = {27, 171}, .expected = 19},
                   {.shown = {81, 9, 14}, .expected = 126},
                   {.shown = {70, 14}, .expected = 1372}}}},
      {.window = "Form14",
       .command = "N8",
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = {"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"},
       .widest = {{{.shown = {196, 49}, .expected = 2401},
                   {.shown = {77, 11}, .expected = 81},
                   {.shown = {13, 4, 52}, .expected = 169},
                   {.shown = {196, 14}, .expected = 14}}}},
  };
  // The span takes its length from the array, so a new row needs no count changed.
  return cases;
}

}  // namespace cifrolad::test
