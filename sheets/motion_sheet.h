// The grade 3 motion sheet Form11: one-step problems on speed, time and distance (a cheetah, a cyclist,
// money melting from mother's purse, a runner), each answer row ending in the unit of the answer.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

const SheetData& MotionSheet();

// Draws the cheetah's time and speed, the cyclist's speed and time, the rate step and the hours, the
// runner's time and speed, in this order. The distances and the purse's amounts are products of them, so
// every quotient the pupil finds is exact.
SheetNumbers DrawMotionProblems();

}  // namespace cifrolad
