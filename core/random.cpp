#include "core/random.h"

#include <QtGlobal>

#include <chrono>
#include <random>

namespace cifrolad {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

int Draw(int n) {
  Q_ASSERT_X(n >= 1, "Draw", "there is no number in an empty range");
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void Reseed() {
  // Reseeding happens in quick succession (start-up, every sheet refresh); the nanosecond count keeps
  // two reseeds within one millisecond from repeating the same numbers.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  Generator().seed(seq);
}

void Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

}  // namespace cifrolad
