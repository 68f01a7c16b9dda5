// The grade 4 two-step sheet Form12: water left in a barrel after filling kettles, nested dolls, grains
// eaten by a flock of sparrows, flowers left for the girls. Each problem takes two arithmetic steps.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& TwoStepSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawTwoStepProblem(int problem);

}  // namespace cifrolad
