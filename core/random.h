// The process-wide pseudo-random generator. Every draw of the program goes through here, so tests can
// seed it and check draws against their ranges.
#pragma once

#include <cstdint>

namespace cifrolad {

// A uniform integer in 0..n-1 (n >= 1). Conditions on a draw are applied by the caller as rejection
// loops: draw again until the condition holds.
int Draw(int n);

// Reseeds from a steady clock.
void Reseed();

// Seeds with a fixed value (tests only need this; the program always reseeds from the clock).
void Seed(std::uint32_t seed);

}  // namespace cifrolad
