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

}  // namespace cifrolad
