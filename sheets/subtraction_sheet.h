// The grade 1 subtraction sheet Form7: four problems that take a number B from a number A, named in the
// text and given in a legend below it. The difference is drawn and A is built from it, so every answer
// is a whole number from 1 to 9.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& SubtractionSheet();

// Draws D1, D2, D3, D4, then S1, S2, S3, S4 in this order, each 1..9. Problem i shows A = Di + Si and
// B = Si and expects Di.
SheetNumbers DrawSubtractionProblems();

}  // namespace cifrolad
