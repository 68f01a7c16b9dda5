// The draw every sheet uses: a uniform number drawn again until it passes a lower limit.
#pragma once

#include "common/random.h"

#include <cstdint>

namespace cifrolad {

// A uniform integer in 0..n-1, drawn again while it is `floor` or less (floor 0: drawn again while 0).
// A rejection loop, so the result is uniform over floor+1..n-1.
inline std::int32_t DrawAbove(int n, int floor) {
  int value = Draw(n);
  while (value <= floor) {
    value = Draw(n);
  }
  return value;
}

// A multiple of `factor`: a uniform 0..n-1 times the factor, drawn again while the product is `floor`
// or less. The condition is tested on the product, as stored, not on the random factor.
inline std::int32_t DrawMultipleAbove(int n, std::int32_t factor, int floor) {
  std::int32_t value = Draw(n) * factor;
  while (value <= floor) {
    value = Draw(n) * factor;
  }
  return value;
}

}  // namespace cifrolad
