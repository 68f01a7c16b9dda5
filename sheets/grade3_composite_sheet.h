// The grade 3 sheet of composite problems Form10: nuts packed into bags, children lined up in rows,
// sweets given away by a grandmother and cloth cut from a roll. Each needs two steps: a sum and then a
// division, a doubling and then a subtraction, a tripling and then a sum.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace grade3_composite_sheet_names {
inline constexpr char kWindow[] = "Form10";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1NumberA[] = "Label2";
inline constexpr char kProblem1NumberB[] = "Label4";
inline constexpr char kProblem1NumberC[] = "Label42";
inline constexpr char kProblem1LetterB[] = "Label44";
inline constexpr char kProblem1LegendC[] = "Label48";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2NumberA[] = "Label11";
inline constexpr char kProblem2NumberB[] = "Label19";
inline constexpr char kProblem2NumberC[] = "Label43";
// Reads " в колонну рядами по ".
inline constexpr char kProblem2InRowsOf[] = "Label12";
inline constexpr char kProblem2Correct[] = "Label15";
inline constexpr char kProblem2Wrong[] = "Label16";

// Problem 3.
inline constexpr char kProblem3NumberA[] = "Label20";
inline constexpr char kProblem3NumberB[] = "Label28";
// Reads " конфет у нее осталось?".
inline constexpr char kProblem3QuestionEnd[] = "Label22";
inline constexpr char kProblem3Correct[] = "Label24";
inline constexpr char kProblem3Wrong[] = "Label25";

// Problem 4.
inline constexpr char kProblem4MetresEach[] = "Label30";
inline constexpr char kProblem4MetresLeft[] = "Label41";
// Reads "м  ткани. После чего в нем осталось".
inline constexpr char kProblem4MetresOfCloth[] = "Label31";
inline constexpr char kProblem4Correct[] = "Label36";
inline constexpr char kProblem4Wrong[] = "Label38";
}  // namespace grade3_composite_sheet_names

const SheetData& Grade3CompositeSheet();

// Draws one problem (0..3), as the sheet prepares them one by one. Problems 1 and 2 draw C (3..9) and
// then B and A as multiples of C, and expect the real quotient (A + B) / C; problem 3 draws B (4..14)
// and the sweets left (1..14) and shows A = 2 x B + left; problem 4 draws the metres left (4..14) and
// the metres for each of three buyers (2..14) and expects 3 x each + left.
ProblemNumbers DrawGrade3CompositeProblem(int problem);

}  // namespace cifrolad
