// The grade 3 sheet of composite problems Form10: nuts packed into bags, children lined up in rows,
// sweets given away by a grandmother and cloth cut from a roll. Each needs two steps: a sum and then a
// division, a doubling and then a subtraction, a tripling and then a sum.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& Grade3CompositeSheet();

// Draws one problem (0..3), as the sheet prepares them one by one. Problems 1 and 2 draw C (3..9) and
// then B and A as multiples of C, and expect the real quotient (A + B) / C; problem 3 draws B (4..14)
// and the sweets left (1..14) and shows A = 2 x B + left; problem 4 draws the metres left (4..14) and
// the metres for each of three buyers (2..14) and expects 3 x each + left.
ProblemNumbers DrawGrade3CompositeProblem(int problem);

}  // namespace cifrolad
