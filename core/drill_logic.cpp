/*
 * Runs a drill over a DrillState owned by the caller and keeps nothing between calls. StartDrill
 * clears the counts, SubmitAnswer and ClockTick advance the record as answers and seconds come in,
 * and ComputeMark turns the two counts into a mark. NewExample must have drawn an example before
 * ExampleText or SubmitAnswer can use the record.
 */
#include "core/drill_logic.h"

#include "core/number_text.h"

#include <cstdint>

namespace cifrolad {
namespace {

// The clock moves one second a tick.
constexpr int kTickStep = 1;

}  // namespace

QString ExampleText(const DrillState& state, QChar separator) {
  return RealToText(state.FirstOperand, separator) + OpSign(state.Operation) +
         RealToText(state.SecondOperand, separator) + QLatin1Char('=');
}

void StartDrill(DrillState& state) {
  state.SolvedCount = 0;
  state.ErrorCount = 0;
  state.ClockValue = state.TimeLimit;
}

std::optional<QChar> FilterAnswerKey(QChar typed, QStringView box_text, QChar separator) {
  if (typed != QLatin1Char('.') && typed != QLatin1Char(',')) {
    return typed;
  }
  if (box_text.contains(QLatin1Char(','))) {
    return std::nullopt;
  }
  return separator;
}

AnswerOutcome SubmitAnswer(DrillState& state, QStringView box_text, QChar separator) {
  // Spaces and control characters around the answer do not count, as a pupil cannot see them.
  qsizetype first = 0;
  qsizetype last = box_text.size();
  while (first < last && box_text[first].unicode() <= ' ') {
    ++first;
  }
  while (last > first && box_text[last - 1].unicode() <= ' ') {
    --last;
  }
  // A blank box leaves an empty slice, which TextToReal refuses, so the counts and the last texts
  // stay as they were.
  const std::optional<double> value = TextToReal(box_text.sliced(first, last - first), separator);
  if (!value) {
    return AnswerOutcome::NotANumber;
  }
  state.EnteredValue = *value;
  // Comparing the 15-digit texts, not the reals, lets 0,3 answer 0,1+0,2 despite binary rounding.
  state.ExpectedText = RealToText(state.ExpectedResult, separator);
  state.EnteredText = RealToText(state.EnteredValue, separator);
  if (state.ExpectedText != state.EnteredText) {
    ++state.ErrorCount;
    return AnswerOutcome::Wrong;
  }
  // This replaces ExpectedResult, while ExpectedText and EnteredText still describe the example
  // just answered.
  NewExample(state);
  ++state.SolvedCount;
  return AnswerOutcome::Correct;
}

TickOutcome ClockTick(DrillState& state) {
  if (!state.TimeLimited) {
    state.ClockValue += kTickStep;
    return TickOutcome::Running;
  }
  // With a limit of 3 the clock goes 3, 2, 1, and the third tick reports TimeUp instead of showing
  // 0.
  if (state.ClockValue > kTickStep) {
    state.ClockValue -= kTickStep;
    return TickOutcome::Running;
  }
  state.ClockValue = state.TimeLimit;
  return TickOutcome::TimeUp;
}

// Must not follow TimeUp: the clock then already holds the limit, and the subtraction would turn
// it into 0.
void FinishDrill(DrillState& state) {
  if (state.TimeLimited) {
    state.ClockValue = state.TimeLimit - state.ClockValue;
  }
}

Mark ComputeMark(const DrillState& state) {
  if (state.SolvedCount == 0) {
    return {.text = QStringLiteral("2")};
  }
  // In 64 bits, so that no count of errors can overflow the product.
  const double p = static_cast<double>(static_cast<std::int64_t>(state.ErrorCount) * 100) / state.SolvedCount;
  const auto mark = [p](const char* text) {
    return Mark{.text = QString::fromLatin1(text), .error_percent = p};
  };
  if (p == 0) {
    return mark("5");
  }
  // The bound 50 is included but 75 is not: 3 errors over 4 solved give 75 and so "2".
  if (p <= 50) {
    return mark("4");
  }
  if (p < 75) {
    return mark("3");
  }
  return mark("2");
}

}  // namespace cifrolad
