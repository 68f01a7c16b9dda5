// The part of the drill record the settings window writes: what examples to draw and whether the clock
// counts down. Its defaults are the settings at start-up and after every reset, written here once.
#pragma once

namespace cifrolad {

// The choices of the settings window, each in the order the window lists them. The level and the number
// kind only pick the draw bounds (ApplySettings); the operation is kept.
enum class Level { Beginner, Intermediate, Hard, Advanced };
enum class NumberKind { Whole, Decimal };
enum class ArithmeticOperation { Add = 1, Subtract, Multiply, Divide };

// Times (TimeLimit) are whole seconds since midnight: the clock only ever moves in whole seconds, and
// counting them exactly is what makes a limit of N seconds end at the N-th tick.
struct DrillSettings {
  // Draw bounds (exclusive) and the divisor that turns a drawn whole number into a decimal fraction.
  int MaxFirst = 10;
  int MaxSecond = 10;
  int Divisor = 1;
  ArithmeticOperation Operation = ArithmeticOperation::Add;
  bool TimeLimited = false;
  bool FixedSecond = false;  // the right operand is the pupil's number, not drawn
  int TimeLimit = 0;         // zero whenever TimeLimited is false
};

}  // namespace cifrolad
