// The grade 4 area sheet Form14: the area of a rectangle from its perimeter and width, a square with the
// perimeter of a rectangle, a square room with one side shortened, and the second side of a plot. No
// letters and no legends: every number stands in the sentence itself.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& AreaSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawAreaProblem(int problem);

}  // namespace cifrolad
