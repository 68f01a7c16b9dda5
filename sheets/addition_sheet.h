// The grade 1 addition sheet Form6: four problems that add two numbers from 1 to 9, named "A" and "B" in
// the text and given in a legend below it.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& AdditionSheet();

// Draws A1, A3, A2, A4, B1, B3, B2, B4 in this order, each 1..9; problem i expects Ai + Bi.
SheetNumbers DrawAdditionProblems();

}  // namespace cifrolad
