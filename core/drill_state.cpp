#include "core/drill_state.h"

#include "core/random.h"

#include <cmath>

namespace cifrolad {
namespace {

// A raw draw in 1..bound-1 as a real divided by the divisor; 0 is drawn again.
double DrawNonZero(int bound, int divisor) {
  double value = 0;
  do {
    value = static_cast<double>(Draw(bound)) / divisor;
  } while (value == 0);
  return value;
}

}  // namespace

QString OpSignFor(int operation) {
  switch (operation) {
    case operation::kAdd:
      return QStringLiteral("+");
    case operation::kSubtract:
      return QStringLiteral("-");
    case operation::kMultiply:
      return QStringLiteral("*");
    case operation::kDivide:
      return QStringLiteral(":");
    default:
      return {};
  }
}

void ResetSettings(DrillState& state) {
  state.TimeLimited = false;
  state.TimeLimit = 0;
  Reseed();
  state.MaxFirst = 10;
  state.MaxSecond = 10;
  state.Divisor = 1;
  state.OpSign = OpSignFor(operation::kAdd);
  state.Operation = operation::kAdd;
  state.FixedSecond = false;
}

void ApplySettings(DrillState& state, int level, int number_kind) {
  // The advanced level keeps three decimal places like the hard one, so its left operands reach 9.999.
  static constexpr int kDivisors[] = {10, 100, 1000, 1000};
  static constexpr int kMaxFirst[] = {10, 100, 1000, 10000};
  const bool valid_level = level >= level::kBeginner && level <= level::kAdvanced;
  const int index = valid_level ? level : level::kBeginner;

  state.Divisor = number_kind == number_kind::kDecimal ? kDivisors[index] : 1;
  state.MaxFirst = kMaxFirst[index];
  const bool add_or_subtract = state.Operation == operation::kAdd || state.Operation == operation::kSubtract;
  if (index <= level::kIntermediate) {
    state.MaxSecond = 10;
  } else {
    state.MaxSecond = add_or_subtract ? 100 : 10;
  }
}

bool FixedOperandUsable(const DrillState& state) {
  if (!state.FixedSecond) {
    return true;
  }
  const double b = state.SecondOperand;
  if (!std::isfinite(b)) {
    return false;
  }
  if (state.Operation == operation::kDivide && b == 0) {
    return false;
  }
  const double largest_a = static_cast<double>(state.MaxFirst - 1) / state.Divisor;
  switch (state.Operation) {
    case operation::kAdd:
    case operation::kSubtract:
      return std::isfinite(largest_a + std::fabs(b));
    case operation::kMultiply:
    case operation::kDivide:
      return std::isfinite(largest_a * std::fabs(b));
    default:
      return true;
  }
}

void NewExample(DrillState& state) {
  state.FirstOperand = DrawNonZero(state.MaxFirst, state.Divisor);
  if (!state.FixedSecond) {
    state.SecondOperand = DrawNonZero(state.MaxSecond, state.Divisor);
  }
  const double a = state.FirstOperand;
  const double b = state.SecondOperand;
  switch (state.Operation) {
    case operation::kAdd:
      state.ExpectedResult = a + b;
      break;
    case operation::kSubtract:
      state.ExpectedResult = a;
      state.FirstOperand = a + b;
      break;
    case operation::kMultiply:
      state.ExpectedResult = a * b;
      break;
    case operation::kDivide:
      state.ExpectedResult = a;
      state.FirstOperand = a * b;
      break;
    default:
      break;
  }
}

}  // namespace cifrolad
