// The example drill's core: one record shared by the four drill windows, and the routines that fill it.
//
// The settings window writes the pupil's choices into DrillState and calls ApplySettings on "Решать!";
// the pupil-name window stores the name and calls NewExample for the first example; the drill window
// calls the answer check and the clock of drill_logic.h, which call NewExample after each right answer;
// the result window reads the counts. Nothing here needs a window, so all of it is tested on its own.
#pragma once

#include "core/drill_settings.h"

#include <QString>

namespace cifrolad {

// The settings (drill_settings.h), the current example and the running drill. Times (ClockValue) are
// whole seconds, as the time limit is.
struct DrillState : DrillSettings {
  // The current example.
  double FirstOperand = 0;
  double SecondOperand = 0;  // drawn, or the fixed number exactly as the pupil typed it
  double ExpectedResult = 0;

  QString PupilName;

  // The running drill.
  double EnteredValue = 0;  // the last answer read
  int ErrorCount = 0;
  int SolvedCount = 0;
  int ClockValue = 0;  // elapsed time, or time left with a limit
  QString ExpectedText;
  QString EnteredText;
  // Wrong attempts per hundred solved examples of the last drill marked; a drill with nothing solved
  // has none and leaves it alone.
  double ErrorPercent = 0;
};

// The sign shown for an operation ("+", "-", "*", ":").
QString OpSign(ArithmeticOperation operation);

// Back to the start-up settings: no time limit, addition, no fixed operand, beginner bounds; reseeds.
// The pupil's name, the counters and the clock are left alone.
void ResetSettings(DrillState& state);

// Draw bounds and divisor from the level, the number kind and the operation (state.Operation).
void ApplySettings(DrillState& state, Level level, NumberKind number_kind);

// Whether the current settings can draw examples that teach a true equation with a finite answer: a
// fixed right operand of 0 cannot divide, and one so large that a sum or product of the largest left
// operand would leave the range of a real cannot be shown as a number.
bool FixedOperandUsable(const DrillState& state);

// Draws the next example for the current settings and computes its answer. Subtraction and division
// are built backwards ((a + b) - b, (a * b) : b), so every answer is the drawn a: never negative, never
// with a remainder.
void NewExample(DrillState& state);

}  // namespace cifrolad
