// The grade 4 two-step sheet Form12: water left in a barrel after filling kettles, nested dolls, grains
// eaten by a flock of sparrows, flowers left for the girls. Each problem takes two arithmetic steps.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace two_step_sheet_names {
inline constexpr char kWindow[] = "Form12";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1NumberA[] = "Label2";
inline constexpr char kProblem1NumberB[] = "Label4";
inline constexpr char kProblem1NumberC[] = "Label42";
inline constexpr char kProblem1LetterB[] = "Label44";
inline constexpr char kProblem1LetterC[] = "Label45";
inline constexpr char kProblem1LegendC[] = "Label48";
// Reads "воды останется в бочке, если из нее ".
inline constexpr char kProblem1WaterLeft[] = "Label5";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2BigDolls[] = "Label18";
inline constexpr char kProblem2SmallDollsEach[] = "Label10";
inline constexpr char kProblem2Correct[] = "Label14";
inline constexpr char kProblem2Wrong[] = "Label15";

// Problem 3.
inline constexpr char kProblem3Sparrows[] = "Label21";
inline constexpr char kProblem3WheatGrains[] = "Label29";
inline constexpr char kProblem3BarleyGrains[] = "Label19";
// Reads "Каждый из ".
inline constexpr char kProblem3Opening[] = "Label20";
// Reads "Сколько зерен склевала стая? ".
inline constexpr char kProblem3Question[] = "Label23";
inline constexpr char kProblem3Correct[] = "Label25";
inline constexpr char kProblem3Wrong[] = "Label26";

// Problem 4.
inline constexpr char kProblem4NumberA[] = "Label31";
// Reads "Юра вырастил ".
inline constexpr char kProblem4Opening[] = "Label30";
// Reads "Остальные раздал ...".
inline constexpr char kProblem4TheRest[] = "Label35";
inline constexpr char kProblem4LegendA[] = "Label50";
inline constexpr char kProblem4Correct[] = "Label38";
inline constexpr char kProblem4Wrong[] = "Label39";
}  // namespace two_step_sheet_names

const SheetData& TwoStepSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawTwoStepProblem(int problem);

}  // namespace cifrolad
