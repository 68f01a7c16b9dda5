// The grade 2 sheet of composite problems Form9: grasshoppers on two bushes, lemons delivered to a
// stall, house-elves in three rooms and the guests at a name-day party. Each needs two steps, because
// one quantity is given only through another ("so many more", "so many fewer", "as many as both").
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& Grade2CompositeSheet();

// Draws, each 1..9 and in this order: grasshoppers on the raspberry bush, kilograms of tangerines,
// house-elves in the living room, boys, how many more grasshoppers on the currant bush, how many
// kilograms fewer tangerines than oranges, house-elves in the dining room, how many more girls.
SheetNumbers DrawGrade2CompositeProblems();

}  // namespace cifrolad
