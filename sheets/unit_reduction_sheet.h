// The grade 4 unit-reduction sheet Form13: ice cream portions, cans of paint, potatoes and caterpillars,
// each solved by first finding the amount for one unit and then the amount asked for.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& UnitReductionSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawUnitReductionProblem(int problem);

}  // namespace cifrolad
