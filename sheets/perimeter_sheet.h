// The grade 2 perimeter sheet Form8: the fence of a rectangular flower bed, the border of a square
// sandbox, the skirting of a rectangular ceiling and the fringe of a square tablecloth. The side
// lengths stand in the text with their units; the pupil types the perimeter as a number alone.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& PerimeterSheet();

// Draws L1, S2, L3, S4, W1, W3 in this order, each 1..9. Problems 1 and 3 expect 2 x (L + W), problems
// 2 and 4 expect 4 x S.
SheetNumbers DrawPerimeterProblems();

}  // namespace cifrolad
