// The example drill's core: one record shared by the four drill windows, and the routines that fill it.
//
// The settings window writes the pupil's choices into DrillState and calls ApplySettings on "Решать!";
// the pupil-name window stores the name and calls NewExample for the first example; the drill window
// calls the answer check and the clock of drill_logic.h, which call NewExample after each right answer;
// the result window reads the counts. Nothing here needs a window, so all of it is tested on its own.
#pragma once

#include <QString>

namespace cifrolad {

// Item indexes of the settings window's four radio groups.
namespace level {
inline constexpr int kBeginner = 0;      // "Начальный"
inline constexpr int kIntermediate = 1;  // "Средний"
inline constexpr int kHard = 2;          // "Сложный"
inline constexpr int kAdvanced = 3;      // "Продвинутый"
}  // namespace level

namespace number_kind {
inline constexpr int kWhole = 0;    // "Целые"
inline constexpr int kDecimal = 1;  // "Десятичные дроби"
}  // namespace number_kind

// Operation codes as held in DrillState::Operation (the radio item index plus one).
namespace operation {
inline constexpr int kAdd = 1;
inline constexpr int kSubtract = 2;
inline constexpr int kMultiply = 3;
inline constexpr int kDivide = 4;
}  // namespace operation

// Times (TimeLimit, ClockValue) are whole seconds since midnight: the clock only ever moves in
// whole seconds, and counting them exactly is what makes a limit of N seconds end at the N-th tick.
struct DrillState {
  // The current example.
  double FirstOperand = 0;
  double SecondOperand = 0;  // drawn, or the fixed number exactly as the pupil typed it
  double ExpectedResult = 0;

  // Settings: draw bounds (exclusive), divisor for decimal fractions, operation and its sign.
  int MaxFirst = 10;
  int MaxSecond = 10;
  int Divisor = 1;
  int Operation = operation::kAdd;
  QString OpSign = QStringLiteral("+");
  bool TimeLimited = false;
  bool FixedSecond = false;
  int TimeLimit = 0;  // zero whenever TimeLimited is false

  QString PupilName;

  // The running drill.
  double EnteredValue = 0;  // the last answer read; after the mark, the error percentage
  int ErrorCount = 0;
  int SolvedCount = 0;
  int ClockValue = 0;  // elapsed time, or time left with a limit
  QString ExpectedText;
  QString EnteredText;
};

// The sign shown for an operation code ("+", "-", "*", ":"); empty for an unknown code.
QString OpSignFor(int operation);

// Back to the start-up settings: no time limit, addition, no fixed operand, beginner bounds; reseeds.
// The pupil's name, the counters and the clock are left alone.
void ResetSettings(DrillState& state);

// Draw bounds and divisor from the level, the number kind and the operation (state.Operation).
void ApplySettings(DrillState& state, int level, int number_kind);

// Whether the current settings can draw examples that teach a true equation with a finite answer: a
// fixed right operand of 0 cannot divide, and one so large that a sum or product of the largest left
// operand would leave the range of a real cannot be shown as a number.
bool FixedOperandUsable(const DrillState& state);

// Draws the next example for the current settings and computes its answer. Subtraction and division
// are built backwards ((a + b) - b, (a * b) : b), so every answer is the drawn a: never negative, never
// with a remainder.
void NewExample(DrillState& state);

}  // namespace cifrolad
