/*
 * Turns the pupil's choices into draw bounds and draws examples from them, all inside one
 * DrillState. ApplySettings reads Operation, so that must be set first. NewExample then uses the
 * bounds, the divisor and, with FixedSecond, the SecondOperand already stored; FixedOperandUsable
 * judges the same values, so it is meaningful only once they are set.
 */
#include "core/drill_state.h"

#include "core/random.h"

#include <cmath>
#include <cstddef>

namespace cifrolad {
namespace {

// A raw draw in 1..bound-1 as a real divided by the divisor; 0 is drawn again.
double DrawNonZero(int bound, int divisor) {
  double value = 0;
  do {
    // The cast comes before the division to keep the fraction: a draw of 7 with divisor 10 gives
    // 0.7, not 0.
    value = static_cast<double>(Draw(bound)) / divisor;
  } while (value == 0);
  return value;
}

}  // namespace

QString OpSign(ArithmeticOperation operation) {
  switch (operation) {
    case ArithmeticOperation::Add:
      return QStringLiteral("+");
    case ArithmeticOperation::Subtract:
      return QStringLiteral("-");
    case ArithmeticOperation::Multiply:
      return QStringLiteral("*");
    case ArithmeticOperation::Divide:
      return QStringLiteral(":");
  }
  return {};
}

void ResetSettings(DrillState& state) {
  // Assigning through the base part resets the settings only; SecondOperand lies outside it and
  // keeps its value.
  static_cast<DrillSettings&>(state) = DrillSettings{};
  Reseed();
}

void ApplySettings(DrillState& state, Level level, NumberKind number_kind) {
  // The advanced level keeps three decimal places like the hard one, so its left operands reach 9.999.
  static constexpr int kDivisors[] = {10, 100, 1000, 1000};
  static constexpr int kMaxFirst[] = {10, 100, 1000, 10000};
  // A level outside the enum falls back to Beginner, which keeps the index inside both tables.
  const bool valid_level = level >= Level::Beginner && level <= Level::Advanced;
  const Level used = valid_level ? level : Level::Beginner;
  const auto index = static_cast<std::size_t>(used);

  state.Divisor = number_kind == NumberKind::Decimal ? kDivisors[index] : 1;
  state.MaxFirst = kMaxFirst[index];
  const bool add_or_subtract =
      state.Operation == ArithmeticOperation::Add || state.Operation == ArithmeticOperation::Subtract;
  if (used <= Level::Intermediate) {
    state.MaxSecond = 10;
  } else {
    // The divisor applies to this bound too: hard decimal addition draws right operands from 0.001
    // to 0.099.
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
  if (state.Operation == ArithmeticOperation::Divide && b == 0) {
    return false;
  }
  const double largest_a = static_cast<double>(state.MaxFirst - 1) / state.Divisor;
  switch (state.Operation) {
    case ArithmeticOperation::Add:
    case ArithmeticOperation::Subtract:
      // Subtraction shows a + b as its left operand, so it shares addition's check; the absolute
      // value covers a negative b.
      return std::isfinite(largest_a + std::fabs(b));
    case ArithmeticOperation::Multiply:
    case ArithmeticOperation::Divide:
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
  // Copies are needed because the backward cases overwrite FirstOperand: under Divide, a = 6 and b
  // = 3 become 18:3 with the answer 6.
  const double a = state.FirstOperand;
  const double b = state.SecondOperand;
  switch (state.Operation) {
    case ArithmeticOperation::Add:
      state.ExpectedResult = a + b;
      break;
    case ArithmeticOperation::Subtract:
      state.ExpectedResult = a;
      state.FirstOperand = a + b;
      break;
    case ArithmeticOperation::Multiply:
      state.ExpectedResult = a * b;
      break;
    case ArithmeticOperation::Divide:
      state.ExpectedResult = a;
      state.FirstOperand = a * b;
      break;
    default:
      break;
  }
}

}  // namespace cifrolad
