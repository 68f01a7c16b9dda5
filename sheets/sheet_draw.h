// The draw every sheet uses: a uniform number drawn again until it passes a lower limit.
#pragma once

#include "core/random.h"
#include "sheets/sheet_data.h"

#include <QtGlobal>

#include <cstdint>

namespace cifrolad {

// A uniform integer in 0..n-1, drawn again while it is `floor` or less (floor 0: drawn again while 0).
// A rejection loop, so the result is uniform over floor+1..n-1.
inline std::int32_t DrawAbove(int n, int floor) {
  Q_ASSERT_X(floor < n - 1, "DrawAbove", "no number of the range lies above the floor");
  int value = Draw(n);
  while (value <= floor) {
    value = Draw(n);
  }
  return value;
}

// A multiple of `factor`: a uniform 0..n-1 times the factor, drawn again while the product is `floor`
// or less. The condition is tested on the product, as stored, not on the random factor.
inline std::int32_t DrawMultipleAbove(int n, std::int32_t factor, int floor) {
  Q_ASSERT_X(static_cast<std::int64_t>(n - 1) * factor > floor, "DrawMultipleAbove",
             "no multiple of the range lies above the floor");
  std::int32_t value = Draw(n) * factor;
  while (value <= floor) {
    value = Draw(n) * factor;
  }
  return value;
}

// The draw of a sheet whose problems are drawn one after another, each wholly before the next.
template <ProblemNumbers (*DrawOne)(int problem)>
SheetNumbers DrawInTurn() {
  SheetNumbers numbers;
  for (int i = 0; i < kProblemCount; ++i) {
    numbers[i] = DrawOne(i);
  }
  return numbers;
}

}  // namespace cifrolad
